/*
 * Exercises MapArtist against a fake canvas whose drawing, settings and link policies log what
 * they are asked to do, then reads pixels back from a 200 by 200 test context. The fixture places
 * two overlapping notes, and a test may add notes, links or a scale before it builds an artist and
 * calls Draw. Repeated Draw calls on one artist show what is kept in its layers, what ChangedNote
 * and ChangedLayout make it draw again, and what is drawn on every paint. A second fixture swaps
 * in the application's drawing policy and compares whole images from a long-used artist and a
 * fresh one.
 */
#include "map/render/MapArtist.h"
#include "map/pane/MapScale.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/render/LinkInfo.h"
#include "map/render/LinkPolicy.h"
#include "map/render/MapCanvas.h"
#include "map/render/RenderFixture.h"
#include "map/render/Scalable.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "toolbox/framework/LException.h"
#include "views/MapPolicy.h"

#include <gtest/gtest.h>

#include <functional>

using toolbox::RGBA8;

namespace {

// Fills each note's rectangle with its colour and keeps the names in drawing order.
struct PaintingPolicy : DrawingPolicy {
    // Mutable because DrawNode is const, yet has to record each call. Tests clear it between
    // paints to see only what the next paint draws.
    mutable std::vector<std::string> drawn;
    int textSize() const { return GetTextSize(); }
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char) const override {
        drawn.push_back(info->node->Name());
        r.Fill(GetDC(), info->node->GetColor(), 1.0);
    }
    // Nothing is drawn outside the rectangle: a change draws again just around it.
    SRect DrawnBounds(const LayoutInfo* info) const override {
        // This margin fixes the area a changed note asks for: b at (40, 30, 90, 70) gives (38, 28,
        // 92, 72).
        SRect r = info->rect;
        r.Inflate(2, 2);
        return r;
    }
};

// Keeps the areas it draws again into its layers.
struct RedrawingArtist : MapArtist {
    using MapArtist::MapArtist;
    std::vector<SRect> redrawn;
    // Records first and then runs the real redraw, so the pixels stay right while the test counts
    // areas.
    void RedrawArea(const SRect& area) override {
        redrawn.push_back(area);
        MapArtist::RedrawArea(area);
    }
};

struct SettingsPolicy : MapPolicy {
    SettingsPolicy() : MapPolicy(nullptr) {}
    bool links = true;
    bool DrawingLinks() const override { return links; }
    // Components are 16 bits wide. The blue of 0xC000 comes out as 192 in a pixel, which sets the
    // background apart from the white the context is cleared to.
    PColor MapBackgroundColor() const override { return PColor(0xFFFF, 0xFFFF, 0xC000); }
    int GetTextSize() const override { return 12; }
};

// Keeps the lines and labels it is asked to draw, in one log.
struct LoggingLinks : LinkPolicy {
    // A reference, so the vector must outlive this object. Lines and labels share the one log,
    // which lets a test check their order against each other.
    std::vector<std::string>& log;
    explicit LoggingLinks(std::vector<std::string>& l) : log(l) {}
    static std::string Of(const LinkInfo& info) {
        return info.link->SourceNode()->Name() + ">" + info.link->DestNode()->Name();
    }
    void Layout(LinkInfo&) override {}
    void LayoutLink(LinkInfo&) override {}
    void LayoutInStub(LinkInfo&) override {}
    void LayoutOutStub(LinkInfo&) override {}
    void Draw(const LinkInfo&) override {}
    // Only the two overloads that take a DC write to the log. A link drawn through any of the
    // silent ones would be missing from it, and the expectations on the log would fail.
    void Draw(DC*, const LinkInfo& info) override { log.push_back("line " + Of(info)); }
    void DrawLink(const LinkInfo&) override {}
    void DrawLink(DC*, const LinkInfo&) override {}
    void DrawInStub(const LinkInfo&) override {}
    void DrawOutStub(const LinkInfo&) override {}
    void DrawPathname(const LinkInfo&) override {}
    void DrawPathname(DC*, const LinkInfo& info) override { log.push_back("label " + Of(info)); }
};

