#pragma once
// A one-field text editor; it takes the keys while it is the target.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPane.h"

class LEditText : public LPane, public LCommander, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("etxt");

    LEditText(PaneIDT paneID, Rect frame, LCommander* superCommander, const std::string& text = {},
              SInt16 maxChars = 255, MessageT message = 0);

    std::string GetText() const { return GetDescriptor(); }
    void SetText(const std::string& text);
    SInt16 GetMaxChars() const { return mMaxChars; }

    void SelectAll();
    // The selection as byte offsets into the text.
    SInt32 GetSelectionStart() const { return mSelStart; }
    SInt32 GetSelectionEnd() const { return mSelEnd; }
    // Replaces the selection with typed text, as the user's typing does.
    void TypeText(const std::string& text);

private:
    SInt16 mMaxChars;
    MessageT mMessage;
    SInt32 mSelStart = 0;
    SInt32 mSelEnd = 0;
};
