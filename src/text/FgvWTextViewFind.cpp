// Finding text in the pane, marking every occurrence of the last search, and bringing an
// offset into view.

#include "text/FgvWTextView.h"

#include "toolbox/framework/Events.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>

using namespace toolbox::text;

namespace {

// Searches the engine's text and keeps the spans that match the remembered search. Find and
// SearchFor record the string and its case and raise a stale flag when either changes;
// SearchMatches reruns the marking when it finds that flag up. HighlightStrings replaces the
// stored spans and, if they differ from the old ones, calls DrawSpellingErrors, which lays them
// over the spelling marks. Offsets passed around here are the engine's own.
constexpr UInt32 kIgnoreCase = 2;
constexpr SInt16 kPointDirection = 50;

} // namespace

bool FgvWTextView::Find(const std::string& text, bool matchCase, bool wrap) {
    // The search is remembered before anything can fail, so an unsuccessful Find still changes
    // what SearchMatches returns.
    SearchFor(text, matchCase);
    WEReference we = GetWEHandle();
    if (we == nullptr || text.empty())
        return false;
    SInt32 selStart = 0, selEnd = 0;
    GetTextSelection(selStart, selEnd);
    // Starting one past the selection's start keeps a repeated Find from returning the same hit:
    // with 10 to 14 selected, the next search begins at 11.
    const SInt32 from = selStart == 0 && selEnd == 0 ? 0 : selStart + 1;
    const UInt32 options = matchCase ? 0 : kIgnoreCase;
    SInt32 foundStart = 0, foundEnd = 0;
    OSErr err = WEFind(text.data(), SInt32(text.size()), kEncodingUTF8, options, from,
                       GetTextLength(), &foundStart, &foundEnd, we);
    // The second pass covers the whole text, so it can land on the current selection again when
    // that is the sole occurrence. Errors other than not-found do not wrap.
    if (err == weNotFoundErr && wrap && from != 0)
        err = WEFind(text.data(), SInt32(text.size()), kEncodingUTF8, options, 0, GetTextLength(),
                     &foundStart, &foundEnd, we);
    if (err != noErr)
        return false;
    FocusDraw();
    SetTextSelection(foundStart, foundEnd);
    SelView();
    return true;
}

// Case-sensitive and without wrapping. It leaves the selection and the remembered search alone; -1
// stands for null or empty text, no engine, and no hit.
long FgvWTextView::DoFind(const char* text, long from) const {
    WEReference we = GetWEHandle();
    if (text == nullptr || *text == '\0' || we == nullptr)
        return -1;
    SInt32 foundStart = 0, foundEnd = 0;
    const SInt32 length = SInt32(std::char_traits<char>::length(text));
    if (WEFind(text, length, kEncodingUTF8, 0, SInt32(from), we->Length(), &foundStart, &foundEnd,
               we) != noErr)
        return -1;
    return foundStart;
}

void FgvWTextView::ExpandSelectionToWordBoundary() {
    EventRecord key;
    key.what = keyDown;
    key.message = 29;
    key.modifiers = 2560; // Shift and Option
    WTextView::HandleKeyPress(key);
}

LongPt FgvWTextView::GetPosition(long offset) const {
    LongPt point;
    SInt16 height = 0;
    const_cast<FgvWTextView*>(this)->GetPoint(SInt32(offset), kPointDirection, point, height);
    return point;
}

void FgvWTextView::ScrollTextTo(long offset) {
    FocusDraw();
    const LongPt point = GetPosition(offset);
    const Rect frame = GetFrame();
    // With a frame 400 high, a v of 650 scrolls by 650 and a v of -30 by -30, while 0 to 400 stays
    // put.
    if (point.v < 0 || point.v > frame.bottom - frame.top)
        ScrollPinnedImageBy(0, point.v, true);
}

void FgvWTextView::SearchFor(const std::string& text, bool matchCase) {
    if (text != mSearchString || matchCase != mSearchCase)
        mMatchesStale = true;
    mSearchString = text;
    mSearchCase = matchCase;
}

void FgvWTextView::HighlightStrings(const std::string& text, bool matchCase) {
    WEReference we = GetWEHandle();
    std::vector<TextSpan> matches;
    if (we != nullptr && !text.empty()) {
        const UInt32 options = matchCase ? 0 : kIgnoreCase;
        const SInt32 length = GetTextLength();
        SInt32 from = 0;
        // Searching "aaaa" for "aa" stores 0 to 2 and 2 to 4, then finds nothing from 4 and stops.
        while (from <= length) {
            SInt32 foundStart = 0, foundEnd = 0;
            if (WEFind(text.data(), SInt32(text.size()), kEncodingUTF8, options, from, length,
                       &foundStart, &foundEnd, we) != noErr)
                break;
            matches.push_back(TextSpan(foundStart, (unsigned long)(foundEnd - foundStart)));
            // On past the hit, always forward, so that adjacent occurrences are all marked.
            from = std::max(foundEnd, foundStart + 1);
        }
    }
    // The comparison must come before the move below, which overwrites the old spans.
    const bool same = std::equal(matches.begin(), matches.end(), mSearchMatches.begin(),
                                 mSearchMatches.end(), [](const TextSpan& a, const TextSpan& b) {
                                     return a.Start() == b.Start() && a.Length() == b.Length();
                                 });
    mSearchMatches = std::move(matches);
    if (text == mSearchString && matchCase == mSearchCase)
        mMatchesStale = false;
    // The marks share the engine's highlight layer with the misspelled words.
    if (!same)
        DrawSpellingErrors();
}

void FgvWTextView::HighlightSearchString() { HighlightStrings(mSearchString, mSearchCase); }

// The reference is to the member itself, so its elements do not survive the next HighlightStrings.
const std::vector<TextSpan>& FgvWTextView::SearchMatches() {
    if (mMatchesStale)
        HighlightSearchString();
    return mSearchMatches;
}

void FgvWTextView::DrawSpellingErrors() {
    CSpellCheckingWaste::DrawSpellingErrors();
    WEReference we = GetWEHandle();
    if (we == nullptr || mSearchMatches.empty())
        return;
    for (const TextSpan& match : mSearchMatches)
        WESetTSMHilite(SInt32(match.Start()), SInt32(match.End()), kHiliteMarked, we);
    RefreshEngineArea();
}
