/*
 * Checks how values are made from text or from typed factories, and how they are written,
 * converted, compared, shared and released. Most tests are tables: a row holds an input or a fresh
 * value with the expected results, and one loop runs the same calls on each row. The loops and
 * single checks put values in a HeldValue, while tests that keep raw pointers pair every pointer
 * with its own Delete(). The last test measures text-to-integer reading against a standard stream
 * instead of against written-out results.
 */
#include "model/Value.h"
#include "foundation/SFile.h"
#include "foundation/Transformer.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "language/Action.h"
#include "model/ColorValue.h"
#include "model/DateValue.h"
#include "model/DoubleValue.h"
#include "model/FileValue.h"
#include "model/LongValue.h"
#include "model/RectValue.h"
#include "model/StringValue.h"
#include "platform/PColor.h"
#include "support/HeldValue.h"
#include "support/TestDocument.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The class a value turned out to have. This is kept apart from the type constants given to Create
// because the two do not match one to one: kNumber can yield a Long or a Double, and kString text
// can yield a Rect.
enum class Kind { String, Long, Boolean, Unsigned, Double, Date, Color, File, Rect };

bool IsKind(const HeldValue& v, Kind kind) {
    switch (kind) {
    case Kind::String:
        return v.Is<StringValue>();
    case Kind::Long:
        // A row that expects Long must fail when it gets a boolean, so the boolean class is ruled
        // out explicitly.
        return v.Is<LongValue>() && !v.Is<CountedBooleanValue>();
    case Kind::Boolean:
        return v.Is<CountedBooleanValue>();
    case Kind::Unsigned:
        return v.Is<UnsignedValue>();
    case Kind::Double:
        return v.Is<DoubleValue>();
    case Kind::Date:
        return v.Is<DateValue>();
    case Kind::Color:
        return v.Is<ColorValue>();
    case Kind::File:
        return v.Is<FileValue>();
    case Kind::Rect:
        return v.Is<RectValue>();
    }
    // Reached only by a number outside the enumerators. With no default case in the switch,
    // compilers can warn when a new Kind is added without its check.
    return false;
}

// A document whose named colours are the test's.
class NamedColours : public Hypertext {
public:
    NamedColours() : Hypertext(nullptr) {}
    PColor TranslateColor(const std::string& name) const override {
        // Channels are 16 bits wide and the export form shows their high bytes, so this colour
        // comes out as #80c0ff. Any other name is black, which is why "nonsense" exports as
        // #000000.
        return name == "sky" ? PColor(0x8000, 0xC000, 0xFFFF) : PColor::Black();
    }
};

} // namespace

