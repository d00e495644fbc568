/*
 * Feeds mind map XML to FreemindReader and inspects the notes it builds under a target note: their
 * nesting, names, text, fonts, colours and sizes. Most tests go through Read, which supplies the
 * surrounding map element, and then walk the result with Son and Brother. The map label size is a
 * shared preference that sizes are computed from, so tests that check percentages set it before
 * reading, and the fixture puts it back afterwards.
 */
#include "exchange/FreemindReader.h"

#include "app/Prefs.h"
#include "support/ImportFixture.h"

#include <functional>

namespace {

struct FreemindReaderTest : ImportTest {
    // Initialised while the fixture is constructed, before the test body can change the
    // preference, so this holds the value to restore.
    int labelSize = Prefs::Get()->GetMapLabelSize();
    void TearDown() override {
        Prefs::Get()->SetMapLabelSize(labelSize);
        ImportTest::TearDown();
    }
    // Expects only the inner nodes, since the map element is added here; the first node becomes
    // the first child of the target.
    bool Read(const std::string& map, Node* under) {
        SFile file = File("mind.mm", "<map version=\"0.9.0\">" + map + "</map>");
        return FreemindReader(under).Parse(file);
    }
};

TEST_F(FreemindReaderTest, NodesBecomeNotesWithTheirColoursFontsAndSizes) {
    const struct {
        const char* what;
        // Font sizes end up as percentages. At label size 12, SIZE 18 gives a MapTextSize of 18 /
        // 12 = 150. At label size 8, SIZE 12 gives an OutlineTextSize of 133 and not 12 / 8 = 150,
        // so the outline's percentage is not a plain ratio to this preference.
        int labelSize;
        // With several fonts in one node the last SIZE wins: 24 is replaced by 6, the third font
        // has no size, and 6 / 12 leaves 50.
        std::string map;
        // Children stand in parentheses after their parent, separated by commas; the target itself
        // is left out.
        std::string tree;
        std::function<void(Node* top)> check;
    } cases[] = {
        {"four child nodes", 12,
         "<node TEXT=\"top\"><node TEXT=\"a\"/><node TEXT=\"b\"/><node TEXT=\"c\"/>"
         "<node TEXT=\"d\"/></node>",
         "top(a,b,c,d)",
         [](Node* top) {
             EXPECT_EQ(top->GetDouble("Width"), 6);
             EXPECT_EQ(top->GetDouble("Height"), 6);
             // A leaf keeps its size; the children stand apart.
             EXPECT_FALSE(top->Son()->HasImmediate("Width"));
             EXPECT_FALSE(top->Son()->HasImmediate("Height"));
             double x1, y1, x2, y2;
             top->Son()->GetPosition(x1, y1);
             top->Son()->Brother()->GetPosition(x2, y2);
             EXPECT_NE(std::pair(x1, y1), std::pair(x2, y2));
         }},
        {"size 12 at label size 12", 12, "<node TEXT=\"t\"><font NAME=\"x\" SIZE=\"12\"/></node>",
         "t",
         [](Node* top) {
             EXPECT_EQ(top->GetDouble("MapTextSize"), 100);
             EXPECT_EQ(top->GetDouble("OutlineTextSize"), 100);
             EXPECT_FALSE(top->HasImmediate("NameBold"));
         }},
        {"size 18 at label size 12", 12, "<node TEXT=\"t\"><font SIZE=\"18\"/></node>", "t",
         [](Node* top) { EXPECT_EQ(top->GetDouble("MapTextSize"), 150); }},
        {"size 12 at label size 8", 8, "<node TEXT=\"t\"><font SIZE=\"12\"/></node>", "t",
         [](Node* top) { EXPECT_EQ(top->GetDouble("OutlineTextSize"), 133); }},
        {"bold written false", 12,
         "<node TEXT=\"t\" COLOR=\"#ff0000\"><font FONT=\"Georgia\" BOLD=\"false\"/></node>", "t",
         [](Node* top) {
             // True is expected although the attribute reads "false": its presence counts, not its
             // value.
             EXPECT_TRUE(top->GetBoolean("NameBold"));
             EXPECT_EQ(top->GetString("NameFont"), "Georgia");
             EXPECT_EQ(top->GetString("NameColor"), "#ff0000");
             // A font without a size leaves the sizes alone.
             EXPECT_FALSE(top->HasImmediate("MapTextSize"));
             EXPECT_FALSE(top->HasImmediate("OutlineTextSize"));
         }},
        {"normal background", 12,
         "<node TEXT=\"t\" BACKGROUND_COLOR=\"normal\"><node TEXT=\"u\" "
         "BACKGROUND_COLOR=\"#00ff00\"/></node>",
         "t(u)",
         [](Node* top) {
             // The word "normal" sets no colour of its own on the note, while a hex value is
             // stored as written.
             EXPECT_FALSE(top->HasImmediate("Color"));
             EXPECT_EQ(top->Son()->GetString("Color"), "#00ff00");
         }},
        {"several fonts", 12,
         "<node TEXT=\"t\"><font SIZE=\"24\"/><font SIZE=\"6\"/><font FONT=\"x\"/></node>", "t",
         [](Node* top) { EXPECT_EQ(top->GetDouble("MapTextSize"), 50); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::Get()->SetMapLabelSize(c.labelSize);
        // A fresh target for each case keeps its first child the node that this case has just
        // read.
        Node* target = Make(c.what);
        // Has to stop the test on failure, because the check dereferences the target's first
        // child.
        ASSERT_TRUE(Read(c.map, target));
        EXPECT_EQ(Outline(target), c.tree);
        c.check(target->Son());
    }
}

TEST_F(FreemindReaderTest, RealMapsNameFontsRichContentAndLineFeeds) {
    Prefs::Get()->SetMapLabelSize(12);
    Node* target = Make("Documentation");
    ASSERT_TRUE(Read(
        "<node TEXT=\"Centre&#10;second line&#xd;&#xa;third\">"
        "<font NAME=\"SansSerif\" SIZE=\"18\" BOLD=\"true\"/>"
        "<node><richcontent TYPE=\"NODE\"><html>\n  <head><style>p { margin: 0 }</style></head>\n"
        "  <body>\n    <p>\n      Rich <b>bold</b>\n      name\n    </p>\n"
        "    <p>then its   <i>text</i></p><ul><li>one</li><li>two</li></ul>\n  </body>\n"
        "</html></richcontent>"
        "<richcontent TYPE=\"NOTE\"><html><body><p>a note</p></body></html></richcontent>"
        "<font FONT=\"Georgia\" NAME=\"Ignored\"/></node>"
        "<node TEXT=\"\"><richcontent TYPE=\"NODE\"><html><body><p>kept empty</p></body>"
        "</html></richcontent></node>"
        "<node><richcontent TYPE=\"NODE\"><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
        "<p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E<br/>"
        "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0</p></body></html>"
        "</richcontent>"
        "</node><node TEXT=\"one line\"/></node>",
        target));
    // The two commas in a row enclose the node whose TEXT is empty; its rich content does not
    // replace that name.
    EXPECT_EQ(Outline(target),
              "Centre(Rich bold name,,\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E,one line)");
    Node* centre = target->Son();
    // The first line break ends the name and the rest becomes the text, where a CR LF pair counts
    // as one break and is stored as a single CR.
    EXPECT_EQ(centre->GetText(), "second line\rthird");
    EXPECT_EQ(centre->GetString("NameFont"), "SansSerif");
    EXPECT_TRUE(centre->GetBoolean("NameBold"));
    EXPECT_EQ(centre->GetDouble("MapTextSize"), 150);
    Node* rich = centre->Son();
    // The first paragraph went into the name. Each later paragraph or list item is a line of its
    // own, runs of white space shrink to one space, and neither the style rules nor the NOTE
    // content appear.
    EXPECT_EQ(rich->GetText(), "then its text\rone\rtwo");
    // FONT takes precedence when a font element has both FONT and NAME.
    EXPECT_EQ(rich->GetString("NameFont"), "Georgia");
    Node* empty = rich->Brother();
    EXPECT_EQ(empty->Name(), "") << "a TEXT given, even empty, names the node";
    Node* cyrillic = empty->Brother();
    // A br element splits name from text just as a new paragraph does.
    EXPECT_EQ(cyrillic->GetText(), "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0");
    Node* plain = cyrillic->Brother();
    EXPECT_EQ(plain->GetText(), "");
}

TEST_F(FreemindReaderTest, MapsThatCannotBeReadMakeNothing) {
    // Being well formed is not enough: the second map parses as XML but holds no node, and is
    // refused like the one with mismatched tags.
    for (const char* map : {"<map><node TEXT=\"a\"></map>", "<map><edge/></map>", ""}) {
        SCOPED_TRACE(map);
        Node* target = Make("target");
        SFile file = File("broken.mm", map);
        FreemindReader reader(target);
        reader.ShowErrors(false);
        EXPECT_FALSE(reader.Parse(file));
        EXPECT_FALSE(target->HasChildren());
    }
    EXPECT_TRUE(display().Shown().empty());
}

TEST_F(FreemindReaderTest, DeeplyNestedNodesAreRead) {
    // Deep enough that a reader using a call frame for each level would risk running out of stack.
    constexpr long kDepth = 100000;
    Node* target = Make("Deep");
    ASSERT_TRUE(Read(Nested("<node TEXT=\"n\"><font SIZE=\"12\"/>", "</node>", kDepth), target));
    EXPECT_EQ(Depth(target), kDepth);
    // The outermost note has a single child here and still gets the same width as one with four.
    EXPECT_EQ(target->Son()->GetDouble("Width"), 6);
}

} // namespace
