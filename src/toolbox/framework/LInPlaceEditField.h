#pragma once
// The field an in-place host opens over itself to edit its text: a one-line edit field that
// ends its editing on Return or Enter, when another commander takes the keys, on a press on
// any other pane, or when told to. Its host then takes the text back and takes the field away.

#include "toolbox/framework/LEditText.h"

#include <string>

class LInPlaceHostView;

class LInPlaceEditField : public LEditText {
public:
    static constexpr ClassIDT class_ID = FourCC("ipef");

    LInPlaceEditField(PaneIDT paneID, Rect frame, LCommander* superCommander,
                      LInPlaceHostView* host, const std::string& text, SInt16 maxChars);
    ~LInPlaceEditField() override;

    LInPlaceHostView* GetHost() const { return mHost; }
    // Ends the editing, once: the host takes the text and the field goes from the pane tree.
    void StopEditing();
    bool IsEditing() const { return !mEnded; }

    // The field being edited now, if any.
    static LInPlaceEditField* GetOpenField() { return sOpen; }
    // A press on the pane ends the open field's editing, unless the pane is that field.
    static void PressedOn(const LPane* pane);

    // The font the field shows its text in, by family name, and its size in points; an empty
    // name is the screen's own font.
    void SetFontName(const std::string& family, SInt16 size);
    const std::string& GetFontName() const { return mFontName; }
    SInt16 GetFontSize() const { return mFontSize; }

    // Printing keys type, Backspace and Delete delete, Return and Enter end the editing; the
    // rest (Tab, arrows, Escape, Command keys) go on up the chain.
    bool HandleKeyPress(const EventRecord& event) override;

protected:
    void DontBeTarget() override;

private:
    LInPlaceHostView* mHost; // not owned: the field lies inside it
    bool mEnded = false;
    bool mLosingTarget = false; // the target is switching away from it
    std::string mFontName;
    SInt16 mFontSize = 0;

    static LInPlaceEditField* sOpen;
};
