/*
 * Checks how a path text finds a note, or makes it, from a starting note. Most tests share a small
 * tree in which root holds a and b, and a holds a1 and a2. A text may be a designator such as
 * parent, a nested designator, a slash path or a plain name, and a miss answers null. Create goes
 * on to make the notes a path lacks, and the exportable mode passes over notes marked not to
 * export.
 */
#include "model/HTPath.h"

#include "support/ConcreteFixture.h"
#include "support/ModelFixture.h"

#include <cstdlib>
#include <set>

struct HTPathTest : ModelTest {
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* a2 = nullptr;
    Node* b = nullptr;
    void SetUp() override {
        ModelTest::SetUp();
        a = Make("a", root);
        a1 = Make("a1", a);
        a2 = Make("a2", a);
        b = Make("b", root);
    }
    Node* Get(const char* path, Node* from) { return HTPath(path, false).Get(from); }
};

TEST_F(HTPathTest, ResolvesDesignatorsFromANote) {
    // Nested designators work from the inside out: nextSibling(child) from a goes to a1 first and
    // then to a2. next and previous follow outline order, so next from a2 leaves the children of a
    // and reaches b.
    const struct {
        const char* path;
        // The table names fixture members, and this->*c.from fetches the node of the running test.
        Node* HTPathTest::*from;
        Node* HTPathTest::*answer;
    } cases[] = {
        {"parent", &HTPathTest::a1, &HTPathTest::a},
        {"..", &HTPathTest::a1, &HTPathTest::a},
        {"child", &HTPathTest::a, &HTPathTest::a1},
        {"lastChild", &HTPathTest::a, &HTPathTest::a2},
        {"nextSibling", &HTPathTest::a1, &HTPathTest::a2},
        {"prevSibling", &HTPathTest::a2, &HTPathTest::a1},
        {"nextSibling(child)", &HTPathTest::a, &HTPathTest::a2},
        {"firstSibling", &HTPathTest::a2, &HTPathTest::a1},
        {"next", &HTPathTest::a2, &HTPathTest::b},
        {"previous", &HTPathTest::b, &HTPathTest::a2},
        {"this", &HTPathTest::b, &HTPathTest::b},
        {"/a/a2", &HTPathTest::b, &HTPathTest::a2},
        {"a/", &HTPathTest::root, &HTPathTest::a},
        {"a2", &HTPathTest::b, &HTPathTest::a2},
        {"\"a1\"", &HTPathTest::b, &HTPathTest::a1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(c.path, this->*c.from), this->*c.answer) << c.path;
}

TEST_F(HTPathTest, MissesAnswerNone) {
    // The root is not given as an answer, although it is the father of a.
    EXPECT_EQ(Get("parent", a), nullptr);
    EXPECT_EQ(Get("grandparent", a1), nullptr);
    EXPECT_EQ(Get("/", a), nullptr);
    // a1 exists, but not under b, and an absolute path does not fall back to finding it by name
    // elsewhere.
    EXPECT_EQ(Get("/b/a1", a), nullptr);
    EXPECT_EQ(Get("nosuch", a), nullptr);
    EXPECT_EQ(Get("child", b), nullptr);
    EXPECT_EQ(Get("parent", nullptr), nullptr);
}

TEST_F(HTPathTest, CreatesTheMissingNotesOfAPath) {
    // The leading slash starts the path at the top, so b does not matter here: x is made as the
    // last child of a, and y under x.
    Node* made = HTPath("/a/x/y", false).Create(b);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "y");
    EXPECT_EQ(made->Father()->Name(), "x");
    EXPECT_EQ(made->Father()->Father(), a);
    EXPECT_EQ(a->YoungestSon()->Name(), "x");
    // Found, not made again.
    EXPECT_EQ(HTPath("/a/x/y", false).Create(root), made);
    EXPECT_EQ(HTPath("a1", false).Create(a), a1);
    // A plain name that is not found is made below the starting note.
    Node* below = HTPath("new", false).Create(b);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->Father(), b);
}

