/*
 * Checks how a note's children become the rows of a table, with cells split at "|", and where
 * those rows and columns land in pixels. For reads the rows and the heading from the note, so the
 * note's attributes have to be set before it runs; tests that need no notes fill the table with
 * Add. A fixed cell measure makes the expected widths exact.
 */
#include "map/render/ChildTable.h"
#include "map/render/RenderFixture.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character of a cell measures 6 pixels.
struct MeasuredTable : ChildTable {
    MeasuredTable(DC* dc, const SRect& bounds, int rowHeight)
        : ChildTable(dc, bounds, rowHeight, nullptr) {}

protected:
    int CellWidth(const std::string& text) const override { return 6 * int(text.size()); }
};

struct ChildTables : RenderTest {
    TestPort port{200, 200};
    TestContext ctx{200, 200};
    CNode* parent = Make("parent");

    // One child named for each row; the table shows each child's name.
    void Children(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            Make(name.c_str(), parent);
        parent->Set("TableExpression", std::string("$Name"));
    }
    std::vector<std::string> Rows(const ChildTable& table) {
        return std::vector<std::string>(table.begin(), table.end());
    }
};

TEST_F(ChildTables, RowsComeFromEachChildAndTheHeadingLosesItsQuotes) {
    Children({"alpha|1", "beta|2"});
    // An adornment and a child marked Separator sit among the children without becoming rows.
    Adornment* area = Adorn(parent, 0, 0, 2, 2);
    area->SetName("skipped");
    Make("also skipped", parent)->SetBoolean("Separator", true);
    parent->Set("TableHeading", std::string("\"Name|Count\""));
    MeasuredTable table(&ctx.dc, SRect(0, 0, 200, 60), 12);
    table.For(parent);
    EXPECT_EQ(Rows(table), (std::vector<std::string>{"alpha|1", "beta|2"}));
    EXPECT_EQ(table.Heading(), "Name|Count");
    EXPECT_EQ(table.Cols(table.Heading()), 2);
    // An alias shows the children of the note it stands for.
    AliasNode* alias = AliasNode::CreateFor(parent, root, root->YoungestSon(), 5, 5, true);
    ASSERT_NE(alias, nullptr);
    // The rows below end in "!", so the expression is taken from the alias while the children come
    // from parent.
    alias->Set("TableExpression", std::string("$Name+\"!\""));
    MeasuredTable aliased(&ctx.dc, SRect(0, 0, 200, 60), 12);
    aliased.For(alias);
    EXPECT_EQ(Rows(aliased), (std::vector<std::string>{"alpha|1!", "beta|2!"}));
}

TEST_F(ChildTables, ColumnsCountTheFirstRowAndTheText) {
    MeasuredTable table(&ctx.dc, SRect(0, 0, 100, 60), 12);
    // With no rows the answer is 0 whatever the text, and an empty first row gives 1. Otherwise
    // the larger count wins: "a|b" against "a|b|c" gives 3.
    EXPECT_EQ(table.Cols("a|b|c"), 0);
    table.Add("");
    EXPECT_EQ(table.Cols("a|b|c"), 1);
    table.clear();
    table.Add("a|b");
    EXPECT_EQ(table.Cols(""), 2);
    EXPECT_EQ(table.Cols("a|b|c"), 3);
    // Empty cells keep their place.
    table.clear();
    table.Add("a||c");
    EXPECT_EQ(table.Cols(""), 3);
}

TEST_F(ChildTables, VisibleRowsLeaveRoomForTheHeading) {
    Children({"a", "b", "c", "d", "e", "f"});
    struct Case {
        int height;
        std::string heading;
        int visible;
    };
    // The heading takes 16 pixels, the row height and 4 more. Of 60 pixels 44 remain, three rows
    // of 12 and part of a fourth, and the part row counts. A table lower than its heading gives a
    // negative count, and 200 pixels stop at the six rows there are.
    const Case cases[] = {{60, "H", 4}, {60, "", 5}, {10, "H", -1}, {200, "", 6}};
    for (const Case& c : cases) {
        parent->Set("TableHeading", c.heading);
        MeasuredTable table(&ctx.dc, SRect(0, 0, 100, c.height), 12);
        table.For(parent);
        EXPECT_EQ(table.VisibleRows(), c.visible) << c.height << " " << c.heading;
    }
    // A row height of 0 cannot divide the table's height; the answer is 0 although there is a row.
    MeasuredTable flat(&ctx.dc, SRect(0, 0, 100, 60), 0);
    flat.Add("a");
    EXPECT_EQ(flat.VisibleRows(), 0);
}

