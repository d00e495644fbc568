/*
 * A dropped link is kept whatever it is, but only an acceptable one is broadcast, so listeners
 * hear of usable links alone.
 */
#include "app/WebTunnel.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"

void WebTunnel::Set(const LinkRecord& record) {
    Refresh();
    mLink.Set(record);
    if (IsLinkAcceptable(record)) {
        // The message carries the address of this local, so a listener must copy the value before
        // it returns.
        SInt32 value = GetValue();
        BroadcastMessage(msg_MakeWebLink, &value);
    }
}

bool WebTunnel::IsLinkAcceptable(const LinkRecord& record) const {
    const Node* source = record.SourceNode();
    if (!source || !source->CanLink() || source->IsHidden())
        return false;
    const Hypertext* document = source->GetHypertext();
    if (!document || source == document->Root())
        return false;
    return record.mSourceStart >= 0 && record.mSourceLength > 0;
}

void WebTunnel::HotSpotResult(SInt16) { BroadcastValueMessage(); }
