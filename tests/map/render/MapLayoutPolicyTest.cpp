/*
 * Checks how the plain and the application's layout policies turn note positions into map
 * rectangles, and drop points back into positions. Most tests build a small tree, run a layout
 * pass over it and compare the records in the shared map with rectangles worked out by hand. The
 * drop tests feed points from those records to MoveTo, which needs the container's record from an
 * earlier pass. The rest ask the policies directly about creation, scrolling, menus and the layout
 * of a single record.
 */
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/MapLayout.h"
#include "map/render/RenderFixture.h"
#include "model/NodeVector.h"

struct MapLayoutPolicyTest : RenderTest {
    RecordingPane pane;
    MapLayoutPolicy plain{6};
    LarchMapLayoutPolicy larchPolicy{6};

    // Runs one full pass over the tree under root. The scale must be set before Layout, and is in
    // pixels per map unit: at 36, a position of 3 lies at pixel 108.
    void Lay(LayoutPolicy& policy, double scale) {
        MapLayout pass(&pane, &policy, nullptr, nullptr);
        pass.SetScale(scale);
        pass.Layout(root, map, SRect(0, 0, 400, 300));
    }
    // A note without a record gives a rectangle of -1s, so a comparison fails with readable values
    // and no null pointer is followed.
    SRect RectOf(const Node* n) const {
        const LayoutInfo* info = map.Get(n);
        return info ? info->rect : SRect(-1, -1, -1, -1);
    }
};

// The plain policy takes a position as the note's centre: (3, 2) at 36 gives (108, 72), with 36
// pixels to each side and 18 above and below. The miniature at (0, 0) shares that centre and is a
// sixth of the size, 12 by 6.
TEST_F(MapLayoutPolicyTest, PlainMapCentresNotesAndMiniatures) {
    CNode* note = Make("note", root, 3, 2);
    CNode* mini = Make("mini", note, 0, 0);
    Lay(plain, 36);
    EXPECT_EQ(RectOf(note), SRect(72, 54, 144, 90));
    EXPECT_EQ(RectOf(note).Center(), SPoint(108, 72));
    EXPECT_EQ(RectOf(mini), SRect(102, 69, 114, 75));
    EXPECT_EQ(map.Get(mini)->inside, 1);
    EXPECT_EQ(map.Get(note)->inside, 0);
}

// Here the position is the top left corner, and the rectangle is drawn in by 2 on each side. The
// note at (1, 1) of 4 by 2 spans 36 to 180 and 36 to 108, which becomes (38, 38, 178, 106). With
// no size at all, a square of 2 pixels remains.
TEST_F(MapLayoutPolicyTest, ApplicationMapSizesAndPlacesByTheNotesOwnGeometry) {
    struct Case {
        const char* name;
        double x, y, w, h;
        bool adornment;
        SRect expected;
    };
    for (const Case& c : {Case{"note", 1, 1, 4, 2, false, SRect(38, 38, 178, 106)},
                          Case{"origin", 0, 0, 1, 1, false, SRect(2, 2, 34, 34)},
                          Case{"flat adornment", 0, 0, 0, 0, true, SRect(2, 2, 4, 4)},
                          Case{"negative", -1, -0.5, 2, 1, false, SRect(-34, -16, 34, 16)}}) {
        // Every case starts with an empty map and deletes its own note at the end, so no case is
        // laid out together with the one before.
        map.Clear();
        Node* n = c.adornment ? static_cast<Node*>(Adorn(root, c.x, c.y, c.w, c.h))
                              : Make(c.name, root, c.x, c.y, c.w, c.h);
        Lay(larchPolicy, 36);
        EXPECT_EQ(RectOf(n), c.expected) << c.name;
        Delete(n);
    }
}

