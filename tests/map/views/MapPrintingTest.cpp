// Printing a map: the pane is laid out for the job at the printer's resolution in a printout
// and comes back to its window with the selection, scale, scroll place and text size it had,
// also when the job fails; a map too wide for the pane's coordinates prints smaller instead
// of piling its far notes on an edge.

#include "MapWindowFixture.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map/render/LayoutInfo.h"
#include "map/views/LarchMapView.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPlaceholder.h"
#include "views/MapPolicy.h"

#include <string>
#include <vector>

namespace {

// The application's pane, which remembers what each printing layout saw and can fail one.
struct PrintedPane : CMapPane {
    // SetUpTestSuite registers the pane under this id and writes the same id into the copied
    // window resource, which is how the window comes to build this class.
    static constexpr ClassIDT class_ID = FourCC("TPrt");
    using CMapPane::CMapPane;
    bool fail = false;
    struct Seen {
        double scale;
        bool printing, lent;
        std::vector<SRect> rects; // of the viewed note's children
    };
    std::vector<Seen> seen;
    // The failure comes before the inherited layout and the record after it, so a failed layout
    // leaves no entry and each entry holds finished rectangles. Layouts for the window, with
    // printing false, neither fail nor leave a record.
    void Layout(bool printing) override {
        if (printing && fail)
            Throw_(ioErr);
        CMapPane::Layout(printing);
        if (!printing)
            return;
        Seen s{GetScale(),
               GetViewer()->IsPrinting(),
               dynamic_cast<LPlaceholder*>(GetSuperView()) != nullptr,
               {}};
        // Notes without layout information are skipped, so rects can be shorter than the list of
        // children; a test that pairs the two by index has to compare the sizes first.
        for (const Node* n = GetParent() ? GetParent()->Son() : nullptr; n; n = n->Brother())
            if (const LayoutInfo* info = FindInfoFor(n))
                s.rects.push_back(info->rect);
        seen.push_back(s);
    }
};

// The search also hits the page tree's /Type /Pages, which the comparison of 12 characters leaves
// out: a file with one such node and two pages gives three hits and a count of 2.
std::size_t CountPages(const std::string& pdf) {
    std::size_t pages = 0;
    for (auto at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

struct MapPrinting : MapWindowTest {
    static constexpr ResIDT kPrintedWindow = 9210;
    toolbox::HeadlessDisplay& display = toolbox::HeadlessDisplay::Get();
    Node* viewed = nullptr;
    std::vector<Node*> notes;

    static void SetUpTestSuite() {
        MapWindowTest::SetUpTestSuite();
        toolbox::PaneRegistry::Get().RegisterPane(
            PrintedPane::class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                // The pane is finished while the unique_ptr already owns it, so an exception there
                // would not leak it.
                auto pane = std::make_unique<PrintedPane>(r);
                pane->FinishCreateSelf();
                return std::unique_ptr<LPane>(std::move(pane));
            });
        auto& store = toolbox::ResourceStore::Get();
        // This is a copy, so the stored window keeps its id and its pane; only the copy gets the
        // new id and, as the first child of its first pane, the recording pane.
        toolbox::WindowResource printed = *store.FindWindow(MapView::kWindowID);
        printed.id = kPrintedWindow;
        printed.panes.front().children.front().classID = PrintedPane::class_ID;
        store.AddWindow(printed);
    }
    // Notes at those distances, in points at the standard scale, from the map's left.
    void OpenOver(std::vector<double> xs) {
        viewed = Make("viewed", root);
        window = MapView::CreateFrom(kPrintedWindow, &larch, viewed, doc);
        // Dividing by the standard scale turns points into map units, so that a layout at that
        // scale spaces the notes by the given points. The window has to be open first, since the
        // scale is asked of it.
        const double standard = window->StandardScale();
        for (double x : xs)
            notes.push_back(
                Make(("n" + std::to_string(notes.size())).c_str(), viewed, x / standard, 2));
        Pane()->Layout(false);
    }
    PrintedPane* Pane() const { return static_cast<PrintedPane*>(window->GetMapPane()); }
    SPoint32 Scroll() const {
        SPoint32 p;
        Pane()->LView::GetScrollPosition(p);
        return p;
    }
    void Print() {
        display.QueuePrintAnswer(true);
        window->Print();
    }
};

} // namespace

TEST_F(MapPrinting, PrintsAtThePrintersResolutionAndRestoresTheWindow) {
    OpenOver({0, 400, 800, 1200});
    notes[1]->Select(false);
    notes[2]->Select(true);
    Pane()->ScrollPinnedImageTo(30, 10, false);
    const SPoint32 scroll = Scroll();
    const double scale = Pane()->GetScale();
    const int textSize = window->GetMapPolicy()->GetTextSize();
    Pane()->seen.clear();
    Print();

    ASSERT_FALSE(Pane()->seen.empty());
    const auto& during = Pane()->seen.back();
    // 300 dots to the inch against 72 points: the job is laid out about 4.17 times as large as at
    // the standard scale.
    EXPECT_DOUBLE_EQ(during.scale, 300.0 / 72.0 * window->StandardScale());
    EXPECT_TRUE(during.printing);
    EXPECT_TRUE(during.lent);
    ASSERT_EQ(display.Printed().size(), 1u);
    EXPECT_GE(CountPages(display.Printed()[0].pdf), 1u);

    EXPECT_DOUBLE_EQ(Pane()->GetScale(), scale);
    EXPECT_EQ(window->GetMapPolicy()->GetTextSize(), textSize);
    EXPECT_EQ(Scroll().h, scroll.h);
    EXPECT_EQ(Scroll().v, scroll.v);
    EXPECT_EQ(larch.Selection()->SelectionCount(), 2);
    EXPECT_TRUE(notes[1]->IsSelected() && notes[2]->IsSelected());
    EXPECT_FALSE(window->IsPrinting());
    EXPECT_EQ(window->PageHeight(), 0);
    EXPECT_EQ(Pane()->GetHostWindow(), window);
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(MapPrinting, AFailedJobRestoresEverythingAndSaysWhy) {
    OpenOver({0, 400});
    notes[0]->Select(false);
    const double scale = Pane()->GetScale();
    const Rect frame = Pane()->GetFrame();
    Pane()->fail = true;
    // The failure brings up an alert, and its OK has to be queued before Print runs.
    display.QueueAnswer(toolbox::DialogAnswer().Press(msg_OK));
    Print();
    EXPECT_TRUE(display.Printed().empty());
    ASSERT_EQ(display.Shown().size(), 1u);
    ASSERT_FALSE(display.Shown()[0].texts.empty());
    EXPECT_NE(display.Shown()[0].texts[0].find(std::to_string(ioErr)), std::string::npos)
        << display.Shown()[0].texts[0];
    EXPECT_EQ(Pane()->GetHostWindow(), window);
    const Rect after = Pane()->GetFrame();
    EXPECT_EQ((std::vector<int>{after.left, after.top, after.right, after.bottom}),
              (std::vector<int>{frame.left, frame.top, frame.right, frame.bottom}));
    EXPECT_DOUBLE_EQ(Pane()->GetScale(), scale);
    EXPECT_FALSE(window->IsPrinting());
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), notes[0]);

