/*
 * Tests the expression language itself over the LanguageTest document: operators for each type,
 * references, string interpolation, pattern tests and number text. Simple cases go through Eval.
 * Others parse a tree once and query it repeatedly, because they check what a tree keeps between
 * calls, such as a date already read or an attribute already found. The groups vector passed to
 * Get carries pattern captures out to the caller.
 */
#include "LanguageFixture.h"

#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

struct Case {
    const char* text;
    const char* value;
};

} // namespace

TEST_F(LanguageTest, EvaluatesEveryKindOverTheDocument) {
    // Adding a duration to a date yields the date's count as text, so the expected values are
    // built the same way: 20 March plus a week is the 27th, less three days the 17th. These
    // strings must outlive the table, which keeps pointers into them.
    const std::string dueNextWeek = std::to_string(At(2024, 3, 27, 9).GetLong());
    const std::string dueEarlier = std::to_string(At(2024, 3, 17, 9).GetLong());
    // Count is 4, Width 7 and the parent's Count 3, hence 28 and 7. Inside a quoted string a
    // closing $ ends a reference and the following space survives, as in "Hello $Name$!", whereas
    // a space that ends the reference is swallowed, giving "openworld". An unknown attribute stays
    // as its own text, while an unknown note gives nothing. Set equality ignores order, and
    // Tags(red) needs a whole member, so "re" does not match. A capture made left of & can be used
    // on its right.
    const Case cases[] = {
        // numbers
        {"$Width > 5", "1"},
        {"$Count + 1", "5"},
        {"$Count * $Width", "28"},
        {"$Count(parent) + $Count", "7"},
        {"-$Count", "-4"},
        {"$Count / 0", "inf"},
        // strings
        {"$Status + \"!\"", "open!"},
        {"$Status - \"x\"", "open-x"},
        {"\"3\" * $Status", "openopenopen"},
        {"$Status < \"p\"", "true"},
        {"$Name | \"untitled\"", "Chapter 12"},
        {"$Status(Preface) | \"none\"", "none"},
        {"Name", "Chapter 12"},
        {"\"Name\"", "Name"},
        {"\"Hello $Name$!\"", "Hello Chapter 12!"},
        {"\"Hello $Status world\"", "Hello openworld"},
        {"\"$Name, hi\"", "Chapter 12, hi"},
        {"\"($Status)\"", "(open)"},
        {"\"$Name(parent)\"", "Projects"},
        {"\"$Nosuch(parent)\"", "$Nosuch"},
        {"\"\\$Name\"", "$Name"},
        {"$Nosuch", "$Nosuch"},
        {"$Name(nosuch)", ""},
        {"$Name(/Projects/Preface)", "Preface"},
        // booleans
        {"$Done = false", "true"},
        {"$Done = true", ""},
        {"!$Done", "true"},
        {"$Done | $Done(Preface)", "true"},
        {"$Done & $Done(Preface)", ""},
        // dates: same-day equality, exact ">" and the never date on the left
        {"$Due > today", "true"},
        {"$Due < today", ""},
        {"$Due = \"2024-03-20\"", "true"},
        {"$Due != \"2024-03-20\"", ""},
        {"$Due <= \"2024-03-20\"", "true"},
        {"$Due > $Due", "true"},
        {"$Due >= $Due", "true"},
        {"$Due < $Due", ""},
        {"$Started > today", "true"},
        {"$Started >= today", ""},
        {"$Started < today", ""},
        {"$Started <= today", ""},
        {"$Due + \"1 week\"", dueNextWeek.c_str()},
        {"$Due - \"3 days\"", dueEarlier.c_str()},
        {"$Due - \"2024-03-15\"", "5"},
        {"$Begun - $Due", "-10"},
        {"$Due * 2", "0"},
        {"$Due | \"\"", "1"},
        // sets
        {"$Tags + \"x\"", "red;green;x"},
        {"$Tags - \"red\"", "green"},
        {"$Tags = \"green;red\"", "true"},
        {"$Tags = \"green\"", ""},
        {"$Tags < \"x\"", ""},
        {"Tags(red)", "true"},
        {"Tags(re)", ""},
        // pattern tests and their captures
        {"Name(^Chapter (\\d+))", "true"},
        {"Name(^Chapter (\\d+)) & $1 = \"12\"", "true"},
        {"Name(^chapter)", "true"},
        {"Name(^Preface)", ""},
        {"Name([z-a])", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Eval(chapter, c.text), c.value) << c.text;
}

TEST_F(LanguageTest, PatternTestsHonourTheCaseFlagAndLeaveUnmatchedGroupsLiteral) {
    // The last argument makes case count. Without it the lower-case pattern matches "Chapter 12",
    // as the table above shows.
    EXPECT_EQ(Eval(chapter, "Name(^chapter)", true), "");
    EXPECT_EQ(Eval(chapter, "Name(^Chapter)", true), "true");
    // Preface does not match, so there is no first group and $1 is left as written.
    EXPECT_EQ(Eval(preface, "Name(^Chapter (\\d+)) | $1"), "$1");

    std::unique_ptr<AAValue> tree(
        AgentActionExpressionParser::Parse("Name(^(Ch)apter (\\d+))", false));
    std::vector<std::string> groups;
    EXPECT_EQ(tree->Get(chapter, std::string(), groups), "true");
    // Entry 0 is the whole match, followed by the parenthesised groups from left to right, so $1
    // is "Ch" and $2 is "12".
    EXPECT_EQ(groups, (std::vector<std::string>{"Chapter 12", "Ch", "12"}));
}

TEST_F(LanguageTest, AnAliasReadsItsOriginal) {
    EXPECT_EQ(Eval(alias, "$Name"), "Chapter 12");
    EXPECT_EQ(Eval(alias, "\"$Name$ and $Status\""), "Chapter 12 and open");
    EXPECT_EQ(Eval(alias, "Name(^Chapter)"), "true");
}

TEST_F(LanguageTest, EmptyExpressionReadsTheDefault) {
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse("", false));
    std::vector<std::string> groups;
    // An empty expression has no value of its own. The attribute name passed in decides the
    // answer, here the default of Badge.
    EXPECT_EQ(tree->Get(chapter, "Badge", groups), "none");
}

