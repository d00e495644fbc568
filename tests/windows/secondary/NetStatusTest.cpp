// The network status palette: the fetcher's status and what it has left on the bar, the agent
// being updated, the update-now button and whether it has anything to do, and a palette that
// once closed hears nothing more.

#include "windows/secondary/NetStatus.h"

#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "exchange/Fetcher.h"
#include "hypertext/Larch.h"
#include "hypertext/Views.h"
#include "model/AliasNode.h"
#include "model/CNode.h"
#include "support/NetworkDoubles.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LProgressBar.h"
#include "windows/secondary/FindFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A fetcher that reports the status and queue a test gives it.
using testsupport::RecordingLarch;
using testsupport::ScriptedFetcher;

struct NetStatusTest : ::testing::Test {
    FindDoc doc;
    RecordingLarch larch;
    ScriptedFetcher* fetcher = nullptr; // the model's
    NetStatus* palette = nullptr;       // the framework's: closing destroys it
    // Keeps the document open while the palette closes.
    std::unique_ptr<ShowingWindow> behind;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        NetStatus::Register();
        larch.SetDocument(&doc);
        auto scripted = std::make_unique<ScriptedFetcher>();
        fetcher = scripted.get();
        larch.SetFetcher(std::move(scripted));
        behind = std::make_unique<ShowingWindow>(9);
        behind->ForHypertext(&larch);
        behind->Show();
    }
    void TearDown() override {
        if (palette)
            palette->DoClose();
        behind.reset();
        larch.SetDocument(nullptr);
        toolbox::HeadlessDisplay::Get().Reset();
    }

    CNode* Note(const char* name, bool autoFetch) {
        CNode* note = CNode::Create(name, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true);
        note->SetBoolean("AutoFetch", autoFetch);
        return note;
    }
    // Three notes that fetch themselves, one of them an alias, and one that does not.
    void FetchingNotes() {
        CNode* feed = Note("feed", true);
        Note("page", true);
        Note("plain", false);
        ASSERT_NE(AliasNode::CreateFor(feed, larch.Root(), larch.Root()->YoungestSon(), 0, 0, true),
                  nullptr);
    }
    NetStatus* Open() {
        palette = NetStatus::Create(&larch, nullptr);
        return palette;
    }
    LControl* Button() const { return palette->GetControl(NetStatus::kUpdateNow); }
    LProgressBar* Bar() const { return palette->Get<LProgressBar>(NetStatus::kProgressBar); }
    std::string Status() const { return palette->GetUTF8StaticText(NetStatus::kStatusText); }
    std::string Agent() const { return palette->GetUTF8StaticText(NetStatus::kAgentText); }
};

} // namespace

TEST_F(NetStatusTest, TheBarShowsWhatTheFetcherHasLeftOfTheFetchableNotes) {
    FetchingNotes();
    larch.GetPreferences()->mCheckMail = 1;
    Open();
    EXPECT_EQ(palette->Fetchable(), 2);
    EXPECT_TRUE(Button()->IsEnabled());
    EXPECT_FALSE(Bar()->IsVisible());
    EXPECT_EQ(palette->GetUTF8Descriptor(), "Network Status");
    EXPECT_TRUE(palette->IsFloating());

    const struct {
        const char* status;
        int left;
        bool shown;
        int max, value;
    } reports[] = {
        {"https://example.org/feed", 3, true, 3, 0},
        {"https://example.org/page", 1, true, 3, 2},
        // More queued than counted here: the bar starts from the queue, never below 0.
        {"https://example.org/more", 5, true, 5, 0},
        {"idle", 0, false, 0, 0},
        {"Новости дня — https://пример.рф/", 2, true, 3, 1},
    };
    for (const auto& r : reports) {
        fetcher->Report(r.status, r.left);
        EXPECT_EQ(Status(), r.status);
        EXPECT_EQ(Bar()->IsVisible(), r.shown) << r.status;
        if (r.shown) {
            EXPECT_EQ(Bar()->GetMaxValue(), r.max) << r.status;
            EXPECT_EQ(Bar()->GetValue(), r.value) << r.status;
        }
    }
}

TEST_F(NetStatusTest, TheUpdateNowButtonHasWorkOnlyWithFetchableNotesOrMail) {
    Note("plain", false);
    larch.GetPreferences()->mCheckMail = 0;
    Open();
    EXPECT_FALSE(Button()->IsEnabled());
    Button()->SimulateHotSpotClick();
    EXPECT_TRUE(larch.updates.empty());
    // Mail alone is work; the next report sees it, and a press asks for a forced update.
    larch.GetPreferences()->mCheckMail = 1;
    fetcher->Report("idle", 0);
    EXPECT_TRUE(Button()->IsEnabled());
    Button()->SimulateHotSpotClick();
    EXPECT_EQ(larch.updates, std::vector<bool>{true});
}

TEST_F(NetStatusTest, AnAgentUpdateShowsItsNameAndItsEndLeavesIt) {
    Open();
    CNode* agent = Note("Сводка новостей за неделю", false);
    larch.CurrentAgent(agent);
    EXPECT_EQ(Agent(), "Сводка новостей за неделю");
    larch.CurrentAgent(nullptr);
    EXPECT_EQ(Agent(), "Сводка новостей за неделю");
}

TEST_F(NetStatusTest, AClosedPaletteHearsNoMoreReports) {
    Open();
    palette->DoClose();
    palette = nullptr;
    // A palette still listening would be used after it was freed here.
    fetcher->Report("https://example.org/late", 2);
    larch.CurrentAgent(Note("late agent", false));
    EXPECT_EQ(fetcher->StatusMessage(), "https://example.org/late");
}

TEST_F(NetStatusTest, TheDocumentsCommandMakesThePaletteThenHidesAndShowsIt) {
    LCommander app{nullptr};
    LarchDoc* document = LarchDoc::Create(&app);
    auto* model = dynamic_cast<Larch*>(document->GetHypertext());
    ASSERT_NE(model, nullptr);
    constexpr CommandT kNetStatus = 1511;
    document->ObeyCommand(kNetStatus, nullptr);
    auto* made = dynamic_cast<NetStatus*>(document->FindView(Views::kNetStatus, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsVisible());
    EXPECT_EQ(made->GetHypertext(), model);
    // It hears the document's own fetcher through the model.
    model->GetFetcher()->Broadcast();
    EXPECT_EQ(made->GetUTF8StaticText(NetStatus::kStatusText),
              model->GetFetcher()->StatusMessage());
    document->ObeyCommand(kNetStatus, nullptr);
    EXPECT_FALSE(made->IsVisible());
    document->ObeyCommand(kNetStatus, nullptr);
    EXPECT_TRUE(made->IsVisible());
    EXPECT_EQ(document->FindView(Views::kNetStatus, nullptr), made);
    document->CloseViews();
    document->Close();
}
