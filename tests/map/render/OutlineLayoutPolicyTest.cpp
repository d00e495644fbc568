#include "map/render/OutlineLayoutPolicy.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/render/RenderFixture.h"
#include "model/NodeVector.h"
#include "support/ErrorCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Measures with a fixed metric: a line is the font size + 2 high; a name beginning "tall"
// needs 45 pixels wrapped, any other one line.
struct FixedOutline : LarchOutlineLayoutPolicy {
    mutable int measured = 0;

protected:
    int NeededHeight(const SFont& font, const std::string& text, const SRect&) const override {
        ++measured;
        return text.rfind("tall", 0) == 0 ? 45 : const_cast<SFont&>(font).GetSize() + 2;
    }
    int LineHeight(SFont& font) const override { return font.GetSize() + 2; }
};

struct Outlines : RenderTest {
    OutlineLayoutPolicy plain;
    FixedOutline app;
    // Mac order: top, left, bottom, right.
    Rect frame{0, 0, 600, 400};

    void Lay(LayoutPolicy& policy, const Node* viewed, double scale = 16.0) {
        map.MarkAllNodesUnused();
        policy.Prepare(scale, viewed, map, frame, 6);
        policy.Layout(scale, viewed, map, frame);
        map.CleanupUnusedEntries();
    }
    SRect RectOf(const Node* n) const { return map.Get(n)->rect; }
    bool Shown(const Node* n) const { return map.Get(n) && map.Get(n)->visible; }
    void Expand(const Node* n) { map.Get(n)->expanded = 1; }
};

} // namespace

TEST_F(Outlines, PlainRowsAreOneHeightIndentedByTwiceTheFirstRow) {
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    CNode* b = Make("b", viewed);
    Make("b1", b);
    Lay(plain, viewed);
    // Only the viewed note starts expanded.
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(a1));
    Expand(a);
    Lay(plain, viewed);
    struct Case {
        const Node* note;
        SRect rect;
        int row;
    };
    const Case cases[] = {
        {viewed, SRect(0, 10, 400, 26), 0},
        {a, SRect(32, 26, 400, 42), 1},
        {a1, SRect(64, 42, 400, 58), 2},
        {b, SRect(32, 58, 400, 74), 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(c.note), c.rect) << c.note->Name();
        EXPECT_DOUBLE_EQ(map.Get(c.note)->chartY, c.row) << c.note->Name();
    }
    EXPECT_EQ(plain.Indentation(), 32);
    // The hidden child of b keeps a rectangle where b's subtree ends but takes no room.
    EXPECT_FALSE(Shown(b->Son()));
    EXPECT_EQ(RectOf(b->Son()).Top(), 74);
    // At another scale the rows are the truncated scale high.
    Lay(plain, viewed, 20.7);
    EXPECT_EQ(RectOf(a).Height(), 20);
    EXPECT_EQ(RectOf(a).Left(), 40);
}

TEST_F(Outlines, TheApplicationOutlineLeavesTheDocumentRootOut) {
    CNode* first = Make("first");
    CNode* inner = Make("inner", first);
    CNode* second = Make("second");
    Lay(app, root);
    EXPECT_FALSE(Shown(root));
    EXPECT_EQ(map.Get(root)->expanded, 1);
    EXPECT_DOUBLE_EQ(map.Get(first)->chartX, 0);
    EXPECT_DOUBLE_EQ(map.Get(first)->chartY, 0);
    EXPECT_DOUBLE_EQ(map.Get(second)->chartY, 1);
    EXPECT_FALSE(Shown(inner));
    // A 12-point row measured one line high, 14 + 2, starting at y 10, from x 10.
    EXPECT_EQ(RectOf(first), SRect(10, 10, 390, 26));
    EXPECT_EQ(RectOf(second).Top(), 26);
    // Viewing any other note makes it the first row, at depth 0.
    Expand(first);
    Lay(app, first);
    EXPECT_TRUE(Shown(first));
    EXPECT_DOUBLE_EQ(map.Get(first)->chartY, 0);
    EXPECT_DOUBLE_EQ(map.Get(inner)->chartX, 1);
    EXPECT_EQ(map.Get(second), nullptr);
}

