// A printout lends a window's pane a place for the job and prints it page by page.

#include "toolbox/framework/LPrintout.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPlaceholder.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view with a large image that paints its top-left image pixel black and remembers which
// image point each printed panel showed, and what the port showed there once painted.
struct ScrollingPane : LView {
    struct Printed {
        SInt32 h, v;
        toolbox::RGBA8 pixel;
    };
    std::vector<Printed> printed;
    using LView::LView;
    // The panel numbers are ignored, because the scroll position read below already tells which
    // part of the image is being printed.
    void PrintPanelSelf(UInt32, UInt32) override {
        Rect frame;
        CalcLocalFrameRect(frame);
        // The dot is placed from the frame in local coordinates, while the pixel is read back in
        // port coordinates. Both must name the same corner, so a panel printed with the wrong
        // origin or clip reads back something other than black.
        const Rect dot{frame.top, frame.left, SInt16(frame.top + 1), SInt16(frame.left + 1)};
        PaintRect(&dot);
        SPoint32 at;
        GetScrollPosition(at);
        Rect port;
        CalcPortFrameRect(port);
        printed.push_back({at.h, at.v, GetMacPort()->GetCanvas()->PixelAt(port.left, port.top)});
    }
};

// Counts page objects by searching the PDF text. The search string is also the start of "/Type
// /Pages", the node that groups pages, so a match is compared over 12 characters to leave that one
// out.
std::size_t CountPages(const std::string& pdf) {
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

// A window with three sibling panes. The one to be lent sits in the middle, so giving it back at
// the end of the list instead of in its old place would show in Panes(). The window owns the
// panes, and the pointers here are borrowed.
struct Window {
    LWindow window{1, "w", Rect{40, 40, 340, 440}, nullptr};
    LPane* before;
    ScrollingPane* lent;
    LPane* after;
    Window() {
        before = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 10, 10}));
        lent = static_cast<ScrollingPane*>(
            window.AddSubPane(std::make_unique<ScrollingPane>(2, Rect{20, 30, 120, 230})));
        after = window.AddSubPane(std::make_unique<LPane>(3, Rect{0, 300, 10, 310}));
    }
    std::vector<LPane*> Panes() const {
        std::vector<LPane*> panes;
        for (const auto& p : window.GetSubPanes())
            panes.push_back(p.get());
        return panes;
    }
};

} // namespace

TEST(LPlaceholder, LendsAPaneForTheJobAndGivesItBackWhereAndAsItWas) {
    Window w;
    {
        // The inner scope matters: the printout is destroyed at its end while the window still
        // lives, which is what hands the pane back the second time.
        LPrintout printout(1900);
        printout.ResizeFrameTo(500, 400);
        auto* holder = static_cast<LPlaceholder*>(
            printout.AddSubPane(std::make_unique<LPlaceholder>(100, Rect{10, 20, 110, 220})));
        holder->InstallOccupant(w.lent, LPlaceholder::kAlignFill);
        EXPECT_EQ(w.lent->GetSuperView(), holder);
        // Lending moves the pane out of the window's own list, and does not leave it in both
        // places.
        EXPECT_EQ(w.Panes(), (std::vector<LPane*>{w.before, w.after}));
        // It takes the placeholder's frame, follows it, and draws into the printout's port.
        holder->ResizeFrameTo(300, 200);
        // The occupant's frame is relative to the placeholder, so it starts at 0, 0 and takes the
        // new size of 300 by 200.
        const Rect frame = w.lent->GetFrame();
        EXPECT_EQ((std::vector<int>{frame.left, frame.top, frame.right, frame.bottom}),
                  (std::vector<int>{0, 0, 300, 200}));
        EXPECT_EQ(w.lent->GetMacPort(), printout.OwnPort());
        Rect port;
        w.lent->CalcPortFrameRect(port);
        // The placeholder sits at left 20, top 10 in the printout and the occupant fills it, so
        // the pane's corner in the port is the same point.
        EXPECT_EQ(port.left, 20);
        EXPECT_EQ(port.top, 10);

        EXPECT_EQ(holder->RemoveOccupant(), w.lent);
        // A placeholder that is already empty returns null.
        EXPECT_EQ(holder->RemoveOccupant(), nullptr);
        EXPECT_EQ(w.Panes(), (std::vector<LPane*>{w.before, w.lent, w.after}));
        // Lent again, and given back when the printout goes.
        holder->InstallOccupant(w.lent, LPlaceholder::kAlignFill);
    }
    EXPECT_EQ(w.Panes(), (std::vector<LPane*>{w.before, w.lent, w.after}));
    // The frame is back to the one the pane was made with, although it was stretched to 300 by 200
    // while lent.
    const Rect home = w.lent->GetFrame();
    EXPECT_EQ((std::vector<int>{home.left, home.top, home.right, home.bottom}),
              (std::vector<int>{30, 20, 230, 120}));
    EXPECT_EQ(w.lent->GetMacPort(), w.window.GetMacPort());
}

