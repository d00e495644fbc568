/*
 * Runs the single shared toolbar: it builds the palette, keeps its mode and turns messages from
 * its controls into messages for the document windows. Create registers the tunnel classes,
 * constructs the object and then lets FinishCreateSelf find the panes, in that order. During a
 * link drag, TrackingLink highlights the tunnels, MakeLink stores the link in those under the
 * pointer and EndLinkTracking clears the highlights. The tunnels are looked up by pane id at each
 * use, so a missing one is simply passed over.
 */
#include "app/LarchToolbar.h"

#include "actions/CreateLinkAction.h"
#include "app/Prefs.h"
#include "app/Tunnel.h"
#include "app/WebTunnel.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/StDontBroadcast.h"
#include "views/StDontListen.h"

#include <utility>

LarchToolbar* LarchToolbar::sToolbar = nullptr;

namespace {

// Tells the pane registry how to build a T from a window resource. T needs a class_ID and a
// constructor taking these five values; the commander is ignored.
template <typename T> void RegisterTunnelClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        T::class_ID, [](const toolbox::PaneResource& r, LCommander*) {
            return std::make_unique<T>(r.paneID, r.frame, r.message, r.menuID, r.text);
        });
}

// Both the point and the frame must be in port coordinates before they are compared. The point is
// a copy, so the caller's stays global. PtInRect leaves out the right and bottom edges: with a
// right edge of 40, 39 is inside and 40 is not.
bool Under(const LPane& pane, Point where) {
    pane.GlobalToPortPoint(where);
    Rect frame;
    pane.CalcPortFrameRect(frame);
    return PtInRect(where, &frame);
}

} // namespace

LarchToolbar::LarchToolbar(LCommander* commander) : Toolbar(kWindowID, commander) {}

LarchToolbar::~LarchToolbar() { mCreateModeControl = mMarqueeModeControl = nullptr; }

LarchToolbar* LarchToolbar::Create(LCommander* commander) {
    if (!sToolbar) {
        // Must precede the constructor, whose window can hold tunnels only if their classes are
        // known. The commander counts only in the call that makes the toolbar.
        Register();
        auto made = std::make_unique<LarchToolbar>(commander);
        made->FinishCreateSelf();
        sToolbar = made.release();
    }
    return sToolbar;
}

// The pointer is cleared before the destructor runs, so Get answers null during the teardown, and
// a later Create makes a new toolbar.
void LarchToolbar::Delete() { delete std::exchange(sToolbar, nullptr); }

void LarchToolbar::Register() {
    // The static local runs the registration once per program, even if the toolbar is deleted and
    // made again.
    static const bool registered = [] {
        RegisterTunnelClass<Tunnel>();
        RegisterTunnelClass<WebTunnel>();
        return true;
    }();
    (void)registered;
}

void LarchToolbar::FinishCreateSelf() {
    LWindow* window = GetWindow();
    if (!window)
        return;
    mMarqueeModeControl = dynamic_cast<LControl*>(window->FindPaneByID(kMarqueeModePane));
    mCreateModeControl = dynamic_cast<LControl*>(window->FindPaneByID(kCreateModePane));
    mBevelButton = dynamic_cast<LBevelButton*>(window->FindPaneByID(kBevelButtonPane));
    // The three link tunnels and the web tunnel; every loop over the tunnels goes by this list.
    mTunnelIDs = {26, 27, 28, kWebTunnelPane};
    if (auto* web = dynamic_cast<LBroadcaster*>(window->FindPaneByID(kWebTunnelPane));
        web && !web->HasListener(this))
        web->AddListener(this);
    const Rect bounds = window->GetGlobalBounds();
    SetLocation(bounds.left, bounds.top);
    // Taking the starting place as stored keeps the first SpendTime from treating it as a move.
    mStoredPlace = GetLocation();
    MarqueeMode(false);
    ClearTunnelSelf();
    StartIdling();
}

// Changes the controls and the flag together, or neither if a control is missing: on gives 0 to
// the create control and 1 to the marquee control.
void LarchToolbar::MarqueeMode(unsigned char on) {
    if (!mCreateModeControl || !mMarqueeModeControl)
        return;
    // Setting a control's value makes it send its message, which would lead back here through
    // ListenToMessage. Both guards hold until the function returns.
    StDontBroadcast quiet(this);
    StDontListen deaf(this);
    mCreateModeControl->SetValue(on ? 0 : 1);
    mMarqueeModeControl->SetValue(on ? 1 : 0);
    mMarqueeMode = on != 0;
}