// The type steers how the text is read. For kNumber, commas are dropped and a point or a
// lower-case e selects Double; otherwise a Long is read from the leading digits and held at the
// 32-bit limit, so 99999999999 gives 2147483647. For kBoolean only "false", "0" and the empty text
// are false, and the match is case-sensitive. kAction keeps a tagged text as it is, while kString,
// kURL and the number 42 let the tag choose the class.
TEST(Value, ReadsTextByAttributeType) {
    struct Case {
        // A plain int, so that a row can pass a bare number such as 42 beside the named constants.
        int type;
        std::string text;
        Kind kind;
        // Numbers come back normalised, not echoed: "2e3" gives "2000" and "3.5e" gives "3.5".
        // Colour and date texts come back as they were written.
        std::string asString;
    } cases[] = {
        {Value::kNumber, "1,234", Kind::Long, "1234"},
        {Value::kNumber, "1,234.5", Kind::Double, "1234.5"},
        {Value::kNumber, "2e3", Kind::Double, "2000"},
        {Value::kNumber, "2E3", Kind::Long, "2"}, // only a lower-case e makes a double
        {Value::kNumber, "  -17 birds", Kind::Long, "-17"},
        {Value::kNumber, "birds", Kind::Long, "0"},
        {Value::kNumber, "apples", Kind::Double, "0"}, // any lower-case e
        {Value::kNumber, "3.5e", Kind::Double, "3.5"},
        {Value::kNumber, "", Kind::Long, "0"},
        {Value::kNumber, ".", Kind::Double, "0"},
        {Value::kNumber, "99999999999", Kind::Long, "2147483647"},
        {Value::kBoolean, "yes", Kind::Boolean, "true"},
        {Value::kBoolean, "FALSE", Kind::Boolean, "true"},
        {Value::kBoolean, "1", Kind::Boolean, "true"},
        {Value::kBoolean, "false", Kind::Boolean, "false"},
        {Value::kBoolean, "0", Kind::Boolean, "false"},
        {Value::kBoolean, "", Kind::Boolean, "false"},
        {Value::kUnsigned, "4000000000", Kind::Unsigned, "4000000000"},
        {Value::kUnsigned, "many", Kind::Unsigned, "0"},
        {Value::kColor, "#ff8000", Kind::Color, "#ff8000"},
        {Value::kDate, "never", Kind::Date, "never"},
        {Value::kFile, "", Kind::File, ""},
        {Value::kAction, "Rect[ 1 2 3 4]", Kind::String, "Rect[ 1 2 3 4]"},
        {Value::kString, "Rect[ 1 2 3 4]", Kind::Rect, "Rect[ 1 2 3 4]"},
        {Value::kSet, "a;b", Kind::String, "a;b"},
        {Value::kURL, "Long[ 5 ]", Kind::Long, "5"},
        {Value::kRectangle, "plain", Kind::String, "plain"},
        {42, "Double[ 2.5 ]", Kind::Double, "2.5"},
    };
    for (const auto& c : cases) {
        HeldValue v(Value::Create(c.type, c.text));
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the message
        // names the row because all of them share this line.
        EXPECT_TRUE(IsKind(v, c.kind)) << c.type << " " << c.text;
        EXPECT_EQ(v->AsString(), c.asString) << c.type << " " << c.text;
    }
}

// Without a type, the word before the bracket picks the class. Leading blanks are skipped, an
// unknown word such as "Rectangle" leaves a plain string, and a number that cannot be read counts
// as 0.
TEST(Value, ReadsTaggedTexts) {
    HeldValue rect(Value::Create("Rect[ 10 20 110 80]"));
    ASSERT_TRUE(rect.Is<RectValue>());
    // The text lists left, top, right, bottom. That differs from the member order of Rect, whose
    // braces take top, left, bottom, right, so the edges are checked by name.
    const Rect r = rect->AsRect();
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 110);
    EXPECT_EQ(r.bottom, 80);
    EXPECT_EQ(rect->AsString(), "Rect[ 10 20 110 80]");

    struct Case {
        std::string text;
        Kind kind;
        // Rect and Color keep their tag when written, but Long, Double and Date lose theirs: "
        // Long[ -7 ]" comes back as "-7".
        std::string asString;
    } cases[] = {
        {"Rect[ 5 six 7 8]", Kind::Rect, "Rect[ 5 0 0 0]"}, // what could be read, 0 for the rest
        {"Rect[", Kind::Rect, "Rect[ 0 0 0 0]"},
        {"  Long[ -7 ]", Kind::Long, "-7"},
        {"Long[ x ]", Kind::Long, "0"},
        {"Double[ 0.25 ]", Kind::Double, "0.25"},
        {"Color[ #00ff00 ]", Kind::Color, "Color[ #00ff00 ]"},
        {"Date[ never ]", Kind::Date, "never"},
        {"Rectangle[ 1 2 3 4]", Kind::String, "Rectangle[ 1 2 3 4]"},
        {"", Kind::String, ""},
    };
    for (const auto& c : cases) {
        HeldValue v(Value::Create(c.text));
        EXPECT_TRUE(IsKind(v, c.kind)) << c.text;
        EXPECT_EQ(v->AsString(), c.asString) << c.text;
    }
    HeldValue empty(Value::Create(""));
    // Compares pointers, not texts: an empty text must yield the shared constant itself.
    EXPECT_EQ(empty.value, Value::NullStringValue);
}

