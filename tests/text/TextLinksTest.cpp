// The link and picture objects of a note text pane over a text display laid out on a grid:
// anchors following edits and the scavenging of emptied links, the spans and hits of the
// pane's links, the painter's colours, frames, resize handles and their drags, and the
// installing of a note's pictures.

#include "FakeTextDisplay.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/LinkRecord.h"
#include "support/LinkFixture.h"
#include "support/TestPort.h"
#include "text/LinkPainter.h"
#include "text/TextLinkHighlighter.h"
#include "text/TextLinkManager.h"
#include "text/TextModRecord.h"
#include "text/TextPaneLinks.h"
#include "text/TextPanePictures.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::FakeTextDisplay;
using testsupport::FakeTextPolicy;
using toolbox::HeadlessDisplay;

namespace {

using Grid = FakeTextDisplay;

// Checks the links and pictures of note a over a 40-character text on a grid, where positions can
// be worked out by hand. Anchor tests hand a made-up edit to Apply, which moves the anchors of the
// note's links and may scavenge emptied ones. Tests of the pane's links call UpdateLinks(a) once
// the links exist, because the pane's queries and colours work from the list it builds.
// ResizeHandles adds a picture with a link rectangle on it and plays mouse drags. The display and
// the objects built over it point at each other, so SetUp wires them in both directions.
struct TextLinks : NotesToLink {
    FakeTextPolicy policy;
    FakeTextDisplay display;
    std::unique_ptr<TextPaneLinks> paneLinks;
    std::unique_ptr<TextPanePictures> pictures;
    std::unique_ptr<LinkPainter> painter;

