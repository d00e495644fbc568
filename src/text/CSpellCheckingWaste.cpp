/*
 * Keeps a list of misspelled runs for the text of a pane and shows them as hilites in the text
 * engine. A change reaches UserChangedText, which with live checking on checks at once or, for
 * quick typing in a long text, leaves a pending check for idle time; DoSpellCheck then rebuilds
 * mRuns and DrawSpellingErrors hands them to the engine. The word operations start from the run
 * under the selection's start, and replacing or accepting a word goes back through
 * UserChangedText. Runs are UTF-16 offsets, so an edit can make them stale until the next check.
 */
#include "text/CSpellCheckingWaste.h"

#include "model/TextSpan.h"
#include "platform/SMenu.h"
#include "text/CSpellCheck.h"
#include "text/CSpellCheckIgnoreList.h"
#include "text/TextMenu.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"
#include "views/HypertextView.h"

#include <algorithm>

using namespace toolbox::text;

CSpellCheckingWaste::CSpellCheckingWaste(PaneIDT paneID, Rect frame, LCommander* superCommander,
                                         LStream& data)
    : WTextView(paneID, frame, superCommander, data) {}

// Runs before mTextMenu is destroyed, so the base is not left holding the menu that object
// supplied.
CSpellCheckingWaste::~CSpellCheckingWaste() { SetContextualMenu(nullptr); }

void CSpellCheckingWaste::RegisterClass() {
    static const bool registered = [] {
        WTextView::RegisterClass();
        RegisterTextPaneClass(class_ID,
                              [](PaneIDT paneID, Rect frame, LCommander* commander,
                                 LStream& data) -> std::unique_ptr<LPane> {
                                  return std::make_unique<CSpellCheckingWaste>(paneID, frame,
                                                                               commander, data);
                              });
        return true;
    }();
    (void)registered;
}

void CSpellCheckingWaste::FinishCreateSelf() {
    mTextMenu = std::make_unique<TextMenu>();
    SetContextualMenu(mTextMenu->GetMenu()->GetMac());
    WTextView::FinishCreateSelf();
    FeatureFlag(weFTransientFontMatching, kWEFeatureSet);
}

// Checking

void CSpellCheckingWaste::SetCheckAsYouType(bool on) {
    mCheckAsYouType = on;
    if (on) {
        DoSpellCheck();
    } else {
        // Emptying the list alone would leave the hilites in the engine; the call after it removes
        // them.
        ClearRuns();
        DrawSpellingErrors();
    }
}

void CSpellCheckingWaste::ToggleSpellCheckLive() { SetCheckAsYouType(!mCheckAsYouType); }

void CSpellCheckingWaste::SetIgnoreList(CSpellCheckIgnoreList* list) {
    if (list == mIgnoreList)
        return;
    mIgnoreList = list;
    // Which words pass depends on the checker's ignored words, so a change of list calls for a new
    // check.
    if (mCheckAsYouType) {
        DoSpellCheck();
    } else {
        ClearRuns();
        DrawSpellingErrors();
    }
}

void CSpellCheckingWaste::ClearRuns() { mRuns.clear(); }

bool CSpellCheckingWaste::GetNextMisSpelledWord(const std::u16string& text, SInt32 offset,
                                                CFRange& range) {
    CSpellCheck::CheckSpellingOfString(range, text, offset);
    // The checker reports "none" as an empty range at the offset, so the length decides. A true
    // result has a length above zero, which moves DoSpellCheck forward on each pass.
    return range.location >= offset && range.length > 0;
}

void CSpellCheckingWaste::DoSpellCheck() {
    ClearRuns();
    if (GetWEHandle() == nullptr)
        return;
    // The engine's own units, so that every run stands where its word does.
    const std::u16string& text = GetWEHandle()->Model().Text();
    const SInt32 length = SInt32(text.size());
    SInt32 offset = 0;
    CFRange range;
    // Each search starts at the end of the last run, which keeps mRuns in ascending order without
    // overlap; the binary search in RunAt depends on that.
    while (offset < length - 1 && GetNextMisSpelledWord(text, offset, range)) {
        // In "teh" the run ends at 3, the text's length, and is not kept; in "teh " the length is
        // 4 and {0, 3} is.
        const SpellCheckRun run{SInt32(range.location), SInt32(range.location + range.length)};
        // The word being typed at the end is left alone until something follows it.
        if (run.end >= length)
            break;
        if (!IsHTMLTag(run))
            mRuns.push_back(run);
        offset = run.end;
    }
    DrawSpellingErrors();
}