// The forms differ mainly in precision and encoding. For pi, AsString gives ten significant
// digits, AsXML enough to read the same double back, and the short and export forms six. Mac Roman
// \x8E becomes the UTF-8 pair C3 A9 in XML and export only. Rect{1, 2, 3, 4} has top 1 and left 2,
// and is written left first as "2 1 4 3".
TEST(Value, WritesEachKindInItsTextForms) {
    NamedColours document;
    struct Case {
        const Value* value;
        // AsXML does not escape markup: "a & b" stays "a & b" in this form as in the others.
        std::string asString, asXML, asShort, asExport;
    } cases[] = {
        {Value::ForDouble(std::numbers::pi), "3.141592654", "3.141592653589793", "3.14159",
         "3.14159"},
        {Value::ForDouble(1234567.89), "1234567.89", "1234567.89", "1.23457e+06", "1.23457e+06"},
        {Value::ForInt(-5), "-5", "-5", "-5", "-5"},
        {Value::ForBoolean(true), "true", "true", "true", "true"},
        {Value::ForUnsigned(4000000000u), "4000000000", "4000000000", "4000000000", "4000000000"},
        {StringValue::CreateFor("a & b"), "a & b", "a & b", "a & b", "a & b"},
        {Value::ForColor("sky"), "sky", "sky", "sky", "#80c0ff"}, // the document's colour name
        {Value::ForColor("#FF0000"), "#FF0000", "#FF0000", "#FF0000", "#ff0000"},
        {Value::ForColor("nonsense"), "nonsense", "nonsense", "nonsense", "#000000"},
        {Value::ForColor(PColor(0x1200, 0x3400, 0x5600)), "#123456", "#123456", "#123456",
         "#123456"},
        {Value::ForFile("caf\x8E"), "caf\x8E", "caf\xC3\xA9", "caf\x8E", "caf\xC3\xA9"},
        {Value::ForRectangle(Rect{1, 2, 3, 4}), "Rect[ 2 1 4 3]", "Rect[ 2 1 4 3]",
         "Rect[ 2 1 4 3]", "Rect[ 2 1 4 3]"},
    };
    for (const auto& c : cases) {
        HeldValue v(c.value);
        EXPECT_EQ(v->AsString(), c.asString);
        EXPECT_EQ(v->AsXML(), c.asXML) << c.asString;
        EXPECT_EQ(v->AsShortString(), c.asShort) << c.asString;
        // Only the export form is given the document, so only there is the name "sky" turned into
        // its channels; the other three forms keep the name.
        EXPECT_EQ(v->AsExportString("", &document), c.asExport) << c.asString;
    }
    HeldValue named(Value::ForColor("sky"));
    EXPECT_EQ(named->AsExportString("", nullptr), "#000000"); // no document to name it
}

// Saving and loading must not change a number. 2147483648.0 and -3e9 lie just outside the 32-bit
// range: written as bare digits they would be read as a Long and held at its limit, so their XML
// form has to carry something that marks a Double.
TEST(Value, DoublesSavedAsXMLReadBackUnchanged) {
    // Six significant digits would turn 1234567.89 into 1234570 on every save.
    for (double d : {1234567.89, 0.1, 1.0 / 3, -2.5e17, 123456789012.0, 2147483648.0, -3e9, 3.0,
                     1e-300, 6.02214076e23, std::numbers::pi}) {
        HeldValue saved(Value::ForDouble(d));
        HeldValue read(Value::Create(Value::kNumber, saved->AsXML()));
        // EXPECT_EQ on doubles is exact, with no tolerance, so losing even the last digit of 1.0 /
        // 3 fails.
        EXPECT_EQ(read->AsDouble(), d) << saved->AsXML();
    }
}

