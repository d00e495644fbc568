#include "toolbox/display/HeadlessDisplay.h"

#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"

namespace toolbox {

DialogAnswer& DialogAnswer::Type(PaneIDT pane, std::string text) {
    mSteps.push_back({Step::Kind::Type, pane, std::move(text), 0, 0});
    return *this;
}

DialogAnswer& DialogAnswer::SetValue(PaneIDT pane, SInt32 value) {
    mSteps.push_back({Step::Kind::SetValue, pane, {}, value, 0});
    return *this;
}

DialogAnswer& DialogAnswer::Click(PaneIDT pane) {
    mSteps.push_back({Step::Kind::Click, pane, {}, 0, 0});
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

DialogAnswer DialogAnswer::PressOK() { return DialogAnswer().Press(msg_OK); }

DialogAnswer DialogAnswer::PressCancel() { return DialogAnswer().Press(msg_Cancel); }

HeadlessDisplay& HeadlessDisplay::Get() {
    if (auto* headless = dynamic_cast<HeadlessDisplay*>(&Display::Get()))
        return *headless;
    Display::Install(std::make_unique<HeadlessDisplay>());
    return static_cast<HeadlessDisplay&>(Display::Get());
}

void HeadlessDisplay::SetScreens(std::vector<Rect> screens) {
    mScreens = std::move(screens);
    mAvailable.clear();
}

std::vector<Rect> HeadlessDisplay::AvailableBounds() const {
    if (mAvailable.size() == mScreens.size())
        return mAvailable;
    std::vector<Rect> available = mScreens;
    if (!available.empty())
        available.front().top = SInt16(available.front().top + kMenuBarHeight);
    return available;
}

const HeadlessDisplay::MouseStep* HeadlessDisplay::CurrentStep() const {
    const UInt32 now = Clock::Ticks();
    const MouseStep* current = nullptr;
    for (const MouseStep& step : mMouseScript)
        if (step.tick <= now)
            current = &step;
    return current;
}

Point HeadlessDisplay::MouseLocation() const {
    const MouseStep* step = CurrentStep();
    return step ? step->where : Display::MouseLocation();
}

bool HeadlessDisplay::IsButtonDown() const {
    const MouseStep* step = CurrentStep();
    return step ? step->down : Display::IsButtonDown();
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
    shown.fontFamily = LMGetSysFontFam();
    shown.fontSize = LMGetSysFontSize();
    mPopUps.push_back(std::move(shown));
    if (mPopUpChoices.empty())
        return 0;
    const SInt16 item = mPopUpChoices.front();
    mPopUpChoices.pop_front();
    return request.menu && item >= 1 && item <= request.menu->CountItems() ? item : 0;
}

bool HeadlessDisplay::Drag(const DragRequest& request) {
    mDrags.push_back(request);
    return false;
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

Display::MouseEvent HeadlessDisplay::WaitMouseEvent() {
    if (mMouseEvents.empty())
        return MouseEvent{MouseEvent::Kind::Up, MouseLocation()};
    const MouseEvent event = mMouseEvents.front();
    mMouseEvents.pop_front();
    SetMouseLocation(event.where);
    return event;
}

void HeadlessDisplay::Reset() {
    mMouseScript.clear();
    mPopUpChoices.clear();
    mPopUps.clear();
    mDrags.clear();
    mAnswers.clear();
    mMouseEvents.clear();
    mFileAnswers.clear();
    mFileRequests.clear();
    mShown.clear();
    mCurrentSerial = 0;
    mPickedColors.clear();
    mPickers.clear();
    mPasteboard.Clear();
    mPasteboardReachable = true;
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
    if (!answer)
        return false;
    chosen = *answer;
    return true;
}

ShownDialog HeadlessDisplay::Describe(LWindow& dialog) {
    ShownDialog shown;
    shown.id = dialog.GetWindowID();
    shown.title = dialog.GetDescriptor();
    dialog.ForEachPane([&shown](LPane& pane) {
        if (dynamic_cast<LStaticText*>(&pane) != nullptr ||
            dynamic_cast<LEditText*>(&pane) != nullptr)
            shown.texts.push_back(pane.GetDescriptor());
        else if (dynamic_cast<LPushButton*>(&pane) != nullptr) {
            shown.buttons.push_back(pane.GetDescriptor());
            if (!pane.IsEnabled())
                shown.disabled.push_back(pane.GetDescriptor());
        } else if (auto* table = dynamic_cast<LTableView*>(&pane))
            shown.rows.insert(shown.rows.end(), table->GetRows().begin(), table->GetRows().end());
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

void HeadlessDisplay::Apply(const DialogAnswer::Step& step, LWindow& dialog,
                            StDialogHandler& handler) {
    using Kind = DialogAnswer::Step::Kind;
    switch (step.kind) {
    case Kind::Type:
        if (auto* field = dynamic_cast<LEditText*>(dialog.FindPaneByID(step.pane))) {
            field->SelectAll();
            field->TypeText(step.text);
        }
        break;
    case Kind::SetValue:
        if (LPane* pane = dialog.FindPaneByID(step.pane))
            pane->SetValue(step.value);
        break;
    case Kind::Click:
        if (auto* control = dynamic_cast<LControl*>(dialog.FindPaneByID(step.pane)))
            control->SimulateHotSpotClick();
        break;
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

void HeadlessDisplay::RunModalStep(StDialogHandler& handler) {
    LWindow* dialog = handler.GetDialog();
    if (dialog == nullptr)
        return;
    if (mCurrentSerial != handler.GetSerial() || mShown.empty()) {
        mCurrentSerial = handler.GetSerial();
        mShown.push_back(Describe(*dialog));
    }
    ShownDialog& record = mShown.back();

    if (mAnswers.empty()) {
        record.defaulted = true;
        Apply({DialogAnswer::Step::Kind::Press, 0, {}, 0, DefaultMessage(*dialog)}, *dialog,
              handler);
    } else {
        DialogAnswer answer = std::move(mAnswers.front());
        mAnswers.pop_front();
        for (const auto& step : answer.Steps())
            Apply(step, *dialog, handler);
    }
    record.answers.push_back(handler.GetMessage());
}

} // namespace toolbox