struct Zoom : Scalable {
    double MinScale() const override { return 0.0; }
    double StandardScale() const override { return 36.0; }
};

// Stands in for the pane. The pointers are borrowed and may be changed by a test before it paints:
// a null settings or links pointer plays a pane without that policy, and a null scale is what most
// tests run with.
struct RecordingCanvas : MapCanvas {
    DrawingPolicy* drawing = nullptr;
    MapPolicy* settings = nullptr;
    LinkPolicy* links = nullptr;
    std::shared_ptr<MapScale> scale;
    Node* parent = nullptr;
    Hypertext* hypertext = nullptr;
    LayoutMap* map = nullptr;
    TestContext ctx{200, 200};
    int backgrounds = 0, applied = 0;

    DrawingPolicy* GetDrawingPolicy() const override { return drawing; }
    MapPolicy* GetMapPolicy() const override { return settings; }
    LinkPolicy* GetLinkPolicy() const override { return links; }
    std::shared_ptr<MapScale> GetMapScale() const override { return scale; }
    void SetBackgroundColor(const PColor& c) override {
        ++backgrounds;
        c.Background();
    }
    void ApplyForeAndBackColors() override { ++applied; }
    bool IsOnDuty() const override { return true; }
    ColumnLayout* GetColumnLayout() const override { return nullptr; }
    Node* GetParent() const override { return parent; }
    Hypertext* GetHypertext() const override { return hypertext; }
    // Needs the map pointer to be set; the Painting constructor does that before any artist
    // exists.
    LayoutInfo* FindInfoFor(const Node* n) const override { return map->Get(n); }
    // The cast is needed because ctx is const inside a const method, while callers want a DC they
    // can draw with.
    DC* GetDC() const override { return const_cast<QuartzDC*>(&ctx.dc); }
};

// Allows a difference of 2 in each colour channel and ignores alpha. It is used for the
// background, while note colours are compared exactly.
bool Near(RGBA8 a, RGBA8 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

// Keeps the high byte of each 16-bit component, so 0xC000 becomes 192, and takes the pixel as
// opaque.
RGBA8 PixelOf(const PColor& c) {
    return RGBA8{UInt8(c.Red() >> 8), UInt8(c.Green() >> 8), UInt8(c.Blue() >> 8), 255};
}

// Member order matters here: log is declared before links, which binds a reference to it. The
// records in infos are owned there, and laid holds plain pointers to them in the same order for
// the artist.
struct Painting : RenderTest {
    TestPort port{200, 200};
    PaintingPolicy drawing;
    SettingsPolicy settings;
    std::vector<std::string> log;
    LoggingLinks links{log};
    RecordingCanvas canvas;
    CNode* a = Make("a");
    CNode* b = Make("b");
    LinkInfoList infos;
    std::vector<LinkInfo*> laid;
    const SRect bounds{0, 0, 200, 200};

    Painting() {
        canvas.drawing = &drawing;
        canvas.settings = &settings;
        canvas.links = &links;
        canvas.parent = root;
        canvas.hypertext = &larch;
        canvas.map = &map;
        a->Set("Color", std::string("#ff0000"));
        b->Set("Color", std::string("#0000ff"));
        a->SetOutlineOrder(1);
        b->SetOutlineOrder(2);
        // Overlapping in (40, 30, 60, 40).
        Place(a, 10, 10, 60, 40);
        Place(b, 40, 30, 90, 70);
    }
    // Adds one link record to both lists, so infos.back() is the link just laid and an index into
    // infos follows the order of the calls.
    void Lay(Node* from, Node* to) {
        infos.push_back(std::make_unique<LinkInfo>(Join(from, to), 36.0, 4, LinkInfo::kFull, 0));
        laid.push_back(infos.back().get());
    }
    std::unique_ptr<MapArtist> Artist() {
        return std::make_unique<MapArtist>(&canvas, &map, laid, nullptr);
    }
    // A straight route between two points.
    void Route(LinkInfo& info, int x1, int y1, int x2, int y2) {
        // Sets the path by hand, because the layout methods of LoggingLinks do nothing.
        // Coordinates are narrowed to short; the farthest one used here, 9140, fits.
        info.path = SLine(short(x1), short(y1), short(x2), short(y2));
    }
    RGBA8 At(int x, int y) const { return canvas.ctx.At(x, y); }
};

} // namespace

