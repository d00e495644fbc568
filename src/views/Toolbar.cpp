/*
 * Runs a single floating tool window and turns what its controls report into broadcasts for the
 * document window. Create builds the toolbar and then calls FinishCreateSelf, which finds the
 * panes and starts idling; until then the pane pointers are null. From there clicks arrive in
 * ListenToMessage, Shift changes in SpendTime and parked links in AddToTunnel. The static
 * functions reach the toolbar through sToolbar, which does not own it; sMade owns it only when
 * Create made it.
 */
#include "views/Toolbar.h"

#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/SRect.h"
#include "platform/Window.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"

#include <string>

Toolbar* Toolbar::sToolbar = nullptr;
std::unique_ptr<Toolbar> Toolbar::sMade;
int Toolbar::sKind = 0;
std::weak_ptr<LCommander> Toolbar::sDefaultCommander;

namespace {

constexpr MessageT msg_Back = 5;
constexpr MessageT msg_CreateOn = 1020;
constexpr MessageT msg_CreateOff = 1021;
constexpr MessageT msg_NoteTool = 1022;
constexpr MessageT msg_Magnify = 1024;
constexpr MessageT msg_Tunnel = 1026;
constexpr MessageT msg_Yes = 1300;
constexpr MessageT msg_No = 1301;
constexpr char kReturn = '\r';

constexpr ResIDT kFirstIconDown = 128, kFirstIconUp = 136;
constexpr ResIDT kSecondIconDown = 161, kSecondIconUp = 162;

// Texts broadcast with a message; they outlive every listener's answer.
char kEmptyText[] = "";
// Writable arrays, because a message parameter is a non-const void pointer.
char kYes[] = "yes";
char kNo[] = "no";

} // namespace

Toolbar::Toolbar() { sToolbar = this; }

Toolbar::Toolbar(ResIDT resourceID, LCommander* commander) : LCommander(commander) {
    mWindow = LWindow::CreateWindow(resourceID, this);
    // Hears every broadcasting pane of the window, so a new control needs no registration here,
    // only a case in ListenToMessage if its message is not to be passed on as it is.
    mWindow->ForEachPane([this](LPane& pane) {
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(&pane))
            broadcaster->AddListener(this);
    });
    sToolbar = this;
    sDefaultCommander = commander ? commander->Watch() : std::weak_ptr<LCommander>();
}

// The pane pointers point into the window, so they are cleared before it is destroyed, when its
// controls may still send messages here. sToolbar is cleared only if it still names this toolbar,
// since a later one may have taken its place.
Toolbar::~Toolbar() {
    StopIdling();
    mCreateModeControl = mSelectModeControl = nullptr;
    mFirstShiftButton = mSecondShiftButton = mTunnelButton = nullptr;
    mWindow.reset();
    if (sToolbar == this)
        sToolbar = nullptr;
}

ResIDT Toolbar::ResourceForKind(int kind) {
    switch (kind) {
    case 1:
        return 206;
    case 2:
        return 211;
    case 3:
        return 205;
    default:
        return 0;
    }
}

// When a toolbar of this kind exists, it is returned as it is and the commander is ignored.
// Otherwise the one made here before is destroyed first, even if the new kind turns out to have no
// resource.
Toolbar* Toolbar::Create(int kind, LCommander* commander) {
    if (sToolbar && sKind == kind)
        return sToolbar;
    sMade.reset(); // a toolbar made elsewhere belongs to its maker
    sKind = kind;
    const ResIDT id = ResourceForKind(kind);
    if (id == 0)
        return nullptr;
    sMade = std::make_unique<Toolbar>(id, commander);
    sMade->FinishCreateSelf();
    return sMade.get();
}

// The temporary from lock lasts until the call returns, so the commander stays alive while the
// toolbar is built; one that has gone is passed as null.
Toolbar* Toolbar::Create(int kind) { return Create(kind, sDefaultCommander.lock().get()); }

Toolbar* Toolbar::Get(int kind) { return Create(kind); }