    void SetUp() override {
        NotesToLink::SetUp();
        // The display gets its policy, document, note and length before the three objects are
        // built over it. It then receives plain pointers back to them, while the fixture keeps the
        // ownership.
        display.policy = &policy;
        display.document = model;
        display.note = a;
        display.SetLength(40);
        paneLinks = std::make_unique<TextPaneLinks>(&display);
        pictures = std::make_unique<TextPanePictures>(&display);
        painter = std::make_unique<LinkPainter>(&display);
        display.links = paneLinks.get();
        display.pictures = pictures.get();
        display.painter = painter.get();
    }
    Link* TextLink(Node* from, Node* to, long start, long length) {
        return Join(from, to, "", start, length);
    }
    // A link from a rectangle of the picture at the offset.
    Link* GraphicLink(long at, Rect rect) {
        // A picture takes up one character of the text, so the anchor has length 1 and the
        // rectangle tells which part of the picture belongs to the link.
        LinkRecord r;
        r.mSource = a;
        r.mDest = b;
        r.mSourceStart = at;
        r.mSourceLength = 1;
        r.mRect = rect;
        return model->CreateLink(r);
    }
    // A picture of the size in the note's text at the offset.
    void Picture(long at, Rect frame) {
        // Ten bytes hold a picture header and nothing more: a big-endian size word, which is 10
        // here, and the frame as four 16-bit values from byte 2 on.
        Handle picture = NewHandle(10);
        toolbox::PutUInt16BE(*picture, 10);
        toolbox::PutRectBE(*picture + 2, frame);
        a->GetContent()->AddPicture(at, frame, picture, false);
        DisposeHandle(picture);
    }
    // The offset is where the edit starts, and the sign of delta tells its kind: (5, 3) inserts
    // three characters at 5, while (10, -6) removes 10 to 16. An offset of -1 with delta 0 touches
    // no text and serves as a bare scavenging pass. The character is the one typed, with 0 for
    // none.
    static TextModRecord Edit(long offset, long delta, int typed = 'x') {
        TextModRecord r;
        r.Record(SInt32(offset), SInt32(delta));
        r.SetCharacter(UInt32(typed));
        return r;
    }
    void Apply(const TextModRecord& edit, bool scavenge = true) {
        // A new manager is made for each edit, so whatever must last from one edit to the next
        // cannot rest in the manager.
        TextLinkManager manager(model, &display);
        manager.UpdateInboundLinks(a->InboundLinks(), edit);
        manager.UpdateOutboundLinks(a->OutboundLinks(), edit, scavenge);
    }
    // Tests ask this before they read a link that an edit may have scavenged.
    bool Listed(const Link* link) const { return links->Has(link); }
};

// Anchors and scavenging

TEST_F(TextLinks, AnEmptiedAnchorSurvivesOnlyTypingWhereItStood) {
    Link* link = TextLink(a, b, 5, 4);
    // Removing 5 to 9 empties the anchor exactly, and it stays at 5 with length 0. Typing three
    // characters at 5 then fills it again, whereas an edit somewhere else would drop it, as
    // happens to the second link below.
    Apply(Edit(5, -4));
    ASSERT_TRUE(Listed(link));
    EXPECT_EQ(link->GetSourceLength(), 0);
    Apply(Edit(5, 3));
    ASSERT_TRUE(Listed(link)) << "the retyped text becomes its anchor";
    EXPECT_EQ(link->GetSourceStart(), 5);
    EXPECT_EQ(link->GetSourceLength(), 3);

    Link* other = TextLink(a, c, 12, 2);
    Apply(Edit(10, -6)); // covers it: its anchor empties at the removal's start
    ASSERT_TRUE(Listed(other));
    Apply(Edit(0, 1));
    EXPECT_FALSE(Listed(other)) << "gone at the next edit elsewhere";
    EXPECT_TRUE(Listed(link));
}

TEST_F(TextLinks, PicturesKeepEmptiedLinksAndPictureRectanglesDoNot) {
    Picture(20, Rect{0, 0, 40, 60});
    Link* kept = TextLink(a, b, 20, 1);
    // The edit empties the anchor, but Apply leaves the note's content alone, so the picture at 20
    // is still there when the bare pass follows and saves the link.
    Apply(Edit(20, -1, 0));
    Apply(Edit(-1, 0));
    EXPECT_TRUE(Listed(kept)) << "a picture sits at its start";

    // There is no picture at 30. Unlike a text link, this one does not outlive the very edit that
    // empties it.
    Link* fromRectangle = GraphicLink(30, Rect{2, 2, 10, 10});
    Apply(Edit(30, -1));
    EXPECT_FALSE(Listed(fromRectangle)) << "even typed where it was";
}

TEST_F(TextLinks, WithoutScavengingAnchorsMoveAndNothingGoes) {
    Link* link = TextLink(a, b, 5, 4);
    // The removal covers 3 to 11, so the anchor at 5 to 9 collapses to 3 with length 0. The two
    // characters inserted at 0 then carry it to 5, which only looks like its old place.
    Apply(Edit(3, -8), false);
    Apply(Edit(0, 2), false);
    ASSERT_TRUE(Listed(link));
    EXPECT_EQ(link->GetSourceStart(), 5);
    EXPECT_EQ(link->GetSourceLength(), 0);
    // The pass that turns scavenging on moves nothing and drops it.
    Apply(Edit(-1, 0));
    EXPECT_FALSE(Listed(link));
}

TEST_F(TextLinks, InboundAnchorsMoveAndAreNeverRemoved) {
    Link* in = TextLink(b, a, 0, 1);
    // The helper sets the anchor in the source note, so the one in the shown note is given here as
    // 4 to 6.
    in->SetDestStart(4);
    in->SetDestLength(2);
    Apply(Edit(2, 3));
    EXPECT_EQ(in->GetDestStart(), 7);
    // Three characters inserted at 2 had moved the anchor to 7 to 9, and this removal of 6 to 16
    // swallows it. It empties at 6, and the link stays although scavenging is on, because that
    // pass concerns outbound links.
    Apply(Edit(6, -10));
    EXPECT_TRUE(Listed(in));
    EXPECT_EQ(in->GetDestStart(), 6);
    EXPECT_EQ(in->GetDestLength(), 0);
}

TEST_F(TextLinks, ANoBreakSpaceAfterALinkNeitherGrowsItNorTakesItsColour) {
    Link* link = TextLink(a, b, 2, 3);
    // The link covers 2 to 5, so both characters are typed right at its end. The no-break space
    // stays outside and the display is told to make offset 5 plain; the ordinary letter typed
    // there next extends the link to 4.
    Apply(Edit(5, 1, 160));
    EXPECT_EQ(link->GetSourceLength(), 3);
    EXPECT_EQ(display.plain, std::vector<long>{5});
    Apply(Edit(5, 1, 'y'));
    EXPECT_EQ(link->GetSourceLength(), 4);
}

// The pane's links

TEST_F(TextLinks, QueriesIgnoreRemovedLinksAndInboundOnes) {
    Link* gone = TextLink(a, b, 0, 5);
    Link* kept = TextLink(a, c, 10, 3);
    TextLink(b, a, 0, 2); // ends in the note shown
    paneLinks->UpdateLinks(a);
    // The two are the outbound links; the one that ends in this note is not listed.
    ASSERT_EQ(paneLinks->GetLinks().size(), 2u);
    // Nothing rebuilds the pane's list after this, so each query has to leave the removed link out
    // by itself. The link is deleted only after the last query, since that list was built with it.
    links->Remove(gone);
    EXPECT_EQ(paneLinks->FindTextLinkAt(2), nullptr);
    EXPECT_EQ(paneLinks->FindTextLinkAt(11), kept);
    EXPECT_EQ(paneLinks->TextLinkSpans().size(), 1u);
    // Points are given vertical first, so this one is 20 across on the top line. That is character
    // 2, inside the removed link.
    EXPECT_EQ(paneLinks->LinkAt(LongPt{0, 20}).GetLink(), nullptr);
    delete gone;
}

// The links cover 4 to 8 and 6 to 12. Offset 7 lies in both and belongs to the one that starts
// earlier, offset 11 only to the second. For painting they merge into 4 to 12.
TEST_F(TextLinks, TheEarlierLinkWinsAndOverlapsPaintAsOneSpan) {
    Link* first = TextLink(a, b, 4, 4);
    Link* second = TextLink(a, c, 6, 6);
    paneLinks->UpdateLinks(a);
    const LongPt atSeven{0, 7 * Grid::kCharWidth};
    EXPECT_EQ(paneLinks->LinkAt(atSeven).GetLink(), first);
    EXPECT_EQ(paneLinks->FindTextLinkAt(7), first);
    EXPECT_EQ(paneLinks->FindTextLinkAt(11), second);
    const SpanBundle spans = paneLinks->TextLinkSpans();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0]->Start(), 4);
    EXPECT_EQ(spans[0]->End(), 12);
}

