/*
 * Checks the pane's layout pass, its policies, redrawing and the animation of links. The pane is
 * replaced by one whose factory methods return a layout and an artist that write each call to a
 * shared log before passing it on to the real code. That log shows the order of steps inside a
 * pass, while a separate counter shows how often a pass was asked for. The fixture clears both
 * after setting up, so a test sees just what it caused itself.
 */
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/pane/MapScale.h"
#include "map/pane/PaneFixture.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LinkInfo.h"
#include "map/render/MapArtist.h"
#include "map/render/MapDrawingPolicy.h"
#include "map/render/MapLayout.h"
#include "map/render/MapLayoutPolicy.h"
#include "map/render/PlainLinkPolicy.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A layout pass that logs the pane's calls in order, then does them.
struct LoggingLayout : MapLayout {
    // A reference to the pane's own log, so calls from the layout, the artist and the pane stand
    // in one sequence.
    Log& log;
    LoggingLayout(Log& l, MapLayoutInterface* pane, LayoutPolicy* layout, DrawingPolicy* drawing,
                  ColumnLayout* columns)
        : MapLayout(pane, layout, drawing, columns), log(l) {}
    void SetScale(double s) override {
        log.push_back("scale");
        MapLayout::SetScale(s);
    }
    void SetPrinting(bool on) override {
        log.push_back("printing");
        MapLayout::SetPrinting(on);
    }
    void CleanupLinks(LinkInfoList& links) override {
        log.push_back("cleanup links");
        MapLayout::CleanupLinks(links);
    }
    // Logged like the others, though the policies also call it during a pass, so its number of
    // entries says nothing about the pane.
    int ArrowSize() override {
        log.push_back("arrow size");
        return MapLayout::ArrowSize();
    }
    void SetPageSize(long h) override {
        log.push_back("page size");
        MapLayout::SetPageSize(h);
    }
    void SetSpacing(double h, double v) override {
        log.push_back("spacing");
        MapLayout::SetSpacing(h, v);
    }
    void SetTextSize(int s) override {
        log.push_back("text size");
        MapLayout::SetTextSize(s);
    }
    void Layout(Node* parent, LayoutMap& map, const SRect& frame) override {
        log.push_back("layout");
        MapLayout::Layout(parent, map, frame);
    }
    SRect CalculateBounds(const LayoutMap& map, SPoint& origin, const SRect& frame) override {
        log.push_back("bounds");
        return MapLayout::CalculateBounds(map, origin, frame);
    }
    SRect ShadowRect(double k, Node* node) override {
        log.push_back("shadow");
        return MapLayout::ShadowRect(k, node);
    }
    LinkInfoList LayoutLinks(const LayoutMap& map, const LinkBundle& bundle,
                             LinkPolicy* policy) override {
        log.push_back("links");
        return MapLayout::LayoutLinks(map, bundle, policy);
    }
};

// Its one entry, "artist stale", marks the moment the painter is told that the layout has changed.
// A test can also use its absence to show that a redraw left the painter alone.
struct LoggingArtist : MapArtist {
    Log& log;
    LoggingArtist(Log& l, MapCanvas* canvas, LayoutMap* map, const ColumnLayout* columns)
        : MapArtist(canvas, map, {}, columns), log(l) {}
    void ChangedLayout() override {
        log.push_back("artist stale");
        MapArtist::ChangedLayout();
    }
};

struct LoggingPane : MapPane {
    Log log;
    int layouts = 0;
    using MapPane::MapPane;
    // Hands over the policies the pane holds at this moment, so the logging layout works with the
    // same ones as the pane.
    std::unique_ptr<MapLayout> MakeLayout() override {
        return std::make_unique<LoggingLayout>(log, this, GetLayoutPolicy(), GetDrawingPolicy(),
                                               GetColumnLayout());
    }
    std::unique_ptr<MapArtist> MakeArtist() override {
        return std::make_unique<LoggingArtist>(log, this, &GetLayoutMap(), GetColumnLayout());
    }
    // Counts requests, including one that is put off because layout is disabled. Whether a pass
    // really ran shows in the log instead.
    void Layout(bool printing) override {
        ++layouts;
        MapPane::Layout(printing);
    }
    void NewBounds(const SRect& bounds, long dx, long dy) override {
        log.push_back("new bounds");
        MapPane::NewBounds(bounds, dx, dy);
    }
};

