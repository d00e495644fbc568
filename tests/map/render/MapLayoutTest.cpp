/*
 * Checks a map layout pass from its numbers: image bounds and origin, scaled arrow and text sizes,
 * which links are drawn, and where notes and their miniatures land. The tests share the fixture's
 * record map and one pass wired to a recording pane and a policy that keeps what it is given.
 * Bounds and link tests write records straight into the map with Place, so no layout has to run
 * first. The later tests set a scale, call Layout and read the rectangles back from the records.
 */
#include "map/render/MapLayout.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchMapLayoutPolicy.h"
#include "map/render/PlainLinkPolicy.h"
#include "map/render/TreemapLayoutPolicy.h"
#include "map/render/RenderFixture.h"
#include "model/Link.h"
#include "model/LinkManager.h"

#include <cmath>

namespace {

// A layout policy that keeps what the pass hands it.
struct KeepingPolicy : LarchMapLayoutPolicy {
    // The 6 matches the InteriorScale that UnusableInteriorScalesLayOutAsTheDefault sets before
    // taking its expected rectangle, so the two have to change together.
    KeepingPolicy() : LarchMapLayoutPolicy(6) {}
    // Starting at -1 tells a spacing that never arrived from one that was set to 0.
    int spacingH = -1, spacingV = -1;
    ColumnLayout* columns = nullptr;
    void SetSpacing(int h, int v) override {
        spacingH = h;
        spacingV = v;
    }
    void WithColumnLayout(ColumnLayout* c) override { columns = c; }
};

} // namespace

struct MapLayoutTest : RenderTest {
    RecordingPane pane;
    KeepingPolicy policy;
    // Declared last because it takes the addresses of pane and policy, and members are constructed
    // in the order of declaration.
    MapLayout pass{&pane, &policy, nullptr, nullptr};
};

TEST_F(MapLayoutTest, HalfPaneMarginsAndTheOriginShift) {
    Place(Make("a"), -100, -50, 0, 0);
    Place(Make("b"), 200, 100, 300, 150);
    LayoutInfo* unseen = Place(Make("unseen"), 5000, 5000, 5100, 5100);
    // If this record counted, the image would reach past 5000, so the expected sizes also show
    // that it is skipped.
    unseen->visible = 0;
    SPoint origin(0, 0);

    const SRect image = pass.CalculateBounds(map, origin, SRect(0, 0, 400, 300));

    // The shown notes span (-100, -50) to (300, 150). Half of the 400 x 300 pane on each side
    // gives (-300, -200) to (500, 300), so the origin is (300, 200) and the image 800 x 500.
    EXPECT_EQ(origin, SPoint(300, 200));
    EXPECT_EQ(image, SRect(0, 0, 800, 500));
    EXPECT_EQ(pass.GetImageBounds(), image);
    EXPECT_EQ(pass.GetImageBoundsWithoutMargin(), SRect(200, 150, 600, 350));
    ASSERT_EQ(pane.bounds.size(), 1u);
    EXPECT_EQ(pane.bounds[0].dh, -300);
    EXPECT_EQ(pane.bounds[0].dv, -200);

    // Moved by the origin, the notes' box starts half a pane in: the image begins at (0, 0).
    map.Offset(origin.x, origin.y);
    EXPECT_EQ(map.Get(root->Son())->rect.TopLeft(), SPoint(200, 150));
}

TEST_F(MapLayoutTest, FixedMarginsBottomMarginAndPrinting) {
    Place(Make("a"), 10, 10, 50, 40);
    // A non-zero start shows that the call overwrites the origin. The pane is told the negated new
    // origin, here 0, not the change from 7.
    SPoint origin(7, 7);
    pane.margin = 5;
    pane.bottom = 20;
    // The width is 50 + 2 x 5 and the height 40 + 2 x 5, plus the bottom margin of 20.
    EXPECT_EQ(pass.CalculateBounds(map, origin, SRect(0, 0, 400, 300)), SRect(0, 0, 60, 70));
    EXPECT_EQ(origin, SPoint(0, 0));
    EXPECT_EQ(pane.bounds.back().dh, 0);

    // In print a margin of -1 adds no half pane: an empty map leaves just the bottom margin's 20.
    pass.SetPrinting(true);
    pane.margin = -1;
    LayoutMap none;
    EXPECT_EQ(pass.CalculateBounds(none, origin, SRect(0, 0, 400, 300)), SRect(0, 0, 0, 20));
}

