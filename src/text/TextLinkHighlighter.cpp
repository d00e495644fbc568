/*
 * Draws frames around links in a text pane and follows the mouse while a link is pressed or a
 * graphic link's rectangle is resized. Text links are outlined by LinkFrame from character
 * positions, while graphic links are placed by ResizeHandleRect from a rectangle stored in picture
 * units. Vertical placement comes in two steps: rectangles are first worked out relative to their
 * line, then moved by that line's offset, dy. Drawing goes to mDC when there is one and otherwise
 * straight to QuickDraw. Much of the code reaches the pane through mDisplay, and the private steps
 * rely on their callers having checked it.
 */
#include "text/TextLinkHighlighter.h"

#include "foundation/STime.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "text/LinkPainter.h"
#include "text/TextDisplay.h"
#include "text/TextPaneLinks.h"
#include "text/TextPanePictures.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Layout.h"
#include "views/TextPolicy.h"

#include <algorithm>

namespace {

// The pen and the foreground colour, put back whatever leaves the scope.
class StPen {
public:
    // The foreground colour is not part of PenState, so it is saved on its own.
    StPen() {
        GetPenState(&mPen);
        GetForeColor(&mFore);
    }
    // Also ends the XOR mode that TrackResizeHandle sets, since the pen mode is part of the saved
    // state.
    ~StPen() {
        SetPenState(&mPen);
        RGBForeColor(&mFore);
    }
    StPen(const StPen&) = delete;
    StPen& operator=(const StPen&) = delete;

private:
    PenState mPen;
    RGBColor mFore;
};

// GetMouse answers in the coordinates of the current port, so the pane's port must be the current
// one for the point to be compared with frames and outlines.
SPoint MouseNow() {
    Point p;
    GetMouse(&p);
    return SPoint(p);
}

// Sets the colour in both places because the code that follows may draw through the DC or through
// QuickDraw. A null DC is allowed.
void Ink(DC* dc, const PColor& colour) {
    const RGBColor rgb = colour.GetRGBColor();
    RGBForeColor(&rgb);
    if (dc != nullptr)
        dc->Stroke(colour);
}

} // namespace

// Painting and frames

void TextLinkHighlighter::HighlightLinks(const LinkBundle& links) {
    if (mDisplay == nullptr)
        return;
    // The coloured text is refreshed before the frames are drawn. A display without a painter
    // still gets its frames.
    if (LinkPainter* painter = mDisplay->GetLinkPainter())
        painter->RefreshColoredTextLinks();
    RevealLinkFrames(links);
}

void TextLinkHighlighter::RevealLinkFrames(const LinkBundle& links) {
    if (mDisplay == nullptr)
        return;
    // Focus is set once for the whole run; FrameLink does not set it and counts on its caller.
    mDisplay->FocusDraw(nullptr);
    for (const Link* link : links)
        if (ShowFrameFor(link))
            FrameLink(link);
}

bool TextLinkHighlighter::LinkIsValid(const Link* link) const {
    const TextPaneLinks* links = mDisplay != nullptr ? mDisplay->Links() : nullptr;
    return links != nullptr && links->IsValid(link);
}

// A true result from LinkIsValid also proves that mDisplay is set, so the lines after it use the
// display untested. Graphic links show their frame whatever the policy says; text links need a
// policy that asks for frames.
bool TextLinkHighlighter::ShowFrameFor(const Link* link) const {
    if (!LinkIsValid(link))
        return false;
    if (link->IsGraphicLink())
        return true;
    const TextPolicy* policy = mDisplay->GetTextPolicy();
    return policy != nullptr && policy->ShowLinkFrames();
}

void TextLinkHighlighter::FrameLink(const Link* link) {
    if (mDisplay == nullptr || !mDisplay->CanEditContent())
        return;
    // Must come before Ink, so that the colour saved is the one from before the link's own.
    const StPen pen;
    Ink(mDC, mDisplay->LinkColor(link));
    DrawLink(link);
}

