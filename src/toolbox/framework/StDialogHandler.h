#pragma once
// Runs a modal dialog: made from a window resource, it hears every control of the window
// and answers, call by call, the message of the control the user worked.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LWindow.h"

#include <memory>

class StDialogHandler : public LListener {
public:
    StDialogHandler(ResIDT dialogID, LCommander* superCommander);
    ~StDialogHandler() override;

    LWindow* GetDialog() const { return mDialog.get(); }
    // Handles one event; answers the message of the control worked, or msg_Nothing.
    virtual MessageT DoDialog();

    MessageT GetMessage() const { return mMessage; }
    void SetMessage(MessageT message) { mMessage = message; }
    void ListenToMessage(MessageT message, void* ioParam) override;

    // Makes this handler a listener of every control in the dialog.
    void ListenToAllControls();
    // Tells one run of a dialog from another.
    UInt32 GetSerial() const { return mSerial; }

private:
    UInt32 mSerial;
    std::unique_ptr<LWindow> mDialog;
    MessageT mMessage = msg_Nothing;
};
