#pragma once
// The display without a screen: windows live in memory, and modal dialogs take their
// answers from a queue that tests fill. Every dialog run is recorded.

#include "toolbox/display/Display.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/Pasteboard.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class LDragAndDrop;
class LPane;
class LWindow;

namespace toolbox {

// What the user does in one turn of a dialog: edits, then a press. Typed text is UTF-8, as a
// key's text or an input method brings it.
class DialogAnswer {
public:
    struct Step {
        enum class Kind { Type, SetValue, Click, Press, SelectRow, DoubleClickRow } kind;
        PaneIDT pane = 0;
        std::string text;
        SInt32 value = 0;
        MessageT message = 0;
        PaneIDT inside = 0; // the view the pane is looked for in; 0 for the whole dialog
    };

    DialogAnswer& Type(PaneIDT pane, std::string text);
    DialogAnswer& SetValue(PaneIDT pane, SInt32 value);
    DialogAnswer& Check(PaneIDT pane, bool on) { return SetValue(pane, on ? 1 : 0); }
    // Types into a field of the view with that pane id, for fields whose id several views
    // share.
    DialogAnswer& TypeInside(PaneIDT view, PaneIDT pane, std::string text);
    DialogAnswer& SetValueInside(PaneIDT view, PaneIDT pane, SInt32 value);
    DialogAnswer& CheckInside(PaneIDT view, PaneIDT pane, bool on) {
        return SetValueInside(view, pane, on ? 1 : 0);
    }
    // Clicks the control with that pane id.
    DialogAnswer& Click(PaneIDT pane);
    DialogAnswer& ClickInside(PaneIDT view, PaneIDT pane);
    // Presses the button whose message this is (or sends the message when none has it).
    DialogAnswer& Press(MessageT message);
    // Selects a row of the table with that pane id (rows count from 0; -1 selects none).
    DialogAnswer& SelectRow(PaneIDT table, SInt32 row);
    // Double-clicks a row of the table.
    DialogAnswer& DoubleClickRow(PaneIDT table, SInt32 row);

    static DialogAnswer PressOK();
    static DialogAnswer PressCancel();

    const std::vector<Step>& Steps() const { return mSteps; }

private:
    std::vector<Step> mSteps;
};

// A dialog as the user saw it when it ran; its texts as UTF-8, as the screen shows them.
struct ShownDialog {
    ResIDT id = 0;
    std::string title;
    std::vector<std::string> texts;    // static and edit texts, in pane order
    std::vector<std::string> buttons;  // push button titles, in pane order
    std::vector<std::string> disabled; // titles of the push buttons that were disabled
    std::vector<std::string> rows;     // the rows of its tables, in pane order
    std::vector<PaneIDT> hidden;       // the ids of the panes it hid, in pane order
    std::vector<PaneIDT> inactive;     // the ids of the panes it disabled, in pane order
    std::vector<MessageT> answers;     // the message of each turn
    bool defaulted = false;            // a turn ran with no queued answer
};

class HeadlessDisplay : public Display {
public:
    // The default main screen.
    static constexpr Rect kMainScreen{0, 0, 900, 1440};

    static HeadlessDisplay& Get(); // installs one when another backend is current

    void RunModalStep(StDialogHandler& handler) override;
    std::vector<Rect> ScreenBounds() const override { return mScreens; }
    // Also drops any available bounds set before.
    void SetScreens(std::vector<Rect> screens);
    // The screens less the menu bar on the main one, unless set.
    std::vector<Rect> AvailableBounds() const override;
    void SetAvailableBounds(std::vector<Rect> available) { mAvailable = std::move(available); }

    // File dialogs answer from their own queue: a native path, or a cancel.
    std::optional<std::string> AskFile(const FileRequest& request) override;
    void QueueFileChoice(std::string path) { mFileAnswers.push_back(std::move(path)); }
    void QueueFileCancel() { mFileAnswers.push_back(std::nullopt); }
    const std::vector<FileRequest>& FileRequests() const { return mFileRequests; }

