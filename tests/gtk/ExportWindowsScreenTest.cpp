// The HTML view of a note on the real screen: the page source shows with the template's own
// text in grey; a click on a tab writes what was typed into the note; Preview opens the page.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "export/ExportFolder.h"
#include "export/windows/HTMLPane.h"
#include "export/windows/HTMLView.h"
#include "export/windows/SmoothTextView.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "support/FakeOpener.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <string>

namespace {

// Runs the HTML view and the scope window against a small hypertext, reaching each control both as
// a pane and as its GTK widget. SetUp makes a template note, a chapter and the expected window
// bounds; Open shows the view for that chapter and waits until it stands at those bounds, so SetUp
// has to come first. Tests then click or type and wait with RunUntil, because a simulated press
// takes effect once the event loop has run. CloseWindows closes whichever window the test opened.
class ExportWindowsScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        HTMLView::Register();
        SmoothTextView::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        Prefs* prefs = larch.GetPreferences();
        prefs->mHTMLViewFontSize = 8; // 32 points: strokes wide enough to probe
        CNode* page = CNode::Create("Page", larch.Root(), nullptr, 0, 0, true);
        page->SetBoolean("IsTemplate", true);
        page->SetBoolean("HTMLDontExport", true);
        // Literal markup stands beside a ^title^ mark, and the run of wide letters gives the first
        // line plenty of strokes for the pixel count.
        page->SetText("<p>MMMMMMMM</p>^title^");
        larch.Root()->Set("HTMLExportTemplate", "/Page");
        chapter = CNode::Create("Chapter", larch.Root(), page, 0, 0, true);
        // Read from the resource and not from the opened window, so that Open has an independent
        // place to compare with.
        bounds = toolbox::ResourceStore::Get().FindWindow(HTMLView::kWindowID)->bounds;
    }

    void CloseWindows() override {
        // The casts give both windows one type for the loop. A test that opened just one leaves
        // the other pointer null, and it is skipped.
        for (ExportPreview* window :
             {static_cast<ExportPreview*>(view), static_cast<ExportPreview*>(text)})
            if (window)
                window->DoClose();
        view = nullptr;
        text = nullptr;
    }

    void Open() {
        view = HTMLView::Create(&larch, chapter, nullptr);
        toplevel = display->WidgetOf(*view);
        ASSERT_NE(toplevel, nullptr);
        ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
        // Being on screen does not yet mean being in place. Points reckoned from bounds, such as
        // the grey text's, would miss until the origin matches.
        ASSERT_TRUE(RunUntil([&] {
            int x = 0, y = 0;
            gdk_window_get_origin(gtk_widget_get_window(toplevel), &x, &y);
            return x == bounds.left && y == bounds.top;
        }));
    }
    // Needs view to be set, so call it after Open.
    GtkWidget* Control(PaneIDT id) const { return display->ControlOf(*view->GetPane(id)); }

    Larch larch{nullptr};
    CNode* chapter = nullptr;
    HTMLView* view = nullptr;
    SmoothTextView* text = nullptr;
    GtkWidget* toplevel = nullptr;
    Rect bounds{};
};

} // namespace

TEST_F(ExportWindowsScreen, ThePageSourceShowsTheTemplatesOwnTextInGrey) {
    Open();
    Rect frame;
    view->GetSourcePane()->CalcPortFrameRect(frame);
    // The pane's frame counts from the window's corner, so the window's global corner is added to
    // get a screen point.
    const GdkPoint topLeft{bounds.left + frame.left, bounds.top + frame.top};
    const int grey[] = {0x60, 0x60, 0x60};
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ColouredPixels(topLeft, frame.right - frame.left, 60, grey, 12) > 40;
    }));
}

TEST_F(ExportWindowsScreen, AClickOnATabWritesWhatWasTypedIntoTheNote) {
    Open();
    auto* tabs = view->Get<LTabsControl>(ExportPreview::kTabs);
    // Tab values count from 1 while notebook pages count from 0: the click below goes to page 0
    // and the value ends as 1.
    tabs->SetValue(3); // the styles
    auto* field = view->Get<LEditText>(HTMLView::kBoldStart);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(Control(HTMLView::kBoldStart)); }));
    // With everything selected, the typed tag replaces what the field held instead of joining it.
    field->SelectAll();
    field->TypeUTF8Text("<strong>");
    GtkNotebook* strip = GTK_NOTEBOOK(Control(ExportPreview::kTabs));
    GtkWidget* first = gtk_notebook_get_tab_label(strip, gtk_notebook_get_nth_page(strip, 0));
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(first); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(first)));
    // The test itself stores nothing in the note, so the value can have arrived there only through
    // the change of tab.
    EXPECT_TRUE(RunUntil([&] { return chapter->GetString("HTMLBoldStart") == "<strong>"; }));
    EXPECT_EQ(tabs->GetValue(), 1);
}

TEST_F(ExportWindowsScreen, PreviewOpensTheExportedPage) {
    testsupport::TempFolder place;
    const std::string site = place / "site";
    std::filesystem::create_directories(site);
    larch.GetPreferences()->SetExportFolder(FSSpec::FromPath(site));
    // Stops here if the preference gives no usable folder, before a window is opened.
    ASSERT_TRUE(ExportFolder(&larch).IsValid());
    testsupport::StFakeOpener opener(place);
    Open();
    GtkWidget* preview = Control(HTMLView::kPreview);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(preview); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(preview)));
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::exists(site + "/Chapter.html"); }));
    // The whole log is compared, so opening the page a second time would fail as well.
    EXPECT_EQ(opener.Log(), site + "/Chapter.html\n");
}

TEST_F(ExportWindowsScreen, TheScopeButtonsShowOneChoiceAndAClickChoosesAnother) {
    CNode::Create("Other", larch.Root(), chapter, 0, 0, true);
    text = SmoothTextView::Create(&larch, chapter, nullptr);
    GtkWidget* window = display->WidgetOf(*text);
    auto toggle = [&](PaneIDT id) {
        return GTK_TOGGLE_BUTTON(display->ControlOf(*text->GetPane(id)));
    };
    ASSERT_TRUE(RunUntil(
        [&] { return testsupport::OnScreen(GTK_WIDGET(toggle(SmoothTextView::kWholeDocument))); }));
    EXPECT_TRUE(gtk_toggle_button_get_active(toggle(SmoothTextView::kThisNote)));
    EXPECT_FALSE(gtk_toggle_button_get_active(toggle(SmoothTextView::kWholeDocument)));
    ASSERT_TRUE(testsupport::ClickAt(
        window, testsupport::CentreOf(GTK_WIDGET(toggle(SmoothTextView::kWholeDocument)))));
    // The wait is on the pane's value; once that has changed, the other button's pane and widget
    // must already agree, without a further wait.
    EXPECT_TRUE(RunUntil([&] { return text->GetCheckbox(SmoothTextView::kWholeDocument); }));
    EXPECT_FALSE(text->GetCheckbox(SmoothTextView::kThisNote));
    EXPECT_FALSE(gtk_toggle_button_get_active(toggle(SmoothTextView::kThisNote)));
    // The program turning every button off shows none on.
    text->GetControl(SmoothTextView::kWholeDocument)->SetValue(0);
    EXPECT_FALSE(gtk_toggle_button_get_active(toggle(SmoothTextView::kWholeDocument)));
}
