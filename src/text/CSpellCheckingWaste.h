#pragma once
// The styled-text pane that checks its spelling as the user types: it keeps the misspelled
// runs of its text and underlines them, answers the spelling operations, and carries the
// text contextual menu with the checker's suggestions. The base of the note text panes.

#include "text/Spellable.h"
#include "text/WTextView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CSpellCheckIgnoreList;
class HypertextView;
class TextMenu;
class TextSpan;
struct CFRange;

// A misspelled word: start and end (exclusive) offsets of the text.
struct SpellCheckRun {
    SInt32 start = 0;
    SInt32 end = 0;
    bool operator==(const SpellCheckRun&) const = default;
};

class CSpellCheckingWaste : public WTextView, public Spellable {
public:
    static constexpr ClassIDT class_ID = FourCC("SpWT");
    // A text this long or longer, changed again within kBusyTicks, is checked in idle time.
    static constexpr SInt32 kBusyLength = 1024;
    static constexpr UInt32 kBusyTicks = 30;

    CSpellCheckingWaste(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data);
    ~CSpellCheckingWaste() override;
    // Known to the pane registry under class_ID, with the settings of a WTextView.
    static void RegisterClass();

    void SetCheckAsYouType(bool on);
    void ToggleSpellCheckLive();
    bool CheckingSpelling() const { return mCheckAsYouType; }
    // Not owned; shared by the panes.
    void SetIgnoreList(CSpellCheckIgnoreList* list);
    CSpellCheckIgnoreList* GetIgnoreList() const { return mIgnoreList; }

    // Checks the whole text and underlines what it found.
    void DoSpellCheck();
    // Idle time: a pending check runs once the text has rested kBusyTicks, unless an input
    // method is composing.
    void CheckSpellingIfNeeded();
    bool IsCheckPending() const { return mCheckPending; }
    const std::vector<SpellCheckRun>& GetRuns() const { return mRuns; }

    bool GetIsMisspelled(SInt32 offset) const;
    std::optional<std::string> GetMisspelledWordAroundSelection();
    std::vector<std::string> CopyGuessesForWordAroundSelection() override;
    bool ReplaceWordAroundSelection(const std::string& word) override;
    void DoIgnoreSpelling();
    void DoLearnSpelling();
    bool Do(CommandT command, void* parameter) override;

    virtual void DrawSpellingErrors();
    // One run's underline drawn by hand, on the focused port.
    virtual void DrawMarkup(const SpellCheckRun& run);
    // A word that stands in angle brackets, as a tag's name does.
    virtual bool IsHTMLTag(const SpellCheckRun& run);

    TextSpan GetSelectionSpan();
    void SetSelectionSpan(const TextSpan& span);
    SInt32 TextOffset(const LongPt& point);
    void SetView(HypertextView* view) { mView = view; }
    HypertextView* GetView() override { return mView; }
    TextMenu* GetTextMenu() const { return mTextMenu.get(); }

    void UserChangedText() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    void DrawSelf() override;
    void DoContextualMenu(const EventRecord& event) override;
    void DoContextualItem(LMenu* menu, SInt16 item) override;
    void SpendTime(const EventRecord& event) override;

protected:
    void FinishCreateSelf() override;
    virtual void ContextualMenuInsertionPoint(const SMouseDownEvent& event);
    virtual void SetInsertionPoint(const SMouseDownEvent& event);
    virtual void DoClick(const SMouseDownEvent& event);
    // Keeps the font panel in step after a click; the note text pane fills it in.
    virtual void UpdateFontWindow() {}

private:
    // The checker's next misspelled word at or after the offset; false when none.
    bool GetNextMisSpelledWord(const std::u16string& text, SInt32 offset, CFRange& range);
    const SpellCheckRun* RunAt(SInt32 offset) const;
    void ClearRuns();

    std::unique_ptr<TextMenu> mTextMenu;
    bool mCheckAsYouType = false;
    UInt32 mLastChange = 0;
    bool mHasChanged = false;
    bool mCheckPending = false;
    CSpellCheckIgnoreList* mIgnoreList = nullptr;
    std::vector<SpellCheckRun> mRuns;
    HypertextView* mView = nullptr;
};