TEST_F(Outlines, RowsAreMeasuredToTheirNamesWithLeadingPerLine) {
    struct Case {
        const char* name;
        int textSize;
        double leading;
        int frameWidth;
        int height;
    };
    const Case cases[] = {
        {"tall name", 12, 0, 400, 45}, // wrapped as measured
        {"tall name", 12, 4, 400, 57}, // 45 + 4 × (45 / 12)
        {"tall name", 11, 3, 400, 57}, // 45 + 3 × (45 / 11)
        {"tall name", 8, 0, 100, 13},  // at most 3 × (10 + 2) + 70 wide: one line + 3
        {"short", 12, 0, 400, 16},     // never less than a line + 2
        {"tall name", 4, 0, 400, 45},  // text below 8 points is measured at 8
    };
    for (const Case& c : cases) {
        CNode* viewed = Make("viewed");
        CNode* row = Make(c.name, viewed);
        row->SetDouble("NameLeading", c.leading);
        app.textSize = c.textSize;
        frame = Rect{0, 0, 600, short(c.frameWidth)};
        Lay(app, viewed);
        EXPECT_EQ(map.Get(row)->titleHeight, c.height) << c.name << " " << c.textSize;
        EXPECT_EQ(RectOf(row).Height(), c.height) << c.name << " " << c.textSize;
        EXPECT_GE(map.Get(row)->titleFontSize, 8);
    }
}

TEST_F(Outlines, ASecondPassMeasuresNothingUntilASizeChanges) {
    CNode* viewed = Make("viewed");
    std::vector<CNode*> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(Make("tall row", viewed));
    Lay(app, viewed);
    EXPECT_EQ(app.measured, 6);
    app.measured = 0;
    Lay(app, viewed);
    EXPECT_EQ(app.measured, 0);
    EXPECT_EQ(RectOf(rows[4]).Height(), 45);
    // One record told its size changed is measured again, and so is a note whose outline text
    // size changed; every record after a resize.
    app.ChangedSize(map.Get(rows[1]));
    rows[2]->SetDouble("OutlineTextSize", 200);
    Lay(app, viewed);
    EXPECT_EQ(app.measured, 2);
    app.measured = 0;
    app.ChangedSize(map);
    Lay(app, viewed);
    EXPECT_EQ(app.measured, 6);
}

TEST_F(Outlines, DeepRowsKeepFiftyPixelsBeyondTheirIndent) {
    // The viewed note's row is 12 high before measuring, so each level indents 24. Rows are
    // 380 wide: at depth 14 the indent 336 leaves 44, so the row becomes 336 + 50 wide and
    // reaches past the frame.
    CNode* viewed = Make("viewed");
    Node* note = viewed;
    std::vector<Node*> chain;
    for (int i = 0; i < 14; ++i) {
        note = Make("n", note);
        chain.push_back(note);
    }
    Lay(app, viewed);
    for (Node* n : chain)
        Expand(n);
    Lay(app, viewed);
    EXPECT_EQ(RectOf(chain[0]), SRect(34, 26, 390, 42));
    EXPECT_EQ(RectOf(chain[12]).Left(), 10 + 13 * 24);
    EXPECT_EQ(RectOf(chain[12]).Width(), 380 - 13 * 24);
    EXPECT_EQ(RectOf(chain[13]).Left(), 10 + 336);
    EXPECT_EQ(RectOf(chain[13]).Width(), 336 + 50);
}

TEST_F(Outlines, TheTitleColumnNarrowsTheMeasuredText) {
    CNode* viewed = Make("viewed");
    CNode* row = Make("tall name", viewed);
    ColumnLayout columns("Colour(100);");
    // No pane: the title column takes what its frame leaves, at least 200.
    ASSERT_EQ(columns.GetWidth(0), 200);
    app.WithColumnLayout(&columns);
    Lay(app, viewed);
    // The record holds the whole row; only the name was measured to the title column.
    EXPECT_EQ(RectOf(row).Right(), 390);
    EXPECT_EQ(map.Get(row)->titleHeight, 45);
}