TEST_F(TextLinks, AnchorsPastTheTextAreNeitherPaintedNorHit) {
    Link* far = TextLink(a, b, 500, 3);
    Link* across = TextLink(a, c, 38, 10);
    paneLinks->UpdateLinks(a);
    // The text has 40 characters. The link at 500 gives no span, and the one at 38 to 48 is cut to
    // 38 to 40, while the stored anchors keep their values.
    const SpanBundle spans = paneLinks->TextLinkSpans();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0]->Start(), 38);
    EXPECT_EQ(spans[0]->End(), 40);
    for (long offset : {0L, 20L, 40L})
        EXPECT_NE(paneLinks->FindTextLinkAt(offset), far);
    const TextLinkHighlighter highlighter(&display);
    EXPECT_EQ(highlighter.LinkFrame(far).Count(), 0);
    EXPECT_GT(highlighter.LinkFrame(across).Count(), 0);
    // And it still moves by the rules.
    Apply(Edit(0, 2));
    // The start moves from 500 to 502 and is not pulled back to the text's length, so an anchor
    // beyond the text still follows edits.
    EXPECT_EQ(far->GetSourceStart(), 502);
}

// Colours

TEST_F(TextLinks, LinksShowTheirColourOrTheVisitedOneAndHideOnlyLinkColours) {
    TextLink(a, b, 0, 3);
    TextLink(a, c, 10, 2);
    TextLink(a, b, 20, 2);
    // The target must count as read before UpdateLinks, because that call already paints the
    // links, and links to c have to come out in the visited colour.
    display.read.insert(c);
    paneLinks->UpdateLinks(a); // the policy shows the colours always
    EXPECT_EQ(display.ColouredAs(policy.link).substr(0, 12), "xxx.........");
    EXPECT_EQ(display.ColouredAs(policy.visited).substr(0, 12), "..........xx");
    // Shown again, the spans that already show their colours are left alone.
    const int colourings = display.colourings;
    painter->ShowColoredTextLinks();
    EXPECT_EQ(display.colourings, colourings);

    // Hidden: only spans that show a link colour take the text colour.
    const PColor green(0, 0xFFFF, 0);
    // Two characters of the third link are recoloured by hand. They no longer show a link colour,
    // so hiding must leave them green, while the link and visited spans turn to the text colour.
    display.colours[20] = display.colours[21] = FakeTextDisplay::Bytes(green);
    painter->HideColoredTextLinks();
    EXPECT_EQ(display.ColouredAs(policy.text).substr(0, 12), "xxx.......xx");
    EXPECT_EQ(display.ColouredAs(green).substr(20, 2), "xx");

    // Hidden for editing, rebuilding the list does not bring them back.
    painter->HideLinkColorsWhileEditing();
    EXPECT_TRUE(painter->LinkColorsAreHidden());
    // UpdateLinks normally paints, as it did at the top of this test. Here the hidden state has to
    // outlast the rebuild.
    paneLinks->UpdateLinks(a);
    EXPECT_EQ(display.ColouredAs(policy.link).substr(0, 12), "............");
}

