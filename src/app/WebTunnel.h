#pragma once
// The document toolbar's web tunnel: a link dropped on it from a span of a note's text
// becomes, through the link dialog, a web link from that text.

#include "app/Tunnel.h"

class WebTunnel : public Tunnel {
public:
    static constexpr ClassIDT class_ID = FourCC("WTun");
    // Broadcast with the value when a link it accepts arrives.
    static constexpr MessageT msg_MakeWebLink = 1217;

    using Tunnel::Tunnel;

    // Keeps any link; the title stays as it is.
    void Set(const LinkRecord& record) override;
    void UpdateSelf(const Node*) override {}
    // A link from a positive span of the text of a visible note, other than the root, that
    // can start links.
    bool IsLinkAcceptable(const LinkRecord& record) const override;

protected:
    // A click only tells the toolbar.
    void HotSpotResult(SInt16 hotSpot) override;
};
