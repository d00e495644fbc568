/*
 * Checks a one-column list of strings: text comes back unchanged by row number, and selecting or
 * clicking rows sends the right messages. Rows are inserted empty and filled afterwards, and a row
 * number outside the list is refused on writing and reads as an empty string. Of the two messages
 * given at construction, 710 announces a changed selection and 711 a double click.
 */
#include "toolbox/framework/LTextColumn.h"
#include "toolbox/framework/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Heard : LListener {
    std::vector<MessageT> messages;
    void ListenToMessage(MessageT m, void*) override { messages.push_back(m); }
};

} // namespace

TEST(LTextColumn, KeepsEachRowsTextWhole) {
    LTextColumn column(7, Rect{0, 0, 200, 100}, 710, 711);
    const std::vector<std::string> texts = {
        "",
        "plain",
        "tab\there",
        "line\rbreak\nand\r\n",
        "\x01\x1F\x7F controls",
        "\xD0\xB4\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xB5 \xCE\xA9 \xE6\x97\xA5",
        std::string(300, 'x'),
    };
    column.InsertRows(UInt32(texts.size()), 0);
    for (UInt32 row = 1; row <= texts.size(); ++row)
        ASSERT_TRUE(column.SetRowText(row, texts[row - 1]));
    // Reading starts once all rows are written, so a write that disturbed a neighbouring row would
    // show up here.
    for (UInt32 row = 1; row <= texts.size(); ++row)
        EXPECT_EQ(column.GetRowText(row), texts[row - 1]) << row;
    EXPECT_EQ(column.FindRow("tab\there"), 3u);
    EXPECT_EQ(column.FindRow("missing"), 0u);
    // Rows that are not there hold nothing and take nothing.
    EXPECT_FALSE(column.SetRowText(0, "x"));
    EXPECT_FALSE(column.SetRowText(UInt32(texts.size() + 1), "x"));
    EXPECT_EQ(column.GetRowText(UInt32(texts.size() + 1)), "");
    // A row's cell ends at its zero, as a cell written by hand does.
    column.SetCellData(STableCell(2, 1), "cut\0after", 9);
    EXPECT_EQ(column.GetRowText(2), "cut");
    column.RemoveAllRows();
    EXPECT_EQ(column.CountRows(), 0u);
}

TEST(LTextColumn, SelectsOneRowAtATimeAndTellsADoubleClick) {
    LTextColumn column(7, Rect{0, 0, 200, 100}, 710, 711);
    Heard heard;
    column.AddListener(&heard);
    column.InsertRows(3, 0);
    column.SetRowHeight(20, 1, 3);
    column.SelectCell(STableCell(1, 1));
    column.SelectCell(STableCell(3, 1));
    STableCell cell;
    ASSERT_TRUE(column.GetFirstSelectedCell(cell));
    EXPECT_EQ(cell.row, 3u);
    EXPECT_FALSE(column.GetNextSelectedCell(cell));
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{710, 710}));

    heard.messages.clear();
    SMouseDownEvent press;
    press.whereLocal = Point{25, 10}; // row 2
    press.macEvent.what = mouseDown;
    press.macEvent.when = 1000;
    column.Click(press);
    // Both clicks carry the same time and place, so the second counts as a double click. The first
    // moves the selection from row 3 to row 2 and sends 710; the second changes no selection and
    // sends 711 alone.
    column.Click(press);
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{710, 711}));
    ASSERT_TRUE(column.GetFirstSelectedCell(cell));
    EXPECT_EQ(cell.row, 2u);
}