// Frames

TEST_F(TextLinks, FramesFollowTheLinesATextLinkCovers) {
    Link* one = TextLink(a, b, 2, 3);
    Link* three = TextLink(a, b, 5, 20); // lines 0 to 2
    paneLinks->UpdateLinks(a);
    const TextLinkHighlighter highlighter(&display);
    // Characters are 10 wide, so offsets 2 to 5 on the top line run from 20 to 50. A link within
    // one line is a plain box of four corners.
    const SPolygon line = highlighter.LinkFrame(one);
    ASSERT_EQ(line.Count(), 4);
    EXPECT_EQ(line.Points()[0].h, 20);
    EXPECT_EQ(line.Points()[2].h, 50);
    EXPECT_EQ(line.Points()[2].v, Grid::kLineHeight);
    const SPolygon wrapped = highlighter.LinkFrame(three);
    // Characters 5 to 25 spread over three lines, which takes eight corners: the outline runs out
    // to the right bound at the top, down to the bottom of the third line, and back to the left
    // bound.
    ASSERT_EQ(wrapped.Count(), 8);
    EXPECT_EQ(wrapped.Points()[1].h, display.Bounds().right);
    EXPECT_EQ(wrapped.Points()[5].h, display.Bounds().left);
    EXPECT_EQ(wrapped.Points()[4].v, 2 * Grid::kLineHeight + Grid::kLineHeight);

    // Frames depend on whether the content can be edited; without that the polygon has no points,
    // even for a link that was framed a moment ago.
    display.canEditContent = false;
    EXPECT_EQ(highlighter.LinkFrame(one).Count(), 0);
}

TEST_F(TextLinks, OnlyGraphicLinksAreFramedUnlessThePolicyFramesTextLinks) {
    Picture(20, Rect{0, 0, 40, 60});
    Link* text = TextLink(a, b, 2, 3);
    Link* graphic = GraphicLink(20, Rect{0, 0, 10, 10});
    paneLinks->UpdateLinks(a);
    const TextLinkHighlighter highlighter(&display);
    EXPECT_FALSE(highlighter.ShowFrameFor(text));
    EXPECT_TRUE(highlighter.ShowFrameFor(graphic));
    policy.frames = true;
    EXPECT_TRUE(highlighter.ShowFrameFor(text));
    // The policy still frames links at this point, so it is the removal alone that stops the
    // frame.
    links->Remove(graphic);
    EXPECT_FALSE(highlighter.ShowFrameFor(graphic));
    delete graphic;
}

// Resize handles

struct ResizeHandles : TextLinks {
    Link* link = nullptr;
    void SetUp() override {
        TextLinks::SetUp();
        Picture(20, Rect{0, 0, 60, 80}); // on line 2
        link = GraphicLink(20, Rect{10, 20, 30, 60});
        paneLinks->UpdateLinks(a);
        // The picture's character covers the picture, on the line from 40 down.
        display.objects.push_back({Rect{40, 0, 100, 80}, 20});
    }
    // The point of a handle on the link's rectangle as the pane shows it.
    SPoint HandlePoint(int handle) {
        const TextLinkHighlighter h(&display);
        // Handle 0 stands for the whole rectangle, so its point is the middle of the link. The
        // line's offset must be added, because the stored rectangle knows nothing of where the
        // picture stands in the text.
        const SRect r = h.ResizeHandleRect(link, int(h.LineOffset(link)), handle);
        return r.Center();
    }
    // LongPt takes the vertical value first, while SPoint names x and y, hence the swap.
    static LongPt At(SPoint p) { return LongPt{p.y, p.x}; }
};