// Without settings, Draw has to stop before it touches the background or a note. The point (20,
// 20) lies inside a, so a white pixel there shows that a was not painted.
TEST_F(Painting, APaneWithoutAMapPolicyPaintsNothing) {
    canvas.settings = nullptr;
    Artist()->Draw(bounds, bounds);
    EXPECT_TRUE(drawing.drawn.empty());
    EXPECT_EQ(canvas.backgrounds, 0);
    EXPECT_EQ(At(20, 20), TestPort::kWhite);
}

// The counts follow the two notes: 2 after the first paint, still 2 when the layers are only
// copied, 4 after ChangedLayout, 6 after a paint at a new size and still 6 when that size is
// repeated. The points are chosen so that (20, 20) lies only in a, (80, 60) only in b and (20,
// 150) in neither.
TEST_F(Painting, NotesAreDrawnOnceALayoutAndCopiedAfterwards) {
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn.size(), 2u);
    EXPECT_EQ(At(20, 20), PixelOf(a->GetColor()));
    EXPECT_TRUE(Near(At(20, 150), PixelOf(settings.MapBackgroundColor())));

    // Painted over, the pane gets the same image back from the layers alone.
    canvas.ctx.layer.GetContext()->GetCanvas().Clear(TestPort::kBlack);
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn.size(), 2u);
    EXPECT_EQ(At(20, 20), PixelOf(a->GetColor()));
    EXPECT_EQ(At(80, 60), PixelOf(b->GetColor()));
    EXPECT_TRUE(Near(At(20, 150), PixelOf(settings.MapBackgroundColor())));

    artist->ChangedLayout();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn.size(), 4u);
    artist->Draw(SRect(0, 0, 150, 150), SRect(0, 0, 150, 150)); // resized
    EXPECT_EQ(drawing.drawn.size(), 6u);
    artist->Draw(SRect(0, 0, 150, 150), SRect(0, 0, 150, 150));
    EXPECT_EQ(drawing.drawn.size(), 6u);
}

// The bounds start at (20, 30) instead of the origin, so an offset left out or applied twice would
// shift the notes. Of the points outside, (15, 15) lies in a but left of and above the bounds, and
// (190, 195) lies past the far corner.
TEST_F(Painting, ScrolledBoundsArePaintedWhereTheyLieAndNoFurther) {
    const SRect scrolled(20, 30, 180, 190);
    auto artist = Artist();
    // The first round fills the layers and the second copies them, and both must land in the same
    // place. Clearing to white before each round keeps the second from passing on pixels left by
    // the first.
    for (int paint = 0; paint < 2; ++paint) {
        canvas.ctx.layer.GetContext()->GetCanvas().Clear(TestPort::kWhite);
        artist->Draw(scrolled, scrolled);
        EXPECT_EQ(At(25, 35), PixelOf(a->GetColor())) << paint;
        EXPECT_EQ(At(85, 65), PixelOf(b->GetColor())) << paint;
        EXPECT_TRUE(Near(At(170, 180), PixelOf(settings.MapBackgroundColor()))) << paint;
        // Outside the bounds nothing is painted, not even the part of a note lying there.
        EXPECT_EQ(At(15, 15), TestPort::kWhite) << paint;
        EXPECT_EQ(At(190, 195), TestPort::kWhite) << paint;
    }
    EXPECT_EQ(drawing.drawn.size(), 2u);
}