TEST_F(MapLayoutPolicyTest, ApplicationMiniaturesScrollWithTheirContainer) {
    CNode* box = Make("box", root, 1, 1, 4, 2);
    box->SetDouble("InteriorScale", 3);
    box->SetDouble("MapScrollX", 1);
    box->SetDouble("MapScrollY", 0.5);
    CNode* mini = Make("mini", box, 2, 1, 1, 1);
    CNode* sliver = Make("sliver", box, 0, 0, 0.2, 0.2);
    Lay(larchPolicy, 36);
    // Centre (108, 72), plus 36 x (2 - 1) / 3 across and 36 x (1 - 0.5) / 3 down.
    EXPECT_EQ(RectOf(mini), SRect(120, 78, 132, 90));
    // By size alone the sliver would be 36 x 0.2 / 3 = 2.4 pixels, so 4 shows a minimum at work.
    EXPECT_EQ(RectOf(sliver).Width(), 4);
    EXPECT_EQ(RectOf(sliver).Height(), 4);
}

// Both miniatures are 24 x 1 / 6 = 4 pixels high, so the width alone decides. One of 2 pixels gets
// no record, while one of 3 is kept at its own width.
TEST_F(MapLayoutPolicyTest, MiniaturesTooSmallToSeeAreDropped) {
    CNode* box = Make("box", root, 0, 0, 8, 4);
    box->SetDouble("InteriorScale", 6);
    CNode* two = Make("two", box, 0, 0, 0.5, 1);      // 24 x 0.5 / 6 = 2 pixels
    CNode* three = Make("three", box, 0, 0, 0.75, 1); // 3 pixels
    Lay(larchPolicy, 24);
    EXPECT_EQ(map.Get(two), nullptr);
    ASSERT_NE(map.Get(three), nullptr);
    EXPECT_EQ(RectOf(three).Width(), 3);

    // The plain map drops miniatures of no width at all.
    plain.interiorScale = 100;
    map.Clear();
    Lay(plain, 36);
    EXPECT_EQ(map.Get(two), nullptr);
}

TEST_F(MapLayoutPolicyTest, SeparatorsAndAdornmentsByPolicy) {
    Adornment* adornment = Adorn(root, 0, 0, 2, 2);
    EXPECT_TRUE(larchPolicy.CanLayout(adornment));
    EXPECT_TRUE(plain.CanLayout(adornment));
    EXPECT_TRUE(larchPolicy.CanAnimateScale());
    EXPECT_FALSE(plain.CanAnimateScale());
}

// A note laid out inside a container and dropped back on the point where it is drawn lands
// on the position it had.
TEST_F(MapLayoutPolicyTest, DroppingAMiniatureWhereItIsDrawnKeepsItsPosition) {
    // The plain miniature is centred at 108 + 36 x 1 / 6 = 114 and 72 + 36 x 0.5 / 6 = 75. The
    // drop reverses this: (114 - 108) x 6 / 36 = 1 across.
    CNode* plainBox = Make("plainBox", root, 3, 2);
    CNode* plainMini = Make("plainMini", plainBox, 1, 0.5);
    Lay(plain, 36);
    const SPoint centre = RectOf(plainMini).Center();
    // Moves the note away from its old position, so the expected values can come only from the
    // drop.
    plainMini->SetPosition(9, 9);
    plain.MoveTo(36, plainBox, 2, centre.AsPoint(), plainMini, map, Rect{}, false, false, {});
    EXPECT_DOUBLE_EQ(plainMini->GetDouble("Xpos"), 1);
    EXPECT_DOUBLE_EQ(plainMini->GetDouble("Ypos"), 0.5);
    EXPECT_EQ(plainMini->Father(), plainBox);

    map.Clear();
    CNode* box = Make("box", root, 1, 1, 4, 2);
    box->SetDouble("InteriorScale", 3);
    box->SetDouble("MapScrollX", 1);
    box->SetDouble("MapScrollY", 0.5);
    CNode* mini = Make("mini", box, 2, 1, 1, 1);
    CNode* outside = Make("outside", root, 8, 8);
    Lay(larchPolicy, 36);
    // The application's policy drops by the corner, not the centre. From (120, 78) it gets (120 -
    // 108) x 3 / 36 + 1 = 2 across and (78 - 72) x 3 / 36 + 0.5 = 1 down, the added terms being
    // the container's scroll.
    const SPoint corner = RectOf(mini).TopLeft();
    mini->SetPosition(9, 9);
    larchPolicy.MoveTo(36, box, 1, corner.AsPoint(), mini, map, Rect{}, false, false, {});
    EXPECT_DOUBLE_EQ(mini->GetDouble("Xpos"), 2);
    EXPECT_DOUBLE_EQ(mini->GetDouble("Ypos"), 1);

    // Into a container: the outside note moves in at the mapped point.
    larchPolicy.MoveTo(36, box, 2, corner.AsPoint(), outside, map, Rect{}, false, false, {});
    EXPECT_EQ(outside->Father(), box);
    EXPECT_DOUBLE_EQ(outside->GetDouble("Xpos"), 2);
}