// Before the first Create sKind is 0, which has no resource, so the answer is then null even with
// a commander known.
Toolbar* Toolbar::Get() {
    if (LCommander* commander = sDefaultCommander.lock().get(); !sToolbar && commander)
        return Create(sKind, commander);
    return sToolbar;
}

void Toolbar::Show() {
    if (sToolbar)
        sToolbar->ShowSelf();
}

void Toolbar::Hide() {
    if (sToolbar)
        sToolbar->HideSelf();
}

bool Toolbar::ToolbarIsVisible() { return sToolbar && sToolbar->IsVisible(); }

bool Toolbar::IsCreating() { return sToolbar && sToolbar->isCreating(); }

bool Toolbar::IsMarquee() { return sToolbar && sToolbar->MarqueeMode(); }

void Toolbar::Update(const Node* note) {
    if (sToolbar)
        sToolbar->UpdateSelf(note);
}

Point Toolbar::Location() { return sToolbar ? sToolbar->GetLocation() : Point{}; }

void Toolbar::MoveTo(SInt16 h, SInt16 v) {
    if (sToolbar && v > 0)
        sToolbar->SetLocation(h, v);
}

bool Toolbar::IsToolbar(const LWindow* window) {
    return window && sToolbar && sToolbar->GetWindow() == window;
}

void Toolbar::ClearTunnel() {
    if (sToolbar)
        sToolbar->ClearTunnelSelf();
}

void Toolbar::FinishCreateSelf() {
    if (!mWindow)
        return;
    // The attachments report Shift ahead of the button's own message, an order that
    // ListenToMessage relies on.
    for (PaneIDT id : {kFirstShiftButton, kSecondShiftButton})
        if (LPane* pane = mWindow->FindPaneByID(id))
            pane->AddAttachment(new ShiftButtonAttachment(this));
    mCreateModeControl = dynamic_cast<LControl*>(mWindow->FindPaneByID(kCreateModePane));
    mSelectModeControl = dynamic_cast<LControl*>(mWindow->FindPaneByID(kSelectModePane));
    mTunnelButton = dynamic_cast<LBevelButton*>(mWindow->FindPaneByID(kTunnelButton));
    mFirstShiftButton = dynamic_cast<LBevelButton*>(mWindow->FindPaneByID(kFirstShiftButton));
    mSecondShiftButton = dynamic_cast<LBevelButton*>(mWindow->FindPaneByID(kSecondShiftButton));
    // This call and the next bring the controls into line with the stored state, so they must
    // follow the lookups above: without its panes CreateMode returns at once.
    CreateMode(mCreateMode);
    ClearTunnelSelf();
    const Rect bounds = mWindow->GetGlobalBounds();
    // Moving the window to where it already is sends it through AllowForDock, which shifts it if
    // it opened outside the usable area.
    SetLocation(bounds.left, bounds.top);
    StartIdling();
}

void Toolbar::CreateMode(bool on) {
    if (!mCreateModeControl || !mSelectModeControl)
        return;
    // Listening is off while the values are set, so that a message from either control cannot lead
    // back into this method.
    StopListening();
    mSelectModeControl->SetValue(on ? 0 : 1);
    mCreateModeControl->SetValue(on ? 1 : 0);
    mCreateMode = on;
    StartListening();
}

// Looks at Shift on null events only and compares it with the last state seen, so the icons are
// set once per change and not at every idle moment. This state only drives the icons; the meaning
// of a click depends on mShiftAtClick.
void Toolbar::SpendTime(const EventRecord& event) {
    if (event.what != nullEvent)
        return;
    const bool shift = (event.modifiers & shiftKey) != 0;
    if (shift != mShiftSeen) {
        mShiftSeen = shift;
        HandleShiftKey(shift);
    }
}

