// The attribute browser on the real screen: over a document window, its tabs chosen by
// clicks, a user attribute defined by typing into the definition dialog and pressing OK, the
// arrows stepping the built-in list, and a row dragged by the pointer into another
// document's browser defining it there.

#include "AttributeBrowserScreenFixture.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "views/HypertextView.h"
#include "windows/secondary/AttributeEditor.h"
#include "windows/secondary/AttributeView.h"
#include "windows/secondary/CAttributeList.h"
#include "windows/secondary/SystemAttributePane.h"
#include "windows/secondary/UserAttributePane.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <string>
#include <vector>

using testsupport::CentreOf;
using testsupport::ClickAt;
using testsupport::ScriptedHand;
using testsupport::TypeIn;
using testsupport::UserDuring;

namespace {

// The tests work on bare hypertexts and on up to three windows, which CloseWindows closes whether
// a test finished or stopped halfway. List() and Find() turn a missing panel or attribute into
// null, so a test can assert on it before use. Actions on the screen are followed by RunUntil,
// because their effect arrives only as the loop turns; the definition dialog is the exception, as
// it runs its own loop inside the press on New and needs a scripted user ready beforehand.
class AttributeBrowserScreenTest : public AttributeBrowserScreenFixture {
protected:
    void CloseWindows() override {
        // The casts give the three windows one type for the list; those that the test never opened
        // are null and skipped.
        for (HypertextView* w :
             {static_cast<HypertextView*>(browser), static_cast<HypertextView*>(other), document})
            if (w)
                w->DoClose();
        browser = other = nullptr;
        document = nullptr;
    }

    static CAttributeList* List(AttributeView* view, PaneIDT panel, PaneIDT list) {
        // The cast gives null both for a panel that is not there and for one of another kind.
        auto* p = dynamic_cast<AttributeViewPanel*>(view->FindPanel(panel));
        return p ? p->Get<CAttributeList>(list) : nullptr;
    }
    static Attribute* Find(Hypertext& h, const std::string& name) {
        // An unknown name comes back as the shared null attribute, not as a null pointer, so it is
        // translated here.
        Attribute* a = h.Attributes()->GetAttribute(name);
        return a == h.Attributes()->NullAttribute() ? nullptr : a;
    }
    // Pixels of the list's first rows that are not white: its names, drawn.
    static int Ink(const LPane& list, const LWindow& window) {
        const GdkPoint from = Global(list, window, Point{0, 0});
        // Only the red byte is tested, and it must be below 160: black text counts, while a light
        // grey of 200 does not.
        return testsupport::ScreenPixelsWhere(from, 150, 3 * CAttributeList::kRowHeight,
                                              [](const guchar* p) { return p[0] < 160; });
    }

    Larch larch{nullptr};
    // A hypertext of its own, with its own attributes, so nothing defined in it appears in larch
    // by itself.
    Larch second{nullptr};
    HypertextView* document = nullptr;
    AttributeView* browser = nullptr;
    AttributeView* other = nullptr;
};

} // namespace

