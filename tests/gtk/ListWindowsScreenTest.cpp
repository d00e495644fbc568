// The locate, history and paths windows on the real screen: typing finds a note and Return
// opens it; a double click on a history row goes back to it; a path chosen with a press and
// renamed with the button gives its links the new type. The lists show their rows as bands
// in list order over white.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/History.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/NodeList.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/Resources.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/HistoryView.h"
#include "windows/secondary/LocateView.h"
#include "windows/secondary/PathView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens one text window, for whichever note, and remembers which.
struct OneTextWindow : FablegroveViews {
    std::unique_ptr<HypertextView> window;
    std::vector<Node*> opened;
    using FablegroveViews::FablegroveViews;
    HypertextView* TextSpace(Node* note) override {
        opened.push_back(note);
        if (!window)
            window = std::make_unique<HypertextView>(1, "text", Rect{60, 900, 200, 1100});
        return window.get();
    }
};

class ListWindowsScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        LocateView::RegisterClass();
        HistoryView::RegisterClass();
        PathView::RegisterClass();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        views = new OneTextWindow(&larch);
        larch.SetViewPolicy(views);
        for (const char* name : {"cherry", "banana", "apple", "bay"})
            notes.push_back(
                CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true));
    }
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }

    GtkWidget* Toplevel() const { return display->WidgetOf(*window); }
    void Open(HypertextView* made) {
        window = made;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(Toplevel()); }));
    }
    Rect GlobalFrame(const LPane& pane) const {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Rect bounds = window->GetGlobalBounds();
        return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                    SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
    }
    // How many pixels of the row's band (past the last row, where it would lie) are not
    // nearly white; the band's left end, where a selected note's icon may shade the row
    // below, is left out.
    int RowInk(const LColumnView& list, UInt32 row) const {
        const int h = list.GetRowHeight(1);
        const Rect frame = GlobalFrame(list);
        return testsupport::ScreenPixelsWhere(
            GdkPoint{frame.left + 16, frame.top + h * int(row - 1) + 1}, list.GetColWidth(1) - 18,
            h - 2, [](const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); });
    }
    // The rows show as bands of ink in list order, and white below the last.
    bool ShowsRows(const LColumnView& list, UInt32 rows) const {
        for (UInt32 row = 1; row <= rows; ++row)
            if (RowInk(list, row) <= 5)
                return false;
        return RowInk(list, rows + 1) == 0;
    }
    GdkPoint RowPoint(const LColumnView& list, UInt32 row) const {
        const int h = list.GetRowHeight(1);
        const Rect frame = GlobalFrame(list);
        return GdkPoint{frame.left + 30, frame.top + h * int(row - 1) + h / 2};
    }
    void DoubleClick(GdkPoint at) {
        ASSERT_TRUE(testsupport::ClickAt(Toplevel(), at));
        ASSERT_TRUE(testsupport::ClickAt(Toplevel(), at));
    }
    Node* Selected() const { return larch.Selection()->GetSelectedCell(); }

    Larch larch{nullptr};
    OneTextWindow* views = nullptr;
    std::vector<CNode*> notes; // cherry, banana, apple, bay
    HypertextView* window = nullptr;
};

} // namespace

TEST_F(ListWindowsScreenTest, TypingInTheLocateWindowFindsANoteAndReturnOpensIt) {
    auto* locate = LocateView::CreateLocateView(&larch, notes[0], nullptr);
    Open(locate);
    NodeList* list = locate->GetNodeList();
    ASSERT_EQ(list->CountRows(), 4u); // apple, banana, bay, cherry
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*list, 4); }));
    locate->Select();
    LCommander::SwitchTarget(locate);

    for (guint key : {GDK_KEY_b, GDK_KEY_a})
        ASSERT_TRUE(testsupport::TypeIn(Toplevel(), key));
    ASSERT_TRUE(RunUntil([&] { return Selected() == notes[1]; }));
    STableCell cell;
    ASSERT_TRUE(list->GetFirstSelectedCell(cell));
    EXPECT_EQ(cell.row, 2u);
    EXPECT_EQ(locate->GetUTF8StaticText(LocateView::kCaption), "ba");
    // "bay" is found once its last letter comes.
    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_y));
    ASSERT_TRUE(RunUntil([&] { return Selected() == notes[3]; }));

    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return !views->opened.empty(); }));
    EXPECT_EQ(views->opened, (std::vector<Node*>{notes[3]}));
}

TEST_F(ListWindowsScreenTest, ADoubleClickOnAHistoryRowGoesBackToIt) {
    History* history = larch.GetHistory();
    for (CNode* note : {notes[0], notes[1], notes[2]})
        history->Remember(note);
    auto* view = HistoryView::HistoryViewer(&larch, nullptr);
    Open(view);
    NodeList* list = view->GetNodeList();
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*list, 3); }));

    DoubleClick(RowPoint(*list, 2));
    ASSERT_TRUE(RunUntil([&] { return !views->opened.empty(); }));
    EXPECT_EQ(views->opened, (std::vector<Node*>{notes[1]}));
    ASSERT_EQ(history->GetHistoryList().size(), 2u);
    EXPECT_EQ(history->GetHistoryList().back()->GetNode(), notes[1]);
    EXPECT_EQ(list->CountRows(), 3u);
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*list, 2); }));
}

TEST_F(ListWindowsScreenTest, APathChosenAndRenamedGivesItsLinksTheNewType) {
    std::vector<Link*> links;
    for (auto [from, to, type] :
         {std::tuple{0, 1, "next"}, std::tuple{1, 2, "next"}, std::tuple{2, 3, "aside"}}) {
        LinkRecord record;
        record.mSource = notes[std::size_t(from)];
        record.mDest = notes[std::size_t(to)];
        links.push_back(larch.CreateLink(record));
        links.back()->SetName(type);
    }
    auto* paths = PathView::CreatePathView(&larch, nullptr, nullptr);
    Open(paths);
    LTextColumn* list = paths->GetPathList();
    ASSERT_EQ(list->CountRows(), 2u); // aside, next
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*list, 2); }));

    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), RowPoint(*list, 2)));
    auto* field = paths->Get<LEditText>(PathView::kRenameField);
    ASSERT_TRUE(RunUntil([&] { return field->GetUTF8Text() == "next"; }));
    EXPECT_EQ(paths->GetNodeList()->CountRows(), 3u);
    EXPECT_TRUE(RunUntil([&] { return ShowsRows(*paths->GetNodeList(), 3); }));
    // The rename field lies below the lists, the button at its right.
    const Rect fieldFrame = GlobalFrame(*field);
    const Rect button = GlobalFrame(*paths->GetPane(PathView::kRenameButton));
    EXPECT_GE(fieldFrame.top, GlobalFrame(*list).bottom);
    EXPECT_GE(button.left, fieldFrame.right);

    field->SetUTF8Text("sequel");
    GtkWidget* control = display->ControlOf(*paths->GetPane(PathView::kRenameButton));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(control); }));
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), testsupport::CentreOf(control)));
    ASSERT_TRUE(RunUntil([&] { return links[0]->Name() == "sequel"; }));
    EXPECT_EQ(links[1]->Name(), "sequel");
    EXPECT_EQ(links[2]->Name(), "aside");
    EXPECT_EQ(list->GetRowText(2), "sequel");
}