// Each row asks one value for all four conversions. Texts give their leading number, 0 if there is
// none. Doubles round half away from zero and stop at the limits of the target type, so 2.5 gives
// 3 and 1e20 gives the largest SInt32. Files and rectangles answer 0 and false throughout.
TEST(Value, ConvertsToTheOtherKinds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SInt32 smallest = std::numeric_limits<SInt32>::min();
    struct Case {
        const Value* value;
        SInt32 asLong;
        // The source kind matters for negatives: the integer -1 keeps its bits and becomes
        // 0xFFFFFFFF, while the double -1.0 is held at 0.
        UInt32 asUnsigned;
        double asDouble;
        // Truth is not the same as a nonzero number. The text "abc" reads as 0 yet is true, and
        // 0.4 rounds to 0 yet is true. Colours go by their text: "Black", "normal" and the empty
        // name are false, but "#000000" is true although it is the same black.
        bool asBoolean;
    } cases[] = {
        {StringValue::CreateFor("12abc"), 12, 12, 12.0, true},
        {StringValue::CreateFor("abc"), 0, 0, 0.0, true},
        {StringValue::CreateFor(" 2.5x"), 2, 2, 2.5, true},
        {StringValue::CreateFor("0"), 0, 0, 0.0, false},
        {StringValue::CreateFor("false"), 0, 0, 0.0, false},
        {StringValue::CreateFor(""), 0, 0, 0.0, false},
        {StringValue::CreateFor("never"), 0, 0, 0.0, true},
        {Value::ForInt(-1), -1, 0xFFFFFFFF, -1.0, true},
        {Value::ForBoolean(false), 0, 0, 0.0, false},
        {Value::ForUnsigned(0xFFFFFFFF), -1, 0xFFFFFFFF, 4294967295.0, true},
        {Value::ForDouble(2.5), 3, 3, 2.5, true},
        // Negative doubles round half away from zero too: -1.0 is -1, not 0.
        {Value::ForDouble(-1.0), -1, 0, -1.0, true},
        {Value::ForDouble(-2.5), -3, 0, -2.5, true},
        {Value::ForDouble(-2.7), -3, 0, -2.7, true},
        {Value::ForDouble(-0.4), 0, 0, -0.4, true},
        {Value::ForDouble(0.4), 0, 0, 0.4, true},
        {Value::ForDouble(1e20), std::numeric_limits<SInt32>::max(), 0xFFFFFFFF, 1e20, true},
        {Value::ForDouble(-1e20), smallest, 0, -1e20, true},
        {Value::ForDouble(0.0), 0, 0, 0.0, false},
        {Value::ForColor("normal"), 1, 1, 0.0, false},
        {Value::ForColor("Black"), 1, 1, 0.0, false},
        {Value::ForColor(""), 1, 1, 0.0, false},
        {Value::ForColor("#000000"), 1, 1, 0.0, true},
        {Value::ForColor("#010000"), 1, 1, 0.0, true},
        {Value::ForFile("x"), 0, 0, 0.0, false},
        {Value::ForRectangle(Rect{1, 2, 3, 4}), 0, 0, 0.0, false},
    };
    for (const auto& c : cases) {
        HeldValue v(c.value);
        EXPECT_EQ(v->AsLong(), c.asLong) << v->AsString();
        EXPECT_EQ(v->AsUnsignedLong(), c.asUnsigned) << v->AsString();
        EXPECT_EQ(v->AsDouble(), c.asDouble) << v->AsString();
        EXPECT_EQ(v->AsBoolean(), c.asBoolean) << v->AsString();
    }
    // Kept out of the table because NaN never equals itself, so the table's check of AsDouble
    // could not pass for it.
    HeldValue notANumber(Value::ForDouble(nan));
    EXPECT_EQ(notANumber->AsLong(), smallest);
    EXPECT_EQ(notANumber->AsUnsignedLong(), 0u);
    // NaN is not equal to 0, so it counts as true even though its unsigned form is 0.
    EXPECT_TRUE(notANumber->AsBoolean());

    // Only a colour value is a colour; a string naming one is black.
    HeldValue red(Value::ForColor("#ff0000"));
    // An 8-bit ff widens to the full 0xFFFF, not to 0xFF00.
    EXPECT_EQ(red->AsColor(), PColor(0xFFFF, 0, 0));
    HeldValue word(StringValue::CreateFor("#ff0000"));
    EXPECT_EQ(word->AsColor(), PColor::Black());
}

