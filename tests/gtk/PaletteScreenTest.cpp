// The update notice and the network status palette on the real screen, each over a document
// window: the notice shows its two lines and its download button opens the configured page;
// the status palette hides its bar until a fetch is queued and its update-now button asks the
// document for a forced update; keys typed into either reach the document window's pane.

#include "GtkFixture.h"
#include "KeyTaker.h"
#include "ScreenInput.h"
#include "app/LarchPrefs.h"
#include "exchange/Fetcher.h"
#include "foundation/Version.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "platform/CURLPushButton.h"
#include "support/FakeOpener.h"
#include "support/NetworkDoubles.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "windows/secondary/NetStatus.h"
#include "windows/secondary/UpdateView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::RecordingLarch;
using testsupport::ScriptedFetcher;

using testsupport::KeyTaker;

class PaletteScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        UpdateView::Register();
        NetStatus::Register();
    }

    void SetUp() override {
        GtkScreenTest::SetUp();
        std::filesystem::create_directories(home.Home() + "/.local/share/Wisp");
        Prefs::SetGlobalPrefs(LarchPrefs::Create(nullptr).release());
        auto scripted = std::make_unique<ScriptedFetcher>();
        fetcher = scripted.get();
        larch.SetFetcher(std::move(scripted));
        window = new HypertextView(1, "document", Rect{80, 80, 300, 500});
        window->ForHypertext(&larch);
        pane = std::make_unique<KeyTaker>(window);
        window->Show();
        window->Select();
        LCommander::SwitchTarget(pane.get());
    }

    void CloseWindows() override {
        if (palette)
            palette->DoClose();
        pane.reset();
        window->DoClose();
        Prefs::SetGlobalPrefs(nullptr);
    }

    // The palette up on the screen, in front, with a field of its own as the target.
    GtkWidget* Up(HypertextView* made) {
        palette = made;
        field = std::make_unique<LCommander>(palette);
        palette->Select();
        LCommander::SwitchTarget(field.get());
        GtkWidget* toplevel = display->WidgetOf(*palette);
        EXPECT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
        EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(toplevel)), GDK_WINDOW_TYPE_HINT_UTILITY);
        return toplevel;
    }
    // Keys typed into the palette go to the document window's pane; the palette keeps its own.
    void KeysReachTheDocument(GtkWidget* toplevel) {
        pane->typed.clear();
        for (guint key : {GDK_KEY_o, GDK_KEY_k})
            ASSERT_TRUE(testsupport::TypeIn(toplevel, key));
        EXPECT_TRUE(RunUntil([&] { return pane->typed == "ok"; })) << pane->typed;
        EXPECT_EQ(LCommander::GetTarget(), field.get());
    }
    // The global point at the middle of a pane of the palette.
    GdkPoint CentreOfPane(const LPane& p) const {
        Rect frame;
        p.CalcPortFrameRect(frame);
        const Rect bounds = palette->GetGlobalBounds();
        return GdkPoint{bounds.left + (frame.left + frame.right) / 2,
                        bounds.top + (frame.top + frame.bottom) / 2};
    }

    testsupport::StFakeHome home;
    RecordingLarch larch;
    ScriptedFetcher* fetcher = nullptr; // the model's
    HypertextView* window = nullptr;    // the framework's: closing destroys it
    std::unique_ptr<KeyTaker> pane;
    HypertextView* palette = nullptr;
    std::unique_ptr<LCommander> field;
};

} // namespace

TEST_F(PaletteScreenTest, TheNoticeShowsTwoLinesAndItsButtonOpensTheDownloadPage) {
    testsupport::WriteFile(home.Home() + "/.local/share/Wisp/config.xml",
                           "<config><DownloadPage>https://downloads.example.org/wisp"
                           "</DownloadPage></config>");
    testsupport::TempFolder bin;
    testsupport::StFakeOpener opener(bin);
    Prefs::Get()->mLastVersionSeen = Version(40, 1, 0);
    auto* notice = UpdateView::Create(&larch, nullptr);
    GtkWidget* toplevel = Up(notice);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(toplevel)), "A Newer Wisp Is Available");

    GtkWidget* label = display->ControlOf(*notice->FindPaneByID(UpdateView::kNoticeText));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
    // Two lines of text; the carriage return that ends the second leaves an empty line.
    int lines = 0;
    for (GSList* line = pango_layout_get_lines_readonly(gtk_label_get_layout(GTK_LABEL(label)));
         line != nullptr; line = line->next)
        lines += static_cast<PangoLayoutLine*>(line->data)->length > 0 ? 1 : 0;
    EXPECT_EQ(lines, 2);
    EXPECT_NE(std::string(gtk_label_get_text(GTK_LABEL(label))).find("version 40.1.0."),
              std::string::npos);

    KeysReachTheDocument(toplevel);

    auto* button = dynamic_cast<CURLPushButton*>(notice->FindPaneByID(UpdateView::kDownloadButton));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());
    // The button follows the pointer while it is pressed, as a link does: the hand on the
    // screen's own pointer presses it.
    using Move = testsupport::ScriptedHand::Move;
    testsupport::ScriptedHand hand({{Move::Kind::MoveTo, CentreOfPane(*button)},
                                    {Move::Kind::MoveTo, CentreOfPane(*button)},
                                    {Move::Kind::Press, {}},
                                    {Move::Kind::Release, {}}});
    ASSERT_TRUE(RunUntil([&] { return hand.Finished(); }));
    EXPECT_EQ(opener.Log(), "https://downloads.example.org/wisp\n");
}

TEST_F(PaletteScreenTest, TheStatusPaletteShowsItsBarOnlyWhileFetchesAreQueued) {
    CNode::Create("feed", larch.Root(), nullptr, 0, 0, true)->SetBoolean("AutoFetch", true);
    auto* status = NetStatus::Create(&larch, nullptr);
    GtkWidget* toplevel = Up(status);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(toplevel)), "Network Status");

    GtkWidget* bar = display->ControlOf(*status->FindPaneByID(NetStatus::kProgressBar));
    GtkWidget* text = display->ControlOf(*status->FindPaneByID(NetStatus::kStatusText));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(gtk_widget_get_visible(bar));

    fetcher->Report("https://example.org/feed", 1);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(bar); }));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(text)), "https://example.org/feed");
    // The bar lies between the status and the agent's name.
    EXPECT_GT(testsupport::CentreOf(bar).y, testsupport::CentreOf(text).y);
    fetcher->Report("idle", 0);
    ASSERT_TRUE(RunUntil([&] { return !gtk_widget_get_visible(bar); }));

    KeysReachTheDocument(toplevel);

    GtkWidget* button = display->ControlOf(*status->FindPaneByID(NetStatus::kUpdateNow));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(button); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(button)));
    EXPECT_TRUE(RunUntil([&] { return !larch.updates.empty(); }));
    EXPECT_EQ(larch.updates, std::vector<bool>{true});
}