TEST_F(MapLayoutPolicyTest, DropsOnTheBackgroundUseThePointOverTheScale) {
    CNode* note = Make("note", root, 1, 1);
    for (MapLayoutPolicy* policy : {&plain, static_cast<MapLayoutPolicy*>(&larchPolicy)}) {
        // Point holds the vertical value first, so {90, 180} is 180 / 36 = 5 across and 90 / 36 =
        // 2.5 down. Part 3 is the background.
        policy->MoveTo(36, root, 3, Point{90, 180}, note, map, Rect{}, false, false, {});
        EXPECT_DOUBLE_EQ(note->GetDouble("Xpos"), 5);
        EXPECT_DOUBLE_EQ(note->GetDouble("Ypos"), 2.5);
    }
    // Into a note that has no record nothing moves.
    CNode* unplaced = Make("unplaced", root, 0, 0);
    plain.MoveTo(36, unplaced, 2, Point{0, 0}, note, map, Rect{}, false, false, {});
    EXPECT_EQ(note->Father(), root);
}

TEST_F(MapLayoutPolicyTest, CreationOnlyOnTheBackground) {
    CNode* note = Make("note");
    EXPECT_FALSE(plain.CanCreateIn(note));
    EXPECT_TRUE(plain.CanCreateIn(nullptr));
    double x = 0, y = 0;
    // The position comes back through x and y: 72 / 36 = 2 across and 18 / 36 = 0.5 down.
    EXPECT_TRUE(plain.CanCreateAt(36, Point{18, 72}, root, x, y));
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 0.5);
}

TEST_F(MapLayoutPolicyTest, RecordScrollPositionWritesTheContainersScroll) {
    CNode* box = Make("box");
    larchPolicy.RecordScrollPosition(box, 2.5, -1);
    EXPECT_DOUBLE_EQ(box->GetDouble("MapScrollX"), 2.5);
    EXPECT_DOUBLE_EQ(box->GetDouble("MapScrollY"), -1);
    larchPolicy.RecordScrollPosition(nullptr, 1, 1); // nothing to write to
}

TEST_F(MapLayoutPolicyTest, BackgroundMenuListsAdornmentsOfABusyMap) {
    for (int i = 0; i < 7; ++i)
        Make("n", root, i, 0);
    Adornment* first = Adorn(root, 0, 0, 1, 1);
    Lay(plain, 36);
    // Seven notes and one adornment make eight. Once a second adornment is laid out, the menu
    // lists the adornments alone.
    EXPECT_EQ(plain.NodesForContextualMenu(map).size(), 8); // one adornment: the notes
    Adornment* second = Adorn(root, 5, 5, 1, 1);
    // The menu is built from the map's records, so the new adornment needs a pass before it can be
    // listed.
    Lay(plain, 36);
    const NodeVector menu = plain.NodesForContextualMenu(map);
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0], first);
    EXPECT_EQ(menu[1], second);
}

TEST_F(MapLayoutPolicyTest, UpdateLayoutPlacesOneRecord) {
    CNode* note = Make("note", root, 1, 1, 4, 2);
    LayoutInfo* info = map.CreateFor(note);
    // The size has to be worked out before the record is placed. The result equals what a full
    // pass gives for the same geometry.
    larchPolicy.CalcSize(36, info, Rect{});
    EXPECT_TRUE(larchPolicy.UpdateLayout(36, info, map, Rect{}));
    EXPECT_EQ(info->rect, SRect(38, 38, 178, 106));
}