TEST_F(MapLayoutTest, ColumnsWidenTheImage) {
    ColumnLayout columns("A(300);B(300)");
    MapLayout withColumns(&pane, &policy, nullptr, &columns);
    pane.margin = 0;
    // The note is only 100 wide, so the expected width has to come from the columns.
    Place(Make("a"), 0, 0, 100, 100);
    SPoint origin;
    EXPECT_EQ(withColumns.CalculateBounds(map, origin, SRect()).Width(), columns.xWidth());
}

TEST_F(MapLayoutTest, BoundsOfAVastMapStayWithinTheSixteenBitRange) {
    Place(Make("a"), -30000, -30000, -29000, -29000);
    Place(Make("b"), 30000, 30000, 31000, 31000);
    SPoint origin;
    const SRect image = pass.CalculateBounds(map, origin, SRect(0, 0, 4000, 3000));
    EXPECT_EQ(image, SRect(0, 0, 32767, 32767));
    // The half-pane margins put the left edge at -30000 - 2000 and the top at -30000 - 1500. The
    // unclamped width would be 33000 + 32000 = 65000, which is held at 32767.
    EXPECT_EQ(origin, SPoint(32000, 31500));
}

// A pass's bounds come from the box its last walk over the records took; they are those a
// walk of the records finds, also once the records moved or a note was handed over twice.
TEST_F(MapLayoutTest, ThePassBoundsAreThoseOfTheRecordsItLeaves) {
    Node* viewed = Make("viewed");
    for (int i = 0; i < 12; ++i) {
        // Six notes go under the viewed note and six under its first child, so the box has to
        // cover two levels.
        Node* n = Make("n", i < 6 ? viewed : viewed->Son());
        n->SetDouble("Xpos", 3.0 * i - 10);
        n->SetDouble("Ypos", 2.0 * i - 5);
    }
    pane.margin = 0;
    const SRect frame(0, 0, 400, 300);
    auto walked = [&] {
        // A pass that laid nothing out walks the records.
        MapLayout other(&pane, &policy, nullptr, nullptr);
        SPoint origin;
        return other.CalculateBounds(map, origin, frame);
    };
    TreemapLayoutPolicy treemap;
    MapLayout slicing(&pane, &treemap, nullptr, nullptr);
    // Both policies must agree with the walk, as each fills the records in its own way. The loop
    // variable hides the member, hence this->pass.
    for (MapLayout* pass : {&this->pass, &slicing}) {
        pass->Layout(viewed, map, frame);
        SPoint origin;
        const SRect bounds = pass->CalculateBounds(map, origin, frame);
        EXPECT_EQ(bounds, walked());
        // Two empty boxes would also compare equal, so this makes sure something was laid out.
        EXPECT_GT(bounds.Width(), 0);
        // Moving the records makes any box remembered from the layout out of date unless it moves
        // with them.
        map.Offset(50, 70);
        EXPECT_EQ(pass->CalculateBounds(map, origin, frame), walked());
        map.Clear();
    }
    // A note handed over twice takes the rectangle of its second filling.
    Node* twice = viewed->Son();
    int filled = 0;
    map.Renew({twice, twice}, [&](std::size_t, LayoutInfo& info) {
        info.visible = 1;
        // A box gathered while filling would still contain the first 900 x 900 rectangle, although
        // the record ends up 10 x 10. ShownExtent therefore has to refuse, which leaves the walk
        // to find the right box.
        info.rect = ++filled == 1 ? SRect(0, 0, 900, 900) : SRect(0, 0, 10, 10);
    });
    LayoutMap::Extent extent;
    EXPECT_FALSE(map.ShownExtent(extent));
    EXPECT_EQ(walked(), SRect(0, 0, 10, 10));
}

TEST_F(MapLayoutTest, ArrowSizeOnScreenAndOnPaper) {
    struct Case {
        double scale;
        bool printing;
        int expected;
    };
    // The size is a third of the scale, halved in print: 40 / 3 = 13.3 gives 13, and 18 / 3 / 2
    // gives 3.
    for (const Case& c : {Case{36, false, 12}, Case{36, true, 6}, Case{18, false, 6},
                          Case{18, true, 3}, Case{40, false, 13}}) {
        pass.SetScale(c.scale);
        pass.SetPrinting(c.printing);
        EXPECT_EQ(pass.ArrowSize(), c.expected) << c.scale << " " << c.printing;
    }
    MapLayout noPolicy(&pane, nullptr, nullptr, nullptr);
    noPolicy.SetScale(36);
    EXPECT_EQ(noPolicy.ArrowSize(), 12);
}