TEST_F(ChildTables, ColumnWidthsGapsAndCaps) {
    struct Case {
        int width;
        std::vector<std::string> rows;
        std::vector<int> widths;
    };
    const std::string wide(40, 'x');
    // The gap is added to each column but the first. In the third case 75 + 6 of 100 are taken,
    // which leaves a gap of 19. In the last the columns measure 12, 6 and 12, and with 270 left
    // over both later ones get the full 60.
    const Case cases[] = {
        // 12 + 12 in 200: a gap of 176, held to 5 row heights.
        {200, {"ab|cd"}, {12, 12 + 60}},
        // Wider than the table: the gap is still 10.
        {20, {"ab|cd"}, {12, 12 + 10}},
        // A long cell is measured at three quarters of the width, alone at its full width.
        {100, {wide + "|a"}, {75, 6 + 19}},
        {100, {wide}, {240}},
        // A missing cell stays empty and the columns stay aligned.
        {300, {"a||c", "bb|x|cc"}, {12, 6 + 60, 12 + 60}},
    };
    for (const Case& c : cases) {
        // A new owner for each case keeps the earlier cases' rows out of this table.
        CNode* owner = Make("owner");
        for (const std::string& row : c.rows)
            Make(row.c_str(), owner);
        owner->Set("TableExpression", std::string("$Name"));
        MeasuredTable table(&ctx.dc, SRect(0, 0, c.width, 60), 12);
        table.For(owner);
        EXPECT_EQ(table.Widths(), c.widths) << c.width << " " << c.rows.front();
    }
}

TEST_F(ChildTables, RowBoundsRunToTheTablesBottom) {
    Children({"a", "b", "c", "d", "e"});
    parent->Set("TableHeading", std::string("H"));
    MeasuredTable table(&ctx.dc, SRect(0, 0, 100, 60), 12);
    table.For(parent);
    EXPECT_EQ(table.RowBounds(0), SRect(0, 16, 100, 60));
    // Row 3 starts at 16 + 3 * 12 = 52. Row 4 would start at 64, below the table's bottom at 60,
    // and gets an empty rectangle.
    EXPECT_EQ(table.RowBounds(3), SRect(0, 52, 100, 60));
    EXPECT_EQ(table.RowBounds(4), SRect(0, 0, 0, 0));
    parent->Set("TableHeading", std::string());
    MeasuredTable bare(&ctx.dc, SRect(0, 0, 100, 60), 12);
    bare.For(parent);
    EXPECT_EQ(bare.RowBounds(1), SRect(0, 12, 100, 60));
}

TEST_F(ChildTables, AHeadingOverNoRowsDrawsItsRuleOnly) {
    Adorn(parent, 0, 0, 2, 2);
    parent->Set("TableExpression", std::string("$Name"));
    parent->Set("TableHeading", std::string("Heading|Text"));
    PColor::Black().Stroke(&ctx.dc);
    MeasuredTable table(&ctx.dc, SRect(10, 10, 110, 70), 12);
    table.For(parent);
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(table.Widths().empty());
    table.Draw();
    int dark = 0;
    for (int y = 10; y < 70; ++y)
        for (int x = 10; x < 110; ++x)
            dark += ctx.At(x, y).r < 128;
    // The rule at y 24, and no heading text.
    EXPECT_LT(ctx.At(60, 24).r, 128);
    // The rule may spread over two pixel rows of 100; more dark pixels would mean that something
    // else was drawn.
    EXPECT_LE(dark, 2 * 100);
}

} // namespace