// Covers ordering between values of one kind and of different kinds. Rectangles are decided by
// their top edge first: Rect{1, 9, 9, 9} comes before Rect{2, 0, 0, 0} although its other edges
// are larger. A NaN on either side yields 0.
TEST(Value, ComparesWithinAndAcrossKinds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const Value* a;
        const Value* b;
        // Matched exactly, so for these rows compare must return -1, 0 or 1 and not just a number
        // of the right sign.
        int order;
    } cases[] = {
        {Value::ForInt(2), Value::ForDouble(2.5), -1},
        {Value::ForInt(3), StringValue::CreateFor("3"), 0},
        {Value::ForBoolean(true), Value::ForInt(0), 1},
        {Value::ForUnsigned(5), Value::ForInt(-1), -1}, // -1 taken as unsigned
        {Value::ForDouble(1.5), Value::ForInt(1), 1},
        {Value::ForDouble(nan), Value::ForInt(1), 0},
        {Value::ForDouble(1.0), Value::ForDouble(nan), 0},
        {Value::ForRectangle(Rect{1, 9, 9, 9}), Value::ForRectangle(Rect{2, 0, 0, 0}), -1},
        // The right edge decides before the bottom one.
        {Value::ForRectangle(Rect{1, 2, 3, 5}), Value::ForRectangle(Rect{1, 2, 9, 4}), 1},
        {Value::ForRectangle(Rect{1, 2, 3, 4}), Value::ForRectangle(Rect{1, 2, 3, 4}), 0},
        {Value::ForColor("red"), Value::ForColor("blue"), -1}, // in reverse
        {Value::ForColor("blue"), Value::ForColor("blue"), 0},
        {Value::ForFile("b"), Value::ForFile("a"), 1},
    };
    for (const auto& c : cases) {
        HeldValue a(c.a), b(c.b);
        EXPECT_EQ(a->compare(b.value), c.order) << a->AsString() << " ~ " << b->AsString();
        // equal must agree with a zero from compare, even for NaN against 1, where == on the
        // doubles themselves would say false.
        EXPECT_EQ(a->equal(b.value), c.order == 0) << a->AsString() << " ~ " << b->AsString();
    }
    std::vector<const Value*> colours = {Value::ForColor("blue"), Value::ForColor("red"),
                                         Value::ForColor("green")};
    // std::sort needs a strict order, hence "less than 0": two equal colours must not each come
    // before the other. As colour names compare in reverse, the result is red, green, blue.
    std::sort(colours.begin(), colours.end(),
              [](const Value* x, const Value* y) { return x->compare(y) < 0; });
    EXPECT_EQ(colours[0]->AsString(), "red");
    EXPECT_EQ(colours[2]->AsString(), "blue");
    // The vector holds raw pointers, so each one is released by hand once the checks are done.
    for (const Value* v : colours)
        v->Delete();

    HeldValue upper(StringValue::CreateFor("Apple")), lower(StringValue::CreateFor("apple")),
        banana(StringValue::CreateFor("banana"));
    // Lower-casing makes "Apple" and "apple" the same text. The tie then falls to the original
    // bytes, where "A" (0x41) precedes "a" (0x61), so texts that differ only in case still have a
    // fixed order.
    TransformerLowerCase caseless;
    EXPECT_GT(banana->compare(upper.value), 0); // byte-wise: "b" after "A"
    EXPECT_LT(upper->compare(banana.value, &caseless), 0);
    // Equal once transformed: the texts themselves decide.
    EXPECT_LT(upper->compare(lower.value, &caseless), 0);
    // The fallback to the original texts must still give 0 when those are identical as well.
    EXPECT_EQ(lower->compare(lower.value, &caseless), 0);
}