void TextLinkHighlighter::DrawLink(const Link* link) const {
    if (link->IsGraphicLink())
        DrawGraphicLink(link);
    else
        DrawTextLink(link);
}

void TextLinkHighlighter::FramePolygon(const SPolygon& polygon) const {
    if (mDC != nullptr)
        polygon.Frame(mDC);
    else
        polygon.Frame();
}

void TextLinkHighlighter::DrawTextLink(const Link* link) const { FramePolygon(LinkFrame(link)); }

void TextLinkHighlighter::DrawGraphicLink(const Link* link) const {
    DrawGraphicLink(link, int(LineOffset(link)));
}

// Draws the whole rectangle and, if the pane can be edited, a filled square for each handle. An
// empty rectangle means that the link has nowhere to be drawn, for instance because its anchor
// lies past the text.
void TextLinkHighlighter::DrawGraphicLink(const Link* link, int dy) const {
    const SRect whole = ResizeHandleRect(link, dy, kWholeRect);
    if (whole.IsEmpty())
        return;
    if (mDC != nullptr)
        whole.Frame(mDC);
    else
        whole.Frame();
    if (!mDisplay->CanEdit())
        return;
    for (int handle = 1; handle <= kHandleCount; ++handle) {
        const SRect square = ResizeHandleRect(link, dy, handle);
        if (mDC != nullptr) {
            square.Fill(mDC, mDC->GetStroke(), 1.0);
        } else {
            square.Paint();
        }
    }
}

// Outlines

SPolygon TextLinkHighlighter::LinkFrame(const Link* link) const {
    SPolygon polygon;
    if (mDisplay == nullptr || link == nullptr || !mDisplay->CanEditContent())
        return polygon;
    // The link's range is cut to the text that exists. If nothing remains, the polygon stays
    // empty, and callers get that in place of an error.
    const long start = std::max(0L, link->GetSourceStart());
    const long end = std::min(link->GetSourceEnd(), mDisplay->GetTextLength());
    if (start >= end)
        return polygon;
    LongPt p1, p2;
    short h1 = 0, h2 = 0;
    mDisplay->GetPoint(start, 50, p1, h1);
    mDisplay->GetPoint(end, 50, p2, h2);
    if (link->IsGraphicLink()) {
        const SRect r = ResizeHandleRect(link, int(p1.v - mDisplay->TopMargin()), kWholeRect);
        if (r.IsEmpty())
            return polygon;
        polygon.Add(r.Left(), r.Top());
        polygon.Add(r.Right(), r.Top());
        polygon.Add(r.Right(), r.Bottom());
        polygon.Add(r.Left(), r.Bottom());
        return polygon;
    }
    // Start and end on one line give a plain rectangle. With the start at 40,100, the end at
    // 90,100 and a height of 14, the corners are 40,100, then 90,100, then 90,114 and 40,114.
    if (p1.v == p2.v) {
        polygon.Add(double(p1.h), double(p1.v));
        polygon.Add(double(p2.h), double(p1.v));
        polygon.Add(double(p2.h), double(p2.v + h1));
        polygon.Add(double(p1.h), double(p2.v + h1));
        return polygon;
    }
    // A range over several lines gives eight corners, stepped at the first and last line. With
    // bounds from 0 to 300, a start at 200,100, an end at 60,128 and heights of 14, the outline
    // runs 200,100; 300,100; 300,128; 60,128; 60,142; 0,142; 0,114; 200,114. The order matters, as
    // each corner joins the next.
    const Rect bounds = mDisplay->Bounds();
    polygon.Add(double(p1.h), double(p1.v));
    polygon.Add(double(bounds.right), double(p1.v));
    polygon.Add(double(bounds.right), double(p2.v));
    polygon.Add(double(p2.h), double(p2.v));
    polygon.Add(double(p2.h), double(p2.v + h2));
    polygon.Add(double(bounds.left), double(p2.v + h2));
    polygon.Add(double(bounds.left), double(p1.v + h1));
    polygon.Add(double(p1.h), double(p1.v + h1));
    return polygon;
}

