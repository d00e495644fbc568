// The attribute browser's colours, link types and macros panels on the real screen: a
// colour typed in and applied, then saved through the file chooser answered by keys; link
// style boxes ticked by clicks and applied; and a macro row dragged by the pointer into
// another document's macros panel.

#include "AttributeBrowserScreenFixture.h"
#include "document/Colors.h"
#include "document/LinkTypes.h"
#include "hypertext/Larch.h"
#include "support/Resources.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/AttributeView.h"
#include "windows/secondary/LinkPanel.h"
#include "windows/secondary/MacroListView.h"
#include "windows/secondary/MacroPanel.h"
#include "windows/secondary/SystemColorPanel.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using testsupport::CentreOf;
using testsupport::ClickAt;
using testsupport::ScriptedHand;
using testsupport::TypeIn;
using testsupport::UserDuring;

namespace {

// Tab values count from one and panel offsets from zero, so each offset here is one less than the
// tab the tests choose: colours are tab 3 at offset 2, link types tab 5 at offset 4, macros tab 6
// at offset 5.
constexpr PaneIDT kColorsPanel = AttributeView::kFirstPanel + 2;
constexpr PaneIDT kLinkTypesPanel = AttributeView::kFirstPanel + 4;
constexpr PaneIDT kMacrosPanel = AttributeView::kFirstPanel + 5;

class AttributePanelsScreenTest : public AttributeBrowserScreenFixture {
protected:
    void CloseWindows() override {
        // A test that opens one view leaves the other pointer null, so null is skipped. Both are
        // cleared afterwards, and nothing can reach a view that has been closed.
        for (AttributeView* w : {browser, other})
            if (w)
                w->DoClose();
        browser = other = nullptr;
    }