TEST_F(MapLayoutTest, PageSizeSpacingAndTextSizeReachThePolicy) {
    pass.SetScale(18);
    // Off paper the page height is not passed on, so SetPrinting(true) has to come before
    // SetPageSize.
    pass.SetPageSize(700);
    EXPECT_EQ(policy.pageHeight, 0);
    pass.SetPrinting(true);
    pass.SetPageSize(700);
    EXPECT_EQ(policy.pageHeight, 700);
    // Spacing is rounded to the nearest whole pixel: 2.5 becomes 3 and so does 3.4.
    pass.SetSpacing(2.5, 3.4);
    EXPECT_EQ(policy.spacingH, 3);
    EXPECT_EQ(policy.spacingV, 3);
    pass.SetTextSize(13);
    EXPECT_EQ(policy.textSize, 7); // 13 x 18 / 36 = 6.5, rounded
}

TEST_F(MapLayoutTest, LinkTypes) {
    LayoutInfo shown, other, mini, unshown;
    shown.node = Make("shown");
    other.node = Make("other");
    shown.visible = other.visible = mini.visible = 1;
    mini.node = Make("mini");
    // A note drawn inside another counts as not shown for links, even with visible set.
    mini.inside = 1;
    unshown.node = Make("unshown");
    struct Case {
        const LayoutInfo *from, *to;
        // 1 when both ends are shown, 2 when only the destination is, 3 when only the source is,
        // and 0 when neither is or both are the same record.
        int type;
    };
    for (const Case& c :
         {Case{&shown, &other, 1}, Case{&shown, &shown, 0}, Case{&unshown, &other, 2},
          Case{nullptr, &other, 2}, Case{&shown, &mini, 3}, Case{&shown, nullptr, 3},
          Case{&mini, &mini, 0}, Case{&unshown, nullptr, 0}, Case{nullptr, nullptr, 0}}) {
        EXPECT_EQ(pass.LinkType(c.from, c.to), c.type);
    }
}

TEST_F(MapLayoutTest, CollectsDrawableLinksWithTheirPriorities) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    CNode* c = Make("c");
    CNode* box = Make("box");
    CNode* m1 = Make("m1", box);
    CNode* m2 = Make("m2", box);
    Place(a, 0, 0, 10, 10);
    Place(b, 100, 0, 110, 10);
    Place(c, 200, 0, 210, 10);
    Place(box, 300, 0, 400, 100);
    Place(m1, 310, 10, 320, 20, true);
    Place(m2, 330, 10, 340, 20, true);

    Link* toSelf = Join(a, a);
    Link* ab = Join(a, b, "first");
    Link* toMini = Join(a, m1);
    Link* cb = Join(c, b);
    // A link to a note hidden since, among a's outbound links: it takes no place there.
    CNode* gone = Make("gone");
    Link* toGone = Join(a, gone);
    Link* ac = Join(a, c, "third");
    Link* between = Join(m1, m2);
    // A link from a note hidden since its record was made.
    CNode* ghost = Make("ghost");
    Place(ghost, 500, 0, 510, 10);
    Link* hidden = Join(ghost, c);
    // Deleting comes after joining, so both links are in place first. The ghost still has a
    // visible record while gone never had one, so a record alone must not be enough to draw a
    // link.
    Delete(ghost);
    Delete(gone);
    Link* ca = Join(c, a);
    pass.SetScale(36);

    const LinkInfoList links = pass.CollectLinks(map, larch.Links()->All());

    ASSERT_EQ(links.size(), 5u);
    // Gives null for a link that was not collected, which is how the omissions are checked.
    auto find = [&](const Link* l) -> const LinkInfo* {
        for (const auto& info : links)
            if (info->link == l)
                return info.get();
        return nullptr;
    };
    EXPECT_EQ(find(toSelf), nullptr);
    EXPECT_EQ(find(between), nullptr);
    EXPECT_EQ(find(hidden), nullptr);
    ASSERT_NE(find(ab), nullptr);
    EXPECT_EQ(find(ab)->type, LinkInfo::kFull);
    EXPECT_EQ(find(ab)->priority, int(a->OutboundLinks().IndexOf(ab)));
    EXPECT_EQ(find(ac)->priority, int(a->OutboundLinks().IndexOf(ac)));
    // Among a's links, toSelf is 0, ab 1 and toMini 2. With toGone not counted, ac is 3, not 4.
    EXPECT_EQ(find(ac)->priority, 3);
    EXPECT_EQ(find(toGone), nullptr);
    EXPECT_EQ(find(cb)->priority, 0);
    EXPECT_EQ(find(ca)->priority, 1);
    EXPECT_EQ(find(toMini)->type, LinkInfo::kOutStub);
    // A stub has priority 0 whatever its place, here third among a's links.
    EXPECT_EQ(find(toMini)->priority, 0);
    EXPECT_EQ(find(ab)->arrowSize, 12);
    EXPECT_EQ(find(ab)->scale, 36);
}

