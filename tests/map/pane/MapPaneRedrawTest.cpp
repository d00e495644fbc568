// A note that looks different is drawn again through the painter's cached layers: only the
// area it covers is painted again, and what the window shows after a run of such changes is
// what a paint from nothing shows.

#include "map/pane/PaneFixture.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapArtist.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both overrides note the call and then pass it on to MapArtist, so the layers and the window
// behave as they do without the recording.
struct RecordingArtist : MapArtist {
    using MapArtist::MapArtist;
    std::vector<SRect> redrawn;
    int dropped = 0;
    void ChangedLayout() override {
        ++dropped;
        MapArtist::ChangedLayout();
    }
    void RedrawArea(const SRect& area) override {
        redrawn.push_back(area);
        MapArtist::RedrawArea(area);
    }
};

struct RecordingPane : MapPane {
    using MapPane::MapPane;
    // Borrowed: the unique_ptr returned by MakeArtist owns the object. It is null until the first
    // artist is made and is replaced whenever another is made, so tests read it through the pane
    // each time and do not keep a copy.
    RecordingArtist* artist = nullptr;
    std::unique_ptr<MapArtist> MakeArtist() override {
        auto made = std::make_unique<RecordingArtist>(this, &GetLayoutMap(),
                                                      std::vector<LinkInfo*>{}, GetColumnLayout());
        artist = made.get();
        return made;
    }
};

struct Redrawn : PaneTestOf<RecordingPane> {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    void SetUp() override {
        // a far from the others, beyond the reach of their drawing; c close enough to b for
        // b's shadow to fall on it.
        a = Make("a", root, 2, 1, 2, 1);
        b = Make("b", root, 9, 1, 2, 1);
        // b runs from 1 to 2 down the map and c starts at 2.2, a gap of only 0.2 units, while
        // their columns overlap from 9.2 to 11.
        c = Make("c", root, 9.2, 2.2, 2, 1);
        for (Node* n : {a, b, c})
            n->Set("Color", std::string("#c0c0c0"));
        PaneTestOf::SetUp();
        viewer->Show();
        // Paints once, so the artist exists and each test starts from a finished picture.
        viewer->UpdatePort();
    }
    const toolbox::Canvas& Window() { return *viewer->GetMacPort()->GetCanvas(); }
    // Row by row, so pixel (x, y) is at y * width + x. Two results can be compared by index only
    // if the canvas kept its size.
    std::vector<toolbox::RGBA8> Pixels() {
        std::vector<toolbox::RGBA8> pixels;
        const toolbox::Canvas& canvas = Window();
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                pixels.push_back(canvas.PixelAt(x, y));
        return pixels;
    }
    // Reads what is already on the canvas without painting, so the caller must run UpdatePort
    // first.
    toolbox::RGBA8 At(const SPoint& local) {
        const SPoint port = pane->LocalToPortPoint(local);
        return Window().PixelAt(port.x, port.y);
    }
    // The comparisons are strict: rectangles that only share an edge, one ending at 10 and the
    // other starting at 10, do not meet.
    static bool Meets(const SRect& x, const SRect& y) {
        return x.Left() < y.Right() && y.Left() < x.Right() && x.Top() < y.Bottom() &&
               y.Top() < x.Bottom();
    }
};

