/*
 * Drives a column table directly through its cell data, row geometry, selection and drawing. The
 * recording subclass overrides the draw and click hooks, so a test can read back which rows the
 * table chose to draw and which presses it passed on to a cell. Two small helpers wrap the untyped
 * data calls with a four-byte value, matching the cell size the recorder is built with. The
 * drawing test puts its view in a window, while the others call a view that stands alone. The last
 * test turns to a plain table with two columns and cells of differing sizes.
 */
#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps which rows were drawn and which presses reached a cell.
struct RecordingColumn : LColumnView {
    std::vector<UInt32> drawn;
    std::vector<Rect> rects;
    std::vector<UInt32> clicked;
    // A Rect runs top, left, bottom, right, so this frame is 100 high and 50 wide. The 4 is the
    // number of bytes a cell holds, and 700 is the message heard when the selection changes.
    RecordingColumn() : LColumnView(5, Rect{0, 0, 100, 50}, 4, 700, 701) {}
    void DrawCell(const STableCell& cell, const Rect& r) override {
        drawn.push_back(cell.row);
        rects.push_back(r);
    }
    void ClickCell(const STableCell& cell, const SMouseDownEvent&) override {
        clicked.push_back(cell.row);
    }
};

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT m, void*) override { messages.push_back(m); }
};

UInt32 Value(const LColumnView& view, UInt32 row) {
    // The size goes in as the room available and comes back as the bytes the cell gave, so it has
    // to be a variable.
    UInt32 value = 0, size = sizeof value;
    view.GetCellData(STableCell(row, 1), &value, size);
    return value;
}

void Append(LColumnView& view, UInt32 value) {
    // The second argument is the row to insert after: the current count puts the new row last, and
    // 0 would put it first.
    view.InsertRows(1, view.CountRows(), &value, sizeof value);
}

} // namespace

TEST(LColumnView, KeepsFixedSizeDataPerRowInOrder) {
    RecordingColumn view;
    for (UInt32 v : {10u, 20u, 30u})
        Append(view, v);
    const UInt32 first = 5;
    view.InsertRows(1, 0, &first, sizeof first);
    // The rows are now 5, 10, 20, 30; taking one row away at row 3 drops the 20 and moves the 30
    // up into its place.
    view.RemoveRows(1, 3);
    EXPECT_EQ(view.CountRows(), 3u);
    EXPECT_EQ(Value(view, 1), 5u);
    EXPECT_EQ(Value(view, 2), 10u);
    EXPECT_EQ(Value(view, 3), 30u);

    // Data longer than a cell is cut to the cell's size; a missing cell gives nothing.
    const UInt64 wide = 0x1122334455667788ull;
    ASSERT_TRUE(view.SetCellData(STableCell(2, 1), &wide, sizeof wide));
    // Room for eight bytes is offered, but four come back, because that is what the cell kept of
    // the wide value.
    UInt32 size = 8;
    UInt64 back = 0;
    ASSERT_TRUE(view.GetCellData(STableCell(2, 1), &back, size));
    EXPECT_EQ(size, 4u);
    // Rows count from 1, so row 0, row 4 of three and column 2 of one are the three ways to miss.
    for (const STableCell cell : {STableCell(0, 1), STableCell(4, 1), STableCell(1, 2)}) {
        UInt32 s = 4;
        EXPECT_FALSE(view.GetCellData(cell, &back, s));
        EXPECT_EQ(s, 0u);
        EXPECT_FALSE(view.SetCellData(cell, &wide, 4));
    }
    view.RemoveAllRows();
    EXPECT_EQ(view.CountRows(), 0u);
}

TEST(LColumnView, RowsStackByTheirHeightsAndTheImageFollows) {
    RecordingColumn view;
    for (UInt32 v = 1; v <= 10; ++v)
        Append(view, v);
    // The arguments are height, first row, last row. The second call overrides row 3 alone, so the
    // row tops run 0, 19, 38, 68, 87 and the last row ends at 201.
    view.SetRowHeight(19, 1, 10);
    view.SetRowHeight(30, 3, 3);
    Rect r;
    ASSERT_TRUE(view.GetLocalCellRect(STableCell(4, 1), r));
    EXPECT_EQ(r.top, 19 + 19 + 30);
    EXPECT_EQ(r.bottom, 19 + 19 + 30 + 19);
    EXPECT_EQ(r.right, 50);
    SDimension32 image;
    view.GetImageSize(image);
    EXPECT_EQ(image.height, 9 * 19 + 30);

    // Points are written v, h. A row owns its top pixel but not its bottom one: 18 is still row 1
    // and 19 is row 2, while 201 is just past the last row and h 50 just past the right edge. Row
    // 0 stands for no hit.
    struct Case {
        Point p;
        UInt32 row;
    } cases[] = {{{0, 0}, 1},  {{18, 10}, 1}, {{19, 10}, 2}, {{67, 49}, 3},
                 {{68, 0}, 4}, {{201, 0}, 0}, {{-1, 0}, 0},  {{5, 50}, 0}};
    for (const Case& c : cases) {
        STableCell cell;
        EXPECT_EQ(view.GetCellHitBy(c.p, cell), c.row != 0) << c.p.v << "," << c.p.h;
        EXPECT_EQ(cell.row, c.row) << c.p.v << "," << c.p.h;
    }

    // Rows below the frame scroll up just enough; rows above scroll down to their top.
    view.ScrollCellIntoFrame(STableCell(8, 1));
    SPoint32 scroll;
    view.GetScrollPosition(scroll);
    // Row 8 ends at 163 and the frame is 100 high, so a scroll of 63 puts the row against the
    // bottom edge.
    EXPECT_EQ(scroll.v, (19 + 19 + 30 + 4 * 19 + 19) - 100);
    view.ScrollCellIntoFrame(STableCell(2, 1));
    view.GetScrollPosition(scroll);
    // Row 2 starts at 19, above the scroll position of 63, so its top becomes the new position.
    EXPECT_EQ(scroll.v, 19);
}