void Toolbar::HandleShiftKey(bool down) {
    if (mFirstShiftButton)
        mFirstShiftButton->SetContentInfo(
            {kControlContentCIconRes, down ? kFirstIconDown : kFirstIconUp});
    if (mSecondShiftButton)
        mSecondShiftButton->SetContentInfo(
            {kControlContentCIconRes, down ? kSecondIconDown : kSecondIconUp});
}

void Toolbar::ListenToMessage(MessageT message, void* ioParam) {
    switch (message) {
    case msg_BroadcasterDied:
        return; // a control going away with the window
    case msg_TextField: {
        auto* field = static_cast<LEditText*>(ioParam);
        if (!field)
            return;
        // Nothing is sent until the text holds a Return. Then "north\rsouth" sends "north", and
        // the rest is dropped as the field is emptied. The broadcast points into a local string,
        // so a listener must copy text it wants to keep.
        const std::string text = field->GetUTF8Text();
        const std::size_t end = text.find(kReturn);
        if (end == std::string::npos)
            return;
        field->SetUTF8Text({});
        std::string line = text.substr(0, end);
        BroadcastMessage(msg_FollowText, line.data());
        return;
    }
    case msg_Back:
        if (mShiftAtClick)
            BroadcastMessage(1002, ioParam);
        else
            BroadcastMessage(1049, kEmptyText);
        return;
    case msg_CreateOn:
        CreateMode(true);
        return;
    case msg_CreateOff:
        CreateMode(false);
        return;
    case msg_NoteTool:
        // mShiftAtClick holds the last msg_ShiftClick report. With Shift, 1022 goes out as 1027
        // and the 1024 below as 1040; without it they go out as 1022 and 1041.
        BroadcastMessage(mShiftAtClick ? 1027 : 1022, ioParam);
        return;
    case msg_Magnify:
        BroadcastMessage(mShiftAtClick ? 1040 : 1041, ioParam);
        return;
    case msg_Tunnel:
        DoTunnel();
        return;
    case msg_Yes:
        BroadcastMessage(msg_FollowText, kYes);
        return;
    case msg_No:
        BroadcastMessage(msg_FollowText, kNo);
        return;
    // The value is copied at once, because the parameter points to a local variable of the
    // attachment.
    case msg_ShiftClick:
        if (ioParam)
            mShiftAtClick = *static_cast<bool*>(ioParam);
        return;
    default:
        BroadcastMessage(message, ioParam);
    }
}

// Answering false refuses the removal, so the window lives on hidden, the pane pointers stay valid
// and ShowSelf can bring it back.
bool Toolbar::AllowSubRemoval(LCommander* sub) {
    if (mWindow && sub == mWindow.get()) {
        HideSelf();
        return false;
    }
    return true;
}

void Toolbar::ShowSelf() {
    if (mWindow)
        mWindow->Show();
    BroadcastMessage(msg_ToolbarShown);
}

void Toolbar::HideSelf() {
    if (mWindow)
        mWindow->Hide();
    BroadcastMessage(msg_ToolbarHidden);
}

bool Toolbar::IsVisible() const { return mWindow && mWindow->IsVisible(); }

Point Toolbar::GetLocation() const {
    if (!mWindow)
        return Point{};
    const Rect bounds = mWindow->GetGlobalBounds();
    // A Point holds the vertical coordinate first, the reverse of the (h, v) order of SetLocation.
    return Point{bounds.top, bounds.left};
}

void Toolbar::SetLocation(SInt16 h, SInt16 v) {
    if (!mWindow || !Window::ScreenBounds().PtInRect(SPoint(h, v)))
        return;
    // Changes h and v in place, so the move below uses the adjusted point.
    AllowForDock(h, v);
    mWindow->MoveWindowTo(h, v);
}

