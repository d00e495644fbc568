/*
 * Holds bare pointers to the links of the note shown and searches them by offset or point.
 * UpdateLinks refills the list; the searches ask IsValid again for each link, because one may have
 * left the document since. A point is first turned into a text offset, which picks candidates by
 * anchor, and a TextLinkHighlighter made on the spot then tests the rectangles of graphic links.
 * Among overlapping graphic links the last in the list wins, whereas LinkAt and FindTextLinkAt
 * take the first match.
 */
#include "text/TextPaneLinks.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "text/LinkPainter.h"
#include "text/TextDisplay.h"
#include "text/TextLinkHighlighter.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Layout.h"
#include "views/TextPolicy.h"

#include <algorithm>

bool TextPaneLinks::IsValid(const Link* link) const {
    if (link == nullptr || mDisplay == nullptr)
        return false;
    const Hypertext* document = mDisplay->GetHypertext();
    // Membership is asked by pointer, before anything is read from the link.
    return document != nullptr && document->Links() != nullptr && document->Links()->Has(link);
}

void TextPaneLinks::AddLink(Link* link) {
    if (link != nullptr)
        mLinks.push_back(link);
}

void TextPaneLinks::ClearLinks() { mLinks.clear(); }

void TextPaneLinks::UpdateLinks(const Node* note) {
    ClearLinks();
    // The links are those of the note's original, and links of other kinds are left out of the
    // list.
    if (note != nullptr)
        for (Link* link : note->Original()->OutboundLinks())
            if (IsValid(link) && (link->IsTextLink() || link->IsGraphicLink()))
                AddLink(link);
    LinkPainter* painter = mDisplay != nullptr ? mDisplay->GetLinkPainter() : nullptr;
    const TextPolicy* policy = mDisplay != nullptr ? mDisplay->GetTextPolicy() : nullptr;
    if (painter != nullptr && policy != nullptr && policy->AlwaysShowColoredTextLinks() &&
        !painter->LinkColorsAreHidden())
        painter->ShowColoredTextLinks();
}

SpanBundle TextPaneLinks::TextLinkSpans() const {
    SpanBundle spans;
    const long length = mDisplay != nullptr ? mDisplay->GetTextLength() : 0;
    for (const Link* link : mLinks) {
        if (!IsValid(link) || !link->IsTextLink())
            continue;
        // Only what lies in the text is painted.
        const long start = std::clamp(link->GetSourceStart(), 0L, length);
        // The end is clamped from the start upwards, so it never precedes it: in a text of 50, an
        // anchor from 45 to 60 gives 45 to 50, and one from 55 to 60 becomes empty and is dropped.
        const long end = std::clamp(link->GetSourceEnd(), start, length);
        if (end > start)
            spans.Add(
                TextSpan(start, (unsigned long)(end - start), mDisplay->HasRead(link->DestNode())));
    }
    return spans;
}

Link* TextPaneLinks::FindTextLinkAt(long offset) const {
    // An offset equal to the length is allowed: it is the place after the last character, where an
    // anchor may end.
    if (mDisplay == nullptr || offset < 0 || offset > mDisplay->GetTextLength())
        return nullptr;
    for (Link* link : mLinks)
        if (IsValid(link) && link->IsTextLinkFor(offset) && !link->IsGraphicLink())
            return link;
    return nullptr;
}

bool TextPaneLinks::GraphicLinkHitBy(const Link* link, const LongPt& point) const {
    if (mDisplay == nullptr || link == nullptr)
        return false;
    // HandleUnder answers -1 outside the rectangle even in a pane that cannot be edited.
    // ResizeHandleHitBy would answer 0 there and make each point a hit.
    return TextLinkHighlighter(mDisplay).HandleUnder(link, point) >= 0;
}

LinkHit TextPaneLinks::LinkAt(const LongPt& point) const {
    if (mDisplay == nullptr)
        return LinkHit();
    const long offset = mDisplay->TextOffset(point);
    if (offset < 0 || offset > mDisplay->GetTextLength())
        return LinkHit();
    for (Link* link : mLinks) {
        if (!IsValid(link) || !link->IsTextLinkFor(offset))
            continue;
        if (!link->IsGraphicLink())
            return LinkHit(link, 0);
        // The anchor of a graphic link only makes it a candidate; when the point misses its
        // rectangle, the search goes on to later links.
        if (GraphicLinkHitBy(link, point))
            return LinkHit(link, 0);
    }
    return LinkHit();
}

LinkBundle TextPaneLinks::GraphicLinksAt(const LongPt& point, const LinkBundle& links) const {
    LinkBundle hits;
    if (mDisplay == nullptr)
        return hits;
    const long offset = mDisplay->TextOffset(point);
    for (Link* link : links)
        if (IsValid(link) && link->IsGraphicLinkFor(offset) && GraphicLinkHitBy(link, point))
            hits.push_back(link);
    return hits;
}

LinkHit TextPaneLinks::GraphicLinkAt(const LongPt& point) const {
    const LinkBundle hits = GraphicLinksAt(point, mLinks);
    if (hits.empty())
        return LinkHit();
    Link* last = hits.back();
    const TextLinkHighlighter highlighter(mDisplay);
    // The link is already known to be hit, so the 0 answered for a pane that cannot be edited
    // rightly means the whole rectangle.
    const int handle = highlighter.ResizeHandleHitBy(last, point);
    return handle < 0 ? LinkHit() : LinkHit(last, handle);
}

LinkHit TextPaneLinks::ResizeHandleAt(const LongPt& point) const {
    if (mDisplay == nullptr)
        return LinkHit();
    const long offset = mDisplay->TextOffset(point);
    const TextLinkHighlighter highlighter(mDisplay);
    // Searched from the back, and a link hit only in its body is passed over, so a handle of an
    // earlier link can still be found beneath it. GraphicLinkAt looks at the last hit alone.
    for (auto it = mLinks.rbegin(); it != mLinks.rend(); ++it) {
        Link* link = *it;
        if (!IsValid(link) || !link->IsGraphicLinkFor(offset))
            continue;
        const int handle = highlighter.ResizeHandleHitBy(link, point);
        if (handle > 0)
            return LinkHit(link, handle);
    }
    return LinkHit();
}

bool TextPaneLinks::LinkHitBy(const LongPt& point) const {
    // A part above 0 is a resize handle, and it hides whatever text link lies under the same
    // point.
    if (GraphicLinkAt(point).Part() > 0)
        return false;
    return LinkAt(point).GetLink() != nullptr;
}