TEST_F(MapLayoutTest, LayoutLinksCopiesTheEndsAndRoutesThem) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    Place(a, 0, 0, 20, 10);
    Place(b, 100, 0, 120, 10);
    Join(a, b);
    PlainLinkPolicy links;
    LinkInfoList laid = pass.LayoutLinks(map, larch.Links()->All(), &links);
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->fromRect, SRect(0, 0, 20, 10));
    EXPECT_EQ(laid[0]->toRect, SRect(100, 0, 120, 10));
    ASSERT_EQ(laid[0]->path.Count(), 2);
    // The line runs level at y 5 and stops at b's left edge, x 100, not at its centre.
    EXPECT_EQ(SPoint(laid[0]->path[1]), SPoint(100, 5));

    // Without a link policy the records are left unrouted.
    LinkInfoList unrouted = pass.LayoutLinks(map, larch.Links()->All(), nullptr);
    EXPECT_EQ(unrouted[0]->path.Count(), 0);
    pass.CleanupLinks(laid);
    EXPECT_TRUE(laid.empty());
}

TEST_F(MapLayoutTest, APassPlacesChildrenAndDropsWhatItNoLongerShows) {
    CNode* a = Make("a", root, 1, 1, 4, 2);
    CNode* gone = Make("gone", root, 5, 5);
    pass.SetScale(36);
    pass.Layout(root, map, SRect(0, 0, 400, 300));
    LayoutInfo* record = map.Get(a);
    ASSERT_NE(record, nullptr);
    // At 36 pixels a unit the note spans 36 to 180 across and 36 to 108 down, and is then drawn in
    // by 2 on each side.
    EXPECT_EQ(record->rect, SRect(38, 38, 178, 106));
    EXPECT_EQ(record->arrowSize, 12);
    ASSERT_NE(map.Get(gone), nullptr);

    Delete(gone);
    pass.Layout(root, map, SRect(0, 0, 400, 300));
    // The same address means the second pass reused the record, so a pointer to a note still shown
    // stays valid across passes.
    EXPECT_EQ(map.Get(a), record);
    EXPECT_EQ(map.Get(gone), nullptr);
}

TEST_F(MapLayoutTest, ANoteFarOutHoldsAtTheEdgeInsteadOfWrapping) {
    CNode* far = Make("far", root, 2000, -2000, 4, 2);
    pass.SetScale(72);
    pass.Layout(root, map, SRect(0, 0, 400, 300));
    const SRect& r = map.Get(far)->rect;
    // 2000 x 72 = 144000 does not fit in 16 bits; wrapping would put the note somewhere unrelated.
    EXPECT_EQ(r.Left(), 32767);
    EXPECT_EQ(r.Top(), -32768);
}

// An interior scale of 0 or less would divide by zero or turn the interior inside out; it
// lays out as the policy's own.
TEST_F(MapLayoutTest, UnusableInteriorScalesLayOutAsTheDefault) {
    CNode* box = Make("box", root, 1, 1, 6, 4);
    CNode* mini = Make("mini", box, 1, 1, 2, 1);
    pass.SetScale(36);
    box->SetDouble("InteriorScale", 6);
    pass.Layout(root, map, SRect(0, 0, 400, 300));
    // Copied by value, because the passes below write to the same record. The width is 2 units x 6
    // = 12.
    const SRect expected = map.Get(mini)->rect;
    EXPECT_EQ(expected.Width(), 12);
    // NaN fails every ordered comparison, so a check for k <= 0 alone would let it through.
    for (double k : {0.0, -1.0, std::nan("")}) {
        box->SetDouble("InteriorScale", k);
        pass.Layout(root, map, SRect(0, 0, 400, 300));
        ASSERT_NE(map.Get(mini), nullptr) << k;
        EXPECT_EQ(map.Get(mini)->rect, expected) << k;
    }
}

TEST_F(MapLayoutTest, ShadowRectOutlinesTheInteriorAtItsScroll) {
    CNode* box = Make("box", root, 0, 0, 4, 2);
    // Scroll is in map units: 1 and -1 at scale 36 put the centre of the outline at (36, -36).
    box->SetDouble("MapScrollX", 1);
    box->SetDouble("MapScrollY", -1);
    pass.SetScale(36);
    // k 0.5: 0.5 x (144 - 2) / 2 = 35 across, 0.5 x (72 - 2) / 2 = 17 down.
    EXPECT_EQ(pass.ShadowRect(0.5, box), SRect(36 - 35, -36 - 17, 36 + 35, -36 + 17));
    EXPECT_EQ(pass.ShadowRect(0.5, nullptr), SRect());
}