// Notes are drawn from the highest outline order down. With a at 1 and b at 2, a is drawn last and
// owns the shared point (50, 35); raising a to 3 puts b on top.
TEST_F(Painting, TheNoteEarliestInTheOutlineEndsOnTop) {
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(At(50, 35), PixelOf(a->GetColor()));

    a->SetOutlineOrder(3);
    // The artist is told of the new order here; a plain second Draw would copy the layers with the
    // old stacking.
    artist->ChangedLayout();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(At(50, 35), PixelOf(b->GetColor()));
}

TEST_F(Painting, NotesWhoseOutlineOrdersTieAreDrawnByTheirIdsWhereverTheyLie) {
    std::vector<Node*> tied;
    for (const char* name : {"p", "q", "r", "s"}) {
        CNode* n = Make(name);
        n->SetOutlineOrder(5);
        Place(n, 100, 100, 150, 150);
        tied.push_back(n);
    }
    // Numbered against their places in memory, so that no order of addresses passes.
    std::sort(tied.begin(), tied.end(), std::less<Node*>());
    std::vector<std::string> expected;
    // The ids run 900, 899, 898, 897 and the expected names are added in that same order, since a
    // higher id is drawn earlier among equals. The creator half of each id is kept. After the tied
    // notes at order 5 come b at 2 and a at 1.
    for (std::size_t i = 0; i < tied.size(); ++i) {
        tied[i]->SetID(UInt32(900 - i), tied[i]->GetID().GetCreator());
        expected.push_back(tied[i]->Name());
    }
    // The lowest id stands for the earliest note: drawn last of the tied ones, on top.
    expected.insert(expected.end(), {"b", "a"});
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn, expected);
}

// The log must hold all lines before any label. The second paint doubles it to four entries while
// the note count stays at 2, so links are not kept in the layers as notes are.
TEST_F(Painting, LinksAndThenLabelsAreDrawnBetweenTheLayersButNotDeletedOnes) {
    Lay(a, b);
    Lay(b, a);
    Link* gone = infos.back()->link;
    // The link leaves the manager before it is deleted. From then on the pointer in its record
    // dangles, so the artist has to leave the record out without reading through that pointer; the
    // logging policy would read the names of both ends.
    larch.Links()->Remove(gone);
    delete gone; // the laid-out record still points at it
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(log, (std::vector<std::string>{"line a>b", "label a>b"}));
    // Links are drawn on every paint.
    artist->Draw(bounds, bounds);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(drawing.drawn.size(), 2u);
}

// Two ways to have no links are checked: the setting turned off while a link policy exists, and
// the setting on with no link policy. The first also checks that notes and adornments are still
// drawn.
TEST_F(Painting, LinksOffDrawsNoLineAndNoLabelButEverythingElse) {
    Lay(a, b);
    Adornment* first = Adorn(root, 0, 0, 4, 4);
    Adornment* second = Adorn(root, 0, 0, 4, 4);
    first->SetName("first");
    second->SetName("second");
    Place(first, 100, 100, 150, 150);
    Place(second, 120, 120, 170, 170);
    settings.links = false;
    Artist()->Draw(bounds, bounds);
    EXPECT_TRUE(log.empty());
    // The adornments first, the last child lowest, then the notes.
    EXPECT_EQ(drawing.drawn, (std::vector<std::string>{"second", "first", "b", "a"}));

    settings.links = true;
    canvas.links = nullptr;
    Artist()->Draw(bounds, bounds);
    EXPECT_TRUE(log.empty());
}

// With b as the viewed note, b comes before its child inner. The note deeper has a record inside
// the bounds, so only its place in the tree, under outside, keeps it from being drawn; a is left
// out for the same reason.
TEST_F(Painting, TreeOrderWalksTheViewedNoteAndItsSubtreeOnly) {
    CNode* inner = Make("inner", b);
    Place(inner, 50, 40, 60, 50, true);
    CNode* outside = Make("outside");
    CNode* deeper = Make("deeper", outside);
    Place(deeper, 0, 0, 5, 5);
    canvas.parent = b;
    auto artist = Artist();
    // Has to be set before the first Draw, which gathers the notes and fills the layers.
    artist->UseTreeOrder(true);
    artist->Draw(bounds, bounds);
    EXPECT_EQ(drawing.drawn, (std::vector<std::string>{"b", "inner"}));
}

