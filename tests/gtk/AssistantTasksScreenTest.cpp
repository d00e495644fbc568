// An assistant on the real screen: one that opens, fills in, exports and saves the document
// shipped beside it shows its splash message while the tasks after it run, before the loop
// has had a turn to draw.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/LarchToolbar.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "app/assistant/WizardTask.h"
#include "document/HypertextDoc.h"
#include "platform/CURLPushButton.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LControl.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

Rect GlobalFrame(const LPane& pane, const LWindow& window) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    const Rect bounds = window.GetGlobalBounds();
    return Rect{SInt16(frame.top + bounds.top), SInt16(frame.left + bounds.left),
                SInt16(frame.bottom + bounds.top), SInt16(frame.right + bounds.left)};
}

// The pixels of dark text in the pane, whatever its background.
int Ink(const LPane& pane, const LWindow& window) {
    const Rect r = GlobalFrame(pane, window);
    return testsupport::ScreenPixelsWhere(
        GdkPoint{r.left, r.top}, r.right - r.left, r.bottom - r.top,
        [](const guchar* p) { return p[0] < 128 && p[1] < 128 && p[2] < 128; });
}

// Looks at the screen when its list reaches it: the ink of the window's title and text.
struct LookAtScreenTask : WizardTask {
    LookAtScreenTask() : WizardTask("LookAtScreen") {}
    bool Do(Wizard* wizard, const XMLItem*) override {
        WizView& view = *wizard->GetView();
        titleInk = Ink(*view.FindPaneByID(WizView::titleID), view);
        textInk = Ink(*view.FindPaneByID(WizView::textID), view);
        return true;
    }
    int titleInk = -1;
    int textInk = -1;
};

const char* const kAssistant = R"(<wizard title="New Site">
  <textPanel>
    <title>A new site</title>
    <text>This assistant makes a document for your web site.</text>
    <prepare><Open>starter.wisp</Open><Set name="Here">HERE</Set></prepare>
    <finalize>
      <Set name="FileName" type="file">Screen Site</Set>
      <CreateFolder>$Here+$FileName+ export</CreateFolder>
      <SetExportFolder>$Here+$FileName+ export</SetExportFolder>
      <SetFor name="Projects/Inbox" attribute="Color">red</SetFor>
    </finalize>
  </textPanel>
  <textPanel>
    <title>Ready</title>
    <text>Press Done to export and save your site. Lots of words make a line of ink.</text>
    <finalize>
      <Splash>Exporting your site</Splash>
      <LookAtScreen/>
      <ExportHTML/>
      <Save>$Here+$FileName+.wisp</Save>
    </finalize>
  </textPanel>
</wizard>)";

class AssistantTasksScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        CURLPushButton::RegisterClass();
        Wizard::Register();
    }
    void CloseWindows() override {
        const auto& subs = owner.GetSubCommanders();
        if (std::find(subs.begin(), subs.end(), runner) != subs.end())
            delete runner;
        runner = nullptr;
        // What opening the document made for the whole program goes as well: the toolbar,
        // whose modes later map clicks would follow, and the count of untitled documents.
        LarchToolbar::Delete();
        HypertextDoc::sDocumentCount = 0;
    }
    WizView& View() const { return *runner->GetView(); }
    bool Mapped() const { return testsupport::OnScreen(display->WidgetOf(View())); }

    testsupport::TempFolder shipped;
    LCommander owner{nullptr};
    LookAtScreenTask look;
    Wizard* runner = nullptr;
};

} // namespace

TEST_F(AssistantTasksScreen, TheSplashShowsWhileTheExportAndSaveRun) {
    fs::copy_file(QF_FIXTURES "/assistant/starter.wisp", shipped / "starter.wisp");
    // Saved by full path beside the assistant: the screen's process keeps its home.
    std::string xml = kAssistant;
    xml.replace(xml.find("HERE"), 4, SFile(FSSpec::FromPath(shipped.Path())).FullPath());
    testsupport::WriteFile(shipped / "site.qwiz", xml);
    runner = new Wizard(SFile(FSSpec{shipped.Path(), "site.qwiz"}), &owner);
    ASSERT_TRUE(runner->Do());
    ASSERT_TRUE(RunUntil([&] { return Mapped(); }));
    auto* next = static_cast<LControl*>(View().FindPaneByID(WizView::kNextButton));
    next->SimulateHotSpotClick(1);
    ASSERT_TRUE(RunUntil([&] { return Ink(*View().FindPaneByID(WizView::textID), View()) > 20; }))
        << "the last panel's text is on the screen";

    next->SimulateHotSpotClick(1);
    EXPECT_GT(look.titleInk, 20) << "the message is on the screen";
    EXPECT_EQ(look.textInk, 0) << "in place of the panel";
    EXPECT_TRUE(fs::exists(shipped / "ScreenSite.wisp"));
    EXPECT_TRUE(fs::exists(shipped / "ScreenSite export/Projects.html"));
}
