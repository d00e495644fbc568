/*
 * Keeps an input method's unfinished text inside the engine's own text, tracked by a unit range
 * that is -1 when nothing is being composed. Updates and commits share one replacement step, which
 * targets that range or else the selection, then leaves the caret after the new text.
 */
#include "toolbox/text/InlineInput.h"

#include "toolbox/text/Engine.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>

namespace toolbox::text {

SInt32 InlineInput::Replace(const std::string& text) {
    SInt32 start = mStart, end = mEnd;
    if (!Composing())
        mEngine.GetSelection(start, end);
    else
        mEngine.SetTSMHilite(start, end, 0);
    mEngine.Put(start, end, text, kEncodingUTF8, 0, {});
    // Engine offsets count UTF-16 units, not bytes: "é" is two bytes in the argument but moves the
    // caret by one.
    const SInt32 after = start + SInt32(TextUnits::FromUTF8(text).size());
    mEngine.SetSelection(after, after);
    mStart = start;
    mEnd = after;
    return after;
}

void InlineInput::SetComposition(const std::string& text) {
    // Without this return, an empty update with nothing composed would go on to delete the user's
    // selection.
    if (text.empty() && !Composing())
        return;
    Replace(text);
    if (text.empty()) {
        mStart = mEnd = -1;
        return;
    }
    mEngine.SetTSMHilite(mStart, mEnd, kHiliteMarked);
}

void InlineInput::Commit(const std::string& text) {
    Replace(text);
    mStart = mEnd = -1;
}

void InlineInput::DeleteSurrounding(SInt32 before, SInt32 after) {
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    const std::u16string& units = mEngine.Model().Text();
    SInt32 from = start;
    for (SInt32 i = 0; i < before && from > 0; ++i) {
        --from;
        // Never stops inside a surrogate pair: from 5, with a pair at 3 and 4, one step lands on
        // 3.
        if (from > 0 && TextUnits::IsLowSurrogate(units[std::size_t(from)]) &&
            TextUnits::IsHighSurrogate(units[std::size_t(from - 1)]))
            --from;
    }
    SInt32 to = start;
    const auto length = SInt32(units.size());
    for (SInt32 i = 0; i < after && to < length; ++i) {
        ++to;
        if (to < length && TextUnits::IsLowSurrogate(units[std::size_t(to)]) &&
            TextUnits::IsHighSurrogate(units[std::size_t(to - 1)]))
            ++to;
    }
    if (from == to)
        return;
    mEngine.Put(from, to, std::string(), kEncodingUTF8, 0, {});
    mEngine.SetSelection(from, from);
}

bool InlineInput::Surrounding(std::string& text, std::size_t& caret) const {
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    SInt32 first = 0, last = 0;
    mEngine.FindParagraph(start, 0, first, last);
    const std::u16string& units = mEngine.Model().Text();
    const std::u16string_view all(units);
    first = std::clamp<SInt32>(first, 0, start);
    last = std::clamp<SInt32>(last, start, SInt32(units.size()));
    // Converted apart from the rest so that its byte length is the caret: after "é" the caret is
    // 2.
    const std::string before =
        TextUnits::ToUTF8(all.substr(std::size_t(first), std::size_t(start - first)));
    text = before + TextUnits::ToUTF8(all.substr(std::size_t(start), std::size_t(last - start)));
    caret = before.size();
    return true;
}

} // namespace toolbox::text
