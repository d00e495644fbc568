/*
 * Feeds small outline files to OPMLReader and compares the notes that result with an expected
 * tree, the key attributes and single attribute values. Each test writes its file, gives the
 * reader a parent note at construction and then calls Parse, whose result says whether the outline
 * was taken. Trees are written as name(child,child): "p(c,(d))" is p with the child c and an
 * unnamed child that holds d. Refused files must leave the parent's earlier children as they were.
 */
#include "exchange/OPMLReader.h"

#include "exchange/ImportWalk.h"
#include "support/ImportFixture.h"

#include <tuple>
#include <vector>

namespace {

struct OPMLReaderTest : ImportTest {
    // Reads the outline file of the body's outlines under the note.
    bool Read(const std::string& body, Node* under, const std::string& head = "") {
        // Body and head go in unescaped, so a case writes its own XML entities. "&amp;#10;" in a
        // text attribute therefore arrives as the characters "&#10;", and the first case expects
        // the reader to decode those once more into a line break.
        SFile file = File("outline.opml", "<?xml version=\"1.0\"?>\n<opml version=\"1.0\"><head>" +
                                              head + "</head><body>" + body + "</body></opml>\n");
        OPMLReader reader(under);
        return reader.Parse(file);
    }
};

TEST_F(OPMLReaderTest, OutlinesBecomeNotesWithTheirTextsAddressesAndAttributes) {
    using Values = std::vector<std::tuple<std::string, std::string, std::string>>;
    const struct {
        const char* what;
        std::string body;
        std::string tree;
        // Compared as one exact string, separators included: "URL;" and "URL" would not match.
        std::string keys;
        // Note name, attribute, value.
        Values values;
    } cases[] = {
        {"a line break written in the text",
         "<outline text=\"First&amp;#10;Second &amp;#233;\"/>",
         "First",
         "",
         {{"First", "Text", "First\rSecond \xC3\xA9"}}},
        {"the description is the text and a user attribute",
         "<outline text=\"a\" description=\"said\" _note=\"noted\"/><outline text=\"b\" "
         "_note=\"one&#10;two\"/>",
         "a,b",
         "description",
         {{"a", "Text", "said"}, {"a", "description", "said"}, {"b", "Text", "one\rtwo"}}},
        {"the page's address before the feed's",
         "<outline text=\"f\" xmlUrl=\"http://x/rss\" htmlUrl=\"http://x/\"/>",
         "f",
         "URL;",
         {{"f", "URL", "http://x/"}, {"f", "Text", ""}}},
        {"a subscription list",
         "<outline text=\"Feeds\"><outline text=\"one\" type=\"rss\" xmlUrl=\"http://a/\"/>"
         "<outline text=\"two\" type=\"rss\" xmlUrl=\"http://b/\"/></outline>",
         "Feeds(one,two)",
         "URL;",
         {{"two", "type", "rss"}, {"one", "URL", "http://a/"}}},
        {"no attributes of its own",
         "<outline text=\"plain\"><outline text=\"inside\"/></outline>",
         "plain(inside)",
         "",
         {}},
        {"an element that is not an outline is a note too",
         "<outline text=\"p\"><outline text=\"c\"/><aside note=\"x\"><outline text=\"d\"/>"
         "</aside></outline>",
         "p(c,(d))",
         "note",
         {{"", "note", "x"}}},
        {"names normalised as attributes are",
         "<outline text=\"n\" created-by=\"Ann\" Color=\"red\"/>",
         "n",
         "Color;created_by",
         {{"n", "created_by", "Ann"}, {"n", "Color", "red"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A target of its own for each case keeps the notes of earlier cases out of the tree
        // compared below.
        Node* target = Make(c.what);
        ASSERT_TRUE(Read(c.body, target));
        EXPECT_EQ(Outline(target), c.tree);
        EXPECT_EQ(KeyAttributes(), c.keys);
        for (const auto& [name, attribute, value] : c.values) {
            // The name may be empty: the aside element has no text attribute, so its note is
            // looked up as "".
            Node* note = Find(target, name);
            ASSERT_NE(note, nullptr) << name;
            EXPECT_EQ(note->GetString(attribute), value) << name << " " << attribute;
        }
    }
}

TEST_F(OPMLReaderTest, TopLevelOutlinesComeFirstAndEveryParentIsArranged) {
    Node* target = Make("Target");
    Make("Older", target);
    // Five parents with two children each, so that the order and the arrangement are tested on
    // more than one level.
    std::string body;
    for (const char* name : {"a", "b", "c", "d", "e"})
        body += std::string("<outline text=\"") + name + "\"><outline text=\"" + name +
                "1\"/><outline text=\"" + name + "2\"/></outline>";
    ASSERT_TRUE(Read(body, target));
    // Older was there first and still ends up last: the outlines read go in front of it, in the
    // order of the file.
    EXPECT_EQ(Outline(target), "a(a1,a2),b(b1,b2),c(c1,c2),d(d1,d2),e(e1,e2),Older");

    // The places stand as one arrangement of all the children leaves them.
    const auto places = [](const Node* parent) {
        // Follows Son and then Brother, so the positions come in child order and two lists taken
        // at different times can be compared place by place.
        std::vector<std::pair<double, double>> out;
        for (Node* n = parent->Son(); n; n = n->Brother()) {
            double x, y;
            n->GetPosition(x, y);
            out.emplace_back(x, y);
        }
        return out;
    };
    Node* a = target->Son();
    const auto top = places(target);
    const auto inner = places(a);
    // Without this the comparison below would prove nothing: children all left on one spot could
    // also be equal before and after.
    EXPECT_NE(top.front(), top.back());
    EXPECT_NE(inner.front(), inner.back());
    // A second arrangement has to move nothing. Older is among the children of the target, so its
    // place is compared along with those of the five new notes.
    ImportWalk::Arrange(target);
    ImportWalk::Arrange(a);
    EXPECT_EQ(places(target), top);
    EXPECT_EQ(places(a), inner);
}

TEST_F(OPMLReaderTest, FilesThatCannotBeReadMakeNothing) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not well-formed", "<opml><body><outline text=\"a\"></body></opml>"},
        {"no body", "<opml><head/><outline text=\"a\"/></opml>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* target = Make(c.what);
        // The older child shows that a failed read neither adds a note nor removes one.
        Make("Older", target);
        SFile file = File("broken.opml", c.bytes);
        OPMLReader reader(target);
        reader.ShowErrors(false);
        EXPECT_FALSE(reader.Parse(file));
        EXPECT_EQ(Outline(target), "Older");
    }
    // Covers all three failures above at once: with ShowErrors(false) none of them may have put up
    // a dialog.
    EXPECT_TRUE(display().Shown().empty());
    // Without a note to read into, the outline is refused.
    SFile file = File("fine.opml", "<opml><body><outline text=\"a\"/></body></opml>");
    // The file is well-formed and has a body, so the refusal can only come from the missing note.
    EXPECT_FALSE(OPMLReader(nullptr).Parse(file));
}

// Attributes that hold code are dropped one by one, not the whole outline: Status in the same
// element still arrives.
TEST_F(OPMLReaderTest, OutlineAttributesNeverSetCode) {
    Node* target = Make("Target");
    ASSERT_TRUE(Read("<outline text=\"x\" OnAdd=\"$Color=&quot;red&quot;\" Rule=\"$Name=1\" "
                     "AgentQuery=\"$Name\" AutoFetchCommand=\"rm -rf /\" "
                     "DisplayExpression=\"$Name\" Status=\"kept\"/>",
                     target));
    Node* x = target->Son();
    ASSERT_NE(x, nullptr);
    for (const char* code :
         {"OnAdd", "Rule", "AgentQuery", "AutoFetchCommand", "DisplayExpression"}) {
        // A dropped attribute must leave no trace in either place, neither as a value on the note
        // nor as a name among the key attributes.
        EXPECT_FALSE(x->HasImmediate(code)) << code;
        EXPECT_EQ(KeyAttributes().find(code), std::string::npos) << code;
    }
    EXPECT_EQ(x->GetString("Status"), "kept");
    EXPECT_EQ(KeyAttributes(), "Status");
}

TEST_F(OPMLReaderTest, TheHeadGivesTheExpansionState) {
    // The body element is there but empty. That is a successful read that makes no notes, unlike a
    // file without any body.
    SFile file = File("o.opml", "<opml><head><title>t</title><expansionState>0,2"
                                "</expansionState></head><body/></opml>");
    OPMLReader reader(root);
    ASSERT_TRUE(reader.Parse(file));
    EXPECT_EQ(reader.ExpansionState(), "0,2");
    EXPECT_FALSE(root->HasChildren());
}

TEST_F(OPMLReaderTest, DeeplyNestedOutlinesAreRead) {
    // Deep enough that a reader calling itself once per level would risk running out of stack.
    constexpr long kDepth = 100000;
    Node* target = Make("Deep");
    ASSERT_TRUE(Read(Nested("<outline text=\"n\" level=\"x\">", "</outline>", kDepth), target));
    EXPECT_EQ(Depth(target), kDepth);
    // All 100000 outlines carry the attribute, but it is listed once.
    EXPECT_EQ(KeyAttributes(), "level");
}

} // namespace
