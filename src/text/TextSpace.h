#pragma once
// The document window that shows and edits the text of one note (view kind 5): the note
// text pane under an optional title band, with the note's sound and script buttons. It writes
// the pane's text back into the note when the window leaves the note, closes or the document
// asks, remembers where the user was in each note, keeps itself on the screen, and carries
// out the text commands, keys and messages of its pane.

#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "views/HypertextView.h"

#include <memory>
#include <string>

class AbstractTitlePane;
class FgvWTextView;
class FontPanelData;
class ScriptButton;
struct FSSpec;
class SoundButton;
class TextDisplay;
class TextHelper;
class LView;

class TextSpace : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("TxSp");
    static constexpr int kViewKind = 5;
    static constexpr ResIDT kWindowID = 202;
    static constexpr ResIDT kPrintoutID = 1901;
    static constexpr ResIDT kFontSizeDialog = 228;
    static constexpr PaneIDT kContentID = 1;
    static constexpr PaneIDT kTextPaneID = 2000;
    static constexpr PaneIDT kTitlePaneID = 2001;
    static constexpr PaneIDT kSoundButtonID = 3000;
    static constexpr PaneIDT kScriptButtonID = 3001;
    static constexpr PaneIDT kPlaceholderID = 100;
    static constexpr PaneIDT kFontSizeField = 100;
    // The messages of the window's own.
    static constexpr MessageT msg_Navigate = 3017;
    static constexpr MessageT msg_Backup = 3018;
    static constexpr MessageT msg_DailyTip = 3019;
    // The smallest a window is pulled to when it lies off the screen.
    static constexpr SInt16 kMinimumWidth = 200;
    static constexpr SInt16 kMinimumHeight = 100;

    TextSpace(ResIDT windowID = kWindowID, const std::string& title = {},
              Rect globalBounds = Rect{}, LCommander* superCommander = nullptr);
    ~TextSpace() override;

    // Makes the window, the title pane and the note text pane known to window resources,
    // registers the window as the maker of kind 5 and the exploder's maker.
    static void Register();
    // Opens the window from its resource (0 for kWindowID) on the note; 'nilP' for a null
    // note or a resource that makes no text window.
    static TextSpace* CreateTextSpace(Hypertext* hypertext, Node* note, LCommander* super,
                                      unsigned char show, short resourceID);

    // Showing a note.
    virtual void ForceGoTo(bool on) { mForce = on; }
    virtual void ScrollTextTo(long offset);
    virtual void UpdateAfterInscribe(long start, long end);
    virtual void ScrollToTop();
    virtual void ScrollToBottom();
    virtual bool AtBottom() const;
    virtual std::string GetSelectedText() const;

    // Text operations; those that change the text do nothing in a window that cannot edit.
    virtual void SetStyle(unsigned char face);
    virtual void SetFontSize(int size);
    virtual void SetFontColor(const PColor& color);
    virtual bool FontColorIs(const PColor& color) const;
    virtual bool HasFontSize(short size);
    virtual bool HasStyle(unsigned char face) const;
    virtual int Justification() const;
    virtual void SetJustification(int justification);
    // The selection's continuous size in points; 0 when it has more than one.
    virtual int FontSize() const;
    virtual void AskFontSize();
    virtual bool ValidFontSize(int size) const { return size >= 6 && size <= 144; }
    // Runs the dialog for one number in the edit field; true when confirmed.
    virtual bool AskForOneNumber(LCommander* super, short dialogID, long paneID, long& value) const;

    // Window place.
    virtual Rect GetWindowPositionFor(Node* note) const;
    virtual bool RememberWindowPosition() const;
    virtual bool IsTip() const { return false; }
    virtual void SetSize(const Rect& rect);
    virtual void GetScaledWindowPlace(Rect& rect) const;
    virtual void RememberWindowPosition(Node* note);
    // Where a rectangle goes on a screen with those usable bounds.
    static Rect ClampToScreen(Rect rect, const Rect& screen);

    // Selection and links.
    // A negative start counts from the end: -1 is the end of the text.
    virtual void SelectText(long start, long length);
    virtual void SelectText(const std::string& text);
    virtual void LinkSelectionTo(Node* destination);
    virtual TextSpan GetTextSelection() const;
    virtual void Clear();
    virtual void ClearText() { Clear(); }
    virtual void DoRename(const std::string& name);
    virtual bool ShowTitle() const;
    virtual void ChooseColors(Node* note);
    virtual void RemoveLineBreaks();
    virtual void TrackLinkTool(Node* note, long start, long length);
    virtual void DoTrackLinkTool(Node* note, long start, long length, Rect& anchor,
                                 HypertextView* view, Point where);
    virtual void SetTitlePane();
    virtual void SetPlainStyle() { SetStyle(0); }
    virtual void Magnify();
    virtual void Shrink();
    virtual PColor TitleForegroundColor() const;
    virtual PColor TitleBackgroundColor() const;

    // What the window overrides.
    void FinishCreateSelf() override;
    void Click(const SMouseDownEvent& event) override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void SetTextPolicy(TextPolicy* policy) override;
    CommandPolicy* CreateCommandPolicy() override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    bool CanPrint() const override { return true; }
    void DoPrint() override;
    void DoGoTo(Node* note, long offset) override;
    bool CanGoTo(Node* note, long offset) const override;
    bool CanGoInside(const Node* note) const override;
    void SetSound(Handle sound) override;
    void SetScript(CAppleScript* script) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    bool IsInView(const Node* note) const override;
    void SetPreferencesSelf() override;
    void MakeLink(Point where, LinkRecord& record) override;
    void TrackLinkTool() override;
    void AnchorForToolAction(long& start, long& length) const override;
    void UpdateAfterInscribe() override;
    virtual void UpdateAfterInscribe(const TextSpan& span);
    void ImportMovie() override;
    virtual void ImportMovie(const FSSpec& file);
    double ScaleFactor() const override;
    Node* MyPlace() const override { return Viewing(); }
    LPane* GetTextPane() const override;
    virtual FgvWTextView* GetFgvWTextView() const { return mPane; }
    void AdjustPanePositions() override;
    void FontPanelSelection(const FontPanelData& data) override;
    void DoInscribe(Node* note) override;
    void Edited() override {}
    void SetWindowTitle() override;
    Node* NodeForToolAction() const override { return Viewing(); }
    Rect GetGraphicAnchorRect() const override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    void AddMenus() override;
    void RemoveMenus() override;
    void DoRedraw(const Node* note) override;
    int CurrentFont() const override;
    void SelectTextPane() override;
    void AttemptClose() override;

    TextHelper* GetTextHelper() const { return mHelper.get(); }
    TextDisplay* GetDisplay() const { return mDisplay; }
    AbstractTitlePane* GetTitlePane() const { return mTitle; }
    bool IsEdited() const { return mEdited; }
    // Whether the last write-back or read-only visit set the remembered place.
    bool HasRemembered() const { return mRemembered != 0; }

protected:
    void SetForce(bool on) { mForce = on; }

private:
    // The text pane's place in the window, 'nilP' without one.
    FgvWTextView& Pane() const;
    // Scripts run here only for a document whose commands may run.
    void RunScriptOf(Node* note);

    FgvWTextView* mPane = nullptr;         // not owned
    TextDisplay* mDisplay = nullptr;       // the pane's, not owned
    AbstractTitlePane* mTitle = nullptr;   // not owned
    LView* mContent = nullptr;             // not owned
    SoundButton* mSoundButton = nullptr;   // not owned
    ScriptButton* mScriptButton = nullptr; // not owned
    SInt16 mBottomMargin = 0;              // below the content view: the buttons' row
    bool mEdited = false;
    std::string mText; // for subclasses
    long mStart = 0;
    long mEnd = 0;
    long mScroll = 0;
    Node* mRememberedNote = nullptr; // not owned
    int mRemembered = 0;
    bool mForce = false;
    bool mLinksRestore = false;
    std::unique_ptr<TextHelper> mHelper;
};