TEST_F(AttributeBrowserScreenTest, TabsTheDialogAndTheArrowsWorkThroughTheScreen) {
    document = new HypertextView(1, "document", Rect{80, 80, 400, 500});
    document->ForHypertext(&larch);
    document->Show();
    // The document's right edge is at 500, so a browser starting at 560 leaves it uncovered.
    browser = Open(&larch, 560);

    GtkNotebook* notebook = Tabs(browser);
    ASSERT_EQ(gtk_notebook_get_n_pages(notebook), 6);
    // GTK counts pages from 0 and the tabs' values count from 1, so page 3 is tab 4, the one
    // clicked further down.
    EXPECT_STREQ(gtk_notebook_get_tab_label_text(notebook, gtk_notebook_get_nth_page(notebook, 3)),
                 "Stamps");
    ASSERT_TRUE(ClickTab(browser, 2));
    ASSERT_TRUE(RunUntil([&] { return browser->GetTabs()->GetValue() == 2; }));
    CAttributeList* builtIns =
        List(browser, AttributeView::systemPanel, SystemAttributePane::kList);
    ASSERT_NE(builtIns, nullptr);
    EXPECT_TRUE(RunUntil([&] { return Ink(*builtIns, *browser) > 20; }));
    // The stamps tab opens its panel; back on the built-in tab, its list is as it was.
    ASSERT_TRUE(ClickTab(browser, 4));
    ASSERT_TRUE(RunUntil([&] { return browser->GetTabs()->GetValue() == 4; }));
    EXPECT_NE(browser->FindPanel(AttributeView::stampPanel), nullptr);
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 3);
    ASSERT_TRUE(ClickTab(browser, 2));
    ASSERT_TRUE(RunUntil([&] { return browser->GetTabs()->GetValue() == 2; }));
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 1);

    // The arrows step the built-in list's selection.
    builtIns->Select(builtIns->GetAttribute(STableCell(3, 1)));
    browser->Select();
    // The arrow keys go to the current target, so the browser is made that before they are typed.
    LCommander::SwitchTarget(browser);
    TypeIn(display->WidgetOf(*browser), GDK_KEY_Down);
    ASSERT_TRUE(RunUntil(
        [&] { return builtIns->ChosenAttribute() == builtIns->GetAttribute(STableCell(4, 1)); }));
    TypeIn(display->WidgetOf(*browser), GDK_KEY_Up);
    ASSERT_TRUE(RunUntil(
        [&] { return builtIns->ChosenAttribute() == builtIns->GetAttribute(STableCell(3, 1)); }));

    // New, a name typed into the dialog, and OK.
    ASSERT_TRUE(ClickTab(browser, 1));
    ASSERT_TRUE(RunUntil([&] { return browser->GetTabs()->GetValue() == 1; }));
    auto* panel = dynamic_cast<UserAttributePane*>(browser->FindPanel(AttributeView::userPanel));
    ASSERT_NE(panel, nullptr);
    // How far the scripted user has got: 0 until the name field is clicked, 1 until the name is
    // typed, 2 until OK is pressed. The step runs again and again while the dialog is up, does at
    // most one stage a time and returns false until the click on OK succeeds.
    int stage = 0;
    UserDuring user(
        [&] {
            LWindow* dialog = nullptr;
            for (LWindow* w : LWindow::GetWindowList())
                if (w->IsModal() && w->IsVisible())
                    dialog = w;
            if (dialog == nullptr)
                return false;
            GtkWidget* toplevel = display->WidgetOf(*dialog);
            auto* name = static_cast<LEditText*>(dialog->FindPaneByID(AttributeEditor::kName));
            GtkWidget* entry = display->ControlOf(*name);
            GtkWidget* ok = display->ControlOf(*dialog->FindPaneByID(AttributeEditor::kOK));
            // The entry may exist before it is laid out; a width under 100 means its centre is not
            // yet a place to click.
            if (toplevel == nullptr || entry == nullptr || !testsupport::OnScreen(entry) ||
                gtk_widget_get_allocated_width(entry) < 100)
                return false;
            if (stage == 0) {
                // The dialog comes up over a floating palette: it is brought to the front and
                // its field clicked.
                gtk_window_present(GTK_WINDOW(toplevel));
                ClickAt(toplevel, CentreOf(entry));
                // If the click did not bring the focus, it is taken directly, since the next stage
                // types only into a focused entry.
                if (!gtk_widget_has_focus(entry))
                    gtk_widget_grab_focus(entry);
                stage = 1;
            } else if (stage == 1 && gtk_widget_has_focus(entry)) {
                // Shift goes with the M alone, which makes "Mood".
                for (guint key : {GDK_KEY_M, GDK_KEY_o, GDK_KEY_o, GDK_KEY_d})
                    TypeIn(toplevel, key, key == GDK_KEY_M ? GDK_SHIFT_MASK : GdkModifierType(0));
                stage = 2;
            } else if (stage == 2 && name->GetText() == "Mood" && gtk_widget_get_sensitive(ok) &&
                       Pressable(ok)) {
                // OK is pressed where the user sees it, never under the palette.
                return ClickAt(toplevel, CentreOf(ok));
            }
            return false;
        },
        [&] {
            // Runs if the script gets stuck: the stage tells where, and pressing the dialog's pane
            // 2 ends its loop so the test can go on and fail.
            std::fprintf(stderr, "rescued at stage %d\n", stage);
            for (LWindow* w : LWindow::GetWindowList())
                if (w->IsModal() && w->IsVisible())
                    if (auto* cancel = dynamic_cast<LControl*>(w->FindPaneByID(2)))
                        cancel->SimulateHotSpotClick();
        });
    // Does not return until the dialog has closed, so the user above must already exist and the
    // attribute can be looked up at once.
    panel->GetControl(UserAttributePane::kNew)->SimulateHotSpotClick();
    EXPECT_FALSE(user.Rescued());
    ASSERT_NE(Find(larch, "Mood"), nullptr);
    // Leaving the tab and coming back makes the list show the new attribute.
    ASSERT_TRUE(ClickTab(browser, 2));
    ASSERT_TRUE(ClickTab(browser, 1));
    CAttributeList* users = List(browser, AttributeView::userPanel, UserAttributePane::kList);
    ASSERT_TRUE(RunUntil([&] { return users->CountRows() == 1; }));
    EXPECT_EQ(users->GetAttribute(STableCell(1, 1))->GetName(), "Mood");
    EXPECT_TRUE(RunUntil([&] { return Ink(*users, *browser) > 10; }));
    // The default field lies right of the list, where the layout puts it.
    GtkWidget* field = display->ControlOf(*panel->GetPane(UserAttributePane::kDefault));
    // The field's centre must lie right of a point 185 pixels in from the list's left edge.
    EXPECT_GT(CentreOf(field).x, Global(*users, *browser, Point{0, 185}).x);
}