    void QueueAnswer(DialogAnswer answer);

    // The user's hand as a test scripts it, once for every way the code asks: from each
    // step's tick on (the clock's ticks) the mouse is where the step puts it, its button down
    // or up; before the first step, and with no script, it is as it was set. A look reads the
    // step in force now; a wait reports the changes between steps in order (press, release,
    // move while held), one already past at once, one to come by running the clock on to it.
    struct MouseStep {
        // The tick after the step before, or now for the first step.
        static constexpr UInt32 kNext = 0xFFFFFFFF;
        UInt32 tick = kNext;
        Point where; // global
        bool down = false;
    };
    // What the steps show up to now has happened already; the wait reports what follows.
    void ScriptMouse(std::vector<MouseStep> steps);
    Point MouseLocation() const override;
    bool IsButtonDown() const override;
    bool IsStillDown() const override;
    // With no change to come the user lets go of the button where the mouse is.
    MouseEvent WaitMouseEvent() override;

    // Pop-up menus answer the next queued item (0 dismisses the menu); with none queued the
    // menu is dismissed. Each is recorded with the system font in force while it was up.
    SInt16 PopUpMenu(const PopUpRequest& request) override;
    void QueuePopUpChoice(SInt16 item) { mPopUpChoices.push_back(item); }
    struct ShownPopUp {
        ResIDT menuID = 0;
        std::vector<std::string> items; // UTF-8
        Point where;
        SInt16 popUpItem = 0;
        SInt16 fontFamily = 0;
        SInt16 fontSize = 0;
    };
    const std::vector<ShownPopUp>& ShownPopUps() const { return mPopUps; }

    // Drags are recorded; nothing takes them unless a test set a handler, which is where the
    // drag goes while it runs (drops scripted inside it reach the sender's live drag) and
    // which answers how it ended.
    struct DragOutcome {
        bool taken = false;
        bool trash = false;
    };
    using DragHandler = std::function<DragOutcome(const DragRequest&)>;
    bool Drag(const DragRequest& request) override;
    void OnDrag(DragHandler handler) { mDragHandler = std::move(handler); }
    bool LastDragWentToTrash() const override { return mLastDragToTrash; }
    const std::vector<DragRequest>& Drags() const { return mDrags; }
    // A recorded drag as a drop target would see it: its items, sent by this process, with
    // the mouse where it is now.
    static DragReference ReferenceFor(const DragRequest& request);

    // Drops as a test scripts them. The drag comes over the pane's drop target (acceptability
    // asked, the area highlighted when acceptable) and answers whether the target takes it;
    // false for a pane with no drop target. Drop ends it there, handing over the items when
    // they were acceptable (answered), and the drag leaves; DragAway leaves without a drop.
    bool DragOver(LPane& pane, DragReference& drag);
    bool Drop();
    void DragAway();
    // DragOver, then Drop.
    bool DropOn(LPane& pane, DragReference& drag);

    // The screen lines shown, in order, and whether one is up now.
    struct ScreenLine {
        Point from, to;
        SInt16 width = 0;
    };
    void ShowScreenLine(Point from, Point to, SInt16 width) override;
    void HideScreenLine() override { mScreenLineUp = false; }
    const std::vector<ScreenLine>& ScreenLines() const { return mScreenLines; }
    bool IsScreenLineUp() const { return mScreenLineUp; }

    // The balloons shown, in order, and the one up now.
    void ShowBalloon(const Balloon& balloon) override;
    void HideBalloon() override { mBalloonUp.reset(); }
    const std::vector<Balloon>& Balloons() const { return mBalloons; }
    const std::optional<Balloon>& BalloonUp() const { return mBalloonUp; }

