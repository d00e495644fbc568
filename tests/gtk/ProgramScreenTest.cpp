// The lite edition's application object on the real screen, as the program starts it: the lite
// window with a new document and the tip window come up, a file given opens in its window, and
// the program quits on the Quit command and when its last window is closed.

#include "ScreenInput.h"
#include "app/TipWindow.h"
#include "app/WispApp.h"
#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/WispMapView.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/AppleEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

class StartedApp : public WispApp {
public:
    using WispApp::HandleStartUpEvents;
    using WispApp::Initialize;
    using WispApp::MakeMenuBar;
    void Start() {
        MakeMenuBar();
        Initialize();
        HandleStartUpEvents();
    }
};

class ProgramScreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
    }
    void SetUp() override {
        toolbox::Display::Install(std::make_unique<toolbox::gtk::GtkDisplay>());
        AEClearPendingEvents();
        LMenuBar::SetCurrentMenuBar(nullptr);
        const std::string macOS = program.Bundle() + "/MacOS";
        std::filesystem::copy_file(QF_RESOURCES "/config/colors.xml", macOS + "/config/colors.xml");
        std::filesystem::copy_file(QF_RESOURCES "/tips/Tip of the day", macOS + "/Tip of the day");
        app = std::make_unique<StartedApp>();
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        for (LCommander* sub : std::vector<LCommander*>(app->GetSubCommanders()))
            if (auto* doc = dynamic_cast<HypertextDoc*>(sub))
                doc->Close();
        app.reset();
        // The edition's global preferences go with the program: later tests start from the
        // plain ones again.
        Prefs::SetGlobalPrefs(nullptr);
        LMenuBar::SetCurrentMenuBar(nullptr);
        toolbox::gtk::GtkDisplay::Drain();
        toolbox::Display::Install(nullptr);
    }
    bool RunUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            app->ProcessNextEvent();
        }
        return true;
    }
    template <typename W> static W* Shown() {
        for (LWindow* window : LWindow::GetWindowList())
            if (auto* w = dynamic_cast<W*>(window); w && w->IsVisible())
                return w;
        return nullptr;
    }

    testsupport::StFakeApplication program;
    testsupport::TempFolder folder;
    std::unique_ptr<StartedApp> app;
};

TEST_F(ProgramScreen, ANewDocumentAndTheTipComeUpAndQuitEndsTheProgram) {
    app->Start();
    ASSERT_TRUE(RunUntil([] { return Shown<WispMapView>() && Shown<TipWindow>(); }));
    WispMapView* wisp = Shown<WispMapView>();
    EXPECT_EQ(wisp->GetUTF8Descriptor(), "untitled");
    // The new document's notes show where the window lays them out.
    MapPane* map = wisp->GetMapPane();
    ASSERT_NE(map, nullptr);
    const Node* inbox = wisp->GetHypertext()->FindNodeNamed("Inbox");
    ASSERT_NE(inbox, nullptr);
    const auto inked = [&] {
        const LayoutInfo* info = map->FindInfoFor(inbox);
        if (!info)
            return -1;
        const SPoint topLeft = map->LocalToPortPoint(info->rect.TopLeft());
        const Rect bounds = wisp->GetGlobalBounds();
        return testsupport::ScreenPixelsWhere(
            GdkPoint{bounds.left + topLeft.x, bounds.top + topLeft.y}, info->rect.Width(),
            info->rect.Height(), [](const guchar* p) { return p[0] < 215 || p[1] < 215 || p[2] < 215; });
    };
    EXPECT_TRUE(RunUntil([&] { return inked() > 20; })) << inked();
    app->ProcessCommand(cmd_Quit);
    EXPECT_EQ(app->GetState(), LApplication::State::Quitting);
}

TEST_F(ProgramScreen, AFileGivenOpensAndClosingTheLastWindowQuits) {
    std::filesystem::copy_file(QF_FIXTURES "/documents/every-section.qfn", folder / "notes.wisp");
    AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(folder / "notes.wisp")}});
    app->QuitWithLastWindow(true);
    app->Start();
    ASSERT_TRUE(RunUntil([] { return Shown<WispMapView>() && Shown<TipWindow>(); }));
    EXPECT_EQ(Shown<WispMapView>()->GetUTF8Descriptor(), "notes");
    // The toolbar floats: it does not keep the program running.
    Shown<TipWindow>()->AttemptClose();
    ASSERT_TRUE(RunUntil([] { return Shown<TipWindow>() == nullptr; }));
    EXPECT_NE(app->GetState(), LApplication::State::Quitting);
    Shown<WispMapView>()->AttemptClose();
    EXPECT_TRUE(RunUntil([&] { return app->GetState() == LApplication::State::Quitting; }));
}

} // namespace
