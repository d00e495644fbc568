// The links window on the real screen: a note's three links drawn as rows over the editing
// area, a press filling the fields, a title typed and applied with Return, and the third row
// dragged onto the first to change the links' order, undone in one step.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "support/Resources.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "windows/secondary/CLinkView.h"
#include "windows/secondary/LinkList.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace {

using testsupport::ScriptedHand;

class LinksWindowScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        CLinkView::RegisterClass();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        Hypertext* h = doc->GetHypertext();
        Node* root = h->Root();
        source = Node::Create("source", root, nullptr, 0, 0);
        Node* after = source;
        for (const char* name : {"first", "second", "third"}) {
            after = Node::Create(name, root, after, 4, 0);
            LinkRecord r;
            r.mSource = source;
            r.mDest = after;
            links.push_back(h->CreateLink(r));
        }
    }

    void CloseWindows() override {
        doc->SetModified(false);
        if (window)
            window->DoClose();
        else
            delete doc;
        window = nullptr;
        doc = nullptr;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const Link* link : source->OutboundLinks())
            names.push_back(link->DestNode()->Name());
        return names;
    }
    LinkList* List() const { return window->GetList(); }
    // A pane's frame on the screen.
    Rect GlobalFrame(const LPane& pane) const {
        Rect frame;
        pane.CalcPortFrameRect(frame);
        const Rect bounds = window->GetGlobalBounds();
        return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                    SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
    }
    // A point of the row, `dv` from its middle.
    GdkPoint RowPoint(UInt32 row, int dv = 0) const {
        const int h = List()->GetRowHeight(1);
        const Rect frame = GlobalFrame(*List());
        return GdkPoint{frame.left + 80, frame.top + h * int(row - 1) + h / 2 + dv};
    }
    // How many pixels of the row's band are not nearly white.
    int RowInk(UInt32 row) const {
        const int h = List()->GetRowHeight(1);
        const Rect frame = GlobalFrame(*List());
        return testsupport::ScreenPixelsWhere(
            GdkPoint{frame.left + 2, frame.top + h * int(row - 1) + 1}, 300, h - 2,
            [](const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); });
    }
    GtkWidget* Toplevel() const { return display->WidgetOf(*window); }
    GtkWidget* Entry(PaneIDT id) const { return display->ControlOf(*window->GetPane(id)); }

    HypertextDoc* doc = new HypertextDoc(nullptr);
    Node* source = nullptr;
    std::vector<Link*> links;
    CLinkView* window = nullptr;
};

} // namespace

TEST_F(LinksWindowScreenTest, EditsALinkAndReordersTheLinksByDragging) {
    window = CLinkView::CreateLinkView(doc->GetHypertext(), source, doc);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Toplevel() && testsupport::OnScreen(Toplevel()); }));
    // Three rows in link order over a white list, and the editing area below.
    ASSERT_TRUE(RunUntil([&] { return RowInk(1) > 5 && RowInk(3) > 5 && RowInk(5) == 0; }));
    EXPECT_EQ(RowInk(4), 0);
    GtkWidget* title = Entry(LinkView::kTitleID);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(testsupport::OnScreen(title));

    // A press on the second row fills the fields from its link.
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), RowPoint(2)));
    ASSERT_TRUE(RunUntil([&] { return List()->SelectedLink() == links[1]; }));
    EXPECT_TRUE(window->GetControl(LinkView::kChangeID)->IsEnabled());

    // A title typed, and Return applies it.
    ASSERT_TRUE(testsupport::ClickAt(Toplevel(), testsupport::CentreOf(title)));
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_has_focus(title); }));
    for (guint key : {GDK_KEY_H, GDK_KEY_i})
        ASSERT_TRUE(testsupport::TypeIn(Toplevel(), key,
                                        key == GDK_KEY_H ? GDK_SHIFT_MASK : GdkModifierType(0)));
    ASSERT_TRUE(RunUntil([&] { return window->GetUTF8EditText(LinkView::kTitleID) == "Hi"; }));
    ASSERT_TRUE(testsupport::TypeIn(Toplevel(), GDK_KEY_Return));
    ASSERT_TRUE(RunUntil([&] { return links[1]->Title() == "Hi"; }));
    EXPECT_EQ(List()->SelectedLink(), links[1]);

    // The third row dragged onto the upper half of the first goes before it.
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(RowPoint(3), RowPoint(1, -3)));
    ASSERT_TRUE(RunUntil([&] { return Order().front() == "third"; }));
    EXPECT_EQ(Order(), (std::vector<std::string>{"third", "first", "second"}));
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    EXPECT_EQ(List()->GetLink(STableCell(1, 1)), links[2]);
    EXPECT_EQ(List()->InsertionRow(), 0u);

    // One undo puts the order back and keeps the title.
    doc->DispatchCommand(cmd_Undo, nullptr);
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(links[1]->Title(), "Hi");
    EXPECT_EQ(List()->GetLink(STableCell(1, 1)), links[0]);
}