    // A click on the tab, and the panel it chooses shown.
    bool ChooseTab(AttributeView* view, int tab) {
        // The wait starts only when the click was delivered; a failed click returns false at once.
        return ClickTab(view, tab) && RunUntil([&] { return view->GetTabs()->GetValue() == tab; });
    }
    // The tab strip scrolls the last tabs out of a narrow palette: the program shows them.
    bool ShowTab(AttributeView* view, int tab) {
        view->ShowPanel(tab);
        return RunUntil([&] { return view->GetTabs()->GetValue() == tab; });
    }
    // The pane's control, shown on the screen where the user can press it.
    GtkWidget* Shown(AttributeViewPanel& panel, PaneIDT id) {
        // A control that never becomes pressable is recorded as a failure with its pane id, but
        // its widget is still returned, so the callers test for null alone.
        GtkWidget* widget = display->ControlOf(*panel.GetPane(id));
        EXPECT_TRUE(RunUntil([&] { return Pressable(widget); })) << id;
        return widget;
    }
    bool Click(AttributeView* view, AttributeViewPanel& panel, PaneIDT id) {
        GtkWidget* widget = Shown(panel, id);
        return widget && ClickAt(display->WidgetOf(*view), CentreOf(widget));
    }
    // Clicks into the field and types the text, a key for each character.
    bool TypeInto(AttributeView* view, AttributeViewPanel& panel, PaneIDT id,
                  const std::string& text) {
        GtkWidget* entry = Shown(panel, id);
        // The click and the keys go to the view's widget, not to the entry, so the typing depends
        // on the entry having the focus.
        if (!entry || !ClickAt(display->WidgetOf(*view), CentreOf(entry)))
            return false;
        // If the click has not brought the focus by the end of the wait, it is taken directly;
        // without it the keys would land in another control.
        if (!RunUntil([&] { return gtk_widget_has_focus(entry); }))
            gtk_widget_grab_focus(entry);
        // Each char is converted as one code point, so the text has to be ASCII: "sea" makes three
        // key presses.
        for (const char c : text)
            TypeIn(display->WidgetOf(*view), gdk_unicode_to_keyval(guint32(c)));
        // The field must equal the text exactly. Older text that the typing does not replace makes
        // this return false when the wait runs out.
        auto* field = panel.Get<LEditText>(id);
        return RunUntil([&] { return field->GetUTF8Text() == text; });
    }
    // The views work on these documents through plain pointers, so CloseWindows has to run before
    // the fixture and its documents are destroyed.
    Larch larch{nullptr};
    Larch second{nullptr};
    AttributeView* browser = nullptr;
    AttributeView* other = nullptr;
};

TEST_F(AttributePanelsScreenTest, AColourTypedAndAppliedIsSavedThroughTheChooser) {
    browser = Open(&larch, 560);
    ASSERT_TRUE(ChooseTab(browser, 3));
    auto& panel = *dynamic_cast<SystemColorPanel*>(browser->FindPanel(kColorsPanel));
    ASSERT_TRUE(TypeInto(browser, panel, SystemColorPanel::kName, "sea"));
    ASSERT_TRUE(TypeInto(browser, panel, SystemColorPanel::kValue, "#00ff80"));
    // The document has no "sea" yet, so the button offers to create it; once the colour is in the
    // table the same button reads "Change".
    EXPECT_EQ(panel.GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Create");
    ASSERT_TRUE(Click(browser, panel, SystemColorPanel::kApply));
    ASSERT_TRUE(RunUntil([&] { return larch.GetColorTable()->Has("sea"); }));
    auto* list = panel.Get<LTextColumn>(SystemColorPanel::kList);
    // FindRow gives 0 for a name that is not listed, as rows count from 1.
    EXPECT_NE(list->FindRow("sea"), 0u);
    EXPECT_EQ(panel.GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Change");

    // mkdtemp writes the unique suffix over the X characters in place, so this has to be a
    // writable array and not a pointer to a literal.
    char made[] = "/tmp/qf-scheme-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string folder = made;
    const std::string file = folder + "/color scheme.qfc";
    bool moved = false;
    // The user must exist before Save is pressed, because the file is read straight after the
    // press. The first callback returns false until it has found the dialog, changed folder and
    // typed Return; the second dismisses a chooser left open, and Rescued() tells that this was
    // needed.
    UserDuring user(
        [&] {
            GtkWidget* dialog = nullptr;
            GList* all = gtk_window_list_toplevels();
            for (GList* w = all; w != nullptr; w = w->next)
                if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) &&
                    testsupport::OnScreen(GTK_WIDGET(w->data)))
                    dialog = GTK_WIDGET(w->data);
            // The list belongs to the caller but the windows in it do not, so the list alone is
            // freed.
            g_list_free(all);
            if (dialog == nullptr)
                return false;
            auto* chooser = GTK_FILE_CHOOSER(dialog);
            // The chooser changes folder asynchronously. One pass asks for the folder and returns
            // false, and later passes look whether it has arrived.
            if (!moved) {
                // The user goes to the folder; the proposed name stays.
                gtk_file_chooser_set_current_folder(chooser, folder.c_str());
                moved = true;
                return false;
            }
            // Both strings are newly allocated and either may be null, which g_free accepts; they
            // are compared before they are freed.
            gchar* name = gtk_file_chooser_get_current_name(chooser);
            gchar* where = gtk_file_chooser_get_current_folder(chooser);
            const bool ready =
                name && where && std::string(name) == "color scheme.qfc" && folder == where;
            g_free(name);
            g_free(where);
            // Return is typed only when name and folder are both right, otherwise the file could
            // be saved elsewhere.
            return ready && TypeIn(dialog, GDK_KEY_Return);
        },
        [] {
            GList* all = gtk_window_list_toplevels();
            for (GList* w = all; w != nullptr; w = w->next)
                if (GTK_IS_FILE_CHOOSER_DIALOG(w->data))
                    gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_DELETE_EVENT);
            g_list_free(all);
        });
    panel.GetControl(SystemColorPanel::kSave)->SimulateHotSpotClick();
    EXPECT_FALSE(user.Rescued());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // A search with rfind from position 0 can match nowhere but at the start, so this checks the
    // file's opening line. A file that could not be opened leaves the text empty and fails here.
    EXPECT_EQ(text.rfind("<colors version=\"1\" >\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n<color name=\"sea\" color=\"#00ff80\"  />\n"), std::string::npos);
    EXPECT_NE(text.find("\n<paragraphspacing >\n"), std::string::npos);
    // The checks after mkdtemp are expectations, not assertions, so a failed one does not skip
    // this removal.
    std::filesystem::remove_all(folder);
}

