// The update notice: its two lines of versions, the download button that opens the configured
// page and nothing else, and the document that opens the notice by itself at most once a week
// while a newer release is known.

#include "windows/secondary/UpdateView.h"

#include "app/LarchPrefs.h"
#include "app/VersionInfo.h"
#include "document/LarchDoc.h"
#include "foundation/STime.h"
#include "foundation/Version.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "platform/CURLPushButton.h"
#include "support/FakeOpener.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::WriteFile;

// 2026-03-02 09:00:00 UTC, on the minute as the preferences' date text keeps it.
constexpr double kNow = 1772442000;
// Signed, so that a negative multiple can stand for a date in the future.
constexpr long long kDay = 86400;

// notice is set when a test makes the window itself, and TearDown() then closes it; a test that
// closes it first must set it back to null. Documents go into open and are closed from there. The
// fixed zone and locale keep the date texts the same on any machine.
struct UpdateViewTest : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    LCommander app{nullptr};
    std::vector<LarchDoc*> open;
    UpdateView* notice = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        // With the clock stopped, the time recorded when the notice is shown equals STime() read
        // later in the test.
        toolbox::Clock::Freeze(1000, kNow);
        std::filesystem::create_directories(home.Home() + "/.local/share/Wisp");
        UpdateView::Register();
        // release() gives up the unique pointer's hold, so the preferences outlive this statement.
        Prefs::SetGlobalPrefs(LarchPrefs::Create(nullptr).release());
    }
    void TearDown() override {
        if (notice)
            notice->DoClose();
        // Views close before their document, and the preferences are dropped after both.
        for (LarchDoc* doc : open) {
            doc->CloseViews();
            doc->Close();
        }
        Prefs::SetGlobalPrefs(nullptr);
        toolbox::Clock::Thaw();
        toolbox::HeadlessDisplay::Get().Reset();
    }

    static Prefs* Global() { return Prefs::Get(); }
    // Gives the date as the text the preferences store. Stamp(3 * kDay) is three days ago; a
    // negative argument gives a later date.
    static std::string Stamp(long long secondsAgo) {
        return STime(STime::CurrentTime() - secondsAgo).AsString();
    }
    // Replaces the whole file. The page goes in unescaped, so it must hold no characters that are
    // special in XML.
    void Configure(const std::string& page) const {
        WriteFile(home.Home() + "/.local/share/Wisp/config.xml",
                  "<config><DownloadPage>" + page + "</DownloadPage></config>");
    }
    CURLPushButton* Button() const {
        return notice->Get<CURLPushButton>(UpdateView::kDownloadButton);
    }
    std::string Text() const { return notice->GetUTF8StaticText(UpdateView::kNoticeText); }
};

} // namespace

TEST_F(UpdateViewTest, TheNoticeNamesTheRunningVersionAndTheLatestRelease) {
    const struct {
        Version running, latest;
        const char* text;
    } cases[] = {
        {{4, 0, 0}, {4, 1, 0}, "This is Wisp 4.0.0.\rThe latest release is version 4.1.0.\r"},
        {{5, 0, 0}, {5, 0, 0}, "This is Wisp 5.0.0.\rThe latest release is version 5.0.0.\r"},
        {{4, 12, 3}, {10, 0, 1}, "This is Wisp 4.12.3.\rThe latest release is version 10.0.1.\r"},
    };
    // Equal versions get the same wording as a newer release, and parts of two digits are written
    // in full.
    for (const auto& c : cases)
        EXPECT_EQ(UpdateView::NoticeText(c.running, c.latest), c.text);

    // Made, it shows them from the preferences and records that it was shown.
    Global()->mLastVersionSeen = Version(4, 1, 0);
    // An old date, so that finding the current time afterwards proves that Create() wrote it.
    Global()->mUpdateViewShown = Stamp(30 * kDay);
    notice = UpdateView::Create(nullptr, &app);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Text(), UpdateView::NoticeText(VersionInfo::GetVersion(), Version(4, 1, 0)));
    EXPECT_EQ(Global()->mUpdateViewShown, STime().AsString());
    EXPECT_EQ(notice->GetUTF8Descriptor(), "A Newer Wisp Is Available");
    EXPECT_EQ(notice->GetType(), 210);
    EXPECT_TRUE(notice->IsVisible());
    EXPECT_TRUE(notice->IsFloating());
}

TEST_F(UpdateViewTest, WithoutApplicationPreferencesTheNoticeStaysAsItIs) {
    Global()->mLastVersionSeen = Version(4, 1, 0);
    notice = UpdateView::Create(nullptr, &app);
    const std::string made = Text();
    Prefs::SetGlobalPrefs(nullptr);
    // Set() runs with no preferences to read: it must leave the text alone and must not make new
    // ones.
    notice->Set();
    EXPECT_EQ(Text(), made);
    // Nothing made preferences to record the showing in.
    EXPECT_FALSE(Prefs::IsGlobalSet());
}