TEST_F(LanguageTest, ValuesReportTheTypeOfWhatTheyName) {
    // The codes seen here are 0 for text, 2 for a number, 4 for a boolean, 5 for a date, 8 for a
    // set and -1 for an unknown attribute. A bare Count names the attribute and is a number, while
    // the quoted one is plain text.
    const struct {
        const char* text;
        int type;
    } cases[] = {
        {"$Count", 2}, {"$Due", 5},      {"$Tags", 8}, {"$Done", 4},      {"$Nosuch", -1},
        {"Count", 2},  {"\"Count\"", 0}, {"plain", 0}, {"$Count + 1", 2},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(c.text, false));
        EXPECT_EQ(tree->AttributeType(chapter), c.type) << c.text;
    }
    std::unique_ptr<AAValue> comparison(AgentActionExpressionParser::Parse("$Count = 1", false));
    // A comparison is boolean whatever attribute it is meant for. The qualified calls below bypass
    // that override and reach the base version, which answers with the type of the named
    // attribute.
    EXPECT_EQ(comparison->ResultType(chapter, "Status"), 4);
    EXPECT_EQ(comparison->AAValue::ResultType(chapter, "Due"), 5);
    EXPECT_EQ(comparison->AAValue::ResultType(chapter, "Nosuch"), -1);
}

TEST_F(LanguageTest, LiteralDatesAreReadAgainOnlyAfterFiveMinutes) {
    std::unique_ptr<AAValue> today(AgentActionExpressionParser::Parse("today", false));
    std::vector<std::string> groups;
    const STime first = today->GetDate(chapter, std::string(), groups);
    EXPECT_TRUE(first.SameDayAs(At(2024, 3, 15)));

    // Past midnight but within five minutes: still the day first read.
    TimeEnvironment::FreezeAt(2024, 3, 15, 23, 58, 0);
    // The first reading is hours old by now, so the word is read afresh and the five minutes count
    // from 23:58.
    const STime late = today->GetDate(chapter, std::string(), groups);
    EXPECT_TRUE(late.SameDayAs(first));
    TimeEnvironment::FreezeAt(2024, 3, 16, 0, 1, 0);
    // Three minutes after the last reading, the old day is still returned although the date has
    // changed.
    EXPECT_TRUE(today->GetDate(chapter, std::string(), groups).SameDayAs(first));
    TimeEnvironment::FreezeAt(2024, 3, 16, 0, 4, 0);
    // Six minutes after 23:58 the word is read again. The call at 0:01 did not restart the count;
    // had it done so, only three minutes would have passed and this would still be the 15th.
    EXPECT_TRUE(today->GetDate(chapter, std::string(), groups).SameDayAs(At(2024, 3, 16)));
}