    // The window prints again once the fault is gone.
    Pane()->fail = false;
    // No set-up is repeated before this second job, so it also shows that the failed one left the
    // window able to print.
    Print();
    EXPECT_EQ(display.Printed().size(), 1u);
}

TEST_F(MapPrinting, AMapTooWideForThePrintersDotsPrintsSmallerWithEveryNoteInItsPlace) {
    // At 300 dots to the inch 20000 points would be about 83333 dots, far past the 32767 that a
    // signed 16-bit coordinate holds.
    OpenOver({0, 5000, 10000, 15000, 20000});
    Print();
    ASSERT_FALSE(Pane()->seen.empty());
    const auto& during = Pane()->seen.back();
    EXPECT_LT(during.scale, 300.0 / 72.0 * window->StandardScale());
    EXPECT_GE(during.scale, window->StandardScale());
    ASSERT_EQ(during.rects.size(), notes.size());
    for (std::size_t i = 0; i < during.rects.size(); ++i) {
        EXPECT_LT(during.rects[i].Right(), 32767) << i;
        EXPECT_GT(during.rects[i].Width(), 0) << i;
        // Notes held at the coordinate limit would share an edge or overlap, so each has to start
        // strictly right of the one before.
        if (i > 0) {
            EXPECT_GT(during.rects[i].Left(), during.rects[i - 1].Right()) << i;
        }
    }
    ASSERT_EQ(display.Printed().size(), 1u);
    EXPECT_GT(CountPages(display.Printed()[0].pdf), 1u);
}

// 300 dots to the inch turn 1000 points into about 4167 dots, which fit, so the factor stays 300 /
// 72. For 20000 points the 13 whole pages give 31200 / 20000 = 1.56; for 40000 they would give
// 0.78, which is raised to 1. A resolution of 0 gives 1, as 72 does.
TEST(MapPrintFactor, IsTheResolutionsUnlessTheMapWouldNotFit) {
    const struct {
        SInt16 dots;
        long extent, page;
        double factor;
    } cases[] = {
        {300, 1000, 2400, 300.0 / 72.0},
        {72, 1000, 600, 1.0},
        {0, 1000, 600, 1.0},
        {300, 20000, 2400, 31200.0 / 20000.0}, // 13 pages of 2,400 fit in 32,767
        {300, 40000, 2400, 1.0},               // never below 1
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MapView::PrintFactor(c.dots, c.extent, c.page), c.factor)
            << c.dots << " " << c.extent;
}