TEST(LColumnView, APressSelectsItsRowAloneAndAnnouncesOnlyChanges) {
    RecordingColumn view;
    Heard heard;
    view.AddListener(&heard);
    for (UInt32 v = 1; v <= 4; ++v)
        Append(view, v);
    view.SetRowHeight(20, 1, 4);
    view.SelectCell(STableCell(1, 1));
    view.SelectCell(STableCell(3, 1));
    // Drops whatever the setup selections announced, so that the count below belongs to the press.
    heard.messages.clear();

    SMouseDownEvent press;
    press.whereLocal = Point{45, 5}; // row 3
    // Row 3 is selected before the press; the change that gets announced is row 1 dropping out of
    // the selection.
    view.ClickSelf(press);
    STableCell cell;
    ASSERT_TRUE(view.GetFirstSelectedCell(cell));
    EXPECT_EQ(cell.row, 3u);
    EXPECT_FALSE(view.GetNextSelectedCell(cell));
    EXPECT_EQ(heard.messages, std::vector<MessageT>{700});
    EXPECT_EQ(view.clicked, std::vector<UInt32>{3});

    // The same press again changes nothing, and a press below the rows reaches no cell.
    view.ClickSelf(press);
    // Four rows of 20 end at 80, so v 95 is inside the 100-high frame but under the last row.
    press.whereLocal = Point{95, 5};
    view.ClickSelf(press);
    EXPECT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(view.clicked, (std::vector<UInt32>{3, 3}));

    view.UnselectAllCells();
    // The second call finds nothing selected and must stay silent, which leaves two messages in
    // total: one for the press and one for the first clearing.
    view.UnselectAllCells();
    EXPECT_EQ(heard.messages.size(), 2u);
    EXPECT_FALSE(view.GetFirstSelectedCell(cell));
    EXPECT_TRUE(cell.IsNull());
}

TEST(LColumnView, DrawsOnlyTheRowsItsFrameShows) {
    LWindow window(1, "list", Rect{40, 40, 240, 240}, nullptr);
    // The window takes ownership of the pane; the pointer kept here is borrowed and valid while
    // the window lives.
    auto* view =
        static_cast<RecordingColumn*>(window.AddSubPane(std::make_unique<RecordingColumn>()));
    window.Show();
    for (UInt32 v = 1; v <= 20; ++v)
        Append(*view, v);
    view->SetRowHeight(25, 1, 20);
    // The horizontal offset comes first here, unlike in a Point. At 60 the frame cuts through row
    // 3, which spans 50 to 75, and through row 7, which spans 150 to 175.
    view->ScrollImageTo(0, 60, false);
    view->Draw();
    // The frame, 100 pixels high from image row 60, shows rows 3 to 7.
    EXPECT_EQ(view->drawn, (std::vector<UInt32>{3, 4, 5, 6, 7}));
    // The rectangles are in image coordinates and cover whole rows, so row 3 starts at 50 and not
    // at the frame's edge at 60.
    EXPECT_EQ(view->rects.front().top, 50);
    EXPECT_EQ(view->rects.back().bottom, 175);
}

namespace {

TEST(LColumnViewColumns, CellsOfSeveralColumnsKeepTheirOwnDataWidthsAndSelection) {
    LColumnView table(6, Rect{0, 0, 60, 300}, 0);
    // The default width has to be set before the columns go in, since they take it on insertion;
    // column 2 is then narrowed to 80 and spans 120 to 200.
    table.SetDefaultColWidth(120);
    table.RemoveAllCols(false);
    table.InsertCols(2, 0, nullptr, 0, false);
    table.SetColWidth(80, 2, 2);
    table.InsertRows(2, 0, nullptr, 0, false);
    ASSERT_TRUE(table.SetCellData(STableCell(2, 2), "longer text", 11));
    UInt32 size = 0;
    // With no buffer the call just reports how many bytes the cell holds, which is 0 for a cell
    // that was never set.
    table.GetCellData(STableCell(2, 2), nullptr, size);
    EXPECT_EQ(size, 11u);
    table.GetCellData(STableCell(2, 1), nullptr, size);
    EXPECT_EQ(size, 0u);

    Rect rect;
    ASSERT_TRUE(table.GetCellRect(STableCell(2, 2), rect));
    EXPECT_EQ(rect.left, 120);
    EXPECT_EQ(rect.right, 200);
    STableCell hit;
    ASSERT_TRUE(table.GetCellHitBy(Point{SInt16(rect.top + 1), 150}, hit));
    EXPECT_EQ(hit, STableCell(2, 2));
    EXPECT_FALSE(table.GetCellHitBy(Point{1, 250}, hit)); // past the last column

    table.KeepSingleSelection(true);
    table.SelectCell(STableCell(1, 1));
    // With single selection on, selecting a second cell replaces the first instead of adding to
    // it.
    table.SelectCell(STableCell(2, 2));
    STableCell first;
    ASSERT_TRUE(table.GetFirstSelectedCell(first));
    EXPECT_EQ(first, STableCell(2, 2));
    EXPECT_FALSE(table.GetNextSelectedCell(first));

    table.RemoveCols(1, 1, false);
    EXPECT_EQ(table.CountCols(), 1u);
    table.GetCellData(STableCell(2, 1), nullptr, size);
    EXPECT_EQ(size, 11u); // the second column moved up
}

} // namespace
