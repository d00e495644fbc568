#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/render/LayoutInfo.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

namespace {

struct Pixels : PaneTestOf<CMapPane> {
    Node* red = nullptr;
    void SetUp() override {
        red = Make("", root, 1, 1, 3, 2);
        red->Set("Color", std::string("#ff0000"));
        PaneTestOf::SetUp();
        viewer->Show();
    }
    // The window's pixel under a point of the pane's image.
    toolbox::RGBA8 At(const SPoint& local) {
        viewer->UpdatePort();
        const SPoint port = pane->LocalToPortPoint(local);
        return viewer->GetMacPort()->GetCanvas()->PixelAt(port.x, port.y);
    }
    static bool IsRed(toolbox::RGBA8 p) { return p.r > 200 && p.g < 110 && p.b < 110; }
};

} // namespace

TEST_F(Pixels, ANoteIsPaintedWhereItWasLaidOut) {
    for (int setting : {5, 9}) {
        pane->SetScale(setting, false);
        const SRect r = Info(red)->rect;
        ASSERT_GT(r.Width(), 20) << setting;
        const SPoint inside(r.Left() + r.Width() / 4, r.Bottom() - r.Height() / 4);
        EXPECT_TRUE(IsRed(At(inside))) << setting;
        // Beside the note the map's background shows.
        EXPECT_FALSE(IsRed(At(SPoint(r.Right() + 20, r.Bottom() + 20)))) << setting;
    }
    // Scrolled, the note moves with the image.
    pane->ScrollPinnedImageBy(15, 10, true);
    const SRect r = Info(red)->rect;
    EXPECT_TRUE(IsRed(At(SPoint(r.Left() + r.Width() / 4, r.Bottom() - r.Height() / 4))));
}

TEST_F(Pixels, ANoteRedrawnAtOnceShowsWithoutAnUpdate) {
    const SRect r = Info(red)->rect;
    const SPoint inside(r.Left() + r.Width() / 4, r.Bottom() - r.Height() / 4);
    ASSERT_TRUE(IsRed(At(inside)));
    red->Set("Color", std::string("#0000ff"));
    pane->RedrawImmediately(red);
    const SPoint port = pane->LocalToPortPoint(inside);
    const toolbox::RGBA8 now = viewer->GetMacPort()->GetCanvas()->PixelAt(port.x, port.y);
    EXPECT_GT(now.b, 200);
    EXPECT_LT(now.r, 110);

    // A miniature inside a container is left to its container.
    Info(red)->inside = 1;
    red->Set("Color", std::string("#ff0000"));
    pane->RedrawImmediately(red);
    const toolbox::RGBA8 kept = viewer->GetMacPort()->GetCanvas()->PixelAt(port.x, port.y);
    EXPECT_GT(kept.b, 200);
}

TEST_F(Pixels, OfNotesWhoseOutlineOrdersTieTheLowestIdShowsOnTop) {
    // A blue note over the red one, both in one outline place: which shows follows their ids
    // alone, never where they lie in memory.
    Node* blue = Make("", root, 1, 1, 3, 2);
    blue->Set("Color", std::string("#0000ff"));
    pane->Layout(false);
    const SRect r = Info(red)->rect;
    const SPoint inside(r.Left() + r.Width() / 4, r.Bottom() - r.Height() / 4);
    for (const bool redFirst : {true, false}) {
        red->SetID(redFirst ? 100 : 200, red->GetID().GetCreator());
        blue->SetID(redFirst ? 200 : 100, blue->GetID().GetCreator());
        // Laid out again, so that the drawing order is made afresh, then tied.
        pane->Layout(false);
        red->SetOutlineOrder(7);
        blue->SetOutlineOrder(7);
        pane->Refresh();
        const toolbox::RGBA8 p = At(inside);
        EXPECT_EQ(IsRed(p), redFirst) << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}
