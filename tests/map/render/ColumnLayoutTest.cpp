/*
 * Checks a column layout read from a text such as "A(100);B(50)" against a frame of known width.
 * Column 0 is the outline and the named columns follow from 1. On reading, the outline gets the
 * frame's width less 100 for each named column, whatever width that column states, and at least
 * 200. Adding, resizing and deleting work on the widths held since then, and ColumnString writes
 * the named columns back in the same form.
 */
#include "map/render/ColumnLayout.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LPane.h"

#include <gtest/gtest.h>

namespace {

// A Rect lists top, left, bottom and right, so the last number is the pane's width and its height
// is 100.
struct Framed {
    LPane pane;
    explicit Framed(int width) : pane(1, Rect{0, 0, 100, SInt16(width)}) {}
};

std::string Describe(const ColumnLayout& c) {
    std::string s;
    // The loop includes Columns() itself because the outline is column 0. The outline's empty name
    // stays empty, while a named column without a name shows as "_".
    for (int i = 0; i <= c.Columns(); ++i) {
        const std::string name = i > 0 && c.GetAttribute(i).empty() ? "_" : c.GetAttribute(i);
        s += "[" + name + " " + std::to_string(c.GetWidth(i)) + "]";
    }
    return s;
}

} // namespace

TEST(ColumnLayout, ReadsNamesAndWidths) {
    struct Case {
        const char* spec;
        const char* columns;
        const char* written;
    };
    const Framed frame(600);
    // A missing or unreadable width becomes 100, reading stops after the digits, so "12(3" gives
    // 12, and numbers out of range are held to 0 and 32767. The least width of 25 that SetWidth
    // keeps does not apply to reading.
    for (const Case& c : {
             Case{"Date(80);Price", "[ 400][Date 80][Price 100]", "Date(80);Price(100);"},
             Case{"A;B(50)", "[ 400][A 100][B 50]", "A(100);B(50);"},
             Case{"", "[ 600]", ""},
             Case{"Due(  70 );", "[ 500][Due 70]", "Due(70);"},
             Case{"Size(wide)", "[ 500][Size 100]", "Size(100);"},
             Case{"Size(12(3))", "[ 500][Size 12]", "Size(12);"},
             Case{"(40)", "[ 500][_ 40]", "_(40);"},
             Case{"Huge(99999999999999999999)", "[ 500][Huge 32767]", "Huge(32767);"},
             Case{"Neg(-5)", "[ 500][Neg 0]", "Neg(0);"},
         }) {
        const ColumnLayout layout(c.spec, &frame.pane);
        EXPECT_EQ(Describe(layout), c.columns) << c.spec;
        EXPECT_EQ(layout.ColumnString(), c.written) << c.spec;
        // What is written reads back as the same columns.
        const ColumnLayout again(layout.ColumnString(), &frame.pane);
        EXPECT_EQ(again.ColumnString(), layout.ColumnString()) << c.spec;
    }
}

TEST(ColumnLayout, OutlineColumnTakesWhatTheOthersLeaveButNoLessThan200) {
    // Three columns take 300: 600 leaves 300, but 400 would leave 100 and is raised to 200.
    const Framed wide(600), narrow(400);
    EXPECT_EQ(ColumnLayout("A;B;C", &wide.pane).GetWidth(0), 300);
    EXPECT_EQ(ColumnLayout("A;B;C", &narrow.pane).GetWidth(0), 200);
    const ColumnLayout bare("A");
    EXPECT_EQ(bare.GetWidth(0), 200);
}

TEST(ColumnLayout, WithoutColumnsEveryColumnIsTheFrame) {
    const Framed frame(500);
    ColumnLayout layout("", &frame.pane);
    EXPECT_EQ(layout.GetWidth(0), 500);
    EXPECT_EQ(layout.GetWidth(3), 500);
    EXPECT_EQ(layout.xWidth(), 500);
    EXPECT_EQ(layout.WhichColumn(SPoint(499, 0)), 0);
    // Past the frame the answer is Columns() + 1, here 1, and without named columns there is no
    // edge to find.
    EXPECT_EQ(layout.WhichColumn(SPoint(500, 0)), 1);
    EXPECT_EQ(layout.EdgeOfColumn(SPoint(500, 0)), 0);
}

