#include "foundation/AddressChecked.h"
#include "model/DateValue.h"
#include "model/DoubleValue.h"
#include "model/LongValue.h"
#include "model/RectValue.h"
#include "model/StringValue.h"
#include "support/ConcreteFixture.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

// A value and what it must go on answering for as long as it is held.
struct Held {
    const Value* value;
    std::string text;
    const std::type_info* kind;
};

Held Hold(const Value* value) { return {value, value->AsString(), &typeid(*value)}; }

bool Intact(const Held& h) { return h.value->AsString() == h.text && typeid(*h.value) == *h.kind; }

// One of each of the kinds that hold nothing of another's, of every size the pools have.
std::vector<Held> OfEverySize(int i) {
    return {
        Hold(Value::ForDouble(i + 0.25)),
        Hold(Value::ForInt(i + 2)),
        Hold(Value::ForUnsigned(UInt32(i) * 3)),
        Hold(Value::ForRectangle(Rect{SInt16(i), 1, 2, SInt16(i + 3)})),
        Hold(Value::Create("Long[ " + std::to_string(-i) + " ]")),
        Hold(StringValue::CreateFor("n" + std::to_string(i))),
        Hold(StringValue::CreateFor("a text too long to be kept inside the value " +
                                    std::to_string(i))),
        Hold(DateValue::Deferred("today plus " + std::to_string(i))),
    };
}

// One of each kind the factories make, the shared ones and one larger than any pool's slot
// among them.
std::vector<Held> OneOfEach(int i) {
    std::vector<Held> made = OfEverySize(i);
    for (const Value* v :
         {Value::ForDate(SInt64(i + 1) * 86400), Value::ForColor(i % 2 ? "#0000ff" : "#00000f"),
          Value::ForFile("Disk:folder:file " + std::to_string(i)), Value::ForBoolean(i % 2 == 0),
          Value::ForInt(i % 2), Value::ForDate(SInt64(0)), StringValue::CreateFor("")})
        made.push_back(Hold(v));
    return made;
}

} // namespace

// Values of every kind, and their copies, released in a random order and made again into
// the freed places: each goes on answering its own text, and the shared ones outlive every
// handle on them.
TEST(ValueMemory, EveryKindKeepsItsOwnMemoryThroughCopiesAndReleasesInAnyOrder) {
    std::mt19937 random(5);
    std::vector<Held> live;
    auto make = [&](int i) {
        for (const Held& h : OneOfEach(i)) {
            live.push_back(h);
            if (random() % 2)
                live.push_back({h.value->Clone(), h.text, h.kind});
        }
    };
    for (int i = 0; i < 300; ++i)
        make(i);
    for (int round = 0; round < 4; ++round) {
        std::shuffle(live.begin(), live.end(), random);
        for (std::size_t n = live.size() / 2; n > 0; --n) {
            live.back().value->Delete();
            live.pop_back();
        }
        for (int i = 0; i < 150; ++i)
            make(1000 * (round + 1) + i);
        for (const Held& h : live)
            ASSERT_TRUE(Intact(h))
                << "a value made as " << h.text << " answers " << h.value->AsString();
    }
    std::shuffle(live.begin(), live.end(), random);
    for (const Held& h : live)
        h.value->Delete();
    for (const Value* constant :
         {Value::True, Value::False, Value::Zero, Value::One, Value::Never, Value::NullStringValue})
        EXPECT_EQ(constant->Clone(), constant) << "the constant " << constant->AsString();
    for (const Value* constant :
         {Value::True, Value::False, Value::Zero, Value::One, Value::Never, Value::NullStringValue})
        constant->Delete();
    EXPECT_EQ(Value::True->AsString(), "true");
    EXPECT_EQ(Value::Zero->AsLong(), 0);
}