// Graphic-link rectangles. A stored rectangle is in the picture's own units from the
// picture's top left; the pane shows it at the pictures' scale over the picture as placed in
// the text. Drawing, hit tests and drag limits use this one placement, and storing its
// inverse, so a rectangle stays where it was dropped.

double TextLinkHighlighter::PictureScale() const {
    const TextPanePictures* pictures = mDisplay != nullptr ? mDisplay->Pictures() : nullptr;
    return pictures != nullptr ? pictures->ScaleFactor() : 1.0;
}

long TextLinkHighlighter::LeftMargin() const {
    if (mDisplay == nullptr)
        return 0;
    const TextPolicy* policy = mDisplay->GetTextPolicy();
    return policy != nullptr ? policy->LeftMargin(mDisplay->Viewing()) : 0;
}

long TextLinkHighlighter::Spacing() const {
    const TextPolicy* policy = mDisplay != nullptr ? mDisplay->GetTextPolicy() : nullptr;
    return policy != nullptr ? policy->Spacing(mDisplay->Viewing()) : 0;
}

SRect TextLinkHighlighter::GetPictureFrame(Node* note, int i) const {
    const TextPanePictures* pictures = mDisplay != nullptr ? mDisplay->Pictures() : nullptr;
    return pictures != nullptr ? pictures->GetPictureFrame(note, i) : SRect();
}

long TextLinkHighlighter::IndexOfPictureAt(long offset) const {
    const TextPanePictures* pictures = mDisplay != nullptr ? mDisplay->Pictures() : nullptr;
    return pictures != nullptr ? pictures->IndexOfPictureAt(offset) : -1;
}

// The margins are added after scaling because they are already in pane units. A frame from 10 to
// 60 across, at scale 0.5 with a left margin of 20, becomes 25 to 50.
SRect TextLinkHighlighter::Scale(const SRect& rect) const {
    SRect scaled = rect * PictureScale();
    scaled.Offset(short(LeftMargin()), short(Spacing()));
    return scaled;
}

// IndexOfPictureAt gives -1 when there are no pictures to ask; raising it to 0 keeps a negative
// index from GetPictureFrame.
SRect TextLinkHighlighter::ScaledPictureFrame(long offset) const {
    Node* note = mDisplay != nullptr ? mDisplay->Viewing() : nullptr;
    return Scale(GetPictureFrame(note, int(std::max(0L, IndexOfPictureAt(offset)))));
}

// Only the left edge is taken from the picture. The height is the spacing alone, because the
// line's own position is added later as dy.
SPoint TextLinkHighlighter::Origin(const Link* link) const {
    const SRect picture = ScaledPictureFrame(link->GetSourceStart());
    return SPoint(picture.Left(), int(Spacing()));
}

// An offset equal to the text length is already outside, as no character stands there.
bool TextLinkHighlighter::StartsInText(const Link* link) const {
    const long start = link->GetSourceStart();
    return mDisplay != nullptr && start >= 0 && start < mDisplay->GetTextLength();
}

// Needs both a display and a link; neither is tested here.
long TextLinkHighlighter::LineOffset(const Link* link) const {
    return mDisplay->GetPosition(link->GetSourceStart()).v - mDisplay->TopMargin();
}

// Gives the rectangle in pane units relative to its line. A null link throws, and a text link's
// rectangle comes back unscaled.
SRect TextLinkHighlighter::ScaledGraphicsLinkRect(const Link* link) const {
    if (link == nullptr)
        Throw_(err_AssertFailed);
    SRect rect = link->GetGraphicRect();
    if (!link->IsGraphicLink())
        return rect;
    // An anchor a stored or pasted document put past the text has no picture to lie on.
    if (!StartsInText(link))
        return SRect();
    // Scale first, then origin; SetGraphicLinkRect undoes the two in the opposite order. Stored
    // edges at 20 and 60, with scale 0.5 and an origin at 30, land at 40 and 60.
    rect = rect * PictureScale();
    rect.Offset(Origin(link));
    return rect;
}

