#pragma once
// The drop button of a note's script: takes a script file, loads it (never runs it) and
// broadcasts the loaded script to the window, which makes it the note's script.

#include "views/DropButton.h"

class ScriptButton : public DropButton {
public:
    static constexpr ClassIDT class_ID = FourCC("scbt");
    // The parameter points to a std::unique_ptr<CAppleScript> holding the loaded script; a
    // listener that keeps it moves it out, and one nobody took is freed.
    static constexpr MessageT msg_ScriptDropped = 3025;
    static constexpr ResIDT kIcon = 510, kHoverIcon = 511;

    ScriptButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                 const std::string& title = {});

    virtual void HasScript(bool has);
    virtual bool CanEdit() const { return mCanEdit; }
    virtual void CanEdit(bool can) { mCanEdit = can; }

    using DropButton::Accept;
    bool Accept(FileDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool HasFile() const override { return mHasFile; }
    // A compiled script, a script editor's text, or a file with no type.
    bool FileIsAcceptable(OSType type, OSType creator) const override;
};
