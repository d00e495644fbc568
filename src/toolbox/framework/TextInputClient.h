#pragma once
// A pane that takes text from an input method: text committed (as typing it would), the
// text being composed (shown at the caret and not yet part of the text), and the deletion of
// characters around the caret that the method composes again. All text is UTF-8.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>

class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    // Replaces what was being composed, if anything, with the text, as the user's typing does.
    virtual void CommitText(const std::string& text) = 0;
    // The text being composed; empty when composing ends without a commit.
    virtual void SetComposition(const std::string& text) = 0;
    // Deletes characters (not bytes) before and after the caret.
    virtual void DeleteSurrounding(SInt32 before, SInt32 after) = 0;
    // The text about the caret, and the caret's byte offset in it; false when there is none.
    virtual bool GetSurrounding(std::string& text, std::size_t& caret) const = 0;
    // Where the caret is, in the coordinates of the pane's window's port.
    virtual Rect CaretFrame() const = 0;
    // Whether the pane shows the composed text itself; when not, the screen shows it at the
    // caret.
    virtual bool ShowsComposition() const { return true; }
};