TEST_F(AttributeBrowserScreenTest, ARowDraggedIntoAnotherDocumentsBrowserIsDefinedThere) {
    // Defined in the second document only, and as a number, so the checks can tell that the drag
    // brought both the name and the type.
    second.Attributes()->CreateBasicAttribute("Pages", "User", true, Attribute::kNumberType);
    other = Open(&second, 100);
    browser = Open(&larch, 600);
    CAttributeList* from = List(other, AttributeView::userPanel, UserAttributePane::kList);
    CAttributeList* to = List(browser, AttributeView::userPanel, UserAttributePane::kList);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    ASSERT_EQ(from->CountRows(), 1u);
    testsupport::ShiftKey(false);
    // The hand moves while the loop runs, so it has to live through the waits below. It starts in
    // the list's first row, the only one filled, and lets go inside the other browser's list.
    ScriptedHand hand(ScriptedHand::DragPath(Global(*from, *other, Point{8, 40}),
                                             Global(*to, *browser, Point{60, 60})));
    ASSERT_TRUE(RunUntil([&] { return Find(larch, "Pages") != nullptr; }));
    // The attribute may appear before the hand's script is over, so its end is waited for
    // separately.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    const Attribute* made = Find(larch, "Pages");
    EXPECT_EQ(made->GetType(), Attribute::kNumberType);
    // The drop makes a new attribute in larch; the two documents do not share one object.
    EXPECT_NE(made, Find(second, "Pages"));
    // Without a document nothing reports the change; the next tab change lists it.
    ASSERT_TRUE(ClickTab(browser, 2));
    ASSERT_TRUE(ClickTab(browser, 1));
    EXPECT_TRUE(RunUntil([&] { return to->CountRows() == 1; }));
}
