/*
 * Checks how tab-indented text is recognised as an outline and turned into nested notes. The
 * recognition and line-splitting tests give the reader null for both arguments, as CanRead and
 * ParseLine need no target there. The fixture tests call Parse on a real target and compare the
 * tree it leaves, written by Outline as names with children in parentheses.
 */
#include "exchange/TabbedTextReader.h"

#include "support/PrototypeFixture.h"
#include "toolbox/sys/Memory.h"

namespace {

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::string kSevenLinesThreeIndented = "A\r\tB\r\tC\r\tD\rE\rF\rG\r";

} // namespace

TEST(TabbedTextReader, AcceptsOutlinesWithEnoughIndentedLines) {
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"six lines", "A\r\tB\r\tC\r\tD\r\tE\r\tF\r", false},
        {"seven lines, three indented", kSevenLinesThreeIndented, true},
        {"seven lines, two indented", "A\r\tB\r\tC\rD\rE\rF\rG\r", false},
        {"carriage return and line feed", "A\r\n\tB\r\n\tC\r\n\tD\r\nE\r\nF\r\nG\r\n", true},
        {"line feeds only make one line", "A\n\tB\n\tC\n\tD\nE\nF\nG\n", false},
        {"a jump of two levels", "A\r\t\tB\r\tC\r\tD\rE\rF\rG\r", false},
        {"shallower than the first line", "\tA\r\tB\r\t\tC\r\tD\r\tE\r\tF\rG\r", false},
        {"all lines indented alike", Repeat("\tA\r", 7), true},
        {"a long line ends the judging",
         kSevenLinesThreeIndented + std::string(1000, 'x') + "\r\t\t\tZ\r", true},
        {"a line of 999 characters is judged",
         kSevenLinesThreeIndented + std::string(999, 'x') + "\r\t\t\tZ\r", false},
        {"only the first 200 lines are judged", Repeat("A\r\tB\r", 100) + "\t\t\tZ\r", true},
        {"nothing", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabbedTextReader(nullptr, nullptr).CanRead(c.text), c.accepted) << c.what;
    StHandleBlock handle(NewHandleFrom(kSevenLinesThreeIndented));
    EXPECT_TRUE(TabbedTextReader(nullptr, nullptr).CanRead(handle.Get()));
}

TEST(TabbedTextReader, DepthIsTheNumberOfLeadingTabs) {
    const TabbedTextReader reader(nullptr, nullptr);
    std::string title;
    EXPECT_EQ(reader.ParseLine("\t\tA\tb", title), 2);
    EXPECT_EQ(title, "A\tb");
    // The title still holds "A\tb" from the call before, so an empty line has to overwrite it.
    EXPECT_EQ(reader.ParseLine("", title), 0);
    EXPECT_EQ(title, "");
}

using TabbedTextNote = PrototypeTest;

TEST_F(TabbedTextNote, LinesBecomeNestedNotesWithTheirTitlesAsText) {
    // A fresh target for each line ending keeps the two trees apart. With "\r\n" no line feed may
    // be left in a title, or the comparisons below would fail.
    for (const std::string end : {"\r", "\r\n"}) {
        Node* target = Make("Outline");
        TabbedTextReader reader(target, nullptr);
        const std::string text =
            "A" + end + "\tA1" + end + "\t\tA11" + end + "\tA2" + end + "B" + end;
        StHandleBlock handle(NewHandleFrom(text));

        reader.Parse(handle.Get());

        EXPECT_EQ(Outline(target), "A(A1(A11),A2),B");
        Node* a11 = target->Son()->Son()->Son();
        EXPECT_EQ(a11->GetText(), "A11");
    }
}

TEST_F(TabbedTextNote, EveryLevelIsArrangedOnTheMap) {
    Node* target = Make("Outline");

    TabbedTextReader(target, nullptr).Parse("A\r\tA1\r\tA2\rB\r");

    // Packing both coordinates in a pair makes two positions differ when either coordinate does.
    const auto position = [](const Node* n) {
        double x, y;
        n->GetPosition(x, y);
        return std::pair{x, y};
    };
    Node* a = target->Son();
    EXPECT_NE(position(a), position(a->Brother()));
    EXPECT_NE(position(a->Son()), position(a->Son()->Brother()));
}

TEST_F(TabbedTextNote, NotesNeverLeaveTheTarget) {
    struct Case {
        const char* what;
        std::string text;
        std::string outline;
    };
    // A line one level deeper becomes a child of the line before it; a bigger jump makes it a
    // sibling instead. In the third case B is a child of A, C at depth 5 lands beside B, and D at
    // depth 1 climbs out to stand beside A. Climbing stops below the target, as the first case
    // shows.
    const Case cases[] = {
        {"a line shallower than the first", "\t\tA\rB\rC\r", "A,B,C"},
        {"a deep jump and back", "A\r\t\t\t\tB\rC\r", "A,B,C"},
        {"a deep jump under a child and back", "A\r\tB\r\t\t\t\t\tC\r\tD\rE\r", "A(B,C),D,E"},
        {"deeper after a deep jump", "A\r\t\t\tB\r\t\t\t\tC\rD\r", "A,B(C),D"},
        {"a very deep jump", "A\r" + std::string(8000, '\t') + "B\rC\r", "A,B,C"},
    };
    int made = 0;
    for (const Case& c : cases) {
        Node* box = Make(c.what);
        // The neighbours on both sides of the target would reveal a note that climbed too far: it
        // would appear in the box's names or inside a neighbour.
        Node* before = Make("Before", box);
        Node* target = Make("Outline", box);
        Node* after = Make("After", box);

        TabbedTextReader(target, nullptr).Parse(c.text);

        EXPECT_EQ(Outline(target), c.outline) << c.what;
        EXPECT_EQ(Names(box), (std::vector<std::string>{"Before", "Outline", "After"})) << c.what;
        EXPECT_FALSE(before->HasChildren() || after->HasChildren()) << c.what;
        // Each pass adds one box to the root, so a higher count would mean that a note escaped
        // that far.
        EXPECT_EQ(root->ChildCount(), ++made) << c.what;
    }
}

TEST_F(TabbedTextNote, OverlongLineEndsTheOutlineAndKeepsWhatWasMade) {
    Node* target = Make("Outline");
    TabbedTextReader(target, nullptr).Parse("A\r\tA1\r" + std::string(9000, 'x') + "\rB\r");
    EXPECT_EQ(Outline(target), "A(A1)");

    // One character less and the long line becomes a note of its own, with reading going on to B:
    // three children.
    Node* other = Make("Other");
    TabbedTextReader(other, nullptr).Parse("A\r" + std::string(8999, 'x') + "\rB\r");
    EXPECT_EQ(other->ChildCount(), 3);
}
