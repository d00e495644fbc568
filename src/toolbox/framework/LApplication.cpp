/*
 * Runs the event loop and takes each event to its receiver. Run sets up the menu bar, starts the
 * program and then handles events until the state is no longer Running. Mouse events find a window
 * by the global point and then a pane by the point in the window's port. Keys pressed with the
 * command key try the menus first, and keys that the menus do not take go to the target commander.
 * Update and activate events find their window by the reference in the message.
 */
#include "toolbox/framework/LApplication.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/UCursor.h"

namespace {

// The right and bottom edges are outside: a span from 0 to 10 holds 0 and 9 but not 10, so two
// adjoining rectangles never both hold a point.
bool Contains(const Rect& r, Point p) {
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

} // namespace

LApplication* LApplication::sApplication = nullptr;

LApplication::LApplication() : LCommander(nullptr) {
    if (GetDefaultCommander() == nullptr)
        SetDefaultCommander(this);
    if (sApplication == nullptr)
        sApplication = this;
}

LApplication::~LApplication() {
    if (sApplication == this)
        sApplication = nullptr;
    // The bar is freed with mMenuBar once this body ends, so the current pointer must let go of it
    // first. A different current bar is left in place.
    if (mMenuBar && LMenuBar::GetCurrentMenuBar() == mMenuBar.get())
        LMenuBar::SetCurrentMenuBar(nullptr);
}

void LApplication::Run() {
    MakeMenuBar();
    Initialize();
    // Initialize may already have called SendQuit; the test keeps that from being overwritten, and
    // the loop then takes no events, though the start-up step still runs.
    if (mState == State::Starting)
        mState = State::Running;
    HandleStartUpEvents();
    while (mState == State::Running)
        ProcessNextEvent();
}

void LApplication::MakeMenuBar() {
    // A bar that is already current is kept and stays with its owner.
    if (LMenuBar::GetCurrentMenuBar() != nullptr)
        return;
    mMenuBar = std::make_unique<LMenuBar>();
    LMenuBar::SetCurrentMenuBar(mMenuBar.get());
}

void LApplication::ProcessNextEvent() {
    toolbox::Display& display = toolbox::Display::Get();
    EventRecord event;
    if (display.WaitNextEvent(event, mSleepTime))
        DispatchEvent(event);
    else
        display.Idle();
}

void LApplication::DispatchEvent(const EventRecord& event) {
    switch (event.what) {
    case mouseDown:
        HandleMouseDown(event);
        break;
    case keyDown:
        HandleKeyEvent(event);
        break;
    case updateEvt:
        HandleUpdate(event);
        break;
    case activateEvt:
        HandleActivate(event);
        break;
    case osEvt:
        HandleOSEvent(event);
        break;
    case nullEvent:
        toolbox::Display::Get().Idle();
        break;
    default: // releases end tracking loops; nothing else waits for them
        break;
    }
}

// Goes down one level at a time: in each view the topmost shown pane under the point becomes the
// hit, and the search continues inside it if it is a view itself.
LPane* LApplication::FindPaneAt(LWindow& window, Point portPoint) {
    Rect frame;
    window.CalcPortFrameRect(frame);
    if (!window.IsEnabled() || !Contains(frame, portPoint))
        return nullptr;
    LPane* hit = &window;
    for (LView* view = &window; view != nullptr;) {
        LView* next = nullptr;
        const auto& panes = view->GetSubPanes();
        // The pane added last lies on top.
        for (auto it = panes.rbegin(); it != panes.rend(); ++it) {
            LPane* pane = it->get();
            if (!pane->IsShown())
                continue;
            if (!pane->IsHitBy(portPoint.h, portPoint.v))
                continue;
            // A disabled pane hides what lies behind it and also rules out the view that holds it,
            // so the answer is null rather than that view.
            if (!pane->IsEnabled())
                return nullptr;
            hit = pane;
            // Null for a pane that is not a view, which ends the descent with that pane as the
            // answer.
            next = dynamic_cast<LView*>(pane);
            break;
        }
        view = next;
    }
    return hit;
}

void LApplication::HandleMouseDown(const EventRecord& event) {
    LWindow* window = toolbox::Display::Get().FindWindowAt(event.where);
    if (window == nullptr)
        return;
    // While a modal window is up, clicks elsewhere go nowhere.
    for (LWindow* w : LWindow::GetWindowList())
        if (w->IsVisible() && w->IsModal()) {
            // The first visible modal window in the list decides, and later ones are not looked
            // at.
            if (w != window)
                return;
            break;
        }
    // The press that selects the window is not used up by it, but goes on to the pane below.
    if (!window->IsFloating() && !window->IsActive())
        window->Select();
    SMouseDownEvent down;
    down.macEvent = event;
    down.wherePort = event.where;
    window->GlobalToPortPoint(down.wherePort);
    // PortToLocalPoint converts in place, so the local point starts out as the port point.
    down.whereLocal = down.wherePort;
    // Null over a disabled pane as well; such a press is still reported to the edit field but
    // clicks nothing.
    LPane* pane = FindPaneAt(*window, down.wherePort);
    // A press anywhere but in the field being edited in place ends its editing.
    LInPlaceEditField::PressedOn(pane);
    if (pane) {
        // A scrolled view takes the press at the point of its image.
        pane->PortToLocalPoint(down.whereLocal);
        pane->Click(down);
    }
}

CommandT LApplication::ItemCommand(ResIDT menuID, SInt16 item, CommandT own) {
    if (own != cmd_Nothing)
        return own;
    // Menu 130 with item 3 gives -(130 * 65536 + 3), which is -8519683. Narrowing the item to 16
    // bits first keeps a negative one from spilling into the menu's half.
    return -CommandT((UInt32(UInt16(menuID)) << 16) | UInt16(item));
}

void LApplication::HandleKeyEvent(const EventRecord& event) {
    const auto charCode = UInt8(event.message & charCodeMask);
    if (LMenuBar* bar = LMenuBar::GetCurrentMenuBar(); bar && (event.modifiers & cmdKey)) {
        LMenu* menu = nullptr;
        SInt16 index = 0;
        if (bar->FindKeyItem(charCode, event.modifiers, menu, index)) {
            const CommandT command =
                ItemCommand(menu->GetMenuID(), index, menu->CommandFromIndex(index));
            bool enabled = false, usesMark = false;
            UInt16 mark = 0;
            std::string name;
            // The status is asked at the moment of the key press, so the answer does not depend on
            // the menu having been opened before.
            ProcessCommandStatus(command, enabled, usesMark, mark, name);
            if (enabled)
                ProcessCommand(command);
            // Returns for a disabled item too, so its shortcut does not reach the target as
            // typing.
            return;
        }
    }
    // Without a target the default commander gets the key; with neither, the key is dropped.
    LCommander* target = GetTarget() != nullptr ? GetTarget() : GetDefaultCommander();
    if (target != nullptr)
        target->HandleKeyPress(event);
}

void LApplication::HandleUpdate(const EventRecord& event) {
    // An event whose reference matches no window is dropped.
    if (LWindow* window = LWindow::FindByEventRef(event.message)) {
        window->UpdatePort();
        window->FlushPortBuffer();
    }
}

void LApplication::HandleActivate(const EventRecord& event) {
    LWindow* window = LWindow::FindByEventRef(event.message);
    if (window == nullptr)
        return;
    if (event.modifiers & activeFlag)
        window->Activate();
    else
        window->Deactivate();
}

void LApplication::HandleOSEvent(const EventRecord& event) {
    // The kind is in the top byte: 0xFA000001 shifted by 24 gives 0xFA and passes, while other
    // kinds are ignored.
    if (((event.message & osEvtMessageMask) >> 24) != mouseMovedMessage)
        return;
    LWindow* window = toolbox::Display::Get().FindWindowAt(event.where);
    if (window == nullptr) {
        UCursor::SetArrow();
        return;
    }
    Point port = event.where;
    window->GlobalToPortPoint(port);
    // Where no enabled pane is found the arrow is set, so that the cursor of a pane just left does
    // not stay on.
    if (LPane* pane = FindPaneAt(*window, port))
        pane->AdjustMouseSelf(port, event, nullptr);
    else
        UCursor::SetArrow();
}

bool LApplication::ObeyCommand(CommandT command, void* ioParam) {
    if (command == cmd_Quit) {
        // A refused quit still counts as obeyed, so the command is not passed on to LCommander.
        if (AttemptQuitSelf(0))
            SendQuit();
        return true;
    }
    return LCommander::ObeyCommand(command, ioParam);
}

void LApplication::FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                     UInt16& outMark, std::string& outName) {
    if (command == cmd_Quit) {
        outEnabled = true;
        outUsesMark = false;
        return;
    }
    LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

bool LApplication::AttemptQuitSelf(SInt32) {
    // Goes through a copy, so the list may change while the subcommanders are asked. The first
    // refusal ends the round, and those after it are not asked.
    for (LCommander* sub : std::vector<LCommander*>(GetSubCommanders()))
        if (!AllowSubRemoval(sub))
            return false;
    return true;
}