// The kinds of one size share their memory, whatever their kind: a released number's place
// goes to the next value of its size, and never to a value of another size. Under the address
// checker every released value's memory is held back to catch a late use.
TEST(ValueMemory, AReleasedValuesPlaceGoesToTheNextValueOfItsSize) {
    // The cases pair kinds of one size; a date is of another.
    static_assert(sizeof(DoubleValue) == sizeof(LongValue));
    static_assert(sizeof(RectValue) == sizeof(UnsignedValue));
    static_assert(sizeof(DateValue) != sizeof(DoubleValue) &&
                  sizeof(DateValue) != sizeof(RectValue) &&
                  sizeof(DateValue) != sizeof(StringValue));
    struct Case {
        const char* what;
        const Value* (*first)();
        const Value* (*sameSize)();
    };
    const Case cases[] = {
        {"a number, then a whole number", [] { return Value::ForDouble(2.5); },
         [] { return Value::ForInt(12); }},
        {"a rectangle, then an unsigned number",
         [] {
             return Value::ForRectangle(Rect{1, 2, 3, 4});
         },
         [] { return Value::ForUnsigned(9); }},
        {"a text, then a text", [] { return StringValue::CreateFor("first"); },
         [] { return StringValue::CreateFor("second"); }},
    };
    for (const Case& c : cases) {
        const Value* first = c.first();
        const void* freed = first;
        first->Delete();
        const Value* date = Value::ForDate(SInt64(86400));
        EXPECT_NE(static_cast<const void*>(date), freed) << c.what;
        const Value* next = c.sameSize();
        if (QF_ADDRESS_CHECKED)
            EXPECT_NE(static_cast<const void*>(next), freed) << c.what;
        else
            EXPECT_EQ(static_cast<const void*>(next), freed) << c.what;
        next->Delete();
        date->Delete();
    }
}

// Copies taken from a note's values outlive the note and the document it was in, and a
// second document's notes made meanwhile do not take their memory.
TEST_F(ConcreteTest, CopiesOfANotesValuesOutliveTheNoteAndItsDocument) {
    auto other = std::make_unique<Larch>(nullptr);
    auto made = CNode::Create("elsewhere", other->Root(), nullptr, 3.5, 7, true);
    made->Set("AgentQuery", std::string("a query written at some length, past a short text"));
    made->SetDouble("Width", 42.5);
    made->SetBoolean("Checked", true);
    std::vector<Held> copies;
    for (const char* name : {"Name", "Xpos", "Ypos", "AgentQuery", "Width", "Checked", "Created"})
        copies.push_back(Hold(made->Get(name)->Clone()));
    delete made;
    for (int i = 0; i < 50; ++i)
        Make(("here " + std::to_string(i)).c_str(), nullptr, i, i)->SetDouble("Size", i + 0.5);
    other.reset();
    for (int i = 0; i < 50; ++i)
        Make(("again " + std::to_string(i)).c_str(), nullptr, i, -i);
    const std::vector<std::string> expected = {
        "elsewhere", "3.5",  "7",           "a query written at some length, past a short text",
        "42.5",      "true", copies[6].text};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_TRUE(Intact(copies[i])) << copies[i].text;
        EXPECT_EQ(copies[i].text, expected[i]);
        copies[i].value->Delete();
    }
}

// Values made on several threads and released on others, as the pools allow: none is given
// to two at once. The shared values are left out: a count is one thread's at a time.
TEST(ValueMemory, ThreadsMakeAndReleaseValuesTogether) {
    constexpr int kThreads = 4;
    std::vector<std::vector<Held>> handed(kThreads);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < 100; ++i)
            for (const Held& h : OfEverySize(100 * t + i))
                handed[t].push_back(h);
    std::vector<bool> intact(kThreads, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each releases what was made for the next, and makes and releases its own.
            for (const Held& h : handed[(t + 1) % kThreads]) {
                intact[t] = intact[t] && Intact(h);
                h.value->Delete();
            }
            for (int round = 0; round < 20; ++round) {
                std::vector<Held> own;
                for (int i = 0; i < 40; ++i)
                    for (const Held& h : OfEverySize(1000 * t + i))
                        own.push_back(h);
                for (const Held& h : own) {
                    intact[t] = intact[t] && Intact(h);
                    h.value->Delete();
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(intact[t]) << "thread " << t << " found a value changed under it";
}

// Released values are what the address checker's build exists to catch being used: each is
// an allocation of its own there, reported as used after it was freed.
TEST(ValueMemory, AReleasedValueUsedLaterIsCaughtByTheAddressChecker) {
    if (!QF_ADDRESS_CHECKED)
        GTEST_SKIP() << "only the address checker's build sees it";
    EXPECT_DEATH(
        {
            const Value* gone = Value::ForDouble(1.5);
            gone->Delete();
            // Read as bytes: a call would meet the undefined-behaviour checker first.
            (void)reinterpret_cast<const volatile char*>(gone)[sizeof(void*)];
        },
        "heap-use-after-free");
}