TEST_F(Outlines, PrintedRowsNeverStraddleAPage) {
    CNode* viewed = Make("viewed");
    std::vector<CNode*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(Make("row", viewed));
    plain.SetPageHeight(50);
    Lay(plain, viewed);
    // Rows of 16 from y 10: 10, 26, then 42 would end at 58 and moves to 50; every later row
    // moves with it.
    EXPECT_EQ(RectOf(rows[0]).Top(), 26);
    EXPECT_EQ(RectOf(rows[1]).Top(), 50);
    EXPECT_EQ(RectOf(rows[2]).Top(), 66);
    EXPECT_EQ(RectOf(rows[3]).Top(), 82);
    plain.SetPageHeight(0);
    Lay(plain, viewed);
    EXPECT_EQ(RectOf(rows[1]).Top(), 42);
}

TEST_F(Outlines, DropsGoBeforeAfterOrInsideByPartAndOtherwiseByDirection) {
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* b = Make("b", viewed);
    CNode* c = Make("c", viewed);
    CNode* moved = Make("moved", viewed);
    Lay(plain, viewed);
    using Order = std::vector<std::string>;
    struct Case {
        Node* target;
        int part;
        int y; // of the drop; the moved row's centre is about 74 + 8 at first
        Order order;
    };
    const Case cases[] = {
        {b, 5, 0, {"a", "moved", "b", "c"}},   {b, 16, 0, {"a", "b", "moved", "c"}},
        {a, 15, 0, {"moved", "a", "b", "c"}},  {c, 6, 0, {"a", "b", "c", "moved"}},
        {b, 1, 900, {"a", "b", "moved", "c"}}, {a, 1, 0, {"moved", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        Lay(plain, viewed);
        plain.MoveTo(16.0, c.target, c.part, Point{short(c.y), 0}, moved, map, Rect{}, false, false,
                     {});
        EXPECT_EQ(Names(viewed), c.order) << c.target->Name() << " " << c.part;
    }
    for (int part : {7, 10}) {
        plain.MoveTo(16.0, b, part, Point{}, moved, map, Rect{}, false, false, {});
        EXPECT_EQ(b->Son(), moved) << part;
        plain.MoveTo(16.0, viewed, 6, Point{}, moved, map, Rect{}, false, false, {});
    }
    // Beside the document's root there is nowhere to go.
    plain.MoveTo(16.0, root, 5, Point{}, moved, map, Rect{}, false, false, {});
    EXPECT_EQ(moved->Father(), root);
    EXPECT_EQ(ErrorCodeOf([&] {
                  plain.MoveTo(16.0, nullptr, 5, Point{}, moved, map, Rect{}, false, false, {});
              }),
              err_AssertFailed);
}

TEST_F(Outlines, AHundredThousandDeepExpandedChainLaysOut) {
    CNode* viewed = Make("viewed");
    std::vector<Node*> chain{viewed};
    {
        StChanges batch(&larch);
        for (int i = 0; i < 100000; ++i)
            chain.push_back(CNode::Create("n", chain.back(), nullptr, 0, 0, false));
    }
    for (LayoutPolicy* policy :
         {static_cast<LayoutPolicy*>(&plain), static_cast<LayoutPolicy*>(&app)}) {
        map.Clear();
        Lay(*policy, viewed);
        for (Node* n : chain)
            Expand(n);
        Lay(*policy, viewed);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const LayoutInfo* info = map.Get(chain[i]);
            ASSERT_TRUE(info && info->visible) << i;
            ASSERT_DOUBLE_EQ(info->chartX, double(i)) << i;
            ASSERT_DOUBLE_EQ(info->chartY, double(i)) << i;
        }
        // Far rows stop at the edge of what a rectangle can hold.
        EXPECT_EQ(RectOf(chain.back()).Left(), 32767);
        EXPECT_EQ(RectOf(chain.back()).Top(), 32767);
    }
}
