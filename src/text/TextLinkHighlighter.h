#pragma once
// The frames of a note text pane's links: the outline of a text link's characters, the
// rectangle of a graphic link with its eight resize handles, a press on a text link followed
// like a button's, and a handle of a graphic link dragged. Made for one drawing or hit test;
// reaches the pane only through its text display.

#include "platform/SPolygon.h"
#include "platform/SRect.h"
#include "toolbox/framework/MacTypes.h"

class DC;
class Link;
class LinkBundle;
class Node;
class TextDisplay;
struct LongPt;

class TextLinkHighlighter {
public:
    // Handles reach this far to each side of their point.
    static constexpr int kHandleReach = 3;
    static constexpr int kWholeRect = 0;
    static constexpr int kHandleCount = 8;

    explicit TextLinkHighlighter(TextDisplay* display) : mDisplay(display) {}
    TextLinkHighlighter(const TextLinkHighlighter&) = delete;
    TextLinkHighlighter& operator=(const TextLinkHighlighter&) = delete;
    virtual ~TextLinkHighlighter() = default;

    // The coloured links refreshed, then the frames of the links.
    virtual void HighlightLinks(const LinkBundle& links);
    // The outline of the link in the pane; empty when it lies outside the text or the content
    // cannot be edited.
    virtual SPolygon LinkFrame(const Link* link) const;
    // The handle under the point (8 down to 1, then 0 for the whole rectangle), -1 for none;
    // 0 when the display cannot edit.
    virtual int ResizeHandleHitBy(const Link* link, const LongPt& point) const;
    // Drags the handle from the point until the button is released, then stores the
    // rectangle in the link.
    virtual void TrackResizeHandle(Link* link, int handle, const LongPt& point);
    // Follows a press on the link; whether the button came up inside it.
    virtual bool TrackLink(Link* link) const;
    // The link's rectangle (handle 0) or one handle's square, in the pane, dy below the top
    // of the picture's paragraph.
    virtual SRect ResizeHandleRect(const Link* link, int dy, int handle) const;
    // Null draws on the current port.
    virtual void Use(DC* dc) { mDC = dc; }
    virtual void DrawGraphicLink(const Link* link) const;
    virtual void DrawTextLink(const Link* link) const;
    // The link's stored rectangle placed over its picture as the pane shows it, before the
    // picture's line is taken into account; 'asrt' for null.
    virtual SRect ScaledGraphicsLinkRect(const Link* link) const;
    virtual void DrawGraphicLink(const Link* link, int dy) const;
    // Stores the rectangle shown at dy as the link's own; the exact inverse of the placement.
    virtual void SetGraphicLinkRect(Link* link, long dy, const Rect& rect);
    // Moves the edges the handle stands for to the point, and normalises the rectangle.
    virtual void MoveResizeHandle(SRect& rect, int handle, Point point);
    virtual void RevealLinkFrames(const LinkBundle& links);
    // The picture's frame at the offset as the pane shows it, at the top of its paragraph.
    virtual SRect ScaledPictureFrame(long offset) const;
    // At the pictures' scale, moved right by the left margin and down by the paragraph
    // spacing.
    virtual SRect Scale(const SRect& rect) const;
    virtual SRect GetPictureFrame(Node* note, int i) const;
    virtual void FrameLink(const Link* link);
    virtual void DrawLink(const Link* link) const;
    // Whether the pane's links still hold the link.
    virtual bool LinkIsValid(const Link* link) const;
    virtual bool ShowFrameFor(const Link* link) const;
    virtual long IndexOfPictureAt(long offset) const;
    virtual long LeftMargin() const;

    // The vertical place of the link's first character less the top margin: what a graphic
    // link's rectangle is moved down by.
    long LineOffset(const Link* link) const;
    // The handle, or 0 for the rectangle, under the point whether or not the display can
    // edit; -1 for none.
    int HandleUnder(const Link* link, const LongPt& point) const;

private:
    double PictureScale() const;
    long Spacing() const;
    // Where the stored rectangle's origin lies in the pane, dy not counted.
    SPoint Origin(const Link* link) const;
    // Whether the link's first character lies in the text.
    bool StartsInText(const Link* link) const;
    void FramePolygon(const SPolygon& polygon) const;

    TextDisplay* mDisplay; // not owned
    DC* mDC = nullptr;     // not owned
};
