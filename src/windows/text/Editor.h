#pragma once
// The one-line text editor laid over a drawn title or value to edit it in place. It holds the
// text, turns the keys that end or move an edit into messages for its owner, reports every
// change, and grows a line at a time when its owner lets it. It never writes to a note.

#include "model/TextSpan.h"
#include "platform/SRect.h"
#include "text/CSpellCheckingWaste.h"

#include <string>

class Node;
class PColor;
class SPoint;

// What the editor tells its listeners; the parameter is none unless stated.
constexpr MessageT msg_EditDone = 4013;
constexpr MessageT msg_EditShiftReturn = 4014;
constexpr MessageT msg_EditTab = 4015;
constexpr MessageT msg_EditEnter = 4016;
constexpr MessageT msg_EditGrew = 4017;
constexpr MessageT msg_EditShiftTab = 4018;
constexpr MessageT msg_EditChanged = 4019;
constexpr MessageT msg_EditReturn = 4020;
// Sent by the title pane with its text, never by the editor.
constexpr MessageT msg_EditReturnText = 4021;
constexpr MessageT msg_EditDeleteKey = 4022;
constexpr MessageT msg_EditDown = 4023;
constexpr MessageT msg_EditUp = 4024;
// The parameter is the caret's offset, a long cast to a pointer.
constexpr MessageT msg_EditSplit = 4025;
// The editor has the keyboard though it is put away: it was made the target again, as when its
// window comes back to the front after another took the keys, or a key came to it after the
// edit ended. Its owner opens it again where it left off.
constexpr MessageT msg_EditResume = 4026;

class Editor : public CSpellCheckingWaste {
public:
    static constexpr ClassIDT class_ID = FourCC("EdTx");
    // Modifier bits the keys are told apart by.
    static constexpr unsigned long kShift = 0x0200;
    static constexpr unsigned long kControl = 0x1000;
    // Reframe keeps a frame at least this wide and taller than kLeastHeight.
    static constexpr SInt16 kLeastWidth = 50;
    static constexpr SInt16 kLeastHeight = 9;

    Editor(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data);
    ~Editor() override;
    // Known to the pane registry under class_ID, with the settings of a text pane.
    static void RegisterClass();

    // Places the editor over the rectangle, given in the host's local coordinates.
    virtual void At(LView* host, const SRect& r, int column, const std::string& attribute);
    // Empties the text.
    virtual void Clear();
    virtual void SetFont(const std::string& name, int size);
    // The text Revert goes back to.
    virtual void SetText(const std::string& utf8);
    virtual void SetColor(const PColor& colour);
    // The whole text as UTF-8.
    virtual std::string Get();
    virtual void Current(Node* note) { mCurrent = note; }
    virtual Node* Current() const { return mCurrent; }
    // Hides the editor and forgets its note; the text stays and nothing is told.
    virtual void Cancel();
    // True when the key was taken and the engine must not insert it.
    virtual bool DoKey(unsigned long character, unsigned long modifiers);
    virtual TextSpan Selection();
    virtual void Select(const TextSpan& span);
    // A negative end counts from the end of the text: -1 is the end.
    virtual void Select(long from, long to);
    // The caret at the point, given from the editor's top left corner.
    virtual void SetSelection(const SPoint& p);
    virtual void AtEnd();
    // Resizes the frame, kept only when it is wide and tall enough for a line.
    virtual void Reframe(const SRect& r);
    virtual void SpaceBefore(int points);
    virtual void LeftMargin(int points);
    virtual bool NeedsOnAddAction() const { return mNeedsOnAddAction; }
    virtual void NeedsOnAddAction(bool on) { mNeedsOnAddAction = on; }
    // From the engine: the text changed at the offset by delta characters.
    virtual void Edited(long offset, long delta);
    // From the engine: it scrolled the text.
    virtual void Scrolled();
    virtual void CanGrow(bool on) { mCanGrow = on; }
    virtual SRect Bounds() const { return mBounds; }
    virtual std::string GetAttribute() const { return mAttribute; }
    virtual int GetColumn() const { return mColumn; }
    // Back to the text of the last SetText.
    virtual void Revert();
    virtual void DeleteSelectedText();

    void Show() override;
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;
    // Enter and Escape reach the key filter too, which the text pane would pass up.
    bool HandleKeyPress(const EventRecord& event) override;
    void CommitText(const std::string& text) override;
    void SetComposition(const std::string& text) override;

protected:
    void FinishCreateSelf() override;
    void BeTarget() override;
    void DontBeTarget() override;

private:
    // Keeps loading a text or a style from growing the editor.
    class StNoGrowth;

    // Asks the owner to show the editor again when it has the keyboard while put away: keys
    // must never go on into an editor nobody sees.
    void ResumeIfPutAway();

    std::string mStartingText;
    Node* mCurrent = nullptr; // not owned
    bool mNeedsOnAddAction = false;
    bool mCanGrow = false;
    bool mGrowing = false;
    int mColumn = 0;
    std::string mAttribute = "Name";
    SRect mBounds;
};