// Some common values (0, 1, the booleans, the empty text, the zero date) exist once and count
// their holders: Clone returns the same pointer and Delete gives up one hold. Others are separate
// objects, and Clone makes a new one. Callers treat both alike, with one Delete for each pointer
// obtained.
TEST(Value, SharesCountedValuesAndCopiesTheOthers) {
    const Value* one = Value::ForInt(1);
    const Value* again = Value::ForInt(1);
    EXPECT_EQ(one, again);
    EXPECT_EQ(one, Value::One);
    one->Delete();
    EXPECT_EQ(again->AsLong(), 1); // still held
    again->Delete();
    EXPECT_EQ(Value::One->AsString(), "1"); // the constant outlives every handle

    for (const Value* shared : {Value::ForBoolean(true), Value::ForBoolean(false), Value::ForInt(0),
                                StringValue::CreateFor(""), Value::ForDate(SInt64(0))}) {
        // Takes a second hold on the same object, so two Delete calls follow, one for the clone
        // and one for the original.
        const Value* copy = shared->Clone();
        EXPECT_EQ(copy, shared) << shared->AsString();
        copy->Delete();
        shared->Delete();
    }

    for (const Value* own : {Value::ForInt(7), Value::ForUnsigned(7), Value::ForDouble(7.5),
                             StringValue::CreateFor("seven"), Value::ForColor("#070707"),
                             Value::ForFile("seven"), Value::ForRectangle(Rect{7, 7, 7, 7})}) {
        const Value* copy = own->Clone();
        EXPECT_NE(copy, own) << own->AsString();
        EXPECT_EQ(copy->AsString(), own->AsString());
        // Dereferencing makes typeid report the class of the object rather than of the pointer, so
        // a clone that came back as another kind with the same text would fail here.
        EXPECT_EQ(typeid(*copy), typeid(*own)) << own->AsString();
        EXPECT_EQ(copy->compare(own), 0) << own->AsString();
        copy->Delete();
        own->Delete();
    }

    const Value* seven = Value::ForInt(7);
    {
        // The holder must take its own copy: 7 is not a shared value, and the original is deleted
        // while the holder is still in use.
        StValue held(seven);
        EXPECT_EQ(held.compare(seven), 0);
        seven->Delete(); // the holder's copy stays valid
        EXPECT_EQ(held->AsLong(), 7);
    }
    StValue none(nullptr);
    // An empty holder compares as 0 with a real value, so a 0 from compare does not prove that
    // something is held.
    EXPECT_EQ(none.compare(Value::One), 0);
}

TEST(Value, FileValuesKeepThePathAndTheFile) {
    HeldValue empty(Value::ForFile(std::string()));
    SFile out;
    // An empty path is reported in two ways: this form returns false, while the form without an
    // argument returns a file that does not exist.
    EXPECT_FALSE(empty->AsFile(out));
    EXPECT_FALSE(empty->AsFile().Exists());

    const SFile here = SFile::ApplicationFile();
    HeldValue app(Value::ForFile(here));
    EXPECT_EQ(app->AsString(), here.FullPath());
    // A value made from a file must lead back to that same file through both forms of AsFile, not
    // just keep its path text.
    EXPECT_TRUE(app->AsFile(out));
    EXPECT_EQ(out, here);
    EXPECT_EQ(app->AsFile(), here);

    // A Unicode path is held in its Mac Roman form.
    HeldValue unicode(Value::Create(Value::kFile, UnicodeString("caf\xC3\xA9", true)));
    // The two UTF-8 bytes C3 A9 have become the single byte 8E, the reverse of what AsXML does
    // with a file's path.
    EXPECT_EQ(unicode->AsString(), "caf\x8E");
    HeldValue number(Value::Create(Value::kNumber, UnicodeString("12", true)));
    EXPECT_EQ(number->AsLong(), 12);
}