    // The colour picker's answers: a colour chosen, or none for a cancelled picker. With none
    // queued the picker is cancelled. Each run records its prompt and starting colour.
    bool PickColor(const std::string& prompt, const RGBColor& initial, RGBColor& chosen) override;
    void QueuePickedColor(std::optional<RGBColor> colour);
    struct ShownColorPicker {
        std::string prompt;
        RGBColor initial;
    };
    const std::vector<ShownColorPicker>& ShownPickers() const { return mPickers; }
    // The print dialog's answers, true to print; with none queued it is cancelled. Each run
    // is recorded.
    bool AskPrint(const PrintRequest& request) override;
    void QueuePrintAnswer(bool print) { mPrintAnswers.push_back(print); }
    const std::vector<PrintRequest>& ShownPrintDialogs() const { return mPrintDialogs; }
    // The page a confirmed print dialog answers with, in points; none until one is set.
    void SetChosenPage(const Rect& page) { mChosenPage = page; }
    bool ChosenPage(Rect& page) const override;
    // Pages sent to print, after a print dialog answered to print; recorded, by title. With
    // no printer, as on a machine without a print system, nothing is sent.
    bool PrintPages(const std::string& title, const std::string& pdf) override;
    void SetPrinterAvailable(bool available) { mPrinterAvailable = available; }
    struct PrintedPages {
        std::string title, pdf;
    };
    const std::vector<PrintedPages>& Printed() const { return mPrinted; }
    std::size_t PendingAnswers() const { return mAnswers.size(); }
    const std::vector<ShownDialog>& Shown() const { return mShown; }

    // Each alert sound, by its duration.
    void SysBeep(SInt16 duration) override { mBeeps.push_back(duration); }
    const std::vector<SInt16>& Beeps() const { return mBeeps; }

    // The clipboard lives in memory; tests may make it unreachable.
    Pasteboard* GetPasteboard() override { return mPasteboardReachable ? &mPasteboard : nullptr; }
    void SetPasteboardReachable(bool reachable) { mPasteboardReachable = reachable; }
    // Forgets recorded dialogs, queued answers, beeps and the mouse's script, puts the mouse
    // at rest at the origin, and empties the clipboard.
    void Reset();

private:
    static MessageT DefaultMessage(LWindow& dialog);
    static void Apply(const DialogAnswer::Step& step, LWindow& dialog, StDialogHandler& handler);
    static ShownDialog Describe(LWindow& dialog);

    // The mouse at that tick.
    MouseStep StateAt(UInt32 tick) const;
    // The first press, release or move while held after that tick.
    struct MouseChange {
        UInt32 tick = 0;
        MouseEvent event;
    };
    std::optional<MouseChange> NextChange(UInt32 after) const;

    std::deque<DialogAnswer> mAnswers;
    std::vector<MouseStep> mMouseScript; // in tick order
    UInt32 mMouseReported = 0;           // the tick of the last change the wait reported
    std::deque<SInt16> mPopUpChoices;
    std::vector<ShownPopUp> mPopUps;
    std::vector<DragRequest> mDrags;
    DragHandler mDragHandler;
    bool mLastDragToTrash = false;
    std::vector<Balloon> mBalloons;
    std::optional<Balloon> mBalloonUp;
    std::vector<ScreenLine> mScreenLines;
    bool mScreenLineUp = false;
    LDragAndDrop* mDropTarget = nullptr; // the target the scripted drag is over
    DragReference* mDropDrag = nullptr;
    std::deque<std::optional<std::string>> mFileAnswers;
    std::vector<FileRequest> mFileRequests;
    std::vector<ShownDialog> mShown;
    UInt32 mCurrentSerial = 0;
    std::vector<Rect> mScreens{kMainScreen};
    std::vector<Rect> mAvailable;
    std::deque<std::optional<RGBColor>> mPickedColors;
    std::vector<ShownColorPicker> mPickers;
    std::deque<bool> mPrintAnswers;
    std::vector<PrintRequest> mPrintDialogs;
    std::optional<Rect> mChosenPage;
    std::vector<PrintedPages> mPrinted;
    bool mPrintChosen = false; // a print dialog answered to print
    bool mPrinterAvailable = true;
    Pasteboard mPasteboard;
    bool mPasteboardReachable = true;
    std::vector<SInt16> mBeeps;
};

} // namespace toolbox
