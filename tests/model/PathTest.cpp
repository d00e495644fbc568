/*
 * Checks the naming of a path, the order in which it lists the notes its links join, and the map
 * that gathers one path for each link type. The Paths fixture makes four notes, the tests join
 * them with typed links, and Order asks a fresh Path for the notes of one type.
 */
#include "model/Path.h"
#include "model/NodeVector.h"
#include "support/LinkFixture.h"
#include "toolbox/framework/LException.h"

namespace {

TEST(Path, TheEmptyNameIsShownAndGivenAsUntitled) {
    Path path("");
    EXPECT_EQ(path.Name(), "<untitled>");
    EXPECT_TRUE(path.IsNamed("<untitled>"));
    // An empty name answers to both forms. A path constructed with the literal "<untitled>" keeps
    // it as its actual name and does not answer to it, while SetName turns the same string into
    // the empty name.
    EXPECT_TRUE(path.IsNamed(""));
    EXPECT_FALSE(path.IsNamed("next"));

    Path literal("<untitled>");
    EXPECT_EQ(literal.ActualName(), "<untitled>");
    EXPECT_EQ(literal.Name(), "<untitled>");
    EXPECT_FALSE(literal.IsNamed("<untitled>"));
    literal.SetName("<untitled>");
    EXPECT_EQ(literal.ActualName(), "");
    literal.SetName("Next");
    EXPECT_FALSE(literal.IsNamed("next"));
}

struct Paths : LinkTest {
    Node* north = nullptr;
    Node* east = nullptr;
    Node* south = nullptr;
    Node* west = nullptr;
    void SetUp() override {
        LinkTest::SetUp();
        north = Make("North", root);
        east = Make("East", root);
        south = Make("South", root);
        west = Make("West", root);
    }
    std::vector<Node*> Order(const std::string& type) {
        NodeVector out;
        // The root is a leftover entry: it would show up in the results if NodesOnPath added to
        // the list without emptying it.
        out.Add(root); // emptied first
        Path(type).NodesOnPath(model, out);
        return out.GetList();
    }
};

TEST_F(Paths, ReadingOrderPlacesEachNoteOnceBesideWhatItLinks) {
    struct Case {
        std::vector<std::pair<int, int>> links; // indexes into North, East, South, West
        std::vector<int> order;
    };
    // The links come in creation order. In the third case both start at North, and the later
    // target, South, lands directly behind it, ahead of East. In the last, a cycle and a self-link
    // repeat no note.
    const Case cases[] = {
        {{{0, 1}, {2, 3}, {1, 2}}, {0, 1, 2, 3}},
        {{{1, 2}, {0, 1}}, {0, 1, 2}},
        {{{0, 1}, {0, 2}}, {0, 2, 1}},
        {{{0, 1}, {1, 0}, {0, 0}}, {0, 1}},
    };
    Node* notes[] = {north, east, south, west};
    for (const Case& c : cases) {
        links->Clear();
        for (auto [from, to] : c.links)
            Join(notes[from], notes[to], "tour");
        // A link of another type must not add West or change the order.
        Join(west, north, "other");
        std::vector<Node*> expected;
        for (int i : c.order)
            expected.push_back(notes[i]);
        EXPECT_EQ(Order("tour"), expected);
    }
    EXPECT_TRUE(Order("nowhere").empty());
}

TEST_F(Paths, HiddenLinksContributeNothing) {
    Node* gone = Make("Gone", root);
    Join(north, east, "tour");
    Join(east, gone, "tour");
    gone->Hide(true);
    EXPECT_EQ(Order("tour"), (std::vector<Node*>{north, east}));
    gone->Hide(false);
    delete gone;
}

TEST_F(Paths, TheMapHoldsOnePathPerTypeHowOftenItIsFilled) {
    Join(north, east, "tour");
    Join(east, south, "tour");
    Join(south, west, "");
    Join(west, north, "back");
    PathMap paths;
    paths.FromHypertext(model);
    paths.FromHypertext(model);
    // Four links of three types, read twice, still give three paths.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths.at("")->Name(), "<untitled>");
    EXPECT_EQ(paths.at("tour")->ActualName(), "tour");
    paths.Erase();
    EXPECT_TRUE(paths.empty());
    try {
        paths.FromHypertext(nullptr);
        // Reached only if the null document raised no exception.
        ADD_FAILURE();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
}

} // namespace