TEST(Value, StringValuesMakeTheirActionAndExpressionOnceAndOwnThem) {
    // Declared before the values, so it is destroyed after them and after the actions they made
    // for it.
    TestDocument document;
    Node* note = document.NewNote();
    HeldValue empty(StringValue::CreateFor(""));
    Action* nothing = empty->AsAgentAction(&document);
    ASSERT_NE(nothing, nullptr); // the empty text's action does nothing
    // The same pointer on the second call shows that the action was kept and not built again. The
    // caller does not delete it, as it belongs to the value.
    EXPECT_EQ(empty->AsAgentAction(&document), nothing);
    HeldValue assignment(StringValue::CreateFor("$Color=\"teal\""));
    Action* action = assignment->AsAgentAction(&document);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->IsValid());
    EXPECT_EQ(assignment->AsAgentAction(&document), action);

    // Both operands are quoted, so + joins texts and the result is "34" and not 7.
    HeldValue expression(StringValue::CreateFor("\"3\"+\"4\""));
    EXPECT_EQ(expression->EvaluateFor(note), "34");
    // The second call goes through whatever the first one left behind, and must give the same
    // result.
    EXPECT_EQ(expression->EvaluateFor(note), "34");

    // Values that are not texts answer no action and no result.
    HeldValue number(Value::ForInt(12));
    EXPECT_EQ(number->AsAgentAction(&document), nullptr);
    EXPECT_EQ(number->EvaluateFor(note), "");
}

// Whole numbers read as a standard stream reads them, out-of-range and broken texts included.
TEST(ValueReadLong, ReadsAsAStreamWould) {
    auto streamed = [](const std::string& text) {
        std::istringstream in(text);
        // The starting 0 is needed: on an empty or all-blank text the stream stops before it
        // writes to n. In other failures the stream stores a result itself, 0 for "abc" and the
        // nearest limit for a number out of range, such as 2147483647 for "2147483648".
        SInt32 n = 0;
        in >> n;
        return n;
    };
    // Reading stops at the first character that cannot belong to the number: "1e5" gives 1, and
    // "1,000" gives 1 in the classic locale, unlike kNumber text, whose commas are dropped. The
    // literal is split after \xA0 because the hex escape would otherwise take in the 5. The
    // explicit length 3 keeps the characters after the embedded null.
    const std::vector<std::string> texts = {"",
                                            "0",
                                            "42",
                                            "-42",
                                            "+42",
                                            "  \t\n\v\f\r17",
                                            "12abc",
                                            "1e5",
                                            "3.9",
                                            "-",
                                            "+",
                                            "+-5",
                                            "- 5",
                                            "abc",
                                            "007",
                                            "-0",
                                            "2147483647",
                                            "2147483648",
                                            "-2147483648",
                                            "-2147483649",
                                            "99999999999999999999999",
                                            "-99999999999999999999999",
                                            "0x1F",
                                            "1,000",
                                            "\xC2\xA0"
                                            "5",
                                            std::string("5\0"
                                                        "9",
                                                        3),
                                            "4294967296"};
    // A text value reads its number as the values of other kinds do.
    auto read = [](const std::string& text) {
        HeldValue value(StringValue::CreateFor(text));
        return value.value->AsLong();
    };
    for (const std::string& text : texts)
        EXPECT_EQ(read(text), streamed(text)) << '"' << text << '"';
    // And a sweep of short texts over the characters that matter.
    const std::string alphabet = " -+09x\t.a";
    std::string text;
    // Nine characters in three places give 729 texts, among them " -9", which reads as -9, "- 9",
    // which reads as 0, and "09x", which reads as 9.
    for (std::size_t a = 0; a < alphabet.size(); ++a)
        for (std::size_t b = 0; b < alphabet.size(); ++b)
            for (std::size_t c = 0; c < alphabet.size(); ++c) {
                text = {alphabet[a], alphabet[b], alphabet[c]};
                EXPECT_EQ(read(text), streamed(text)) << '"' << text << '"';
            }
}