// Writes to the log it is given, here the pane's, so its entry can be placed among the steps of
// the pass.
struct LoggingPolicy : MapLayoutPolicy {
    Log& log;
    LoggingPolicy(Log& l) : MapLayoutPolicy(6), log(l) {}
    void ChangingLayout(LayoutMap& map, const Node* parent) override {
        log.push_back("changing layout");
        MapLayoutPolicy::ChangingLayout(map, parent);
    }
    // A recognisable value that the test reads back through the pane's GetMargin.
    int AllowMargin() const override { return 10; }
};

struct Core : PaneTestOf<LoggingPane> {
    Node* a = nullptr;
    Node* b = nullptr;
    Node* b1 = nullptr;
    // The notes are made first, so the base fixture's set-up already finds them. Clearing the log
    // and the counter has to come last, or the calls made while setting up would count in the
    // tests.
    void SetUp() override {
        a = Make("a", root, 1, 1);
        b = Make("b", root, 4, 3);
        b1 = Make("b1", b, 1, 1);
        PaneTestOf::SetUp();
        pane->log.clear();
        pane->layouts = 0;
    }
    // Sets just the two ends and leaves the rest of the record at its defaults. The link is
    // returned so that a test can follow its animation state.
    Link* Join(Node* from, Node* to) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        return larch.CreateLink(r);
    }
};

} // namespace

// Setting the policy already in place must change nothing, while each of the two new ones costs
// one layout.
TEST_F(Core, InstallingThePolicyItHoldsLaysNothingOut) {
    pane->SetDrawingPolicy(pane->GetDrawingPolicy());
    pane->SetLayoutPolicy(pane->GetLayoutPolicy());
    pane->SetLinkPolicy(pane->GetLinkPolicy());
    EXPECT_EQ(pane->layouts, 0);
    pane->SetLinkPolicy(new PlainLinkPolicy);
    pane->SetDrawingPolicy(new MapDrawingPolicy);
    EXPECT_EQ(pane->layouts, 2);
}

TEST_F(Core, ANewLayoutPolicyTakesTheScaleScrollsHomeAndLaysOut) {
    // Outside the range of settings, and the scroll below is away from home, so both have
    // something to be corrected by the new policy.
    pane->GetMapScale()->Set(12);
    pane->ScrollImageTo(40, 30, false);
    pane->log.clear();
    auto* policy = new LoggingPolicy(pane->log);
    pane->SetLayoutPolicy(policy);
    // A setting outside 1..9 falls back to the standard one, on the new policy's range.
    EXPECT_EQ(pane->GetScaleSetting(), 5);
    EXPECT_DOUBLE_EQ(pane->GetScale(), policy->StandardScale());
    // The old layout is let go of, and the map laid out again after that.
    const auto changing = std::find(pane->log.begin(), pane->log.end(), "changing layout");
    ASSERT_NE(changing, pane->log.end());
    // Searched from the "changing layout" entry onward, so a layout that came earlier would not
    // satisfy it.
    EXPECT_NE(std::find(changing, pane->log.end(), "layout"), pane->log.end());
    // Margins of 10 pixels: the image starts at the map's top left, scrolled home.
    EXPECT_EQ(pane->ScrollPosition(), SPoint(0, 0));
    EXPECT_EQ(pane->GetMargin(), 10);
}