void CSpellCheckingWaste::UserChangedText() {
    WTextView::UserChangedText();
    if (!mCheckAsYouType) {
        if (!mRuns.empty()) {
            ClearRuns();
            DrawSpellingErrors();
        }
        return;
    }
    const UInt32 now = toolbox::Clock::Ticks();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ticks, past the limit of 30. mHasChanged keeps the first change from being measured against
    // a time not yet set.
    const bool busy =
        GetTextLength() >= kBusyLength && mHasChanged && now - mLastChange < kBusyTicks;
    if (busy)
        mCheckPending = true;
    else
        DoSpellCheck();
    mLastChange = now;
    mHasChanged = true;
}

void CSpellCheckingWaste::CheckSpellingIfNeeded() {
    // An input method session leaves the flag set, so the check waits for a later idle call.
    if (!mCheckPending || InlineSession())
        return;
    // Not between the keys of a burst of typing: once the text rests.
    if (toolbox::Clock::Ticks() - mLastChange < kBusyTicks)
        return;
    DoSpellCheck();
    mCheckPending = false;
}

void CSpellCheckingWaste::SpendTime(const EventRecord& event) {
    WTextView::SpendTime(event);
    CheckSpellingIfNeeded();
}

bool CSpellCheckingWaste::IsHTMLTag(const SpellCheckRun& run) {
    if (GetWEHandle() == nullptr || run.end <= run.start)
        return false;
    const std::u16string& text = GetWEHandle()->Model().Text();
    // Gives a zero unit outside the text, so looking past either end matches no bracket.
    const auto at = [&](SInt32 i) {
        return i >= 0 && i < SInt32(text.size()) ? text[std::size_t(i)] : u'\0';
    };
    // The checker's word without its brackets: "<b>", "</b>", "i>" or "<br/>".
    SInt32 before = run.start - 1;
    if (at(before) == u'/')
        --before;
    SInt32 after = run.end;
    if (at(after) == u'/')
        ++after;
    return at(run.start) == u'<' || at(before) == u'<' || at(run.end - 1) == u'>' ||
           at(after) == u'>';
}

// Underlines

void CSpellCheckingWaste::DrawSpellingErrors() {
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return;
    // The whole text is set back to 0 first; otherwise words that left mRuns would keep their
    // mark.
    WESetTSMHilite(0, WEGetTextLength(we), 0, we);
    for (const SpellCheckRun& run : mRuns)
        WESetTSMHilite(run.start, run.end, toolbox::text::kHiliteSpelling, we);
    RefreshEngineArea();
}

void CSpellCheckingWaste::DrawMarkup(const SpellCheckRun& run) {
    if (run.end <= run.start || GetWEHandle() == nullptr)
        return;
    LongPt from, to;
    SInt16 height = 0, endHeight = 0;
    GetPoint(run.start, 0, from, height);
    GetPoint(run.end, 1, to, endHeight);
    // A run that wraps onto another line has its ends at different heights and gets no line, nor
    // does one two pixels wide or less.
    if (from.v != to.v || to.h - from.h <= 2)
        return;
    const RGBColor red{0xFFFF, 0, 0};
    PenState saved;
    GetPenState(&saved);
    RGBForeColor(&red);
    PenSize(1, 2);
    const SInt16 y = SInt16(from.v + height + 1);
    MoveTo(SInt16(from.h), y);
    LineTo(SInt16(to.h), y);
    SetPenState(&saved);
}

void CSpellCheckingWaste::DrawSelf() { WTextView::DrawSelf(); }

// The word around the selection

const SpellCheckRun* CSpellCheckingWaste::RunAt(SInt32 offset) const {
    // Finds the first run whose end is past the offset. With runs {0, 3} and {8, 12}, offset 8
    // gives the second; offset 3 also lands on the second, whose start is past it, so the answer
    // is null. The pointer holds only until mRuns changes.
    const auto it = std::upper_bound(mRuns.begin(), mRuns.end(), offset,
                                     [](SInt32 o, const SpellCheckRun& r) { return o < r.end; });
    return it != mRuns.end() && it->start <= offset ? &*it : nullptr;
}

bool CSpellCheckingWaste::GetIsMisspelled(SInt32 offset) const { return RunAt(offset) != nullptr; }

std::optional<std::string> CSpellCheckingWaste::GetMisspelledWordAroundSelection() {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    const SpellCheckRun* run = RunAt(start);
    if (run == nullptr || GetWEHandle() == nullptr)
        return std::nullopt;
    const std::u16string& text = GetWEHandle()->Model().Text();
    // While a check is pending, a run can reach past the end of a shortened text.
    if (run->end > SInt32(text.size()))
        return std::nullopt;
    return TextUnits::ToUTF8(std::u16string_view(text).substr(std::size_t(run->start),
                                                              std::size_t(run->end - run->start)));
}

std::vector<std::string> CSpellCheckingWaste::CopyGuessesForWordAroundSelection() {
    const std::optional<std::string> word = GetMisspelledWordAroundSelection();
    if (!word)
        return {};
    return CSpellCheck::CopyGuessesForWord(*word);
}

