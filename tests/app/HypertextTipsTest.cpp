// The daily tip and its window: which tip a start shows, the reading history and the tip
// window's place kept in the user's copy of the tips document between starts, and the
// shipped tips document itself.

#include "app/HypertextTips.h"

#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "app/TipWindow.h"
#include "document/LarchDoc.h"
#include "document/LarchWriter.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "app/AppClasses.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::HeadlessDisplay;

bool SameRect(const Rect& a, const Rect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

struct DailyTips : ::testing::Test {
    void SetUp() override {
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen});
        wasOn = Prefs::Get()->mDailyTip;
        Prefs::Get()->mDailyTip = 1;
    }
    void TearDown() override {
        LarchToolbar::Delete();
        Prefs::Get()->mDailyTip = wasOn;
        HeadlessDisplay::Get().Reset();
    }

    std::string Shipped() const { return program.Bundle() + "/MacOS/" + HypertextTips::kTipsName; }
    static std::string UserCopy() {
        return SFile::UserSupportFile(HypertextTips::kTipsName).UnixPath();
    }
    // Ships a tips document of three tips: "First" leads to "Second", which leads nowhere,
    // and "Third"; each 300 wide and 200 high; tip windows at (123, 77).
    void ShipTips() const {
        LarchDoc* source = LarchDoc::Create(nullptr);
        Hypertext* model = source->GetHypertext();
        Node* after = nullptr;
        std::vector<Node*> tips;
        for (const char* name : {"First", "Second", "Third"}) {
            Node* tip = CNode::Create(name, model->Root(), after, 0, 0, true);
            tip->SetText(std::string("About ") + name);
            tip->SetWindowPosition(kTipPlace);
            tips.push_back(after = tip);
        }
        LinkRecord next;
        next.mSource = tips[0];
        next.mDest = tips[1];
        model->CreateLink(next);
        source->GetPreferences()->mTipWindowX = 123;
        source->GetPreferences()->mTipWindowY = 77;
        std::ostringstream out;
        LarchWriter(model).Write(out);
        source->Close();
        WriteFile(Shipped(), out.str());
    }
    static TipWindow* WindowOf(HypertextTips* tips) {
        return tips && tips->CountViews() == 1 ? dynamic_cast<TipWindow*>(tips->GetView(0))
                                               : nullptr;
    }
    // One start's tip: its name, after which its window is closed as the user closes it.
    std::string NextStartsTip() {
        TipWindow* window = WindowOf(HypertextTips::ShowDailyTip(&app));
        if (!window)
            return "none";
        const std::string name = window->Viewing() ? window->Viewing()->Name() : "no note";
        window->AttemptClose();
        return name;
    }

    static constexpr Rect kTipPlace{0, 0, 200, 300};
    unsigned char wasOn = 1;
    testsupport::StFakeApplication program;
    LCommander app{nullptr};
};

TEST_F(DailyTips, NothingIsShownWhileSwitchedOffOrWithoutTips) {
    EXPECT_EQ(HypertextTips::ShowDailyTip(&app), nullptr); // nothing shipped
    EXPECT_FALSE(testsupport::Exists(UserCopy()));
    ShipTips();
    Prefs::Get()->mDailyTip = 0;
    EXPECT_EQ(HypertextTips::ShowDailyTip(&app), nullptr);
    EXPECT_FALSE(testsupport::Exists(UserCopy()));
    EXPECT_TRUE(HeadlessDisplay::Get().Shown().empty());
}

TEST_F(DailyTips, EachStartShowsTheTipAfterTheOneLastReadKeptInTheUsersCopy) {
    ShipTips();
    const std::string shipped = ReadFile(Shipped());
    // An empty history shows the first tip; a read tip its plain link's destination; a read
    // tip without a plain link the first tip again.
    EXPECT_EQ(NextStartsTip(), "First");
    EXPECT_TRUE(testsupport::Exists(UserCopy()));
    EXPECT_EQ(NextStartsTip(), "Second");
    EXPECT_EQ(NextStartsTip(), "First");
    EXPECT_EQ(NextStartsTip(), "Second");
    EXPECT_EQ(ReadFile(Shipped()), shipped);             // the program's folder is never written
    EXPECT_TRUE(HeadlessDisplay::Get().Shown().empty()); // and no question is asked
}

// The user's copy records the windows it was saved with; the next start opens none of
// them, only the tip window.
TEST_F(DailyTips, TheWindowsTheUsersCopyRecordsAreNotOpened) {
    AppClasses::RegisterAll(AppClasses::Larch());
    AppClasses::RegisterAll(AppClasses::Wisp());
    ShipTips();
    EXPECT_EQ(NextStartsTip(), "First");
    std::string copy = ReadFile(UserCopy());
    const std::string windows = "<windows >\n";
    const auto at = copy.find(windows);
    ASSERT_NE(at, std::string::npos);
    copy.insert(at + windows.size(),
                "<window type=\"outline\" bounds=\"Rect[ 10 30 400 300]\" />\n"
                "<window type=\"map\" bounds=\"Rect[ 20 40 500 400]\" />\n");
    WriteFile(UserCopy(), copy);
    const std::size_t before = LWindow::GetWindowList().size();
    HypertextTips* tips = HypertextTips::ShowDailyTip(&app);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->CountViews(), 1);
    EXPECT_NE(WindowOf(tips), nullptr);
    EXPECT_EQ(LWindow::GetWindowList().size(), before + 1);
    WindowOf(tips)->AttemptClose();
}

