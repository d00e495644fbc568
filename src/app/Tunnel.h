#pragma once
// A button of the document toolbar on which a link being dragged from a note is parked: it
// shows the source note's name, and a click drags the same link out again, so that a link
// started in one window can be finished in another. An empty tunnel looks pressed and
// ignores clicks.

#include "toolbox/framework/LBevelButton.h"
#include "views/ParkedLink.h"

class Node;
class PColor;

class Tunnel : public LBevelButton {
public:
    static constexpr ClassIDT class_ID = FourCC("Tunl");
    static constexpr const char* kEmptyTitle = "-empty-";

    Tunnel(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
           const std::string& title = {});

    virtual bool IsEmpty() const { return mLink.IsEmpty(); }
    // Only a change of state draws.
    virtual void Highlight(bool on);
    virtual PColor HighlightColor() const;
    virtual void Set(const LinkRecord& record);
    virtual void Clear() { Set(LinkRecord()); }
    virtual const LinkRecord& Get() const { return mLink.Get(); }
    // A note changed: a hidden source empties the tunnel, a renamed one retitles it.
    virtual void UpdateSelf(const Node* note);
    virtual bool IsLinkAcceptable(const LinkRecord&) const { return true; }
    bool IsHighlighted() const { return mHighlighted; }

    // 0 raised (a link is kept), 1 pressed (empty): an empty tunnel has no hot spot.
    SInt32 GetValue() const override { return LControl::GetValue(); }
    void SetValue(SInt32 value) override;
    virtual SInt16 FindHotSpot(Point where) const;
    void ClickSelf(const SMouseDownEvent& event) override;
    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

protected:
    void HotSpotResult(SInt16 hotSpot) override;
    // The button's title and state for what is kept.
    void ShowKept();
    ParkedLink mLink{[this] { Clear(); }};

private:
    bool mHighlighted = false;
};
