// The roadmap on a real screen: the notes linking to a note and those it links to drawn as
// rows, a press choosing a row, and double clicks walking from note to note.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "map/pane/NodeList.h"
#include "map/pane/Roadmap.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/ResourceReader.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>

namespace {

class RoadmapScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        ASSERT_TRUE(LoadResources(QF_RESOURCES "/Resources/interface"));
        Roadmap::RegisterClass();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        Hypertext* h = doc->GetHypertext();
        Node* root = h->Root();
        a = Node::Create("alpha", root, nullptr, 0, 0);
        b = Node::Create("beta", root, a, 4, 0);
        c = Node::Create("gamma", root, b, 8, 0);
        d = Node::Create("delta", root, c, 12, 0);
        Link(c, a);
        Link(a, b);
        Link(a, d);
        roadmap = Roadmap::CreateRoadmap(h, a, doc);
        ASSERT_NE(roadmap, nullptr);
        rowHeight = roadmap->GetDestinationList()->GetRowHeight(1);
        ASSERT_GT(rowHeight, 0);
        ASSERT_TRUE(RunUntil([&] {
            GtkWidget* w = display->WidgetOf(*roadmap);
            return w != nullptr && testsupport::OnScreen(w);
        }));
        // Drawn on the screen: the list is white below its rows, and the first row's name shows.
        ASSERT_TRUE(RunUntil([&] {
            return Blank(roadmap->GetDestinationList(), 3) &&
                   InkIn(roadmap->GetDestinationList(), 1);
        }));
    }

    void CloseWindows() override {
        // The document closes with its one window, with nothing to save, and goes.
        doc->SetModified(false);
        if (roadmap)
            roadmap->DoClose();
        else
            delete doc;
        roadmap = nullptr;
        doc = nullptr;
    }

    void Link(Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        doc->GetHypertext()->CreateLink(r);
    }

    // The global point in the middle of the row's name.
    GdkPoint RowPoint(NodeList* list, UInt32 row) const {
        Rect cell;
        list->GetLocalCellRect(STableCell(row, 1), cell);
        Point p{SInt16((cell.top + cell.bottom) / 2), SInt16(cell.left + 60)};
        list->LocalToPortPoint(p);
        const Rect bounds = roadmap->GetGlobalBounds();
        return GdkPoint{bounds.left + p.h, bounds.top + p.v};
    }

    // The row's band on the screen (a row past the last one, where it would lie): how many
    // of its pixels are dark, or with `light`, how many are not nearly white.
    int Count(NodeList* list, UInt32 row, bool light = false) const {
        const int h = rowHeight;
        Point topLeft{SInt16(h * int(row - 1)), 0};
        list->LocalToPortPoint(topLeft);
        const Rect bounds = roadmap->GetGlobalBounds();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{bounds.left + topLeft.h, bounds.top + topLeft.v}, list->GetColWidth(1), h,
            [light](const guchar* p) {
                return light ? !(p[0] > 240 && p[1] > 240 && p[2] > 240)
                             : p[0] < 90 && p[1] < 90 && p[2] < 90;
            });
    }
    bool InkIn(NodeList* list, UInt32 row) const { return Count(list, row) > 5; }
    bool Blank(NodeList* list, UInt32 row) const { return Count(list, row, true) == 0; }

    void DoubleClick(GdkPoint at) {
        GtkWidget* w = display->WidgetOf(*roadmap);
        ASSERT_TRUE(testsupport::ClickAt(w, at));
        ASSERT_TRUE(testsupport::ClickAt(w, at));
    }

    HypertextDoc* doc = new HypertextDoc(nullptr);
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    Roadmap* roadmap = nullptr;
    int rowHeight = 0;
};

} // namespace

TEST_F(RoadmapScreenTest, ShowsTheLinkingNotesAsRowsAndWalksFromRowToRow) {
    NodeList* sources = roadmap->GetSourceList();
    NodeList* destinations = roadmap->GetDestinationList();
    EXPECT_TRUE(InkIn(sources, 1));
    EXPECT_TRUE(Blank(sources, 2));
    EXPECT_TRUE(InkIn(destinations, 2));
    EXPECT_TRUE(Blank(destinations, 3));

    // A press chooses the row; the other list lets go of its choice.
    GtkWidget* w = display->WidgetOf(*roadmap);
    ASSERT_TRUE(testsupport::ClickAt(w, RowPoint(sources, 1)));
    ASSERT_TRUE(RunUntil([&] { return sources->ChosenNode() == c; }));
    ASSERT_TRUE(testsupport::ClickAt(w, RowPoint(destinations, 2)));
    ASSERT_TRUE(RunUntil([&] { return destinations->ChosenNode() == d; }));
    EXPECT_EQ(sources->ChosenNode(), nullptr);
    // The chosen row is drawn on its note's colour, the others on white.
    EXPECT_TRUE(RunUntil([&] { return Count(destinations, 2, true) > 1000; }));
    EXPECT_TRUE(RunUntil([&] { return Count(sources, 1, true) < 400; }));

    // A double click on "delta" walks there: its one source is "alpha", and it links nowhere.
    DoubleClick(RowPoint(destinations, 2));
    ASSERT_TRUE(RunUntil([&] { return roadmap->Viewing() == d; }));
    EXPECT_EQ(roadmap->GetUTF8Descriptor(), "Roadmap: delta");
    EXPECT_EQ(sources->CountRows(), 1u);
    EXPECT_EQ(sources->GetNode(STableCell(1, 1)), a);
    EXPECT_EQ(destinations->CountRows(), 0u);
    ASSERT_TRUE(RunUntil([&] { return Blank(destinations, 1); }));

    // And back from its source row to "alpha", whose rows show again.
    DoubleClick(RowPoint(sources, 1));
    ASSERT_TRUE(RunUntil([&] { return roadmap->Viewing() == a; }));
    EXPECT_EQ(destinations->CountRows(), 2u);
    EXPECT_TRUE(RunUntil([&] { return InkIn(destinations, 2); }));
}

TEST_F(RoadmapScreenTest, AWindowTheUserResizesKeepsItsSizeForTheNextRoadmap) {
    const Prefs* prefs = doc->GetHypertext()->GetPreferences();
    ASSERT_NE(prefs, nullptr);
    const Rect before = roadmap->GetGlobalBounds();
    const int width = before.right - before.left, height = before.bottom - before.top;
    Rect list;
    roadmap->GetDestinationList()->CalcPortFrameRect(list);
    const int gap = width - list.right;
    GtkWidget* w = display->WidgetOf(*roadmap);
    int outerWidth = 0, outerHeight = 0;
    gtk_window_get_size(GTK_WINDOW(w), &outerWidth, &outerHeight);
    gtk_window_resize(GTK_WINDOW(w), outerWidth + 90, outerHeight + 40);
    ASSERT_TRUE(RunUntil([&] { return prefs->mRoadmapWindowWidth == width + 90; }))
        << prefs->mRoadmapWindowWidth;
    EXPECT_EQ(prefs->mRoadmapWindowHeight, height + 40);
    // The panes followed: the destination list keeps to the right edge.
    roadmap->GetDestinationList()->CalcPortFrameRect(list);
    EXPECT_EQ(width + 90 - list.right, gap);
}