// Handles are numbered clockwise from the top left corner, corners odd and edge middles even, as
// in MoveResizeHandle; a change of numbering must be made in both. A handle out of range gives an
// empty rectangle.
SRect TextLinkHighlighter::ResizeHandleRect(const Link* link, int dy, int handle) const {
    SRect rect = ScaledGraphicsLinkRect(link);
    if (rect.IsEmpty() || handle < 0 || handle > kHandleCount)
        return SRect();
    rect.Offset(0, short(dy));
    if (handle == kWholeRect)
        return rect;
    // Comes after the whole rectangle has been returned, so a pane that cannot be edited still
    // shows the frame but offers no handle to draw or hit.
    if (!mDisplay->CanEdit())
        return SRect();
    const SPoint centre = rect.Center();
    SPoint at;
    switch (handle) {
    case 1:
        at = SPoint(rect.Left(), rect.Top());
        break;
    case 2:
        at = SPoint(centre.x, rect.Top());
        break;
    case 3:
        at = SPoint(rect.Right(), rect.Top());
        break;
    case 4:
        at = SPoint(rect.Right(), centre.y);
        break;
    case 5:
        at = SPoint(rect.Right(), rect.Bottom());
        break;
    case 6:
        at = SPoint(centre.x, rect.Bottom());
        break;
    case 7:
        at = SPoint(rect.Left(), rect.Bottom());
        break;
    default:
        at = SPoint(rect.Left(), centre.y);
        break;
    }
    return SRect(at.x - kHandleReach, at.y - kHandleReach, at.x + kHandleReach,
                 at.y + kHandleReach);
}

// Without editing the answer is 0, whereas a miss in an editable pane is -1 from HandleUnder, so
// callers must not treat the two as one value.
int TextLinkHighlighter::ResizeHandleHitBy(const Link* link, const LongPt& point) const {
    if (mDisplay == nullptr || !mDisplay->CanEdit())
        return 0;
    return HandleUnder(link, point);
}

int TextLinkHighlighter::HandleUnder(const Link* link, const LongPt& point) const {
    if (mDisplay == nullptr || link == nullptr)
        return -1;
    const LongPt pos = mDisplay->GetPosition(link->GetSourceStart());
    // The point is made relative to the link's line, so only the top margin is left to subtract
    // below. With the line at 200 and a margin of 10, a rectangle is drawn with dy 190; a click at
    // 215 becomes 15 and is tested with dy -10, which leaves the distance between them the same.
    const SPoint p(int(point.h), int(point.v - pos.v));
    const int top = -int(mDisplay->TopMargin());
    // Runs downwards so that the handles are tried before the whole rectangle, which they overlap.
    // The other way round, a press on the inner part of a handle would count as a press on the
    // rectangle.
    for (int handle = kHandleCount; handle >= kWholeRect; --handle)
        if (ResizeHandleRect(link, top, handle).PtInRect(p))
            return handle;
    return -1;
}

// Moves only the edges that the handle touches: a corner moves two, an edge middle moves one.
// Handle 0 leaves the rectangle exactly as it was.
void TextLinkHighlighter::MoveResizeHandle(SRect& rect, int handle, Point point) {
    switch (handle) {
    case 0:
        return;
    case 1:
        rect.SetTop(point.v);
        rect.SetLeft(point.h);
        break;
    case 2:
        rect.SetTop(point.v);
        break;
    case 3:
        rect.SetTop(point.v);
        rect.SetRight(point.h);
        break;
    case 4:
        rect.SetRight(point.h);
        break;
    case 5:
        rect.SetBottom(point.v);
        rect.SetRight(point.h);
        break;
    case 6:
        rect.SetBottom(point.v);
        break;
    case 7:
        rect.SetBottom(point.v);
        rect.SetLeft(point.h);
        break;
    case 8:
        rect.SetLeft(point.h);
        break;
    default:
        break;
    }
    // Runs after the edges are set, since one may have been dragged past its opposite.
    rect.Fixup();
}