TEST_F(ResizeHandles, EachHandleIsFoundFromTheEighthToTheWholeRectangle) {
    const TextLinkHighlighter highlighter(&display);
    // Handles are numbered 1 to 8. The answer 0 means the rectangle itself and -1 means neither,
    // so a caller must not treat 0 as a miss.
    for (int handle = 8; handle >= 1; --handle) {
        const LongPt point = At(HandlePoint(handle));
        EXPECT_EQ(highlighter.ResizeHandleHitBy(link, point), handle) << handle;
        EXPECT_EQ(paneLinks->ResizeHandleAt(point).Part(), handle) << handle;
        EXPECT_FALSE(paneLinks->LinkHitBy(point)) << "a handle shows the resize cursor";
    }
    const LongPt inside = At(HandlePoint(0));
    EXPECT_EQ(highlighter.ResizeHandleHitBy(link, inside), 0);
    EXPECT_EQ(paneLinks->GraphicLinkAt(inside).GetLink(), link);
    EXPECT_TRUE(paneLinks->LinkHitBy(inside));
    // This point is 110 down, below the picture's bottom at 100 and the link's at 70, so nothing
    // is hit.
    EXPECT_EQ(highlighter.ResizeHandleHitBy(link, LongPt{2 * Grid::kLineHeight + 70, 55}), -1);

    // A display that cannot edit shows no handles: a handle's place is the rectangle.
    display.canEdit = false;
    const LongPt corner = At(HandlePoint(5));
    EXPECT_TRUE(highlighter.ResizeHandleRect(link, 0, 5).IsEmpty());
    EXPECT_EQ(highlighter.ResizeHandleHitBy(link, corner), 0);
    EXPECT_FALSE(paneLinks->ResizeHandleAt(corner).IsResizeHandle());
}

TEST_F(ResizeHandles, AHandleDraggedAcrossTheOppositeEdgeLeavesANormalRectangle) {
    TextLinkHighlighter highlighter(&display);
    // Handle 1 moves the top and left edges, 4 only the right one and 6 only the bottom one.
    // Dragging 1 to 70 down and 40 across puts top 70 under bottom 50 and left 40 beyond right 30,
    // and the edges are swapped to give 50, 30, 70, 40. Numbers that name no handle change
    // nothing.
    const struct {
        int handle;
        Point to;
        Rect expected; // top, left, bottom, right
    } cases[] = {
        {1, Point{70, 40}, Rect{50, 30, 70, 40}}, // past the bottom right
        {4, Point{0, 5}, Rect{20, 5, 50, 10}},    // the right edge past the left
        {6, Point{10, 0}, Rect{10, 10, 20, 30}},  // the bottom past the top
        {0, Point{0, 0}, Rect{20, 10, 50, 30}},   // the whole rectangle stays
        {9, Point{0, 0}, Rect{20, 10, 50, 30}},
    };
    for (const auto& c : cases) {
        // SRect takes left, top, right, bottom, unlike Rect in the table, which starts with the
        // top.
        SRect r(10, 20, 30, 50);
        highlighter.MoveResizeHandle(r, c.handle, c.to);
        EXPECT_EQ(r, SRect(c.expected)) << c.handle;
    }
}