TEST_F(Core, TheParentAlwaysComesFromTheViewer) {
    // The cast gives both elements the type Node*; a bare nullptr beside b would keep the list's
    // type from being deduced.
    for (Node* argument : {b, static_cast<Node*>(nullptr)}) {
        pane->SetParent(argument);
        EXPECT_NE(Info(a), nullptr);
        EXPECT_NE(Info(b), nullptr);
    }
    viewer->SetParent(b);
    // a is passed but the viewer says b, so the map must show b1, the note inside b, and no longer
    // a.
    pane->SetParent(a);
    EXPECT_NE(Info(b1), nullptr);
    EXPECT_EQ(Info(a), nullptr);
}

// The margin goes from -1 to 0 at the cost of one layout. Asking for the same again must not cause
// a second one.
TEST_F(Core, InhibitedMarginsAreZeroAndChangeOnlyOnce) {
    EXPECT_EQ(pane->GetMargin(), -1);
    pane->InhibitMargins(true);
    EXPECT_EQ(pane->GetMargin(), 0);
    EXPECT_EQ(pane->layouts, 1);
    pane->InhibitMargins(true);
    EXPECT_EQ(pane->layouts, 1);
}

// A negative preference has to come through as it is, neither cut off at zero nor made positive.
TEST_F(Core, LeadingIsTheSignedPreference) {
    prefs.mOutlineLeading = -2;
    EXPECT_DOUBLE_EQ(pane->Leading(false), -2.0);
}