// Turns a rectangle in pane units back into picture units, reversing ScaledGraphicsLinkRect and
// the shift by dy. Edges at 40 and 60, with an origin at 30 and scale 0.5, go to 10 and 30 and are
// stored as 20 and 60. The dy must be the one the rectangle was placed with.
void TextLinkHighlighter::SetGraphicLinkRect(Link* link, long dy, const Rect& rect) {
    if (link == nullptr)
        Throw_(err_AssertFailed);
    const SPoint origin = Origin(link);
    SRect stored(rect);
    stored.Offset(short(-origin.x), short(-(origin.y + dy)));
    stored.UnscaleBy(PictureScale());
    link->SetGraphicRect(*stored.GetMacRect());
}

// Tracking

bool TextLinkHighlighter::TrackLink(Link* link) const {
    if (mDisplay == nullptr || link == nullptr)
        return false;
    const SPolygon outline = LinkFrame(link);
    const StPen pen;
    Ink(mDC, mDisplay->ActiveLinkColor(link));
    FramePolygon(outline);
    bool inside = true;
    while (StillDown()) {
        // The outline is drawn again only when the mouse crosses it, in the active colour inside
        // and the ordinary link colour outside.
        if (outline.IsInside(MouseNow()) != inside) {
            inside = !inside;
            Ink(mDC, inside ? mDisplay->ActiveLinkColor(link) : mDisplay->LinkColor(link));
            FramePolygon(outline);
        }
        STime::SlowDown(5);
    }
    // Where the button came up decides, however briefly it was held.
    inside = outline.IsInside(MouseNow());
    outline.Refresh(mDisplay->GetPane());
    return inside;
}

void TextLinkHighlighter::TrackResizeHandle(Link* link, int handle, const LongPt&) {
    if (mDisplay == nullptr || link == nullptr)
        return;
    // Comes first because both the mouse position and the frames below depend on the current port.
    mDisplay->FocusDraw(nullptr);
    const long dy = LineOffset(link);
    // The drag is held within the picture as it is shown. The limits get the same dy as the
    // rectangle, so the two can be compared.
    SRect limits = ScaledPictureFrame(link->GetSourceStart());
    limits.Offset(0, short(dy));
    SRect rect = ResizeHandleRect(link, int(dy), kWholeRect);
    {
        const StPen pen;
        // The mode belongs to the QuickDraw pen, so the frames of the drag are drawn without the
        // DC.
        PenMode(patXor);
        // Framed twice in XOR, a rectangle leaves the pixels under it as they were.
        rect.Frame();
        while (StillDown()) {
            const SPoint pinned = limits.Pin(MouseNow());
            SRect moved = rect;
            MoveResizeHandle(moved, handle, pinned.AsPoint());
            // An unmoved rectangle is left alone; a change erases the old frame and draws the new
            // one, so exactly one frame is on screen between passes.
            if (moved != rect) {
                rect.Frame();
                rect = moved;
                rect.Frame();
            }
            STime::SlowDown(1);
        }
        // The mouse is read once more after the release, so the last movement counts. The frame on
        // screen is then erased and the final one not drawn, as the refresh below repaints the
        // link.
        const SPoint pinned = limits.Pin(MouseNow());
        SRect moved = rect;
        MoveResizeHandle(moved, handle, pinned.AsPoint());
        rect.Frame();
        rect = moved;
    }
    // Runs after the block has put the pen back, and with the dy from the start of the drag, so
    // the rectangle is stored where it was dropped.
    SetGraphicLinkRect(link, dy, *rect.GetMacRect());
    mDisplay->Refresh();
}