TEST_F(UpdateViewTest, TheDownloadButtonOpensOnlyAConfiguredWebPage) {
    testsupport::TempFolder bin;
    // Takes the place of the program that opens pages and logs each address it is given.
    testsupport::StFakeOpener opener(bin);
    // None of these is carried: the button is disabled, and a press opens nothing.
    for (const char* page : {"", "/usr/bin/xterm", "--help", "file:///etc/passwd", "http:///x",
                             "javascript:alert(1)", "https://two words.example/"}) {
        Configure(page);
        // A new notice for each page, made after the file is written.
        notice = UpdateView::Create(nullptr, &app);
        EXPECT_FALSE(Button()->IsEnabled()) << page;
        // Both ways in are tried, the press and the direct call, so a disabled button is not the
        // only thing that stops a bad page.
        Button()->SimulateHotSpotClick();
        notice->ShowUpdateNow();
        notice->DoClose();
        notice = nullptr;
    }
    Configure("  https://downloads.example.org/wisp?from=notice  ");
    notice = UpdateView::Create(nullptr, &app);
    EXPECT_TRUE(Button()->IsEnabled());
    // The spaces around the address are trimmed, while the query is kept.
    EXPECT_EQ(Button()->GetURL(), "https://downloads.example.org/wisp?from=notice");
    Button()->SimulateHotSpotClick();
    // The log is compared whole: holding this one address, it also shows that the seven pages
    // before it opened nothing.
    EXPECT_EQ(opener.Log(), "https://downloads.example.org/wisp?from=notice\n");
}

TEST_F(UpdateViewTest, ADocumentOpensTheNoticeByItselfAtMostOnceAWeek) {
    // One major version above the running one, so it stays newer whatever version is built.
    const Version newer(VersionInfo::GetVersion().Major() + 1, 0, 0);
    // The limit is seven full days, 604800 seconds: exactly that age opens the notice, an hour
    // less does not. A missing or unreadable date counts as due. A date half a day ahead holds the
    // notice back, but one a year ahead does not, so a wrong clock cannot silence it for that
    // long.
    const struct {
        const char* what;
        Version seen;
        std::string shown;
        bool opens;
    } cases[] = {
        {"8 days ago", newer, Stamp(8 * kDay), true},
        {"7 days ago", newer, Stamp(7 * kDay), true},
        {"6 days 23 hours ago", newer, Stamp(7 * kDay - 3600), false},
        {"3 days ago", newer, Stamp(3 * kDay), false},
        {"never", newer, "", true},
        {"unreadable", newer, "not a date at all", true},
        {"a year ahead", newer, Stamp(-365 * kDay), true},
        {"half a day ahead", newer, Stamp(-kDay / 2), false},
        {"the same version", VersionInfo::GetVersion(), Stamp(30 * kDay), false},
        {"an older version", Version(1, 0, 0), Stamp(30 * kDay), false},
    };
    for (const auto& c : cases) {
        // Both preferences are set again for each case, so the time recorded by a notice that
        // opened does not reach the next one.
        Global()->mLastVersionSeen = c.seen;
        Global()->mUpdateViewShown = c.shown;
        LarchDoc* doc = LarchDoc::Create(&app);
        open.push_back(doc);
        // Looked up straight after Create(), with no command given, so a notice found here was
        // opened by the document itself.
        auto* shown = dynamic_cast<UpdateView*>(doc->FindView(Views::kUpdateNotice, nullptr));
        EXPECT_EQ(shown != nullptr, c.opens) << c.what;
        if (shown) {
            EXPECT_EQ(shown->GetHypertext(), doc->GetHypertext());
            EXPECT_EQ(shown->GetSuperCommander(), doc);
            EXPECT_EQ(Global()->mUpdateViewShown, STime().AsString()) << c.what;
        }
    }
    // A document in its testing mode never opens it.
    Global()->mLastVersionSeen = newer;
    // Newer release, shown 30 days ago: with a commander this would open the notice, so the null
    // one passed below makes the difference.
    Global()->mUpdateViewShown = Stamp(30 * kDay);
    LarchDoc* testing = LarchDoc::Create(nullptr);
    open.push_back(testing);
    EXPECT_EQ(testing->FindView(Views::kUpdateNotice, nullptr), nullptr);
}

TEST_F(UpdateViewTest, ItsCommandOpensTheNoticeForAnEqualVersionAndThenHidesIt) {
    Global()->mLastVersionSeen = VersionInfo::GetVersion();
    LarchDoc* doc = LarchDoc::Create(&app);
    open.push_back(doc);
    // An equal version is not enough for the document to open the notice by itself; the command
    // below opens it without that condition.
    ASSERT_EQ(doc->FindView(Views::kUpdateNotice, nullptr), nullptr);
    constexpr CommandT kUpdateNotice = 1517;
    doc->ObeyCommand(kUpdateNotice, nullptr);
    auto* shown = dynamic_cast<UpdateView*>(doc->FindView(Views::kUpdateNotice, nullptr));
    ASSERT_NE(shown, nullptr);
    // Built from the running version, so the expected text does not change with a release.
    const std::string running = (std::ostringstream() << VersionInfo::GetVersion()).str();
    EXPECT_EQ(shown->GetUTF8StaticText(UpdateView::kNoticeText),
              "This is Wisp " + running + ".\rThe latest release is version " + running + ".\r");
    // Asked again, the open palette hides, then shows again.
    doc->ObeyCommand(kUpdateNotice, nullptr);
    // Hidden, not closed: the pointer stays valid, and the last check finds the same window again.
    EXPECT_FALSE(shown->IsVisible());
    doc->ObeyCommand(kUpdateNotice, nullptr);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(doc->FindView(Views::kUpdateNotice, nullptr), shown);
}
