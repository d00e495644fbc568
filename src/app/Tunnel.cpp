/*
 * Keeps one link in mLink and mirrors it in the button's title and value. Set and Clear both end
 * in ShowKept, which makes value 0 mean a kept link and 1 an empty tunnel. Clicks are admitted by
 * that value, and HotSpotResult then checks the source again before dragging.
 */
#include "app/Tunnel.h"

#include "model/Node.h"
#include "platform/PColor.h"
#include "toolbox/framework/Events.h"
#include "views/StDontBroadcast.h"

Tunnel::Tunnel(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
               const std::string& title)
    : LBevelButton(paneID, frame, message, menuID, title) {
    SetMaxValue(1);
}

void Tunnel::Highlight(bool on) {
    if (on == mHighlighted)
        return;
    mHighlighted = on;
    ParkedLink::DrawHighlight(*this, on, HighlightColor());
}

PColor Tunnel::HighlightColor() const { return ParkedLink::HighlightColor(); }

void Tunnel::Set(const LinkRecord& record) {
    mLink.Set(record);
    ShowKept();
}

void Tunnel::ShowKept() {
    const Node* source = mLink.Source();
    SetUTF8Descriptor(source ? source->Name() : std::string(kEmptyTitle));
    StDontBroadcast quiet(this);
    SetValue(source ? 0 : 1);
    // SetValue redraws only on a change; swapping one kept link for another leaves it at 0 with a
    // new title.
    Refresh();
}

void Tunnel::UpdateSelf(const Node* note) {
    Node* source = mLink.Source();
    if (!source) {
        // Value 0 with no source means the button still shows a link; once cleared it is 1, and
        // later updates skip this.
        if (GetValue() == 0)
            Clear(); // the source note has left its document
        return;
    }
    if (source->IsHidden())
        Clear();
    else if (note == source)
        ShowKept();
}

void Tunnel::SetValue(SInt32 value) {
    if (value != GetValue()) {
        LControl::SetValue(value);
        Refresh();
    }
}

SInt16 Tunnel::FindHotSpot(Point) const { return GetValue() == 1 ? 0 : 1; }

void Tunnel::ClickSelf(const SMouseDownEvent& event) {
    if (FindHotSpot(event.whereLocal) != 0)
        LBevelButton::ClickSelf(event);
}

void Tunnel::SimulateHotSpotClick(SInt16 hotSpot) {
    // The point is a dummy, since FindHotSpot looks only at the value.
    if (IsEnabled() && FindHotSpot(Point{}) != 0)
        HotSpotResult(hotSpot);
}

void Tunnel::HotSpotResult(SInt16) {
    // A note gone since the last change empties the tunnel instead of being dragged.
    const LinkRecord& kept = Get();
    if (!kept.mSource) {
        Clear();
        return;
    }
    ParkedLink::DragOutOf(*this, kept);
}