TEST_F(AttributePanelsScreenTest, StyleBoxesTickedByClicksAreAppliedToTheLinkType) {
    // Both flags start true, so one click on the label box turns it off while the clicks on bold
    // and dashed turn those on.
    larch.GetLinkTypes()->Add("cites", "cites", RGBColor{0, 0, 0}, "#000000", true, true,
                              LinkStyle(LinkStyle::kCurved));
    browser = Open(&larch, 560);
    ASSERT_TRUE(ShowTab(browser, 5));
    auto& panel = *dynamic_cast<LinkPanel*>(browser->FindPanel(kLinkTypesPanel));
    auto* list = panel.Get<LTextColumn>(LinkPanel::kList);
    const UInt32 row = list->FindRow("cites");
    ASSERT_NE(row, 0u);
    Rect cell;
    ASSERT_TRUE(list->GetLocalCellRect(STableCell(row, 1), cell));
    // Point takes the vertical coordinate first: with a cell top of 18 this is 22 down and 30
    // across in the list, which Global then converts for the view.
    ASSERT_TRUE(ClickAt(display->WidgetOf(*browser),
                        Global(*list, *browser, Point{SInt16(cell.top + 4), 30})));
    // The name field shows that the row's values have reached the panel. Boxes ticked earlier
    // could be overwritten when the selection fills them in.
    ASSERT_TRUE(RunUntil([&] { return panel.GetUTF8EditText(LinkPanel::kName) == "cites"; }));
    for (const PaneIDT box : {LinkPanel::kBold, LinkPanel::kDashed, LinkPanel::kShowLabel})
        ASSERT_TRUE(Click(browser, panel, box));
    ASSERT_TRUE(RunUntil([&] {
        return panel.GetCheckbox(LinkPanel::kBold) && panel.GetCheckbox(LinkPanel::kDashed) &&
               !panel.GetCheckbox(LinkPanel::kShowLabel);
    }));
    ASSERT_TRUE(Click(browser, panel, LinkPanel::kApply));
    // The whole style value is compared, so any further style bit left set would keep this wait
    // from succeeding.
    ASSERT_TRUE(RunUntil([&] {
        return larch.GetLinkTypes()->Get("cites", false).Style().AsInt() ==
               (LinkStyle::kBold | LinkStyle::kDashed);
    }));
    const LinkType type = larch.GetLinkTypes()->Get("cites", false);
    EXPECT_FALSE(type.ShowLabel());
    EXPECT_TRUE(type.Visible());
    EXPECT_EQ(type.Label(), "cites");
}

TEST_F(AttributePanelsScreenTest, AMacroRowDraggedIntoAnotherDocumentsPanelIsCopiedThere) {
    second.SetMacro("greet", "hello($1)");
    larch.SetMacro("keep", "mine");
    // The macro travels from `second`, shown in `other`, to `larch`, shown in `browser`.
    other = Open(&second, 100);
    browser = Open(&larch, 600);
    ASSERT_TRUE(ShowTab(other, 6));
    ASSERT_TRUE(ShowTab(browser, 6));
    auto* from = dynamic_cast<MacroPanel*>(other->FindPanel(kMacrosPanel))
                     ->Get<MacroListView>(MacroPanel::kList);
    auto* to = dynamic_cast<MacroPanel*>(browser->FindPanel(kMacrosPanel))
                   ->Get<MacroListView>(MacroPanel::kList);
    // With a single row, row 1 below is sure to be "greet".
    ASSERT_EQ(from->CountRows(), 1u);
    Rect cell;
    ASSERT_TRUE(from->GetLocalCellRect(STableCell(1, 1), cell));
    testsupport::ShiftKey(false);
    ScriptedHand hand(ScriptedHand::DragPath(Global(*from, *other, Point{SInt16(cell.top + 4), 30}),
                                             Global(*to, *browser, Point{80, 60})));
    ASSERT_TRUE(RunUntil([&] { return larch.GetMacro("greet") == "hello($1)"; }));
    // The copy can arrive before the scripted path ends, so the hand is given time to finish
    // before it leaves scope.
    EXPECT_TRUE(RunUntil([&] { return hand.Finished(); }));
    // The target keeps the macro it had, and the source still has its one macro: the drag copies
    // and does not move.
    EXPECT_EQ(larch.GetMacro("keep"), "mine");
    EXPECT_EQ(second.GetMacros().size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return to->FindRow("greet") != 0; }));
}

} // namespace