TEST_F(ResizeHandles, ADroppedRectangleIsShownWhereItWasDroppedAtEachScale) {
    policy.leftMargin = 7;
    policy.spacing = 3;
    // The fixture's object has fixed coordinates, which would not follow the margin, spacing and
    // scale set in this test.
    display.objects.clear();
    TestPort port(300, 300);
    HeadlessDisplay& screen = HeadlessDisplay::Get();
    for (double scale : {1.0, 2.0}) {
        display.scale = scale;
        // The rectangle is set again for each scale, since the drag of the round before has
        // changed it.
        link->SetGraphicRect(Rect{20, 10, 60, 30});
        TextLinkHighlighter highlighter(&display);
        const SPoint from = HandlePoint(5);
        const SRect limits = [&] {
            // The picture's frame is scaled but still relative to its line. Adding the line's
            // offset brings it into the same coordinates as the mouse, so that the drop can be
            // measured from its corner.
            SRect l = highlighter.ScaledPictureFrame(20);
            l.Offset(0, short(highlighter.LineOffset(link)));
            return l;
        }();
        const SRect before =
            highlighter.ResizeHandleRect(link, int(highlighter.LineOffset(link)), 0);
        // An even distance from the picture's corner, which the scale keeps exactly.
        const Point drop{SInt16(limits.Top() + 50), SInt16(limits.Left() + 60)};
        // The clock stands at 100, the time of the first scripted event. The script is loaded
        // after Reset and before tracking starts, because TrackResizeHandle plays the drag through
        // to the release before it returns.
        toolbox::Clock::Freeze(100, 0);
        screen.Reset();
        screen.ScriptMouse({{100, Point{SInt16(from.y), SInt16(from.x)}, true},
                            {103, Point{SInt16(from.y + 5), SInt16(from.x + 3)}, true},
                            {106, drop, true},
                            {109, drop, false}});
        highlighter.TrackResizeHandle(link, 5, At(from));
        toolbox::Clock::Thaw();
        screen.Reset();
        // As a reloaded pane shows it.
        const TextLinkHighlighter again(&display);
        const SRect shown = again.ResizeHandleRect(link, int(again.LineOffset(link)), 0);
        EXPECT_EQ(shown.Bottom(), drop.v) << scale;
        EXPECT_EQ(shown.Right(), drop.h) << scale;
        EXPECT_EQ(shown.TopLeft(), before.TopLeft()) << scale;
        EXPECT_EQ(link->GetGraphicRect().Left(), 10) << "the left edge does not drift";
    }
}

TEST_F(ResizeHandles, DraggingStaysInsideThePicture) {
    TestPort port(300, 300);
    TextLinkHighlighter highlighter(&display);
    const SPoint from = HandlePoint(5);
    toolbox::Clock::Freeze(100, 0);
    HeadlessDisplay& screen = HeadlessDisplay::Get();
    screen.Reset();
    // The mouse goes to 900, far past the picture. The dragged corner stops at the picture's right
    // 80 and bottom 60, while left 20 and top 10 stay as they were.
    screen.ScriptMouse({{100, Point{SInt16(from.y), SInt16(from.x)}, true},
                        {103, Point{900, 900}, true},
                        {106, Point{900, 900}, false}});
    highlighter.TrackResizeHandle(link, 5, At(from));
    toolbox::Clock::Thaw();
    screen.Reset();
    EXPECT_EQ(link->GetGraphicRect(), SRect(20, 10, 80, 60)) << "the picture's own corner";
}

TEST_F(TextLinks, NullLinksAreRefusedByThePlacement) {
    // Both calls need a link to work on, and a null one raises an exception instead of giving an
    // empty rectangle or passing unnoticed.
    TextLinkHighlighter highlighter(&display);
    EXPECT_THROW(highlighter.ScaledGraphicsLinkRect(nullptr), LException);
    EXPECT_THROW(highlighter.SetGraphicLinkRect(nullptr, 0, Rect{}), LException);
}

// Pictures

TEST_F(TextLinks, PicturesGoInAtTheirOffsetsAtTheScaleAndMoviesWithATopOfZero) {
    Picture(3, Rect{0, 5, 20, 41});  // 20 high, 36 wide
    // A top other than zero marks a movie, and the top is then its number and not a position.
    Picture(9, Rect{7, 0, 27, 101}); // a movie numbered 7, 101 wide
    display.scale = 1.5;
    // The result is the greatest width installed, cut to a whole number: 101 * 1.5 is 151.5 and
    // gives 151, more than the 54 of the picture.
    EXPECT_EQ(pictures->InstallPicturesFor(a), 151);
    ASSERT_EQ(display.added.size(), 2u);
    EXPECT_EQ(display.added[0].at, 3);
    EXPECT_FALSE(display.added[0].movie);
    EXPECT_EQ(display.added[0].width, 54);
    EXPECT_EQ(display.added[0].height, 30);
    EXPECT_EQ(display.added[1].at, 9);
    EXPECT_TRUE(display.added[1].movie);
    EXPECT_EQ(display.added[1].number, 7);

    // The display's scale is still 1.5, but a policy that does not magnify overrides it, and the
    // widths come out as 36 and 101. The recorded list is cleared first so that its first entry
    // belongs to this call.
    policy.magnify = false;
    display.added.clear();
    EXPECT_EQ(pictures->InstallPicturesFor(a), 101);
    EXPECT_EQ(display.added[0].width, 36);
    EXPECT_EQ(pictures->InstallPicturesFor(b), 0) << "a note without pictures";
}

} // namespace