TEST(ColumnLayout, WhichColumnAndEdges) {
    const Framed frame(600);
    ColumnLayout layout("A(100);B(50)", &frame.pane); // 0: 0-400, 1: 400-500, 2: 500-550
    EXPECT_EQ(layout.GetLeft(0), 0);
    EXPECT_EQ(layout.GetLeft(2), 500);
    EXPECT_EQ(layout.GetLeft(9), 500);
    EXPECT_EQ(layout.xWidth(), 550);
    struct Case {
        int x, column, edge;
    };
    // Edge n is the left side of column n, and edge 3 is the right end at 550. An edge is hit
    // within 3 pixels on either side, so 397 still lies in column 0 but hits edge 1. A point left
    // of the table counts as past the last column.
    for (const Case& c :
         {Case{-1, 3, 0}, Case{0, 0, 0}, Case{396, 0, 0}, Case{397, 0, 1}, Case{400, 1, 1},
          Case{403, 1, 1}, Case{404, 1, 0}, Case{497, 1, 2}, Case{499, 1, 2}, Case{500, 2, 2},
          Case{546, 2, 0}, Case{547, 2, 3}, Case{550, 3, 3}, Case{553, 3, 3}, Case{554, 3, 0}}) {
        EXPECT_EQ(layout.WhichColumn(SPoint(c.x, 5)), c.column) << c.x;
        EXPECT_EQ(layout.EdgeOfColumn(SPoint(c.x, 5)), c.edge) << c.x;
    }
}

TEST(ColumnLayout, AddingColumnsShrinksTheOutlineOnlyWhenTheyNoLongerFit) {
    const Framed frame(700);
    ColumnLayout layout("A;B", &frame.pane); // outline 500
    layout.AddColumn("C", 99);
    EXPECT_EQ(layout.Columns(), 3);
    EXPECT_EQ(layout.GetAttribute(3), "C");
    EXPECT_EQ(layout.GetWidth(0), 400); // C would start at the frame's right edge
    layout.AddColumn("First", -4);
    EXPECT_EQ(layout.GetAttribute(1), "First");
    EXPECT_EQ(layout.ColumnString(), "First(100);A(100);B(100);C(100);");
}

TEST(ColumnLayout, AddingAColumnPastTheFrameShrinksTheOutline) {
    const Framed frame(700);
    ColumnLayout layout("A(100)", &frame.pane); // outline 600, A at 600-700
    layout.AddColumn("B", 1);                   // B would start at 700
    EXPECT_EQ(layout.GetWidth(0), 500);         // 700 less 100 and 100
    layout.AddColumn("C", 2);
    layout.AddColumn("D", 3);
    layout.AddColumn("E", 4);
    layout.AddColumn("F", 5);
    // Each added column would start at 700 again, so the outline goes to 400, 300 and 200; F would
    // leave it 100.
    EXPECT_EQ(layout.GetWidth(0), 200); // never less
}

TEST(ColumnLayout, RenamingResizingAndDeletingStayInRange) {
    const Framed frame(600);
    ColumnLayout layout("A;B", &frame.pane);
    // The outline cannot be renamed and column 3 does not exist, so both calls change nothing.
    layout.SetAttribute(0, "outline");
    layout.SetAttribute(3, "past");
    layout.SetAttribute(2, "Bee");
    EXPECT_EQ(layout.ColumnString(), "A(100);Bee(100);");
    layout.SetWidth(2, 10);
    EXPECT_EQ(layout.GetWidth(2), 25);
    layout.SetWidth(0, 150);
    EXPECT_EQ(layout.GetWidth(0), 200);
    layout.SetWidth(1, 80);
    EXPECT_EQ(layout.GetWidth(1), 80);
    layout.SetWidth(3, 80);
    layout.SetWidth(-1, 80);
    layout.DeleteColumn(0);
    layout.DeleteColumn(3);
    EXPECT_EQ(layout.Columns(), 2);
    // Deleting moves the later columns down, so Bee is column 1 from here on.
    layout.DeleteColumn(1);
    EXPECT_EQ(layout.ColumnString(), "Bee(25);");
    layout.SetAttribute(1, "");
    EXPECT_EQ(layout.ColumnString(), "_(25);");
}

TEST(ColumnLayout, AFrameChangeLaysTheColumnsOutAgain) {
    const Framed narrow(400), wide(900);
    ColumnLayout layout("A(50)", &narrow.pane);
    EXPECT_EQ(layout.GetWidth(0), 300);
    // A keeps its 50, and the outline is worked out again from the new frame: 900 less 100.
    layout.For(&wide.pane);
    EXPECT_EQ(layout.GetWidth(0), 800);
    EXPECT_EQ(layout.GetWidth(1), 50);
    const ColumnLayout copy = layout;
    EXPECT_EQ(copy.ColumnString(), layout.ColumnString());
    EXPECT_EQ(copy.GetWidth(0), 800);
}
