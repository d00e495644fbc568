/*
 * Builds a small tree of rows and checks what shows as branches open and close. The table numbers
 * its rows in two ways: a wide index counts hidden rows too, while an open index, the one cells
 * use, counts just the rows on view. Tree calls such as inserting, expanding and removing take
 * wide indexes; reading, selecting and hit testing go by what is exposed.
 */
#include "toolbox/framework/LTextHierTable.h"
#include "toolbox/framework/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HierTest : ::testing::Test {
    // a { a1, a2 { a21 } }, b ; every row's column 1 holds its name.
    LTextHierTable table{5, Rect{0, 0, 200, 200}, 0};
    // Wide indexes of the rows, which hold as long as nothing is inserted or removed above them.
    UInt32 a = 0, a1 = 0, a2 = 0, a21 = 0, b = 0;

    void SetUp() override {
        table.InsertCols(1, 1, nullptr, 0, false);
        a = table.InsertSiblingRows(1, 0, "a", 1, true, false);
        b = table.InsertSiblingRows(1, a, "b", 1, false, false);
        a1 = table.InsertChildRows(1, a, "a1", 2, false, false);
        a2 = table.InsertChildRows(1, a, "a2", 2, true, false);
        a21 = table.InsertChildRows(1, a2, "a21", 3, false, false);
        // b went in at wide index 2, and the three rows added under a then pushed it down to 5, so
        // the index returned earlier is out of date.
        b = 5;
    }
    std::vector<std::string> Exposed() const {
        std::vector<std::string> names;
        for (UInt32 row = 1; row <= table.CountRows(); ++row) {
            // The first call, without a buffer, asks for the length, and the second copies the
            // name into a string of that size.
            UInt32 size = 0;
            table.GetCellData(STableCell(row, 1), nullptr, size);
            std::string name(size, '\0');
            table.GetCellData(STableCell(row, 1), name.data(), size);
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(HierTest, RowsKeepTreeOrderWithChildrenAfterTheirParentAndSiblingsAfterSubtrees) {
    EXPECT_EQ(table.CountWideRows(), 5u);
    EXPECT_EQ(a21, 4u);
    // Levels count from 0 at the top, so a is 0, a2 is 1 and a21 is 2.
    EXPECT_EQ(table.GetNestingLevel(a21), 2u);
    EXPECT_EQ(table.GetParentIndex(a21), a2);
    EXPECT_EQ(table.CountAllDescendents(a), 3u);
    // Collapsible rows start collapsed: only the top level shows.
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(HierTest, ExpandingAndCollapsingShowsAndHidesDescendantsAndKeepsTheirData) {
    table.ExpandRow(a);
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"a", "a1", "a2", "b"}));
    table.ExpandRow(a2);
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"a", "a1", "a2", "a21", "b"}));
    // With every branch open the two numberings agree, so b is row 5 in both.
    EXPECT_EQ(table.GetWideOpenIndex(5), b);
    table.SelectCell(STableCell(5, 1));
    table.CollapseRow(a);
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"a", "b"}));
    // A hidden row has no place among the exposed ones and gets index 0.
    EXPECT_EQ(table.GetExposedIndex(a21), 0u);
    // The selection stays on its row.
    STableCell selected;
    ASSERT_TRUE(table.GetFirstSelectedCell(selected));
    // b was selected as row 5 and is now row 2, so the selection followed the row and not the
    // number.
    EXPECT_EQ(selected, STableCell(2, 1));
    table.ExpandRow(a); // a2 stays open inside
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"a", "a1", "a2", "a21", "b"}));
}

TEST_F(HierTest, APressOnTheDisclosureTriangleTogglesTheRow) {
    const Rect flag = table.CalcCellFlagRect(STableCell(1, 1));
    ASSERT_LT(flag.left, flag.right);
    EXPECT_EQ(table.CalcCellFlagRect(STableCell(2, 1)).right, 0); // b has no children
    SMouseDownEvent press;
    press.whereLocal = Point{SInt16(flag.top + 3), SInt16(flag.left + 3)};
    table.ClickSelf(press);
    // Opening a shows a1 and a2, but a2 is still closed and keeps a21 hidden, so four of the five
    // rows are on view.
    EXPECT_EQ(table.CountRows(), 4u);
    table.ClickSelf(press);
    EXPECT_EQ(table.CountRows(), 2u);
}

TEST_F(HierTest, RemovingARowRemovesItsSubtree) {
    // The count of 1 refers to a itself; its three descendants go with it, leaving b.
    table.RemoveWideRows(1, a);
    EXPECT_EQ(table.CountWideRows(), 1u);
    EXPECT_EQ(Exposed(), (std::vector<std::string>{"b"}));
}

} // namespace