void LarchToolbar::HandleShiftKey(bool down) { mShift = down; }

// Compares places on each idle pass and writes only after a move. Just the fields change here; the
// preferences file is not written.
void LarchToolbar::SpendTime(const EventRecord& event) {
    Toolbar::SpendTime(event);
    const Point place = GetLocation();
    if (!GetWindow() || (place.h == mStoredPlace.h && place.v == mStoredPlace.v))
        return;
    mStoredPlace = place;
    if (Prefs* prefs = Prefs::Get()) {
        prefs->mToolbarX = place.h;
        prefs->mToolbarY = place.v;
    }
}

void LarchToolbar::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_MarqueeOn:
        MarqueeMode(true);
        return;
    case msg_MarqueeOff:
        MarqueeMode(false);
        return;
    case msg_NewAgent:
        // The control's number is exchanged for the one the windows know: 2001 goes out as 1207,
        // and 2002 below as 1208.
        BroadcastMessage(msg_CreateAgent, ioParam);
        return;
    case msg_NewAdornment:
        BroadcastMessage(msg_CreateAdornment, ioParam);
        return;
    case msg_ShiftClick:
        if (ioParam)
            mShift = *static_cast<bool*>(ioParam);
        return;
    case msg_WebTunnel: {
        // The listeners get a pointer to this local copy, so they must not keep it after the
        // broadcast.
        LinkRecord kept = GetWebTunnel();
        BroadcastMessage(msg_WebTunnel, &kept);
        return;
    }
    case msg_MakeWebLink:
        MakeWebLink();
        return;
    default:
        Toolbar::ListenToMessage(message, ioParam);
    }
}

Tunnel* LarchToolbar::GetTunnel(long id) const {
    LWindow* window = GetWindow();
    return window ? dynamic_cast<Tunnel*>(window->FindPaneByID(PaneIDT(id))) : nullptr;
}

LinkRecord LarchToolbar::GetWebTunnel() const {
    const Tunnel* web = GetTunnel(kWebTunnelPane);
    return web ? web->Get() : LinkRecord();
}

void LarchToolbar::MakeWebLink() {
    LinkRecord record = GetWebTunnel();
    Node* source = record.SourceNode();
    Hypertext* document = source ? source->GetHypertext() : nullptr;
    // An empty web tunnel has no source note, and the command then does nothing.
    if (!document)
        return;
    // Only the copy is changed; the link in the tunnel keeps its destination and address.
    record.mDest = document->Root();
    record.mURL = "http://";
    record.mTarget.clear();
    record.mTitle.clear();
    if (document->LinkEditor(LCommander::GetDefaultCommander(), record))
        source->PostAction(new CreateLinkAction(record));
}

bool LarchToolbar::HighlightTunnel(const Point& where, const LinkRecord& record) {
    bool any = false;
    for (PaneIDT id : mTunnelIDs) {
        Tunnel* tunnel = GetTunnel(id);
        if (!tunnel || !tunnel->IsLinkAcceptable(record))
            continue;
        const bool under = Under(*tunnel, where);
        // Tunnels the pointer has left are switched off here, which is why the loop does not stop
        // at the first hit.
        tunnel->Highlight(under);
        any = any || under;
    }
    return any;
}

bool LarchToolbar::TrackingLink(Point where, const LinkRecord& record) {
    // A hidden toolbar answers false before any tunnel is touched.
    return IsVisible() && HighlightTunnel(where, record);
}

void LarchToolbar::MakeLink(Point where, LinkRecord& record) {
    for (PaneIDT id : mTunnelIDs) {
        if (Tunnel* tunnel = GetTunnel(id)) {
            const bool under = Under(*tunnel, where);
            if (under)
                tunnel->Set(record);
            // The tunnel that took the link stays highlighted until EndLinkTracking.
            tunnel->Highlight(under);
        }
    }
}

void LarchToolbar::EndLinkTracking() {
    for (PaneIDT id : mTunnelIDs)
        if (Tunnel* tunnel = GetTunnel(id))
            tunnel->Highlight(false);
}

void LarchToolbar::ClearTunnelSelf() {
    for (PaneIDT id : mTunnelIDs)
        if (Tunnel* tunnel = GetTunnel(id))
            tunnel->Clear();
}

void LarchToolbar::UpdateSelf(const Node* note) {
    for (PaneIDT id : mTunnelIDs)
        if (Tunnel* tunnel = GetTunnel(id))
            tunnel->UpdateSelf(note);
}
