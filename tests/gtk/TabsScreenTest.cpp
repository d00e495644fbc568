// A row of tabs on the real screen: the tab strip and the control's value stay in step.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <vector>

namespace {

constexpr ResIDT kWindowID = 3071;
constexpr ResIDT kTitles = 3071;

// Records each broadcast with the value its parameter points to, so a test can check both what was
// sent and how many times. A null parameter is recorded as -1.
struct Heard : LListener {
    std::vector<std::pair<MessageT, SInt32>> messages;
    void ListenToMessage(MessageT m, void* param) override {
        messages.emplace_back(m, param ? *static_cast<SInt32*>(param) : -1);
    }
};
using Messages = std::vector<std::pair<MessageT, SInt32>>;

class TabsScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        // The titles are stored under their own ID, which the tabs' resource names as text in its
        // extra field below.
        toolbox::ResourceStore::Get().AddStringList(kTitles, {"Note", "Outline", "Chart", "Map"});
        toolbox::WindowResource window;
        window.id = kWindowID;
        window.title = "Tabs";
        window.bounds = Rect{140, 160, 340, 560};
        window.visible = true;
        toolbox::PaneResource tabs;
        tabs.classID = LTabsControl::class_ID;
        tabs.paneID = 2299;
        tabs.frame = Rect{0, 0, 24, 400};
        tabs.message = 5000;
        // Control values count from 1 and notebook pages from 0, so the value 4 starts the strip
        // on page 3, "Map".
        tabs.value = 4;
        tabs.extra["titles"] = std::to_string(kTitles);
        window.panes = {tabs};
        toolbox::ResourceStore::Get().AddWindow(window);
    }

    // Destroys the window and its panes with it; the tabs and notebook pointers must not be used
    // afterwards.
    void CloseWindows() override { window.reset(); }

    void SetUp() override {
        GtkScreenTest::SetUp();
        window = LWindow::CreateWindow(kWindowID, &app);
        tabs = dynamic_cast<LTabsControl*>(window->FindPaneByID(2299));
        ASSERT_NE(tabs, nullptr);
        // Added after the window is built, so the record holds nothing sent during its creation.
        tabs->AddListener(&heard);
        // The control's widget may not exist at first, so the wait accepts null and goes on until
        // the widget is on the screen; only then is the notebook taken from it.
        ASSERT_TRUE(RunUntil([&] {
            GtkWidget* w = display->ControlOf(*tabs);
            return w != nullptr && testsupport::OnScreen(w);
        }));
        notebook = GTK_NOTEBOOK(display->ControlOf(*tabs));
    }

    std::unique_ptr<LWindow> window;
    LTabsControl* tabs = nullptr;
    GtkNotebook* notebook = nullptr;
    Heard heard;
};

} // namespace

TEST_F(TabsScreenTest, TheStripAndTheValueStayInStepBothWays) {
    ASSERT_EQ(gtk_notebook_get_n_pages(notebook), 4);
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 3);
    EXPECT_STREQ(gtk_notebook_get_tab_label_text(notebook, gtk_notebook_get_nth_page(notebook, 1)),
                 "Outline");

    // The strip's choice sets the value, which broadcasts once.
    gtk_notebook_set_current_page(notebook, 1);
    // Page 1 is value 2. No wait is needed, since GTK emits the page switch within the call.
    EXPECT_EQ(tabs->GetValue(), 2);
    EXPECT_EQ(heard.messages, (Messages{{5000, 2}}));

    // The value set with the listener suspended moves the strip and reaches no one.
    heard.messages.clear();
    // Listening is suspended around SetValue only, and the record was emptied just before, so a
    // message found below could come only from this change.
    heard.StopListening();
    tabs->SetValue(3);
    heard.StartListening();
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 2);
    EXPECT_TRUE(heard.messages.empty());

    // A title changed on the control shows on its tab.
    tabs->SetTabTitle(1, "Not\x8E");
    // Byte 8E is an e with an acute accent in Mac Roman, and C3 A9 is the same letter in UTF-8,
    // which GTK needs: the title is converted on its way to the tab. Tab 1 is page 0.
    EXPECT_STREQ(gtk_notebook_get_tab_label_text(notebook, gtk_notebook_get_nth_page(notebook, 0)),
                 "Not\xC3\xA9");
}

TEST_F(TabsScreenTest, AClickOnATabThroughTheScreenChoosesIt) {
    GtkWidget* label = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, 0));
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
    // The click goes in through the toplevel at the label's centre, so it takes the path of a real
    // press. The strip starts on value 4, which makes value 1 a real change.
    ASSERT_TRUE(testsupport::ClickAt(display->WidgetOf(*window), testsupport::CentreOf(label)));
    ASSERT_TRUE(RunUntil([&] { return tabs->GetValue() == 1; }));
    EXPECT_EQ(heard.messages, (Messages{{5000, 1}}));
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 0);
}

TEST_F(TabsScreenTest, ADisabledTabIsRefusedOnTheStripButTheProgramMayStillChooseIt) {
    tabs->EnableTab(2, false);
    GtkWidget* label = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, 1));
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
    EXPECT_FALSE(gtk_widget_get_sensitive(label));
    ASSERT_TRUE(testsupport::ClickAt(display->WidgetOf(*window), testsupport::CentreOf(label)));
    // The notebook is asked directly as well, so the refusal is tested for a page switch that
    // needs no mouse.
    gtk_notebook_set_current_page(notebook, 1);
    // Nothing is expected to change, so there is no condition to wait for; ten passes of the loop
    // give the click time to be handled before the old value is checked.
    for (int i = 0; i < 10; ++i)
        app.ProcessNextEvent();
    EXPECT_EQ(tabs->GetValue(), 4);
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 3);
    EXPECT_TRUE(heard.messages.empty());
    // The same disabled tab is reached through the control: value 2 moves the strip to page 1 and
    // is broadcast once.
    tabs->SetValue(2);
    EXPECT_EQ(gtk_notebook_get_current_page(notebook), 1);
    EXPECT_EQ(heard.messages, (Messages{{5000, 2}}));
}
