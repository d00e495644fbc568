#include "model/HTPath.h"

#include "support/ConcreteFixture.h"
#include "support/ModelFixture.h"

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
    const struct {
        const char* path;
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
    EXPECT_EQ(Get("parent", a), nullptr);
    EXPECT_EQ(Get("grandparent", a1), nullptr);
    EXPECT_EQ(Get("/", a), nullptr);
    EXPECT_EQ(Get("/b/a1", a), nullptr);
    EXPECT_EQ(Get("nosuch", a), nullptr);
    EXPECT_EQ(Get("child", b), nullptr);
    EXPECT_EQ(Get("parent", nullptr), nullptr);
}

TEST_F(HTPathTest, CreatesTheMissingNotesOfAPath) {
    Node* made = HTPath("/a/x/y", false).Create(b);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "y");
    EXPECT_EQ(made->Father()->Name(), "x");
    EXPECT_EQ(made->Father()->Father(), a);
    EXPECT_EQ(a->YoungestSon()->Name(), "x");
    // Found, not made again.
    EXPECT_EQ(HTPath("/a/x/y", false).Create(root), made);
    EXPECT_EQ(HTPath("a1", false).Create(a), a1);
    Node* below = HTPath("new", false).Create(b);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->Father(), b);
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
    EXPECT_EQ(exportable.NextSibling(a), c);
    EXPECT_EQ(exportable.PrevSibling(c), a);
    EXPECT_EQ(HTPath("next", false).Next(a2), b);
}