namespace {

// A note that stands for another.
struct StandIn : Node {
    Node* original;
    StandIn(Node* of, Node* parent)
        : Node("stand-in", parent, parent->YoungestSon(), 0, 0), original(of) {}
    // Both overloads are overridden so that const and non-const callers get the same note.
    Node* Original() override { return original; }
    const Node* Original() const override { return original; }
    bool IsAlias() const override { return true; }
};

} // namespace

TEST_F(HTPathTest, ResolvesEveryDesignatorWordAndNamesHoldingSlashes) {
    Node* slashed = Make("x/y", b);
    Node* alias = new StandIn(a1, b);
    Node* none = nullptr;
    // randomChild from a childless note answers the note itself, while lastSibling from the root
    // answers none. A name holding a slash is matched whole, below the start or elsewhere in the
    // document, but in an absolute path the slash separates two steps.
    const struct {
        const char* path;
        Node* from;
        Node* answer;
    } cases[] = {
        {"original", alias, a1},
        {"original", a, a},
        {"parent(original)", alias, a},
        {"cover", b, a},
        {"lastSibling", a1, a2},
        {"lastsibling", a1, a2},
        {"lastSibling", root, none},
        {"previousSibling", a2, a1},
        {"previoussibling", a2, a1},
        {"previousSibling", a1, none},
        {"prevsibling", a2, a1},
        {"nextsibling", a1, a2},
        {"lastchild", a, a2},
        {"firstsibling", a2, a1},
        {"randomChild", a1, a1},
        {"randomchild", a2, a2},
        // no agent or adornment at work: the words are names, and no note has them
        {"agent", a, none},
        {"adornment", a, none},
        // a name holding "/" is no path, but still a name below the note or in the document
        {"x/y", b, slashed},
        {"x/y", a1, slashed},
        {"\"x/y\"", a, slashed},
        {"/b/x/y", a, none},
        {"x/y/", b, none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTPath(c.path, false).Get(c.from), c.answer) << c.path;

    // While an agent or adornment is set, its word stands for that note. Once cleared, the word is
    // looked up as a name again, which finds the note made below.
    model->CurrentAgent(b);
    model->CurrentAdornment(a2);
    EXPECT_EQ(Get("agent", a1), b);
    EXPECT_EQ(Get("adornment", a1), a2);
    model->CurrentAgent(nullptr);
    model->CurrentAdornment(nullptr);
    Node* named = Make("agent", a2);
    EXPECT_EQ(Get("agent", a1), named);

    // Every child can come up at random, in either spelling.
    std::set<Node*> picked;
    std::srand(23);
    for (int i = 0; i < 200; ++i) {
        picked.insert(Get("randomChild", a));
        picked.insert(Get("randomchild", a));
    }
    // With 400 picks between two notes, missing one is practically impossible, and comparing whole
    // sets also rules out a null or some other note.
    EXPECT_EQ(picked, (std::set<Node*>{a1, a2}));
}

TEST_F(ConcreteTest, ExportableOnlyStepsPassOverNotesThatDoNotExport) {
    Node* a = Make("a");
    Node* a1 = Make("a1", a);
    Node* a2 = Make("a2", a);
    Node* b = Make("b");
    Node* c = Make("c");
    for (Node* n : {a1, b})
        n->SetBoolean("HTMLDontExport", true);
    const HTPath exportable("next", true);
    // Inside a's subtree a1 is passed over; b lies outside the start's subtree.
    EXPECT_EQ(exportable.Next(a), a2);
    EXPECT_EQ(exportable.Next(a2), nullptr);
    // Sibling steps pass over b as well, which makes a and c neighbours in both directions.
    EXPECT_EQ(exportable.NextSibling(a), c);
    EXPECT_EQ(exportable.PrevSibling(c), a);
    EXPECT_EQ(HTPath("next", false).Next(a2), b);
}
