/*
 * Stands in for a screen and a user: answers are queued or scripted beforehand, and each request
 * is recorded for later inspection. Mouse input comes from a script of timed steps read against
 * the Clock, with the base display's state in force before the first step. Dialogs are driven by
 * RunModalStep, which records the dialog and then plays one queued answer through Apply, or
 * presses a default. Drags in hand go through DragOver, then Drop or DragAway, which share the
 * current target and drag. Reset empties the queues, records and scripts.
 */
#include "toolbox/display/HeadlessDisplay.h"

#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"

#include <algorithm>

namespace toolbox {

// Steps are only stored here, and they run in the order they were added when the dialog takes this
// answer. Each builder returns the same object so that calls can be chained.
DialogAnswer& DialogAnswer::Type(PaneIDT pane, std::string text) {
    mSteps.push_back({Step::Kind::Type, pane, std::move(text), 0, 0});
    return *this;
}

// The view's ID limits the search to that view, which matters when several views hold panes with
// the same ID.
DialogAnswer& DialogAnswer::TypeInside(PaneIDT view, PaneIDT pane, std::string text) {
    mSteps.push_back({Step::Kind::Type, pane, std::move(text), 0, 0, view});
    return *this;
}

DialogAnswer& DialogAnswer::SetValue(PaneIDT pane, SInt32 value) {
    mSteps.push_back({Step::Kind::SetValue, pane, {}, value, 0});
    return *this;
}

DialogAnswer& DialogAnswer::SetValueInside(PaneIDT view, PaneIDT pane, SInt32 value) {
    mSteps.push_back({Step::Kind::SetValue, pane, {}, value, 0, view});
    return *this;
}

DialogAnswer& DialogAnswer::Click(PaneIDT pane) {
    mSteps.push_back({Step::Kind::Click, pane, {}, 0, 0});
    return *this;
}

DialogAnswer& DialogAnswer::ClickInside(PaneIDT view, PaneIDT pane) {
    mSteps.push_back({Step::Kind::Click, pane, {}, 0, 0, view});
    return *this;
}

DialogAnswer& DialogAnswer::Press(MessageT message) {
    mSteps.push_back({Step::Kind::Press, 0, {}, 0, message});
    return *this;
}

DialogAnswer& DialogAnswer::SelectRow(PaneIDT table, SInt32 row) {
    mSteps.push_back({Step::Kind::SelectRow, table, {}, row, 0});
    return *this;
}

DialogAnswer& DialogAnswer::DoubleClickRow(PaneIDT table, SInt32 row) {
    mSteps.push_back({Step::Kind::DoubleClickRow, table, {}, row, 0});
    return *this;
}

// Returned by value, because the chain yields a reference to a temporary that dies at the end of
// the statement.
DialogAnswer DialogAnswer::PressOK() { return DialogAnswer().Press(msg_OK); }

DialogAnswer DialogAnswer::PressCancel() { return DialogAnswer().Press(msg_Cancel); }

// Replaces the current display when it is of another kind, so the cast after the installation
// cannot miss.
HeadlessDisplay& HeadlessDisplay::Get() {
    if (auto* headless = dynamic_cast<HeadlessDisplay*>(&Display::Get()))
        return *headless;
    Display::Install(std::make_unique<HeadlessDisplay>());
    return static_cast<HeadlessDisplay&>(Display::Get());
}

void HeadlessDisplay::SetScreens(std::vector<Rect> screens) {
    mScreens = std::move(screens);
    // Bounds given for the former screens no longer apply; with the list empty, AvailableBounds
    // works them out from the new ones.
    mAvailable.clear();
}

std::vector<Rect> HeadlessDisplay::AvailableBounds() const {
    // Explicit bounds count only when there is one for each screen. Otherwise the whole screens
    // are used, with the menu bar's height taken off the top of the first.
    if (mAvailable.size() == mScreens.size())
        return mAvailable;
    std::vector<Rect> available = mScreens;
    if (!available.empty())
        available.front().top = SInt16(available.front().top + kMenuBarHeight);
    return available;
}

// Steps marked kNext fall one tick after the step given before them, the first of them at the
// present tick. At tick 100 the steps next, next, 110, next become 100, 101, 110, 111.
void HeadlessDisplay::ScriptMouse(std::vector<MouseStep> steps) {
    const UInt32 now = Clock::Ticks();
    UInt32 before = now - 1; // wraps at 0 as the ticks do
    for (MouseStep& step : steps) {
        if (step.tick == MouseStep::kNext)
            step.tick = before + 1;
        before = step.tick;
    }
    // The sort must be stable: of several steps at one tick the last given is the one in force.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const MouseStep& a, const MouseStep& b) { return a.tick < b.tick; });
    mMouseScript = std::move(steps);
    // Steps at or before the present tick set the state but are not handed out as events.
    mMouseReported = now;
}

// The state in force is that of the last step at or before the tick. With steps at 100, 105 and
// 110, tick 107 gives the one at 105. The search relies on the script being sorted.
HeadlessDisplay::MouseStep HeadlessDisplay::StateAt(UInt32 tick) const {
    auto after = std::upper_bound(mMouseScript.begin(), mMouseScript.end(), tick,
                                  [](UInt32 t, const MouseStep& step) { return t < step.tick; });
    if (after == mMouseScript.begin())
        return MouseStep{0, Display::MouseLocation(), Display::IsButtonDown()};
    return *std::prev(after);
}

// Finds the first step later than the given tick that amounts to an event. A press or release
// counts wherever it happens, a move only while the button is down. With the button up at 100, a
// move at 103 and a press at 105, the answer is Down at 105.
std::optional<HeadlessDisplay::MouseChange> HeadlessDisplay::NextChange(UInt32 after) const {
    using Kind = MouseEvent::Kind;
    MouseStep was = StateAt(after);
    for (auto it = mMouseScript.begin(); it != mMouseScript.end(); ++it) {
        const auto next = std::next(it);
        if (it->tick <= after || (next != mMouseScript.end() && next->tick == it->tick))
            continue; // of the steps at one tick, only the last is ever in force
        const bool moved = it->where.h != was.where.h || it->where.v != was.where.v;
        if (it->down != was.down)
            return MouseChange{it->tick, {it->down ? Kind::Down : Kind::Up, it->where}};
        if (it->down && moved)
            return MouseChange{it->tick, {Kind::Drag, it->where}};
        // An unreported move still becomes the state that the next step is compared with.
        was = *it;
    }
    return std::nullopt;
}

Point HeadlessDisplay::MouseLocation() const { return StateAt(Clock::Ticks()).where; }

bool HeadlessDisplay::IsButtonDown() const { return StateAt(Clock::Ticks()).down; }

bool HeadlessDisplay::IsStillDown() const {
    if (!IsButtonDown())
        return false;
    const UInt32 now = Clock::Ticks();
    // Looks through the changes not yet handed out, up to the present tick, without marking them
    // reported, so WaitMouseEvent still delivers them.
    for (auto change = NextChange(mMouseReported); change && change->tick <= now;
         change = NextChange(change->tick))
        if (change->event.kind != MouseEvent::Kind::Drag)
            return false; // let go since, even if pressed again
    return true;
}

// Hands out the script's changes one at a time, delaying until the next one is due. When none is
// left it answers a release, so that a loop tracking the mouse comes to an end.
Display::MouseEvent HeadlessDisplay::WaitMouseEvent() {
    const UInt32 now = Clock::Ticks();
    if (const std::optional<MouseChange> change = NextChange(mMouseReported)) {
        if (change->tick > now)
            Delay(change->tick - now);
        // The change's own tick is kept, not the present one; if the clock has run past several
        // changes, each is still delivered in turn.
        mMouseReported = change->tick;
        return change->event;
    }
    const MouseEvent release{MouseEvent::Kind::Up, MouseLocation()};
    if (IsButtonDown()) {
        // Nothing the user does from here on is an event, so what is left of the script goes.
        std::erase_if(mMouseScript, [now](const MouseStep& step) { return step.tick > now; });
        // Being last, and at the present tick, this step overrides the others at that tick and
        // keeps the script sorted.
        mMouseScript.push_back({now, release.where, false});
    }
    mMouseReported = now;
    return release;
}

SInt16 HeadlessDisplay::PopUpMenu(const PopUpRequest& request) {
    ShownPopUp shown;
    if (request.menu) {
        shown.menuID = request.menu->GetMenuID();
        for (SInt16 i = 1; i <= request.menu->CountItems(); ++i)
            shown.items.push_back(request.menu->GetItem(i)->text);
    }
    shown.where = request.where;
    shown.popUpItem = request.popUpItem;
    // The system font is noted at the moment of the call, so a caller that changes it around the
    // menu can be checked.
    shown.fontFamily = LMGetSysFontFam();
    shown.fontSize = LMGetSysFontSize();
    mPopUps.push_back(std::move(shown));
    if (mPopUpChoices.empty())
        return 0;
    const SInt16 item = mPopUpChoices.front();
    mPopUpChoices.pop_front();
    // A queued choice is used up even when it does not fit the menu; outside 1 to the item count
    // it becomes 0, nothing chosen.
    return request.menu && item >= 1 && item <= request.menu->CountItems() ? item : 0;
}

bool HeadlessDisplay::Drag(const DragRequest& request) {
    mDrags.push_back(request);
    // Cleared before the handler runs, so a drag that nobody handles does not keep the last one's
    // result.
    mLastDragToTrash = false;
    if (!mDragHandler)
        return false;
    const DragOutcome outcome = mDragHandler(request);
    mLastDragToTrash = outcome.trash;
    return outcome.taken;
}

void HeadlessDisplay::ShowBalloon(const Balloon& balloon) {
    mBalloons.push_back(balloon);
    // The list keeps every balloon shown, while this holds the one now up.
    mBalloonUp = balloon;
}

void HeadlessDisplay::ShowScreenLine(Point from, Point to, SInt16 width) {
    mScreenLines.push_back({from, to, width});
    mScreenLineUp = true;
}

// Makes the reference a drop target would see for a request, regrouping the request's flat list of
// flavours into items.
DragReference HeadlessDisplay::ReferenceFor(const DragRequest& request) {
    DragReference drag;
    drag.SetFromThisProcess(true);
    drag.SetMouseLocation(Get().MouseLocation());
    drag.SetAttributes(kDragInsideSenderApplication);
    drag.SetSenderOutline(request.outline, request.press);
    std::vector<std::pair<UInt32, ItemReference>> numbered; // request's number, item
    for (const DragItem& entry : request.items) {
        ItemReference item = 0;
        // Entries with the same non-zero number share one item, while each entry numbered 0 gets
        // its own. Numbers 5, 5, 0, 0 make three items, the first with both flavours of 5 if they
        // differ.
        for (const auto& [number, ref] : numbered)
            if (entry.item != 0 && number == entry.item)
                item = ref;
        if (item == 0) {
            item = drag.AddItem().reference;
            numbered.emplace_back(entry.item, item);
        }
        drag.AddFlavor(item, entry.flavor, entry.data);
    }
    return drag;
}

// Moves the drag over a pane and tells whether the target there would accept it. The drag's
// address is kept, so the drag must outlive the hover, up to Drop or DragAway.
bool HeadlessDisplay::DragOver(LPane& pane, DragReference& drag) {
    LDragAndDrop* target = LDragAndDrop::FindDropTarget(&pane);
    // The old target is left before a new one is entered. A different drag over the same target
    // counts as a change too: DragAway clears the target, so the test below enters it afresh.
    if (mDropTarget && (mDropTarget != target || mDropDrag != &drag))
        DragAway();
    if (!target)
        return false;
    if (mDropTarget != target) {
        mDropTarget = target;
        mDropDrag = &drag;
        target->EnterDropArea(&drag);
    }
    target->InsideDropArea(&drag);
    return target->CanAcceptCurrentDrag();
}

bool HeadlessDisplay::Drop() {
    // The target may have gone since the last DragOver, so it is checked before it is called.
    if (!mDropTarget || !LDragAndDrop::IsTarget(mDropTarget)) {
        DragAway();
        return false;
    }
    const bool received = mDropTarget->ReceiveDrop(mDropDrag);
    // The target is told that the drag has left even after it has received the drop, and the
    // stored pointers are cleared.
    DragAway();
    return received;
}

void HeadlessDisplay::DragAway() {
    if (mDropTarget && LDragAndDrop::IsTarget(mDropTarget))
        mDropTarget->LeaveDropArea(mDropDrag);
    mDropTarget = nullptr;
    mDropDrag = nullptr;
}

bool HeadlessDisplay::DropOn(LPane& pane, DragReference& drag) {
    // A drag that the target will not accept never reaches ReceiveDrop.
    return DragOver(pane, drag) && Drop();
}

void HeadlessDisplay::QueueAnswer(DialogAnswer answer) { mAnswers.push_back(std::move(answer)); }

std::optional<std::string> HeadlessDisplay::AskFile(const FileRequest& request) {
    mFileRequests.push_back(request);
    if (mFileAnswers.empty())
        return std::nullopt; // nobody there to choose
    auto answer = std::move(mFileAnswers.front());
    mFileAnswers.pop_front();
    return answer;
}

void HeadlessDisplay::Reset() {
    mMouseScript.clear();
    mMouseReported = 0;
    // With the script empty, mouse queries fall back on the base display's position and button, so
    // these are put back as well.
    SetMouseLocation(Point{});
    SetButtonDown(false);
    mPopUpChoices.clear();
    mPopUps.clear();
    mDrags.clear();
    mDragHandler = nullptr;
    mLastDragToTrash = false;
    // Dropped without LeaveDropArea, unlike in DragAway: the target hears nothing.
    mDropTarget = nullptr;
    mDropDrag = nullptr;
    mScreenLines.clear();
    mScreenLineUp = false;
    mBalloons.clear();
    mBalloonUp.reset();
    mAnswers.clear();
    mFileAnswers.clear();
    mFileRequests.clear();
    mShown.clear();
    // With no dialog recorded, the next RunModalStep describes its dialog anew whatever its
    // serial.
    mCurrentSerial = 0;
    mPickedColors.clear();
    mPickers.clear();
    mPrintAnswers.clear();
    mPrintDialogs.clear();
    mPrinted.clear();
    mPrintChosen = false;
    mChosenPage.reset();
    mPrinterAvailable = true;
    mPasteboard.Clear();
    mPasteboardReachable = true;
    mBeeps.clear();
}

bool HeadlessDisplay::AskPrint(const PrintRequest& request) {
    mPrintDialogs.push_back(request);
    if (mPrintAnswers.empty())
        return false;
    const bool print = mPrintAnswers.front();
    mPrintAnswers.pop_front();
    // One acceptance is enough: a later refusal does not withdraw it, and PrintPages depends on
    // it.
    mPrintChosen = mPrintChosen || print;
    return print;
}

// Leaves the caller's rectangle untouched when no page was chosen.
bool HeadlessDisplay::ChosenPage(Rect& page) const {
    if (!mChosenPage)
        return false;
    page = *mChosenPage;
    return true;
}

bool HeadlessDisplay::PrintPages(const std::string& title, const std::string& pdf) {
    if (!mPrintChosen || !mPrinterAvailable)
        return false;
    mPrinted.push_back({title, pdf});
    return true;
}

void HeadlessDisplay::QueuePickedColor(std::optional<RGBColor> colour) {
    mPickedColors.push_back(colour);
}

bool HeadlessDisplay::PickColor(const std::string& prompt, const RGBColor& initial,
                                RGBColor& chosen) {
    mPickers.push_back({prompt, initial});
    if (mPickedColors.empty())
        return false;
    const std::optional<RGBColor> answer = mPickedColors.front();
    mPickedColors.pop_front();
    // An empty queued answer is the user cancelling; as with an empty queue, the chosen colour is
    // left as it was.
    if (!answer)
        return false;
    chosen = *answer;
    return true;
}

// Takes a snapshot of the dialog before any answer is applied, so later changes to its panes do
// not show in the record.
ShownDialog HeadlessDisplay::Describe(LWindow& dialog) {
    ShownDialog shown;
    shown.id = dialog.GetWindowID();
    shown.title = dialog.GetUTF8Descriptor();
    dialog.ForEachPane([&shown](LPane& pane) {
        if (!pane.IsShown())
            shown.hidden.push_back(pane.GetPaneID());
        if (!pane.IsEnabled())
            shown.inactive.push_back(pane.GetPaneID());
        if (auto* field = dynamic_cast<LEditText*>(&pane))
            shown.texts.push_back(field->GetShownText());
        else if (dynamic_cast<LStaticText*>(&pane) != nullptr)
            shown.texts.push_back(pane.GetUTF8Descriptor());
        else if (dynamic_cast<LPushButton*>(&pane) != nullptr) {
            shown.buttons.push_back(pane.GetUTF8Descriptor());
            // A disabled button is listed three times: by ID among the inactive panes, and by
            // title among both the buttons and the disabled ones.
            if (!pane.IsEnabled())
                shown.disabled.push_back(pane.GetUTF8Descriptor());
        } else if (auto* table = dynamic_cast<LTableView*>(&pane))
            shown.rows.insert(shown.rows.end(), table->GetUTF8Rows().begin(),
                              table->GetUTF8Rows().end());
    });
    return shown;
}

MessageT HeadlessDisplay::DefaultMessage(LWindow& dialog) {
    // With no answer queued the user presses the default button: the enabled one marked
    // default, else an enabled OK, else the first enabled button; with none enabled the OK
    // message is sent, so that a dialog never waits for ever.
    MessageT marked = msg_Nothing, ok = msg_Nothing, first = msg_Nothing;
    dialog.ForEachPane([&](LPane& pane) {
        auto* button = dynamic_cast<LPushButton*>(&pane);
        if (button == nullptr || !button->IsEnabled())
            return;
        // The first enabled default button wins. If Cancel, OK and a default Save are all enabled,
        // Save's message is answered; with Save disabled, OK's is.
        if (button->IsDefault() && marked == msg_Nothing)
            marked = button->GetValueMessage();
        if (button->GetValueMessage() == msg_OK)
            ok = msg_OK;
        if (first == msg_Nothing)
            first = button->GetValueMessage();
    });
    if (marked != msg_Nothing)
        return marked;
    if (ok != msg_Nothing)
        return ok;
    return first != msg_Nothing ? first : msg_Nothing;
}

// Plays one step as the user would. A step whose view or pane is missing, or whose pane is of the
// wrong kind, does nothing and raises no error.
void HeadlessDisplay::Apply(const DialogAnswer::Step& step, LWindow& dialog,
                            StDialogHandler& handler) {
    using Kind = DialogAnswer::Step::Kind;
    switch (step.kind) {
    case Kind::Type: {
        // An inside of 0 means the search covers the whole dialog.
        LPane* in = step.inside != 0 ? dialog.FindPaneByID(step.inside) : &dialog;
        if (auto* field = dynamic_cast<LEditText*>(in ? in->FindPaneByID(step.pane) : nullptr)) {
            // Selecting everything first makes the typed text replace what the field held.
            field->SelectAll();
            field->TypeUTF8Text(step.text);
        }
        break;
    }
    case Kind::SetValue: {
        LPane* in = step.inside != 0 ? dialog.FindPaneByID(step.inside) : &dialog;
        if (LPane* pane = in ? in->FindPaneByID(step.pane) : nullptr)
            pane->SetValue(step.value);
        break;
    }
    case Kind::Click: {
        LPane* in = step.inside != 0 ? dialog.FindPaneByID(step.inside) : &dialog;
        if (auto* control = dynamic_cast<LControl*>(in ? in->FindPaneByID(step.pane) : nullptr))
            control->SimulateHotSpotClick();
        break;
    }
    case Kind::SelectRow:
        if (auto* table = dynamic_cast<LTableView*>(dialog.FindPaneByID(step.pane)))
            table->SelectRow(step.value);
        break;
    case Kind::DoubleClickRow:
        if (auto* table = dynamic_cast<LTableView*>(dialog.FindPaneByID(step.pane)))
            table->DoubleClickRow(step.value);
        break;
    case Kind::Press: {
        // A disabled button cannot be pressed; a message no button carries is sent as is.
        LPushButton* target = nullptr;
        bool carried = false;
        dialog.ForEachPane([&](LPane& pane) {
            auto* button = dynamic_cast<LPushButton*>(&pane);
            if (button == nullptr || button->GetValueMessage() != step.message)
                return;
            carried = true;
            // Several buttons may carry the same message; the first enabled one is clicked.
            if (target == nullptr && button->IsEnabled())
                target = button;
        });
        if (target != nullptr)
            target->SimulateHotSpotClick();
        else if (!carried)
            handler.ListenToMessage(step.message, nullptr);
        break;
    }
    }
}

// Plays one turn of a modal dialog's loop: at most one queued answer is used, with all its steps,
// so a dialog that stays open takes the next answer on the next turn.
void HeadlessDisplay::RunModalStep(StDialogHandler& handler) {
    LWindow* dialog = handler.GetDialog();
    if (dialog == nullptr)
        return;
    // A new serial means another dialog. Further turns of the same one add to its existing record
    // instead of starting a second.
    if (mCurrentSerial != handler.GetSerial() || mShown.empty()) {
        mCurrentSerial = handler.GetSerial();
        mShown.push_back(Describe(*dialog));
    }
    ShownDialog& record = mShown.back();

    if (mAnswers.empty()) {
        // Stays set for the dialog once any of its turns had no queued answer.
        record.defaulted = true;
        Apply({DialogAnswer::Step::Kind::Press, 0, {}, 0, DefaultMessage(*dialog)}, *dialog,
              handler);
    } else {
        DialogAnswer answer = std::move(mAnswers.front());
        // Taken off the queue before the steps run, so a dialog opened by one of them gets the
        // answer after this one.
        mAnswers.pop_front();
        for (const auto& step : answer.Steps())
            Apply(step, *dialog, handler);
    }
    // One entry per turn: the message the handler holds once the steps have run.
    record.answers.push_back(handler.GetMessage());
}

} // namespace toolbox
