// An assistant on the real screen: Next and Back pressed, a name typed into the string panel
// turning Next on and off, a choice showing its picture, and the last Next closing the window.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/assistant/JPEGImage.h"
#include "app/assistant/RecordingTask.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "foundation/SFile.h"
#include "platform/CURLPushButton.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LWindow.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>

namespace {

// Each step clicks or types through the screen and then runs the loop until the expected state
// shows, since GTK delivers input and lays out new panels only while the loop turns. The wizard is
// reached through a bare pointer that stays set after the last Next has ended it, so anything that
// may run after that asks Alive() first. Click() sends its events to toplevel, which has to be set
// beforehand.
class AssistantScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        CURLPushButton::RegisterClass();
        Wizard::Register();
    }
    void CloseWindows() override {
        // A test that ran to its end has no wizard left to delete; one stopped early by a failed
        // assertion still has it among app's subcommanders, and it goes here.
        if (Alive())
            delete runner;
        runner = nullptr;
    }
    bool Alive() const {
        const auto& subs = app.GetSubCommanders();
        // Compares the pointer's value without following it, so the question can be asked after
        // the wizard is gone.
        return runner != nullptr && std::find(subs.begin(), subs.end(), runner) != subs.end();
    }
    GtkWidget* Control(PaneIDT id) const {
        LPane* pane = runner->GetView()->GetPane(id);
        // Null when the current panel has no such pane, which the waits read as "not there yet".
        return pane ? display->ControlOf(*pane) : nullptr;
    }
    // Clicks the control once it is on the screen.
    void Click(PaneIDT id) {
        GtkWidget* widget = nullptr;
        // A failed assertion here leaves only Click(), not the test that called it; the test goes
        // on to its own next check.
        ASSERT_TRUE(RunUntil([&] {
            // Looked up afresh on each turn, so the click goes to the control the view has now.
            widget = Control(id);
            return widget != nullptr && testsupport::OnScreen(widget);
        })) << id;
        ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(widget))) << id;
    }
    bool NextIsOn() const { return gtk_widget_get_sensitive(Control(WizView::kNextButton)); }
    std::string Title() const { return runner->GetView()->GetUTF8StaticText(WizView::titleID); }

    testsupport::TempFolder folder;
    RecordingTask record;
    Wizard* runner = nullptr;
    GtkWidget* toplevel = nullptr;
};

void WriteRed(const std::string& path) {
    // One flat colour, so the picture can be scaled to its pane and still be red at every inner
    // pixel.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(image, path.c_str());
    cairo_surface_destroy(image);
}

} // namespace

TEST_F(AssistantScreen, TheUserStepsThroughTheThreePanels) {
    WriteRed(folder / "red.png");
    // An empty name fails NotEmpty, only the second choice has a picture, and the last panel's
    // finalize records both results as "$Name: $Kind".
    testsupport::WriteFile(folder / "a.qwiz", R"(<wizard title="Set up">
      <textPanel><title>Welcome</title></textPanel>
      <stringPanel><title>Name</title><result>Name</result><validate>NotEmpty</validate>
      </stringPanel>
      <choicePanel><title>Kind</title><result>Kind</result><choice1>Blog</choice1>
        <choice2>Site</choice2><pic2>red.png</pic2>
        <finalize><Record>$Name: $Kind</Record></finalize></choicePanel></wizard>)");
    runner = new Wizard(SFile(FSSpec::FromPath(folder / "a.qwiz")), &app);
    ASSERT_TRUE(runner->Do());
    toplevel = display->WidgetOf(*runner->GetView());
    ASSERT_NE(toplevel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(toplevel)), "Set up");

    Click(WizView::kNextButton);
    ASSERT_TRUE(RunUntil([&] { return Title() == "Name"; }));
    // The new title alone does not prove that the button is ready, so its control is checked
    // before its state is read.
    ASSERT_TRUE(RunUntil([&] { return Control(WizView::kNextButton) && !NextIsOn(); }));
    // The click puts the keyboard focus in the field, where the keys that follow must land.
    Click(WizView::string1ID);
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_b));
    EXPECT_TRUE(RunUntil([&] { return NextIsOn(); }));
    // Removes the only character, so the field is empty again and Next must go off.
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_BackSpace));
    EXPECT_TRUE(RunUntil([&] { return !NextIsOn(); }));
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_o));
    ASSERT_TRUE(RunUntil([&] { return NextIsOn(); }));

    Click(WizView::kNextButton);
    ASSERT_TRUE(RunUntil([&] { return Title() == "Kind"; }));
    Click(WizView::choice1ID + 1);
    ASSERT_TRUE(RunUntil([&] { return runner->GetView()->GetCtlValue(WizView::choice1ID + 1); }));
    // The choice's picture fills its pane on the screen.
    Rect frame;
    runner->GetView()->GetPicture()->CalcPortFrameRect(frame);
    const Rect bounds = runner->GetView()->GetGlobalBounds();
    // Four pixels are left out at each edge, hence the 8 off both sizes: a 100 by 80 pane would
    // need all 92 * 72 = 6624 pixels red.
    const GdkPoint topLeft{bounds.left + frame.left + 4, bounds.top + frame.top + 4};
    const int red[] = {255, 0, 0};
    const int inside = (frame.right - frame.left - 8) * (frame.bottom - frame.top - 8);
    EXPECT_TRUE(RunUntil([&] {
        return testsupport::ColouredPixels(topLeft, frame.right - frame.left - 8,
                                           frame.bottom - frame.top - 8, red, 16) == inside;
    }));

    // Back shows the name kept.
    Click(WizView::kBackButton);
    ASSERT_TRUE(RunUntil([&] { return Title() == "Name"; }));
    ASSERT_TRUE(RunUntil([&] {
        GtkWidget* entry = Control(WizView::string1ID);
        return entry && std::string(gtk_entry_get_text(GTK_ENTRY(entry))) == "o";
    }));
    Click(WizView::kNextButton);
    ASSERT_TRUE(RunUntil([&] { return Title() == "Kind"; }));
    // Changes the answer from Site to Blog, so the record below shows the final choice.
    Click(WizView::choice1ID);
    ASSERT_TRUE(RunUntil([&] { return runner->GetView()->GetCtlValue(WizView::choice1ID); }));
    Click(WizView::kNextButton);
    EXPECT_TRUE(RunUntil([&] { return !Alive(); }));
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
    // Exactly one entry: stepping back and forth before the last Next recorded nothing.
    EXPECT_EQ(record.texts, std::vector<std::string>{"o: Blog"});
}
