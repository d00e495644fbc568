#include "model/ValueTable.h"

#include "model/BasicAttribute.h"
#include "model/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const ValueTable& table) {
    std::vector<std::string> names;
    for (const auto& [attribute, value] : table)
        names.push_back(attribute->GetName());
    return names;
}

} // namespace

TEST(ValueTable, KeepsOneSlotPerNameInNameOrder) {
    BasicAttribute b("b", nullptr, true, Value::kNumber);
    BasicAttribute a("a", nullptr, true, Value::kNumber);
    BasicAttribute c("c", nullptr, true, Value::kNumber);
    BasicAttribute otherB("b", nullptr, true, Value::kNumber);
    ValueTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(&a), table.end());

    table[&b] = Value::One;
    table[&c] = Value::Zero;
    table[&a] = Value::One;
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c"}));

    // Another attribute of the same name shares the slot, as it would in any sorted map.
    EXPECT_EQ(table[&otherB], Value::One);
    table[&otherB] = Value::Zero;
    EXPECT_EQ(table.size(), 3u);
    ASSERT_NE(table.find(&b), table.end());
    EXPECT_EQ(table.find(&b)->first, &b);
    EXPECT_EQ(table.find(&b)->second, Value::Zero);

    table.erase(table.find(&b));
    EXPECT_EQ(table.count(&b), 0u);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "c"}));
    table.clear();
    EXPECT_TRUE(table.empty());
}

TEST(ValueTable, ManyValuesGivenOneByOneStayInOrderAndFound) {
    // Enough to move the table several times and to pass the lengths found by scanning.
    std::vector<std::unique_ptr<BasicAttribute>> attributes;
    for (int i = 0; i < 40; ++i)
        attributes.push_back(std::make_unique<BasicAttribute>(
            "v" + std::to_string(100 + (i * 17) % 40), nullptr, true, Value::kNumber));
    ValueTable table;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        table[attributes[i].get()] = i % 2 ? Value::One : Value::Zero;
        expected.push_back(attributes[i]->GetName());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(Names(table), expected) << i;
        for (std::size_t j = 0; j <= i; ++j) {
            const auto found = table.find(attributes[j].get());
            ASSERT_NE(found, table.end()) << j;
            EXPECT_EQ(found->first, attributes[j].get());
            EXPECT_EQ(found->second, j % 2 ? Value::One : Value::Zero);
        }
    }
}

// Tables find entries by name, so the count that lets a lookup skip them is kept for the name:
// every attribute of it (another document's, one made again) sees what any table holds.
TEST(ValueTable, CountsEveryEntryUnderItsNameWhereverItGoes) {
    BasicAttribute due("HeldDue", nullptr, true, Value::kNumber);
    BasicAttribute sameName("HeldDue", nullptr, true, Value::kNumber);
    BasicAttribute other("HeldOther", nullptr, true, Value::kNumber);
    EXPECT_TRUE(due.HeldByNone());
    {
        ValueTable table;
        table[&sameName] = Value::One;
        EXPECT_FALSE(due.HeldByNone());
        EXPECT_EQ(table.find(&due)->second, Value::One);
        table[&due] = Value::Zero; // the same slot
        ValueTable copy(table);
        ValueTable handed(std::move(table));
        EXPECT_TRUE(table.empty());
        copy.erase(copy.find(&due));
        handed.clear();
        EXPECT_TRUE(due.HeldByNone());

        table = ValueTable();
        table[&other] = Value::One;
        copy = table; // copied over: the other name, counted twice
        table = ValueTable();
        EXPECT_FALSE(other.HeldByNone());
        handed = std::move(copy);
        handed[&due] = Value::One;
        EXPECT_FALSE(other.HeldByNone());
        EXPECT_FALSE(due.HeldByNone());
    } // destroyed with its entries
    EXPECT_TRUE(due.HeldByNone());
    EXPECT_TRUE(other.HeldByNone());
    EXPECT_TRUE(sameName.HeldByNone());
}

TEST(ValueTable, ARenamedAttributesEntriesCountUnderItsNewName) {
    BasicAttribute renamed("HeldBefore", nullptr, true, Value::kNumber);
    BasicAttribute before("HeldBefore", nullptr, true, Value::kNumber);
    BasicAttribute after("HeldAfter", nullptr, true, Value::kNumber);
    ValueTable table;
    table[&renamed] = Value::One;
    renamed.SetName("HeldAfter");
    EXPECT_TRUE(before.HeldByNone());
    EXPECT_EQ(table.find(&before), table.end());
    ASSERT_FALSE(after.HeldByNone());
    EXPECT_EQ(table.find(&after)->second, Value::One);
    table.clear();
    EXPECT_TRUE(after.HeldByNone());
}

// An attribute may be destroyed while tables still hold its values: their entries come off
// its name as the tables let them go, and read as the next attribute made in its place.
TEST(ValueTable, EntriesOfADestroyedAttributeStayCountedUntilTheyGo) {
    BasicAttribute survivor("HeldGone", nullptr, true, Value::kNumber);
    BasicAttribute next("HeldNext", nullptr, true, Value::kNumber);
    alignas(BasicAttribute) unsigned char place[sizeof(BasicAttribute)];
    ValueTable first, second;
    {
        auto* gone = new (place) BasicAttribute("HeldGone", nullptr, true, Value::kNumber);
        first[gone] = Value::One;
        second[gone] = Value::One;
        gone->~BasicAttribute();
    }
    EXPECT_FALSE(survivor.HeldByNone());
    first.clear();
    EXPECT_FALSE(survivor.HeldByNone());

    auto* inPlace = new (place) BasicAttribute("HeldNext", nullptr, true, Value::kNumber);
    EXPECT_TRUE(survivor.HeldByNone());
    EXPECT_FALSE(next.HeldByNone());
    EXPECT_EQ(second.find(&next)->second, Value::One);
    second.clear();
    EXPECT_TRUE(next.HeldByNone());
    inPlace->~BasicAttribute();
    // A later attribute at the address owes the tables nothing.
    auto* fresh = new (place) BasicAttribute("HeldGone", nullptr, true, Value::kNumber);
    EXPECT_TRUE(fresh->HeldByNone());
    fresh->~BasicAttribute();
}
