#pragma once
// A shown note text as the commands see it, whatever pane shows it: its style, its place,
// scrolling, finding and the word at an offset. The note text pane implements it.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/QuickDraw.h"

#include <string>

class TextDisplay {
public:
    // SetStyle's mode that sets the font of the selection.
    static constexpr unsigned short kSetFont = 1;

    TextDisplay() = default;
    TextDisplay(const TextDisplay&) = delete;
    TextDisplay& operator=(const TextDisplay&) = delete;
    virtual ~TextDisplay() = default;

    virtual void SetStyle(unsigned short mode, const TextStyle& style) = 0;
    // The pane's rectangle.
    virtual Rect Bounds() const = 0;
    virtual void ScrollPinnedImageBy(long dh, long dv, bool refresh) = 0;
    // Selects the next occurrence after the selection, ignoring case unless asked; with
    // `wrap`, starts again from the beginning when none follows. Answers whether one was found.
    virtual bool Find(const std::string& text, bool matchCase, bool wrap) = 0;
    // The word at the text offset; false when there is none.
    virtual bool FindWordAt(long offset, std::string& word, bool) = 0;
};