TEST(LPlaceholder, RefusesAPaneInNoViewAndItsOwnViews) {
    LPrintout printout(1900);
    auto* holder =
        static_cast<LPlaceholder*>(printout.AddSubPane(std::make_unique<LPlaceholder>(100)));
    // This pane belongs to no view, so there would be nowhere to give it back to.
    LPane loose(5);
    EXPECT_THROW(holder->InstallOccupant(&loose), LException);
    // Installing the placeholder in itself, or the printout that contains it, would make a view
    // its own ancestor.
    EXPECT_THROW(holder->InstallOccupant(holder), LException);
    EXPECT_THROW(holder->InstallOccupant(&printout), LException);
    // A refusal must leave things as they were: no occupant, and the placeholder still in its
    // printout.
    EXPECT_EQ(holder->GetOccupant(), nullptr);
    EXPECT_EQ(printout.GetSubPanes().size(), 1u);
}

TEST(LPrintout, BuildsItsPanesFromThePrintoutResource) {
    LoadApplicationResourcesForTests();
    // The application's resources must be loaded first, since the placeholder with ID 100 comes
    // from there and not from code.
    std::unique_ptr<LPrintout> printout = LPrintout::CreatePrintout(1900);
    EXPECT_NE(dynamic_cast<LPlaceholder*>(printout->FindPaneByID(100)), nullptr);
    // A printout no resource describes is empty: it prints the window it is given.
    EXPECT_TRUE(LPrintout::CreatePrintout(900)->GetSubPanes().empty());
}

TEST(LPrintout, PrintsEveryPanelOfALentPaneAcrossThenDownOnPagesOfPoints) {
    Window w;
    w.lent->ResizeImageTo(500, 150, false); // 2.5 frames across, 1.5 down
    toolbox::PrintSpec spec;
    spec.resolution = 300;
    // The page is in points, 72 to the inch, with bottom 48 and right 72. At 300 dots per inch
    // that is 72 / 72 * 300 = 300 wide and 48 / 72 * 300 = 200 high.
    spec.page = Rect{0, 0, 48, 72}; // an inch by two thirds
    toolbox::PrintSession session(spec);
    const Rect page = session.GetPageRect();
    EXPECT_EQ((std::vector<int>{page.left, page.top, page.right, page.bottom}),
              (std::vector<int>{0, 0, 300, 200}));

    LPrintout printout(1900);
    printout.ResizeFrameTo(page.right, page.bottom);
    auto* holder = static_cast<LPlaceholder*>(printout.AddSubPane(
        std::make_unique<LPlaceholder>(100, Rect{0, 0, SInt16(page.bottom), SInt16(page.right)})));
    holder->InstallOccupant(w.lent, LPlaceholder::kAlignFill);
    // The lent pane's frame is now a full page of 300 by 200, so the image is sized again to be
    // 2.5 frames across and 1.5 down. Partial panels round up, giving 3 times 2, or 6 pages.
    w.lent->ResizeImageTo(750, 300, false);

    const std::string pdf = printout.RenderPDF(spec);
    ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(printout.PageCount(), 6u);
    EXPECT_EQ(CountPages(pdf), 6u);
    // The media box stays in points whatever the resolution, with width before height.
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 72 48 ]"), std::string::npos);
    ASSERT_EQ(w.lent->printed.size(), 6u);
    // The pairs are h, v. The last column is scrolled to the full 600 even though the image ends
    // at 750; stopping at the usual scroll limit of 450 would print part of the second column
    // again.
    const std::vector<std::pair<SInt32, SInt32>> expected = {{0, 0},   {300, 0},   {600, 0},
                                                             {0, 200}, {300, 200}, {600, 200}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(w.lent->printed[i].h, expected[i].first) << i;
        EXPECT_EQ(w.lent->printed[i].v, expected[i].second) << i;
        EXPECT_EQ(w.lent->printed[i].pixel, (toolbox::RGBA8{0, 0, 0, 255})) << i;
    }
}

TEST(LPrintout, AJobNeedsASpecAndSendsItsPagesWhereTheDialogChose) {
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    Window w;
    LPrintout printout(1900);
    printout.ResizeFrameTo(100, 100);
    auto* holder = static_cast<LPlaceholder*>(
        printout.AddSubPane(std::make_unique<LPlaceholder>(100, Rect{0, 0, 100, 100})));
    holder->InstallOccupant(w.lent);
    // Without a print spec the job fails before anything is printed and leaves paramErr as the
    // last error.
    EXPECT_FALSE(printout.DoPrintJob("Plans"));
    EXPECT_EQ(printout.LastError(), paramErr);

    toolbox::PrintSpec spec;
    display.SetChosenPage(Rect{36, 36, 756, 576});
    // The answer has to be queued before the dialog opens, because the headless display has no
    // user to give one.
    display.QueuePrintAnswer(true);
    toolbox::PrintSession session(spec);
    ASSERT_TRUE(session.ShowPrintDialog("Plans"));
    // The session writes the page chosen in the dialog into the caller's spec, here 756 for the
    // bottom and 576 for the right.
    EXPECT_EQ(spec.page.bottom, 756);
    EXPECT_EQ(spec.page.right, 576);
    // The printout is given a pointer, so the spec has to stay alive until the job is done.
    printout.SetPrintSpec(&spec);
    EXPECT_TRUE(printout.DoPrintJob("Plans"));
    ASSERT_EQ(display.Printed().size(), 1u);
    EXPECT_EQ(CountPages(display.Printed()[0].pdf), 1u);
    // The display is shared, so the recorded job and the chosen page are cleared for the tests
    // that follow.
    display.Reset();
}
