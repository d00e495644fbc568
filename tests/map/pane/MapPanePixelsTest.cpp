#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LinkInfo.h"
#include "map/render/LinkPolicy.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "platform/QuartzDC.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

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

namespace {

// A note above another, linked by a link that shows its label.
struct LabelPixels : Pixels {
    Node* from = nullptr;
    Node* to = nullptr;
    Link* link = nullptr;
    void SetUp() override {
        Pixels::SetUp();
        from = Make("from", root, 8, 1, 3, 1);
        to = Make("to", root, 8, 7, 3, 1);
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = "mentions";
        link = larch.CreateLink(r);
        pane->Layout(false);
        pane->Refresh();
    }
    // The window's pixels over the pane, drawn anew.
    std::vector<toolbox::RGBA8> Painted() {
        viewer->UpdatePort();
        return PaneImage();
    }
    std::vector<toolbox::RGBA8> PaneImage() const {
        const toolbox::Canvas& canvas = *viewer->GetMacPort()->GetCanvas();
        std::vector<toolbox::RGBA8> image;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                image.push_back(canvas.PixelAt(x, y));
        return image;
    }
    static bool Alike(toolbox::RGBA8 a, toolbox::RGBA8 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    }
    static int Differing(const std::vector<toolbox::RGBA8>& a,
                         const std::vector<toolbox::RGBA8>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += !Alike(a[i], b[i]);
        return n;
    }
};

} // namespace

// A labelled link's label on the map's own context is the one drawing of it over the line:
// the map with the label equals the map without it with the label drawn on once, and a
// strip across the label drawn again leaves the picture as it was.
TEST_F(LabelPixels, ALinksLabelIsDrawnOnceOverItsLine) {
    const std::vector<toolbox::RGBA8> labelled = Painted();
    link->SetName("");
    pane->Refresh();
    const std::vector<toolbox::RGBA8> bare = Painted();
    ASSERT_GT(Differing(labelled, bare), 20) << "the label shows";
    link->SetName("mentions");
    pane->Refresh();
    ASSERT_EQ(Differing(labelled, Painted()), 0);
    Rect label{300, 400, 0, 0}; // where the two pictures differ
    for (int i = 0; i < int(bare.size()); ++i)
        if (!Alike(labelled[std::size_t(i)], bare[std::size_t(i)])) {
            const auto x = SInt16(i % 400), y = SInt16(i / 400);
            label =
                Rect{std::min(label.top, y), std::min(label.left, x),
                     std::max(label.bottom, SInt16(y + 1)), std::max(label.right, SInt16(x + 1))};
        }
    viewer->InvalPortRect(
        Rect{label.top, label.left, label.bottom, SInt16((label.left + label.right) / 2)});
    EXPECT_EQ(Differing(labelled, Painted()), 0) << "drawn again in part";

    link->SetName("");
    pane->Refresh();
    ASSERT_EQ(Differing(bare, Painted()), 0);
    ASSERT_EQ(pane->GetLinks().size(), 1u);
    link->SetName("mentions");
    ASSERT_TRUE(pane->FocusDraw());
    {
        QuartzDC dc(static_cast<LPane*>(pane));
        pane->GetLinkPolicy()->DrawPathname(&dc, *pane->GetLinks().front());
    }
    EXPECT_EQ(Differing(labelled, PaneImage()), 0);
}