// With a usable area from 0 to 1000 across and down to 700, a window 100 wide and 300 high asked
// for at h 5, v 500 goes to h 20, v 400; asked for at h 950, it goes to h 900. The tests all use
// the requested rectangle, and the right edge, tested last, overrules the left.
bool Toolbar::AllowForDock(SInt16& h, SInt16& v) {
    if (!mWindow)
        return false;
    const Rect content = mWindow->GetGlobalBounds();
    const int width = content.right - content.left, height = content.bottom - content.top;
    const SRect moved(h, v, h + width, v + height);
    const SRect area = Window::AvailableAreaFor(SRect(mWindow->GetStructureBounds()));
    const SInt16 before = h, beforeV = v;
    if (moved.Left() < area.Left() + 20)
        h = SInt16(area.Left() + 20);
    if (moved.Bottom() > area.Bottom())
        v = SInt16(area.Bottom() - height);
    if (moved.Right() > area.Right())
        h = SInt16(area.Right() - width);
    return h != before || v != beforeV;
}

// Parking, clearing and refreshing all pass through here, which keeps the button in step with the
// record. An empty record has no source, so the label becomes empty and the button is disabled.
void Toolbar::AddToTunnel(const LinkRecord& record) {
    mTunnel.Set(record);
    Node* source = mTunnel.Source();
    const std::string label = source ? source->Name() : std::string();
    if (mTunnelButton) {
        mTunnelButton->SetUTF8Descriptor(label);
        if (label.empty())
            mTunnelButton->Disable();
        else
            mTunnelButton->Enable();
    }
}

void Toolbar::ClearTunnelSelf() { AddToTunnel(LinkRecord()); }

void Toolbar::MakeLink(Point, LinkRecord& record) { AddToTunnel(record); }

void Toolbar::UpdateSelf(const Node* note) {
    Node* source = mTunnel.Source();
    if (!source) {
        // A label without a source means the button is out of date; an empty one needs no further
        // clearing.
        if (mTunnelButton && !mTunnelButton->GetDescriptor().empty())
            ClearTunnelSelf(); // its note left the document
        return;
    }
    // If the changed note is the source, its record is parked again so that the label takes up a
    // new name. The record is copied first, since Set would otherwise read from the object it is
    // changing.
    if (source->IsHidden())
        ClearTunnelSelf();
    else if (note == source)
        AddToTunnel(LinkRecord(mTunnel.Get()));
}

void Toolbar::DoTunnel() {
    if (mTunnelButton && mTunnel.Source())
        ParkedLink::DragOutOf(*mTunnelButton, mTunnel.Get());
}

bool Toolbar::TrackingLink(Point where, const LinkRecord& record) {
    if (IsVisible())
        HighlightTunnel(where, record);
    return false;
}

void Toolbar::EndLinkTracking() {
    if (IsVisible())
        HighlightTunnel(false);
}

void Toolbar::HighlightTunnel(Point where, const LinkRecord&) {
    if (!mTunnelButton)
        return;
    // The point arrives in global coordinates and must be converted before it is compared with the
    // button's frame, which is in port coordinates.
    mTunnelButton->GlobalToPortPoint(where);
    Rect frame;
    mTunnelButton->CalcPortFrameRect(frame);
    HighlightTunnel(PtInRect(where, &frame));
}

void Toolbar::HighlightTunnel(bool on) {
    // Tracking can call this over and over, so it draws only when the state changes.
    if (!mTunnelButton || on == mTunnelHighlighted)
        return;
    mTunnelHighlighted = on;
    ParkedLink::DrawHighlight(*mTunnelButton, on, HighlightColor());
}

PColor Toolbar::HighlightColor() const { return ParkedLink::HighlightColor(); }

ShiftButtonAttachment::ShiftButtonAttachment(LListener* listener) : LAttachment(msg_Click) {
    AddListener(listener);
}

void ShiftButtonAttachment::ExecuteSelf(MessageT, void* ioParam) {
    const auto* click = static_cast<const SMouseDownEvent*>(ioParam);
    // Shift is read from the click's own event, as mShiftSeen is only as recent as the last null
    // event. A null click counts as one without Shift.
    bool shift = click && (click->macEvent.modifiers & shiftKey) != 0;
    BroadcastMessage(Toolbar::msg_ShiftClick, &shift);
}