// The links have to be switched on and one has to exist before the pass, or its last step would
// not run.
TEST_F(Core, ThePassDrivesTheLayoutInOrder) {
    prefs.mMapShowLinks = 1;
    Join(a, b);
    pane->Layout(false);
    // The policies ask for the arrow size again inside the pass; the pane asks once.
    Log calls;
    for (const std::string& call : pane->log)
        if (call != "arrow size" || std::find(calls.begin(), calls.end(), call) == calls.end())
            calls.push_back(call);
    const Log expected = {"artist stale", "scale",   "printing",  "cleanup links", "arrow size",
                          "page size",    "spacing", "text size", "layout",        "bounds",
                          "new bounds",   "shadow",  "links"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(pane->GetLinks().size(), 1u);
    // Built without pane, drawing policy or columns, since just its arrow size is read. It needs
    // the pane's scale first, so that both sizes are worked out at the same scale.
    MapLayout probe(nullptr, pane->GetLayoutPolicy(), nullptr, nullptr);
    probe.SetScale(pane->GetScale());
    EXPECT_EQ(pane->GetHitTolerance(), probe.ArrowSize());
    // While the map draws no links the pass only lets the old ones go.
    prefs.mMapShowLinks = 0;
    pane->log.clear();
    pane->Layout(false);
    // With links off, letting go of the old ones is the last step logged, where it comes fourth in
    // the pass above.
    EXPECT_EQ(pane->log.back(), "cleanup links");
    EXPECT_EQ(std::count(pane->log.begin(), pane->log.end(), "links"), 0);
    EXPECT_TRUE(pane->GetLinks().empty());
}

// While layout is off a pass changes no rectangle and logs nothing, not even "artist stale"; it
// just leaves the flag set. The first LayoutIfNeeded afterwards does the work and clears the flag,
// and the second does not call Layout at all.
TEST_F(Core, APassWhileLayoutIsOffWaitsForLayoutIfNeeded) {
    const SRect before = Info(a)->rect;
    larch.LayoutIsEnabled(false);
    // Moves a from 1 to 6 while layout is off, so that the old rectangle can be told from the new
    // one.
    a->SetDouble("Xpos", 6);
    pane->Layout(false);
    EXPECT_TRUE(pane->LayoutNeeded());
    EXPECT_EQ(Info(a)->rect, before);
    EXPECT_TRUE(pane->log.empty());
    larch.LayoutIsEnabled(true);
    pane->LayoutIfNeeded();
    EXPECT_FALSE(pane->LayoutNeeded());
    EXPECT_NE(Info(a)->rect, before);
    const int layouts = pane->layouts;
    pane->LayoutIfNeeded();
    EXPECT_EQ(pane->layouts, layouts);
}

// An ordinary note is invalidated with 4 pixels more on each side, an adornment with its bare
// rectangle. Redrawing must not start a layout.
TEST_F(Core, RedrawNowInvalidatesTheNoteWithItsFrameAndAnAdornmentExactly) {
    Node* adornment = Adorn(root, 6, 6, 2, 2);
    pane->Layout(false);
    for (Node* note : {a, adornment}) {
        // Empties the invalid area, so that what is read below comes from this note alone and not
        // from the one before.
        viewer->UpdatePort();
        pane->log.clear();
        pane->RedrawNow(note);
        SRect expected = Info(note)->rect;
        if (note == a)
            expected.Inset(-4, -4);
        // The window keeps what lies in its port.
        const SRect port = SRect(pane->LocalToPortPoint(expected.TopLeft()),
                                 pane->LocalToPortPoint(expected.BotRight()))
                               .Intersect(SRect(0, 0, 400, 300));
        EXPECT_EQ(SRect(viewer->GetInvalidRect()), port) << note->Name();
        // No redraw makes the painter's layers stale: the note is drawn again into them.
        EXPECT_TRUE(pane->log.empty()) << note->Name();
    }
    viewer->UpdatePort();
    pane->RedrawNow(b1); // not laid out here: nothing
    EXPECT_TRUE(SRect(viewer->GetInvalidRect()).IsEmpty());
}

TEST_F(Core, LinksMarchOnlyWhileTheMapIsEnacted) {
    prefs.mMapShowLinks = 1;
    Link* link = Join(a, b);
    viewer->Show();
    a->Select();
    pane->Layout(false);
    ASSERT_EQ(pane->GetLinks().size(), 1u);
    // Set by hand, because here the link must stay still for the one reason that the map is not
    // enacted.
    pane->GetLinks().front()->SetNeighborhood(true);
    pane->AnimateLinks();
    EXPECT_EQ(link->AnimationState(), 0);
    prefs.mMapEnacted = 1;
    pane->Layout(false);
    // The new pass has to mark the link itself, since a is selected and the map is now enacted;
    // nothing sets it by hand this time.
    ASSERT_TRUE(pane->GetLinks().front()->Neighborhood());
    pane->AnimateLinks();
    pane->AnimateLinks();
    // The state reached after two calls. It also serves as the value that must not change once the
    // viewer is hidden.
    EXPECT_EQ(link->AnimationState(), 6);
    // Hidden, the pane moves nothing.
    viewer->Hide();
    pane->AnimateLinks();
    EXPECT_EQ(link->AnimationState(), 6);
}

// The pane still holds its entry for a link that the document no longer has. The animation has to
// notice this, lay the map out once and drop the entry, without moving the link a step further.
TEST_F(Core, ALinkGoneWhileItMarchesLaysTheMapOutOnce) {
    prefs.mMapShowLinks = 1;
    prefs.mMapEnacted = 1;
    Link* link = Join(a, b);
    viewer->Show();
    a->Select();
    pane->Layout(false);
    ASSERT_EQ(pane->GetLinks().size(), 1u);
    // Makes sure that the link really would march; otherwise AnimateLinks could pass it over and
    // the test would prove nothing.
    ASSERT_TRUE(pane->GetLinks().front()->Neighborhood());
    // Taken out of the document but kept alive, as an undoable deletion keeps it.
    larch.Links()->Remove(link);
    // Set to zero after the removal, so that a layout caused by Remove itself is not counted.
    pane->layouts = 0;
    pane->AnimateLinks();
    EXPECT_EQ(pane->layouts, 1);
    EXPECT_TRUE(pane->GetLinks().empty());
    EXPECT_EQ(link->AnimationState(), 0);
    // Once removed, the link is no longer the document's to free, so the test does it, and only
    // after the last look at its state.
    Link::Delete(link);
}