TEST_F(DailyTips, WithoutAUsersCopyTheShippedTipsAreShownAndNeverWritten) {
    ShipTips();
    const std::string shipped = ReadFile(Shipped());
    // A file where the user's folder would be: no copy can be made.
    const std::filesystem::path folder =
        SFile::UserSupportFile(HypertextTips::kTipsName).Parent().UnixPath();
    ASSERT_FALSE(folder.empty());
    std::filesystem::remove_all(folder);
    WriteFile(folder.string(), "not a folder");
    TipWindow* window = WindowOf(HypertextTips::ShowDailyTip(&app));
    ASSERT_NE(window, nullptr);
    window->MoveWindowTo(400, 120);
    window->AttemptClose();
    EXPECT_EQ(NextStartsTip(), "First"); // what was read is forgotten
    EXPECT_EQ(ReadFile(Shipped()), shipped);
    std::filesystem::remove(folder);
}

TEST_F(DailyTips, ATipOpensAtTheStoredCornerWithItsOwnSizeAndClosingKeepsTheCorner) {
    ShipTips();
    TipWindow* window = WindowOf(HypertextTips::ShowDailyTip(&app));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->IsTip());
    EXPECT_TRUE(SameRect(window->GetGlobalBounds(), Rect{77, 123, 277, 423}));

    window->MoveWindowTo(400, 120);
    window->AttemptClose();

    window = WindowOf(HypertextTips::ShowDailyTip(&app));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SameRect(window->GetGlobalBounds(), Rect{120, 400, 320, 700}));
    // The tip's own stored place is never changed by its window.
    Node* first = window->GetHypertext()->FirstNode();
    EXPECT_TRUE(SameRect(first->GetWindowPosition(), kTipPlace));
    window->AttemptClose();
}

TEST_F(DailyTips, TheTipWindowsCheckBoxSwitchesTheTipsOff) {
    ShipTips();
    TipWindow* window = WindowOf(HypertextTips::ShowDailyTip(&app));
    ASSERT_NE(window, nullptr);
    auto* box = dynamic_cast<LControl*>(window->FindPaneByID(TextSpace::msg_DailyTip));
    ASSERT_NE(box, nullptr);
    box->SimulateHotSpotClick();
    EXPECT_EQ(Prefs::Get()->mDailyTip, 0);
    box->SimulateHotSpotClick();
    EXPECT_EQ(Prefs::Get()->mDailyTip, 1);
    window->AttemptClose();
}

TEST_F(DailyTips, FailuresToKeepTheHistoryAndPlaceAreSwallowed) {
    ShipTips();
    HypertextTips* tips = HypertextTips::ShowDailyTip(&app);
    ASSERT_NE(WindowOf(tips), nullptr);
    // The user's folder goes while the tip is up: neither the place nor the history can be
    // written.
    std::filesystem::remove_all(std::filesystem::path(UserCopy()).parent_path());
    EXPECT_NO_THROW(WindowOf(tips)->AttemptClose());
    // A document going with its window still open keeps nothing either, quietly, and takes
    // the window with it.
    const std::size_t windows = LWindow::GetWindowList().size();
    tips = HypertextTips::ShowDailyTip(&app);
    ASSERT_NE(WindowOf(tips), nullptr);
    std::filesystem::remove_all(std::filesystem::path(UserCopy()).parent_path());
    EXPECT_NO_THROW(delete tips);
    EXPECT_EQ(LWindow::GetWindowList().size(), windows);
}

TEST_F(DailyTips, TheShippedTipsOpenAndChainThroughEveryTip) {
    std::filesystem::copy_file(QF_RESOURCES "/tips/Tip of the day", Shipped());
    std::vector<std::string> names;
    {
        HypertextTips* tips = HypertextTips::ShowDailyTip(&app);
        ASSERT_NE(WindowOf(tips), nullptr);
        Hypertext* model = tips->GetHypertext();
        for (Node* tip = model->FirstNode(); tip; tip = tip->Brother()) {
            names.push_back(tip->Name());
            EXPECT_FALSE(tip->GetText().empty()) << tip->Name();
            const Link* next = model->ChoosePlainLink(tip, "");
            if (tip->Brother())
                EXPECT_TRUE(next && next->DestNode() == tip->Brother()) << tip->Name();
            else
                EXPECT_EQ(next, nullptr);
        }
        WindowOf(tips)->AttemptClose();
    }
    ASSERT_GE(names.size(), 3u);
    // Every tip in turn, then the first again.
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_EQ(NextStartsTip(), names[i]);
    EXPECT_EQ(NextStartsTip(), names[0]);
}

} // namespace