// The temporary scale of 54 over the standard 36 gives 1.5, and the settings' text size of 12
// times 1.5 gives 18. Both policies must receive that size, and one paint sets the background and
// the fore and back colours once each.
TEST_F(Painting, PrepareScalesTheTextSizeForBothPolicies) {
    Zoom zoom;
    canvas.scale = std::make_shared<MapScale>(&zoom, 5);
    canvas.scale->SetTemporaryScale(54.0);
    Artist()->Draw(bounds, bounds);
    EXPECT_EQ(drawing.textSize(), 18);
    EXPECT_EQ(links.textSize, 18);
    EXPECT_EQ(canvas.backgrounds, 1);
    EXPECT_EQ(canvas.applied, 1);
}

TEST_F(Painting, DrawItemRefusesAMissingRecord) {
    auto artist = Artist();
    // The failure line is reached only when nothing was thrown. An LException with another code
    // fails the comparison instead.
    try {
        artist->DrawItem(&canvas.ctx.dc, nullptr);
        ADD_FAILURE() << "no record";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
}

// A scale built at step 5 starts on the standard, 36, and step 0 is the minimum, 6. Step 9 goes
// past the standard: the span is 36 - 6 = 30, and 6 + 30 x 2.4150 = 78.45.
TEST(MapScales, StepsBetweenTheMinimumAndTheStandard) {
    struct Range : Scalable {
        double MinScale() const override { return 6.0; }
        double StandardScale() const override { return 36.0; }
    } range;
    MapScale scale(&range, 5);
    EXPECT_DOUBLE_EQ(scale.Scale(), 36.0);
    EXPECT_DOUBLE_EQ(scale.RelativeScale(), 1.0);
    scale.Set(0);
    EXPECT_DOUBLE_EQ(scale.Scale(), 6.0);
    scale.Set(9);
    EXPECT_NEAR(scale.Scale(), 6.0 + 30.0 * 2.4150, 0.01);
    // A temporary scale wins over the step without replacing it: 18 / 36 gives 0.5, and ending it
    // brings back the 78.45 of step 9.
    scale.SetTemporaryScale(18.0);
    EXPECT_DOUBLE_EQ(scale.RelativeScale(), 0.5);
    scale.EndTemporaryScale();
    EXPECT_NEAR(scale.Scale(), 78.45, 0.01);
    // With no Scalable to ask, the scale is 1.
    MapScale bare(nullptr, 5);
    EXPECT_DOUBLE_EQ(bare.Scale(), 1.0);
}

// The notes n0 to n19 get no rectangle, so just their links can show up. Links are picked by the
// paths they have at the time of each paint, and those that reach the area keep the order in which
// they were laid.
TEST_F(Painting, OnlyTheLinksThatReachThePaintedAreaAreDrawn) {
    // Ten pairs of links 1,000 pixels apart, one pair in the 200 pixel view.
    std::vector<std::string> near;
    for (int i = 0; i < 20; ++i) {
        CNode* from = Make(("n" + std::to_string(i)).c_str());
        Lay(from, a);
        // Two links share each thousand, 80 pixels apart. Links 0 and 1 start at x 10 and 90,
        // inside the view; links 18 and 19 start at 9010 and 9090, inside the far one.
        const int x = (i / 2) * 1000 + (i % 2) * 80 + 10;
        Route(*infos.back(), x, 100, x + 50, 150);
        if (i < 2)
            near.push_back("line " + from->Name() + ">a");
    }
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    std::vector<std::string> lines;
    for (const std::string& entry : log)
        if (entry.starts_with("line "))
            lines.push_back(entry);
    EXPECT_EQ(lines, near);
    EXPECT_EQ(log.size(), 4u); // and their two labels

    // Scrolled to the far end, the last two.
    log.clear();
    const SRect far(8950, 0, 9150, 200);
    artist->Draw(far, far);
    EXPECT_EQ(log,
              (std::vector<std::string>{"line n18>a", "line n19>a", "label n18>a", "label n19>a"}));

    // Routed again in place into the view, a link is drawn there.
    Route(*infos[5], 20, 20, 60, 60);
    // Link 5 lay at x 2090 until now, and the artist is not told that it moved. Finding it shows
    // that the reach of a link is not remembered from an earlier paint.
    log.clear();
    artist->Draw(bounds, bounds);
    EXPECT_EQ(log, (std::vector<std::string>{"line n0>a", "line n1>a", "line n5>a", "label n0>a",
                                             "label n1>a", "label n5>a"}));
}

// The area around b overlaps a, which has to be drawn again over b, but stays clear of c at (120,
// 120). The pixel of c must survive all the same, since the layers still hold it.
TEST_F(Painting, AChangedNoteIsDrawnAgainOnlyWhereItLies) {
    CNode* c = Make("c");
    c->Set("Color", std::string("#00ff00"));
    c->SetOutlineOrder(3);
    Place(c, 120, 120, 180, 180);
    // Built directly and not through Artist(), because the test needs the subclass that records
    // areas.
    RedrawingArtist artist(&canvas, &map, laid, nullptr);
    artist.Draw(bounds, bounds);
    ASSERT_EQ(drawing.drawn, (std::vector<std::string>{"c", "b", "a"}));
    drawing.drawn.clear();

    b->Set("Color", std::string("#ffff00"));
    // Only marks the area around b as pending; the drawing waits for the next Draw, which also
    // empties the pending area.
    artist.ChangedNote(b);
    EXPECT_EQ(artist.PendingArea(), SRect(38, 28, 92, 72));
    artist.Draw(bounds, bounds);
    EXPECT_EQ(artist.redrawn, (std::vector<SRect>{SRect(38, 28, 92, 72)}));
    // The note and the one lying over it, in their order; the far note is left as it was.
    EXPECT_EQ(drawing.drawn, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(At(80, 60), PixelOf(b->GetColor()));
    EXPECT_EQ(At(50, 35), PixelOf(a->GetColor()));
    EXPECT_EQ(At(150, 150), PixelOf(c->GetColor()));
    EXPECT_TRUE(artist.PendingArea().IsEmpty());

    // A paint without a change draws nothing again; a new layout drops what was pending.
    artist.Draw(bounds, bounds);
    EXPECT_EQ(artist.redrawn.size(), 1u);
    artist.ChangedNote(c);
    artist.ChangedLayout();
    EXPECT_TRUE(artist.PendingArea().IsEmpty());
}

namespace {

// The application's look, with shadows, translucency and selection marks, on a larger view.
struct PaintedMap : Painting {
    LarchMapDrawingPolicy look;
    const SRect view{0, 0, 200, 200};
    std::vector<CNode*> notes;

    PaintedMap() {
        // Replaces the painting policy set by the base constructor, so drawing.drawn stays empty
        // in these tests.
        canvas.drawing = &look;
        for (int i = 0; i < 6; ++i) {
            CNode* n = Make(("note " + std::to_string(i)).c_str());
            n->SetOutlineOrder(10 + i);
            n->SetColor(PColor::HSV(i * 50, 60, 90));
            n->SetBoolean("Shadow", i % 2 == 0);
            const int x = 10 + (i % 3) * 60, y = 20 + (i / 3) * 80;
            Place(n, x, y, x + 70, y + 60)->scale = 36.0;
            notes.push_back(n);
        }
        Lay(notes[0], notes[4]);
        // Runs from the centre of note 0, (45, 50), to the centre of note 4, (105, 130).
        Route(*infos.back(), 45, 50, 105, 130);
        // The two notes of the base fixture keep their records but are hidden, so they take no
        // part in the image.
        map.Get(a)->visible = 0;
        map.Get(b)->visible = 0;
    }

    // Reads row by row, so the pixel at (x, y) has index y x 200 + x among the 40,000. The result
    // is a copy and survives a later clearing of the canvas.
    std::vector<RGBA8> Pixels() const {
        std::vector<RGBA8> pixels;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }
};

} // namespace

// One artist takes seven changes with a paint after each, then a new artist paints the final state
// from nothing. The two images must agree pixel for pixel, so a redraw area too small for a shadow
// or a selection mark would show up as differing pixels.
TEST_F(PaintedMap, AViewRepaintedAfterSingleChangesEqualsTheViewPaintedCold) {
    auto warm = Artist();
    warm->Draw(view, view);
    struct Change {
        CNode* note;
        std::function<void(CNode*)> make;
    };
    const std::vector<Change> changes = {
        {notes[1], [](CNode* n) { n->SetColor(PColor(0xFFFF, 0x2000, 0x2000)); }},
        {notes[4], [](CNode* n) { n->Select(); }},
        {notes[2], [](CNode* n) { n->SetName("a longer name than before"); }},
        {notes[0], [](CNode* n) { n->SetBoolean("Shadow", false); }},
        {notes[3], [](CNode* n) { n->SetBoolean("Shadow", true); }},
        {notes[3], [](CNode* n) { n->Select(true); }},
        {notes[5], [](CNode* n) { n->Select(); }}, // the others let go
    };
    for (const Change& change : changes) {
        // Selecting one note can release others, so the state of every note is taken before the
        // change and compared afterwards. The changed note may be reported twice before one paint,
        // which has to be harmless.
        std::vector<bool> selected;
        for (CNode* n : notes)
            selected.push_back(n->IsSelected());
        change.make(change.note);
        // As the pane hears of them: the note changed, and every note selected or let go.
        warm->ChangedNote(change.note);
        for (std::size_t i = 0; i < notes.size(); ++i)
            if (notes[i]->IsSelected() != selected[i])
                warm->ChangedNote(notes[i]);
        warm->Draw(view, view);
    }
    const std::vector<RGBA8> repainted = Pixels();

    // Cleared to black so that a pixel the cold paint fails to cover cannot match by being left
    // over from the warm one.
    canvas.ctx.layer.GetContext()->GetCanvas().Clear(TestPort::kBlack);
    Artist()->Draw(view, view);
    const std::vector<RGBA8> cold = Pixels();
    int differing = 0;
    for (std::size_t i = 0; i < cold.size(); ++i)
        differing += cold[i] == repainted[i] ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

// A record is added and another removed without a call to ChangedLayout, so the new size alone has
// to make the artist gather its records again. The note a still exists, but its record has left
// the map and must not be used.
TEST_F(Painting, RecordsMadeOrDroppedSinceTheLastPaintAreGatheredAgain) {
    auto artist = Artist();
    artist->Draw(bounds, bounds);
    CNode* c = Make("c");
    c->SetOutlineOrder(3);
    Place(c, 120, 120, 180, 180);
    map.Remove(a);
    drawing.drawn.clear();
    // Resized, the pane paints from the records as they are now, never from dropped ones.
    const SRect resized(0, 0, 190, 190);
    artist->Draw(resized, resized);
    EXPECT_EQ(drawing.drawn, (std::vector<std::string>{"c", "b"}));
}

// The records are edited directly and the size stays the same, so nothing but ChangedLayout tells
// the artist to start over. A fresh artist then paints the same records, and its image serves as
// the reference.
TEST_F(PaintedMap, ALayoutPaintedAgainInTheSameLayersShowsNothingOfTheOldOne) {
    auto artist = Artist();
    artist->Draw(view, view);
    // Notes moved and one gone: what the layers held before must not show through.
    map.Get(notes[0])->rect = SRect(120, 120, 190, 190);
    map.Get(notes[3])->visible = 0;
    map.Get(notes[5])->rect.Offset(-40, 10);
    artist->ChangedLayout();
    artist->Draw(view, view);
    const std::vector<RGBA8> again = Pixels();

    canvas.ctx.layer.GetContext()->GetCanvas().Clear(TestPort::kBlack);
    Artist()->Draw(view, view);
    EXPECT_EQ(Pixels(), again);
}
