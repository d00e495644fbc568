// The word cloud window on the real screen: the cloud's words leave ink where they are laid
// out, the section tab shows the section's cloud, a click on a word lists its notes in the
// find window, and the word under the pointer becomes the hovered word.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "views/LHintMouseTracker.h"
#include "toolbox/framework/LTabsControl.h"
#include "windows/secondary/CTextFind.h"
#include "windows/secondary/CloudPane.h"
#include "windows/secondary/CloudView.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// The mouse tracker, fed the pointer's place at each idle pass.
struct PointerTracker : LPeriodical {
    // Hover in the panes hangs on this being called again and again: it runs only between
    // StartRepeating in SetUp and StopRepeating in TearDown.
    LHintMouseTracker tracker;
    // The event comes in const, so a copy gets the pointer's present place from the display. The
    // tracker thus follows the pointer even when the event passed in carries another position.
    void SpendTime(const EventRecord& event) override {
        EventRecord at = event;
        at.where = toolbox::Display::Get().MouseLocation();
        tracker.SpendTime(at);
    }
};

// Fixture with one small document held open by a view, and a cloud window that the test creates
// itself. The helpers turn pane coordinates into screen coordinates, count ink there and look
// words up in a laid-out cloud.
class WordCloudScreenTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        CloudView::Register();
        CTextFind::RegisterClass();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        larch.SetViewPolicy(new FablegroveViews(&larch));
        larch.SetDocument(&doc);
        keeper = std::make_unique<HypertextView>();
        keeper->ForHypertext(&larch);
        tracker.StartRepeating();
    }
    // The tracker stops first, so no idle pass reaches a pane while things are taken down. The
    // keeper goes before the document is detached, as it is a view on larch.
    void TearDown() override {
        tracker.StopRepeating();
        GtkScreenTest::TearDown();
        keeper.reset();
        larch.SetDocument(nullptr);
    }
    // Either window may be absent when a test stops early, so both are checked. The find window is
    // looked up with the same arguments as in the test, and clearing the pointer keeps a second
    // call from closing the cloud window twice.
    void CloseWindows() override {
        if (HypertextView* find = larch.ViewMaker()->FindView(7, larch.FirstNode()))
            find->DoClose();
        if (window)
            window->DoClose();
        window = nullptr;
    }
    CNode* Note(const char* name, const char* text, Node* parent = nullptr) {
        Node* under = parent ? parent : larch.Root();
        CNode* n = CNode::Create(name, under, under->YoungestSon(), 0, 0, true);
        n->SetText(text);
        return n;
    }
    // Point takes the vertical value first, hence y before x. The point is changed in place to
    // port coordinates, then moved by the window's corner: port (15, 50) in a window at (100, 200)
    // gives (115, 250).
    GdkPoint Global(const CloudPane& pane, int x, int y) const {
        Point p{SInt16(y), SInt16(x)};
        pane.LocalToPortPoint(p);
        const Rect bounds = window->GetGlobalBounds();
        return GdkPoint{p.h + bounds.left, p.v + bounds.top};
    }
    // A pixel is ink when at least one channel is 240 or lower, so coloured words count too: (255,
    // 0, 0) is ink, (241, 241, 241) is not. The rectangle is in the pane's coordinates.
    int Ink(const CloudPane& pane, const SRect& r) const {
        const GdkPoint at = Global(pane, r.Left(), r.Top());
        return testsupport::ScreenPixelsWhere(
            at, r.Right() - r.Left(), r.Bottom() - r.Top(),
            [](const guchar* p) { return !(p[0] > 240 && p[1] > 240 && p[2] > 240); });
    }
    // Gives the first word with exactly this text, or null, which lets the test wait for a word to
    // turn up.
    const CloudWord* Find(const CloudPane& pane, const std::string& text) const {
        for (const CloudLine& line : pane.Lines())
            for (const CloudWord& word : line.Words())
                if (word.Text() == text)
                    return &word;
        return nullptr;
    }

    // Members are destroyed in reverse order, so larch goes before the doc it was given.
    HypertextDoc doc{nullptr};
    Larch larch{nullptr};
    std::unique_ptr<HypertextView> keeper; // keeps the document open
    PointerTracker tracker;                // tells panes where the pointer is
    CloudView* window = nullptr;
};

} // namespace

TEST_F(WordCloudScreenTest, WordsInkTheirPlacesAndTabsClicksAndHoverWork) {
    CNode* top = Note("harbour", "boats boats boats gulls nets nets water");
    // Only this child and the note outside the section hold "walrus". Seeing it in the section's
    // cloud therefore shows that the child's text was gathered.
    Note("quay", "walrus ropes", top);
    Note("elsewhere", "walrus far away");
    window = CloudView::Create(&larch, top, &doc);
    ASSERT_NE(window, nullptr);
    GtkWidget* toplevel = display->WidgetOf(*window);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    CloudPane* note = window->GetCloud(1);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !note->Lines().empty(); }));

    // Every drawn word's rectangle holds ink; lines run top to bottom.
    int previousBottom = -1;
    for (const CloudLine& line : note->Lines()) {
        EXPECT_GT(line.Bottom(), previousBottom);
        previousBottom = line.Bottom();
        for (const CloudWord& word : line.Words())
            if (!word.TooSmall()) {
                EXPECT_GT(word.Width(), 0) << word.Text();
                EXPECT_TRUE(RunUntil([&] { return Ink(*note, word.GetRect()) > 3; }))
                    << word.Text();
            }
    }

    // The section tab, clicked on the screen.
    GtkNotebook* notebook = GTK_NOTEBOOK(display->ControlOf(*window->GetTabs()));
    ASSERT_NE(notebook, nullptr);
    // Notebook pages count from 0 and the window's panels from 1, so page 1 here is panel 2 below.
    GtkWidget* label =
        gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, 1));
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(label); }));
    ASSERT_TRUE(testsupport::ClickAt(toplevel, testsupport::CentreOf(label)));
    ASSERT_TRUE(RunUntil([&] { return window->GetPanels()->GetCurrentIndex() == 2; }));
    CloudPane* section = window->GetCloud(2);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Find(*section, "walrus") != nullptr; }));

    // Hovering over a word, once the cloud has settled on the screen.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // The result is ignored: the call only lets events run while the time passes.
    RunUntil([&] { return std::chrono::steady_clock::now() > settle; });
    const CloudWord* walrus = Find(*section, "walrus");
    ASSERT_NE(walrus, nullptr);
    const SRect r = walrus->GetRect();
    // Five pixels left of the middle: edges 40 and 100 give 65. The word must be at least 10 wide
    // for the point to stay inside it.
    const GdkPoint over =
        Global(*section, (r.Left() + r.Right() - 10) / 2, (r.Top() + r.Bottom()) / 2);
    testsupport::MovePointerTo(over);
    EXPECT_TRUE(RunUntil([&] {
        return section->Hovered() != nullptr && section->Hovered()->Text() == "walrus";
    }));

    // A click on the word lists the notes holding it.
    ASSERT_TRUE(testsupport::ClickAt(toplevel, over));
    HypertextView* found = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        found = larch.ViewMaker()->FindView(7, larch.FirstNode());
        return found != nullptr;
    }));
    auto* find = dynamic_cast<CTextFind*>(found);
    ASSERT_NE(find, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < find->Results().size(); ++i)
        names.push_back(find->Results().at(i)->Name());
    // Sorted so that the order of the results doesn't matter. "harbour" must be missing, since its
    // own text lacks the word.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"elsewhere", "quay"}));
}
