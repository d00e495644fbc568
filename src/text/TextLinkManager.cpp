/*
 * Works out where a link's anchor lies after one edit. EditSpan turns the edit into the span of
 * characters removed, AdjustSpan computes the new anchor from it, and the result is stored in the
 * link's source end for outbound links or its destination end for inbound ones. The two bundle
 * methods ask IsValid before they read a link. Scavenging comes after the adjustment, so its tests
 * see the moved anchor.
 */
#include "text/TextLinkManager.h"

#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/SRect.h"
#include "text/TextDisplay.h"
#include "text/TextModRecord.h"

#include <algorithm>

TextSpan TextLinkManager::EditSpan(const TextModRecord& edit) {
    // An insertion removes nothing, so its span is empty at the offset; offset 10 with a change of
    // -3 gives a span of three characters from 10.
    return TextSpan(edit.Offset(), edit.Delta() < 0 ? (unsigned long)(-edit.Delta()) : 0UL);
}

TextSpan TextLinkManager::AdjustSpan(const TextSpan& anchor, const TextSpan& edit, long delta,
                                     bool grow) {
    const long as = anchor.Start(), ae = anchor.End();
    const long es = edit.Start(), ee = edit.End();
    TextSpan result = anchor;
    const auto length = [](long n) { return (unsigned long)(n < 0 ? 0 : n); };
    if (es > ae)
        return result;
    // Text inserted exactly at the start pushes a filled anchor along. An empty anchor there falls
    // through instead, so that with grow it takes in the typed text.
    if (ee < as || (ee == as && !anchor.IsEmpty())) {
        result.SetStart(as + delta);
    } else if (es < as) {
        // Removing 8 to 13 from an anchor at 10 to 20 leaves start 8 and length 20 - 5 - 8 = 7.
        // Removing 8 to 25 gives -5, which is held at 0.
        result.SetStart(es);
        result.SetLength(length(ae + delta - es));
    } else if (ee < ae || (ee == ae && grow)) {
        result.SetLength(length(long(anchor.Length()) + delta));
    } else {
        // A removal from 15 to 25 cuts an anchor at 10 to 20 down to 5. An insertion at the end
        // without grow also lands here and leaves the length as it was.
        result.SetLength(length(es - as));
    }
    return result;
}

bool TextLinkManager::IsValid(const Link* link) const {
    return mDocument != nullptr && mDocument->Links() != nullptr && mDocument->Links()->Has(link);
}

bool TextLinkManager::IsEmpty(const Link* link) const {
    return link->IsTextLink() && link->GetSourceLength() < 1;
}

bool TextLinkManager::WasGraphicLink(const Link* link) const {
    return link->GetGraphicRect().Right() > 0;
}

bool TextLinkManager::PictureAt(long offset) const {
    const Node* note = mDisplay != nullptr ? mDisplay->Viewing() : nullptr;
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    return content != nullptr && offset >= 0 &&
           content->IndexOfPictureAt((unsigned long)offset) != -1;
}

bool TextLinkManager::TypingWhereTheLinkUsedToBe(const Link* link,
                                                 const TextModRecord& edit) const {
    // The start has already been adjusted: a removal that swallowed the anchor leaves it at the
    // edit's offset, so the link survives until an edit elsewhere.
    return link->GetSourceStart() == edit.Offset();
}

void TextLinkManager::DontColorOptionSpace(long offset) {
    if (mDisplay != nullptr)
        mDisplay->DontColor(offset);
}

void TextLinkManager::DeleteLink(Link* link) {
    // Taken off the document's list, which tells both ends, and gone with it.
    if (mDocument != nullptr && mDocument->Links() != nullptr)
        mDocument->Links()->Remove(link);
    link->Delete();
}

void TextLinkManager::UpdateOutboundLink(Link* link, const TextModRecord& edit) {
    if (!link->IsTextLink() || edit.Delta() == 0)
        return;
    const TextSpan e = EditSpan(edit);
    const bool opt = IsOptionSpace(int(edit.Character()));
    const TextSpan a(link->GetSourceStart(), (unsigned long)std::max(0L, link->GetSourceLength()));
    // The span of an insertion is empty, so the offset passed on is that of the typed space
    // itself.
    if (e.Start() == a.End() && opt)
        DontColorOptionSpace(e.Start() + long(e.Length()));
    const TextSpan r = AdjustSpan(a, e, edit.Delta(), !opt);
    link->SetSourceStart(r.Start());
    link->SetSourceLength(long(r.Length()));
}

void TextLinkManager::UpdateInboundLink(Link* link, const TextModRecord& edit) {
    if (!link->IsTextLink() || edit.Delta() == 0)
        return;
    const TextSpan e = EditSpan(edit);
    const bool opt = IsOptionSpace(int(edit.Character()));
    const TextSpan a(link->GetDestStart(), (unsigned long)std::max(0L, link->GetDestLength()));
    const TextSpan r = AdjustSpan(a, e, edit.Delta(), !opt);
    link->SetDestStart(r.Start());
    link->SetDestLength(long(r.Length()));
}

void TextLinkManager::UpdateInboundLinks(const LinkBundle& links, const TextModRecord& edit) {
    for (Link* link : links)
        if (IsValid(link))
            UpdateInboundLink(link, edit);
}

void TextLinkManager::UpdateOutboundLinks(const LinkBundle& links, const TextModRecord& edit,
                                          bool scavenge) {
    for (Link* link : links) {
        if (!IsValid(link))
            continue;
        UpdateOutboundLink(link, edit);
        // A link that still has a graphic rectangle goes even when the edit is at its place. A
        // picture at the start keeps either kind.
        if (scavenge && IsEmpty(link) &&
            (WasGraphicLink(link) || !TypingWhereTheLinkUsedToBe(link, edit)) &&
            !PictureAt(link->GetSourceStart()))
            DeleteLink(link);
    }
}