bool CSpellCheckingWaste::ReplaceWordAroundSelection(const std::string& word) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    const SpellCheckRun* found = RunAt(start);
    if (found == nullptr || GetWEHandle() == nullptr)
        return false;
    // A copy, because UserChangedText below can clear mRuns and leave the pointer dangling.
    const SpellCheckRun run = *found;
    {
        // The flags are held for this block alone: a read-only text still takes the suggestion,
        // and redrawing is allowed again by the time the area is refreshed.
        StFeatureFlag noRedraw(weFInhibitRedraw, kWEFeatureSet, this);
        StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
        SetTextSelection(run.start, run.end);
        // The suggestion's own UTF-8: every character of it arrives.
        ThrowIfOSErr_(Put(run.start, run.end, word.data(), SInt32(word.size()),
                          toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr));
    }
    RefreshEngineArea();
    UserChangedText();
    return true;
}

void CSpellCheckingWaste::DoIgnoreSpelling() {
    if (mIgnoreList == nullptr)
        return;
    if (const std::optional<std::string> word = GetMisspelledWordAroundSelection()) {
        mIgnoreList->IgnoreWord(*word);
        // The text is the same; the call is made for the recheck, which no longer reports the
        // word.
        UserChangedText();
    }
}

void CSpellCheckingWaste::DoLearnSpelling() {
    if (mIgnoreList == nullptr)
        return;
    if (const std::optional<std::string> word = GetMisspelledWordAroundSelection()) {
        mIgnoreList->LearnWord(*word);
        UserChangedText();
    }
}

bool CSpellCheckingWaste::Do(CommandT command, void* parameter) {
    // This pane is asked first, and the hypertext view gets only what it turned down.
    if (ObeyCommand(command, parameter))
        return true;
    return mView != nullptr && mView->ObeyCommand(command, parameter);
}

// Selection

TextSpan CSpellCheckingWaste::GetSelectionSpan() {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    return TextSpan(start, (unsigned long)(end - start));
}

void CSpellCheckingWaste::SetSelectionSpan(const TextSpan& span) {
    SetTextSelection(SInt32(span.Start()), SInt32(span.End()));
}

SInt32 CSpellCheckingWaste::TextOffset(const LongPt& point) {
    SInt8 edge = 0;
    return GetOffset(point, edge);
}

// Clicks

void CSpellCheckingWaste::ContextualMenuInsertionPoint(const SMouseDownEvent& event) {
    const LongPt point{event.whereLocal.v, event.whereLocal.h};
    // A click inside the selection keeps it; elsewhere the caret moves first, so that the word
    // operations find the run under the pointer.
    if (IsInSelection(point))
        return;
    const SInt32 offset = TextOffset(point);
    SetTextSelection(offset, offset);
}

void CSpellCheckingWaste::DoClick(const SMouseDownEvent& event) {
    // The qualified name calls WText's own click handling, past any override in a derived class.
    WText::Click(LongPt{event.whereLocal.v, event.whereLocal.h}, event.macEvent.modifiers,
                 event.macEvent.when);
}

void CSpellCheckingWaste::SetInsertionPoint(const SMouseDownEvent& event) {
    DoClick(event);
    UpdateFontWindow();
    AdjustImageToText();
    CheckScroll();
}

void CSpellCheckingWaste::ClickSelf(const SMouseDownEvent& event) {
    if (GetWEHandle() == nullptr || !IsSelectable())
        return;
    const LongPt point{event.whereLocal.v, event.whereLocal.h};
    if (LCommander::IsTarget()) {
        FocusDraw();
        // The order matters: a plain click would replace the selection, so a menu click and a drag
        // from inside the selection are tested for first.
        if (IsContextualMenuClick(event.macEvent)) {
            ContextualMenuInsertionPoint(event);
            DoContextualMenu(event.macEvent);
        } else if (FeatureFlag(weFDragAndDrop, kWEFeatureTest) && IsInSelection(point)) {
            BeginDrag(event);
        } else {
            SetInsertionPoint(event);
        }
        return;
    }
    if (!FirstClickGoesOn(point))
        return;
    SwitchTarget(this);
    FocusDraw();
    SetInsertionPoint(event);
}

// The contextual menu

void CSpellCheckingWaste::DoContextualMenu(const EventRecord& event) {
    if (mTextMenu == nullptr) {
        WTextView::DoContextualMenu(event);
        return;
    }
    // The runs may lag behind the text while a check is pending, and the word under the selection
    // is looked up in them.
    if (mCheckAsYouType)
        DoSpellCheck();
    mTextMenu->Prepare(this);
    WTextView::DoContextualMenu(event);
}

void CSpellCheckingWaste::DoContextualItem(LMenu* menu, SInt16 item) {
    if (mTextMenu != nullptr)
        mTextMenu->Do(menu != nullptr ? menu->GetMenuID() : 0, item, this);
}
