#pragma once
// The links that start from the note a text pane shows: which lies under a point or at an
// offset, which resize handle of a graphic link is under a point, and the spans the painter
// colours. Reaches the pane only through its text display.

#include "model/LinkBundle.h"
#include "text/LinkHit.h"

class Link;
class Node;
class SpanBundle;
class TextDisplay;
struct LongPt;

class TextPaneLinks {
public:
    explicit TextPaneLinks(TextDisplay* display) : mDisplay(display) {}
    TextPaneLinks(const TextPaneLinks&) = delete;
    TextPaneLinks& operator=(const TextPaneLinks&) = delete;
    virtual ~TextPaneLinks() = default;

    // Whether the document still holds the link.
    virtual bool IsValid(const Link* link) const;
    virtual LinkHit LinkAt(const LongPt& point) const;
    // The first text link (not graphic) whose anchor holds the offset, ends included.
    virtual Link* FindTextLinkAt(long offset) const;
    // Those of the links that are graphic links at the point's offset and whose rectangle,
    // a handle's place included, lies under it.
    virtual LinkBundle GraphicLinksAt(const LongPt& point, const LinkBundle& links) const;
    virtual LinkHit GraphicLinkAt(const LongPt& point) const;
    // The last graphic link with a resize handle under the point, with that handle.
    virtual LinkHit ResizeHandleAt(const LongPt& point) const;
    virtual bool GraphicLinkHitBy(const Link* link, const LongPt& point) const;
    // A link under the point, a resize handle not counting.
    virtual bool LinkHitBy(const LongPt& point) const;
    // The anchors of the valid text links, flagged when their destination was read, merged
    // where they overlap.
    virtual SpanBundle TextLinkSpans() const;
    virtual void AddLink(Link* link);
    virtual void ClearLinks();
    // Reads the note's text and graphic links again, then shows their colours when the policy
    // shows them always and they are not hidden for editing.
    virtual void UpdateLinks(const Node* note);

    LinkBundle GetLinks() const { return mLinks; }

private:
    TextDisplay* mDisplay; // not owned
    LinkBundle mLinks;
};
