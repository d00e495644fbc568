#pragma once
// An input method's text in an engine: the text being composed stands in the text at the
// caret, marked, and is replaced as it changes; the commit takes its place, unmarked.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>

namespace toolbox::text {

class Engine;

class InlineInput {
public:
    explicit InlineInput(Engine& engine) : mEngine(engine) {}

    // The text being composed (UTF-8), in place of the selection or of the last composition;
    // empty takes the composition out.
    void SetComposition(const std::string& text);
    // The finished text, in place of the composition or the selection.
    void Commit(const std::string& text);
    // Deletes characters before and after the caret (a surrogate pair is one character).
    void DeleteSurrounding(SInt32 before, SInt32 after);
    // The caret's paragraph as UTF-8, with the caret's byte offset in it.
    bool Surrounding(std::string& text, std::size_t& caret) const;

    bool Composing() const { return mStart >= 0; }
    // The composition's range in units; both -1 when none.
    SInt32 CompositionStart() const { return mStart; }
    SInt32 CompositionEnd() const { return mEnd; }

private:
    // Puts the text in place of the composition (or the selection) and answers its end.
    SInt32 Replace(const std::string& text);

    Engine& mEngine;
    SInt32 mStart = -1;
    SInt32 mEnd = -1;
};

} // namespace toolbox::text