// A parsed reference keeps the attribute it found only while the document's table of
// attributes stays the same, and each document answers from its own.
TEST_F(LanguageTest, AReferenceFollowsTheTableOfAttributesItIsAskedIn) {
    // Both trees are parsed before Mood exists and are used to the end of the test, so whatever
    // they remember has to be renewed as the table changes.
    std::unique_ptr<AAValue> reference(AgentActionExpressionParser::Parse("$Mood", false));
    std::unique_ptr<AAValue> pattern(AgentActionExpressionParser::Parse("Mood(^gl)", false));
    std::vector<std::string> groups;
    EXPECT_EQ(reference->Get(chapter, std::string(), groups), "$Mood");
    EXPECT_EQ(reference->AttributeType(chapter), -1);

    Props* props = model->Attributes();
    // Creating the attribute changes the table, so the trees must look the name up again instead
    // of keeping their earlier failure to find it.
    Attribute* mood = props->CreateBasicAttribute("Mood", "User", true, Value::kString);
    chapter->Set("Mood", std::string("glad"));
    EXPECT_EQ(reference->Get(chapter, std::string(), groups), "glad");
    EXPECT_EQ(reference->AttributeType(chapter), Value::kString);
    EXPECT_EQ(pattern->Get(chapter, std::string(), groups), "true");

    TestDoc otherDoc;
    Hypertext* other = otherDoc.GetHypertext();
    // The second document has a Mood of another type, so an answer taken from the first document's
    // attribute would show as the wrong type.
    other->Attributes()->CreateBasicAttribute("Mood", "User", true, Value::kNumber);
    Node* there = Node::Create("there", other->Root(), nullptr, 0, 0);
    there->Set("Mood", std::string("7"));
    EXPECT_EQ(reference->Get(there, std::string(), groups), "7");
    EXPECT_EQ(reference->AttributeType(there), Value::kNumber);
    // Going back to the first document must find its own Mood again, not the one just used in the
    // other.
    EXPECT_EQ(reference->Get(chapter, std::string(), groups), "glad");

    props->RemoveAttribute(mood);
    // The attribute is gone but the trees remain, so a kept pointer to it must no longer be
    // followed. The reference falls back to its own text and the pattern fails.
    EXPECT_EQ(reference->Get(chapter, std::string(), groups), "$Mood");
    EXPECT_EQ(pattern->Get(chapter, std::string(), groups), "");
}

// A pattern on the text attribute searches the note's own text.
TEST_F(LanguageTest, TextPatternsSearchTheNotesText) {
    model->Attributes()->CreateTextAttribute("Text", "System");
    chapter->SetText("the plan is urgent   today");
    // The text has three spaces after "urgent", so the match needs them to be taken as a run by
    // \s+.
    EXPECT_EQ(Eval(chapter, "Text(urgent\\s+to)"), "true");
    EXPECT_EQ(Eval(alias, "Text(urgent\\s+to)"), "true");
    EXPECT_EQ(Eval(preface, "Text(urgent)"), "");
}

// Numbers are read and written exactly as a classic-locale stream reads and writes them,
// whatever path the text takes.
TEST(AAValueNumbers, ReadAndWriteAsAClassicStream) {
    // The samples cover leading blanks, signs, missing digits, unfinished exponents, trailing
    // letters, and values too large or too small for a double.
    const char* texts[] = {"0", "-0", "12", " 7", "\t-3.25", "5 ", "+5", ".5", "5.", "-.5e2",
                           "1e", "1e+", "1e5x", "1.2.3", "12abc", "1,000", "0x10", "-", "",
                           "abc", "inf", "nan", "1e400", "-1e400", "1e-400", "3.5e+2",
                           "123456789", "0.000012345678", "9007199254740993", "1e-310"};
    for (const char* text : texts) {
        std::istringstream in(text);
        double expected = 0;
        // A failed extraction does not always leave 0: for 1e400 the stream stores the largest
        // double. Resetting it makes 0 the expected answer for any text the stream rejects.
        if (!(in >> expected))
            expected = 0;
        EXPECT_EQ(AAValue::ReadDouble(text), expected) << '"' << text << '"';
    }
    // A default stream writes six significant digits, so 1234567 becomes 1.23457e+06 while 123456
    // stays whole. Comparing text rather than numbers also tells -0 from 0.
    const double values[] = {0.0,   -0.0,   1.0,       -2.5,    1.0 / 3,        123456.0,
                             1234567.0, 1e-5, 0.0001234, 1e300, 2.0 / 3 * 1e-300, 100.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        std::ostringstream out;
        out << value;
        EXPECT_EQ(AAValue::WriteNumber(value), out.str()) << value;
    }
}
