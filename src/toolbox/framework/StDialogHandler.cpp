/*
 * Builds the dialog's window, listens to its broadcasting panes and answers each modal step with
 * the last message heard.
 */
#include "toolbox/framework/StDialogHandler.h"

#include "toolbox/display/Display.h"

namespace {
UInt32 sNextSerial = 1;
}

StDialogHandler::StDialogHandler(ResIDT dialogID, LCommander* superCommander)
    : mSerial(sNextSerial++), mDialog(LWindow::CreateWindow(dialogID, superCommander)) {
    mDialog->SetModal(true);
    ListenToAllControls();
}

StDialogHandler::~StDialogHandler() = default;

void StDialogHandler::ListenToAllControls() {
    mDialog->ForEachPane([this](LPane& pane) {
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(&pane))
            broadcaster->AddListener(this);
    });
}

MessageT StDialogHandler::DoDialog() {
    // Cleared before the step, so that one in which no control speaks answers msg_Nothing instead
    // of repeating the previous step's message.
    mMessage = msg_Nothing;
    toolbox::Display::Get().RunModalStep(*this);
    return mMessage;
}

void StDialogHandler::ListenToMessage(MessageT message, void*) {
    if (message != msg_BroadcasterDied)
        mMessage = message;
}
