#pragma once
// A one-field text editor; it takes the keys while it is the target.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/TextInputClient.h"

class LEditText : public LPane, public LCommander, public LBroadcaster, public TextInputClient {
public:
    static constexpr ClassIDT class_ID = FourCC("etxt");

    LEditText(PaneIDT paneID, Rect frame, LCommander* superCommander, const std::string& text = {},
              SInt16 maxChars = 255, MessageT message = 0);

    // The text in Mac Roman (the plain forms) or whole, as UTF-8.
    std::string GetText() const { return GetDescriptor(); }
    void SetText(const std::string& macRoman);
    std::string GetUTF8Text() const { return GetUTF8Descriptor(); }
    void SetUTF8Text(const std::string& text);
    // The most characters the field holds (not bytes); a longer text is cut at a character.
    SInt16 GetMaxChars() const { return mMaxChars; }

    // A field whose text the screen never shows (a password): bullets stand for its characters.
    bool HidesText() const { return mHidesText; }
    void SetHidesText(bool hides) { mHidesText = hides; }
    // What the screen shows of the text, UTF-8.
    std::string GetShownText() const;

    void SelectAll();
    // The selection as byte offsets into the UTF-8 text, each at the start of a character.
    SInt32 GetSelectionStart() const { return mSelStart; }
    SInt32 GetSelectionEnd() const { return mSelEnd; }
    void SetSelection(SInt32 start, SInt32 end);
    // Replaces the selection with typed text, as the user's typing does: Mac Roman, or UTF-8
    // as a key's text or an input method's commit brings it.
    void TypeText(const std::string& macRoman);
    void TypeUTF8Text(const std::string& text);
    // Deletes the characters around the caret (before it, after it) that an input method
    // composed again; the selection is dropped first.
    void DeleteAroundCaret(SInt32 before, SInt32 after);

    // The text an input method is composing, shown at the caret and not yet part of the text;
    // empty when none. Setting it changes nothing else.
    const std::string& GetPreedit() const { return mPreedit; }
    void SetPreedit(const std::string& text);

    // What an input method hands the field.
    void CommitText(const std::string& text) override;
    void SetComposition(const std::string& text) override { SetPreedit(text); }
    void DeleteSurrounding(SInt32 before, SInt32 after) override {
        DeleteAroundCaret(before, after);
    }
    bool GetSurrounding(std::string& text, std::size_t& caret) const override;
    Rect CaretFrame() const override;
    bool ShowsComposition() const override { return false; }

private:
    // Cuts the text to the field's limit, at a character.
    std::string Limited(const std::string& text) const;

    SInt16 mMaxChars;
    std::string mPreedit;
    MessageT mMessage;
    SInt32 mSelStart = 0;
    SInt32 mSelEnd = 0;
    bool mHidesText = false;
};