// Exact equality, alpha included. With no tolerance, even a one-step difference in a channel
// counts as a changed pixel.
bool Same(const toolbox::RGBA8& x, const toolbox::RGBA8& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace

TEST_F(Redrawn, OneNotesNewColourRedrawsOnlyTheAreaItCovers) {
    const struct {
        const char* how;
        std::function<void(MapPane*, const Node*)> redraw;
    } ways[] = {
        {"Redraw", [](MapPane* p, const Node* n) { p->Redraw(n); }},
        {"RedrawNow", [](MapPane* p, const Node* n) { p->RedrawNow(n); }},
        {"RedrawImmediately", [](MapPane* p, const Node* n) { p->RedrawImmediately(n); }},
        {"RedrawSelectedCells",
         [](MapPane* p, const Node* n) {
             const_cast<Node*>(n)->Select(); // last: it stays selected
             p->RedrawSelectedCells();
         }},
    };
    // One colour per way, taken in turn by k, so each redraw has a real change to show. A new
    // entry in ways needs another colour here.
    const char* colours[] = {"#0000ff", "#00ff00", "#ff0000", "#ffff00"};
    int k = 0;
    for (const auto& way : ways) {
        ASSERT_NE(pane->artist, nullptr);
        // Cleared for each way, so the counts below belong to a single redraw.
        pane->artist->redrawn.clear();
        pane->artist->dropped = 0;
        a->Set("Color", std::string(colours[k++]));
        way.redraw(pane, a);
        pane->Refresh(); // the whole window, so that nothing but the layers decides
        viewer->UpdatePort();
        EXPECT_EQ(pane->artist->dropped, 0) << way.how;
        // Where the note's drawing may reach, within the pane, and nothing else.
        const SRect reach =
            pane->GetDrawingPolicy()->DrawnBounds(Info(a)).Intersect(pane->LocalFrame());
        // Exactly one area, even though Refresh asked for the whole window: the rest has to come
        // from the cached layers.
        ASSERT_EQ(pane->artist->redrawn.size(), 1u) << way.how;
        const SRect area = pane->artist->redrawn.front();
        EXPECT_TRUE(area == reach) << way.how;
        EXPECT_FALSE(Meets(area, Info(b)->rect)) << way.how;
        EXPECT_FALSE(Meets(area, Info(c)->rect)) << way.how;
    }
    // The note shows its last colour.
    const SRect r = Info(a)->rect;
    const toolbox::RGBA8 p = At(SPoint(r.Left() + r.Width() / 4, r.Bottom() - r.Height() / 4));
    // The last colour set is #ffff00, so both red and green must be high at the sampled point.
    EXPECT_GT(p.r, 200);
    EXPECT_GT(p.g, 200);
}

TEST_F(Redrawn, AfterARunOfSingleNoteChangesTheWindowShowsWhatAColdPaintShows) {
    const std::vector<toolbox::RGBA8> first = Pixels();
    ASSERT_NE(pane->artist, nullptr);
    pane->artist->dropped = 0;
    // The order matters: b and c lie close together, so changes alternate between them, with
    // shadows going off and on, to make one note's repaint restore its neighbour's part as well.
    const struct {
        Node* note;
        const char* attribute;
        const char* value;
    } changes[] = {
        {b, "Color", "#3050e0"},  {c, "Shadow", "false"}, {b, "Shadow", "false"},
        {a, "Color", "#e03050"},  {b, "Shadow", "true"},  {c, "Color", "#30e050"},
        {b, "Pattern", "linear"},
    };
    for (const auto& change : changes) {
        change.note->Set(change.attribute, std::string(change.value));
        pane->Redraw(change.note);
        // Painted after every change, so each repaint builds on the layers the previous one left
        // and a leftover error would carry through to the end.
        viewer->UpdatePort();
    }
    ASSERT_NE(pane->artist, nullptr);
    EXPECT_EQ(pane->artist->dropped, 0);
    // Taken before ViewHasChanged, which makes the next paint the reference drawn from nothing.
    const std::vector<toolbox::RGBA8> changed = Pixels();
    pane->ViewHasChanged();
    pane->Refresh();
    viewer->UpdatePort();
    const std::vector<toolbox::RGBA8> cold = Pixels();
    ASSERT_EQ(changed.size(), cold.size());
    int differ = 0, moved = 0;
    for (std::size_t i = 0; i < cold.size(); ++i) {
        differ += Same(changed[i], cold[i]) ? 0 : 1;
        // Counted against the picture before the changes. Without it, a window that never showed
        // any change could agree with itself and pass.
        moved += Same(first[i], cold[i]) ? 0 : 1;
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(moved, 100); // the changes showed
}
