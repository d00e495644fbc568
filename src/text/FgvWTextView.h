#pragma once
// The pane that shows and edits one note's styled text. It loads the note's RTF or text and
// styles with the paragraph settings its window's text policy gives, records every edit the
// engine reports, moves the note's text-link anchors with it and tells the window, formats
// list paragraphs as the user types, and hands back the text, style runs and strike spans
// the window writes into the note. Code that is not the pane reaches it through its
// TextDisplay.

#include "model/LinkRecord.h"
#include "text/CSpellCheckingWaste.h"
#include "text/TextModRecord.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Recipient.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Hypertext;
class Link;
class LinkBundle;
class LinkPainter;
class LinkRecord;
class MacTextDisplay;
class Node;
class PColor;
class SPoint;
class StyleElement;
class TextDisplay;
class TextPaneLinks;
class TextPanePictures;
class TextPolicy;
struct FSSpec;

// What the pane broadcasts after each recorded edit; no parameter.
constexpr MessageT msg_NoteTextEdited = 3008;

class FgvWTextView : public CSpellCheckingWaste, public Recipient {
public:
    static constexpr ClassIDT class_ID = FourCC("FgvT");
    // The private clipboard flavour of the text links of copied text.
    static constexpr OSType kLinksFlavor = FourCC("TLnk");
    // The tab record's stops are at most this many.
    static constexpr std::size_t kMaxTabs = 20;
    // The list bit: the lowest bit of a left indent the list rule wrote.
    static constexpr SInt32 kListBit = 1;

    FgvWTextView(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data);
    ~FgvWTextView() override;
    // Known to the pane registry under class_ID, with the settings of a WTextView.
    static void RegisterClass();

    // The window and what it says.
    virtual TextPolicy* GetTextPolicy() const;
    virtual TextPanePictures* Pictures() const { return mPictures.get(); }
    virtual TextPaneLinks* Links() const { return nullptr; }
    virtual TextDisplay* AsTextDisplay() const;
    virtual LinkPainter* GetLinkPainter() const { return nullptr; }
    virtual void SetViewer(HypertextView* view);
    HypertextView* GetView() override { return mViewer; }
    virtual HypertextView* GetViewer() const { return mViewer; }
    virtual Node* Viewing() const;
    virtual Hypertext* GetHypertext() const;
    virtual double ScaleFactor() const;
    virtual bool CanEdit() const;
    virtual bool CanEditContent() const;
    virtual bool ReadOnly() const;
    // The window's preference "DynamicSpelling".
    bool PrefersDynamicSpelling() const;
    virtual void DoEnterKey();
    virtual void DoSwitchPanes();
    void SetForeAndBackColors(const RGBColor* foreground, const RGBColor* background);

    // Loading a note.
    virtual void Layout(Node* note);
    virtual void DefaultRuler(const Node* note, long firstIndent, long left, long right,
                              long spacing);
    virtual void DefaultSpacing(const Node* note, long spacing);
    // Stops from a ";"-separated list of distances in inches, each from the stop before,
    // the first from `left` (points); at least 8, at most kMaxTabs.
    virtual void SetTabStops(const std::string& tabs, unsigned long left);
    virtual void DoTextStyles(const Node* note);
    virtual void SetWidth(long width) { mMinimumWidth = width; }
    // A wrapping pane's image is never narrower than the minimum width.
    void ResizeFrameBy(SInt16 dh, SInt16 dv, bool refresh) override;
    long GetWidth() const { return mMinimumWidth; }
    virtual long TopMargin() const { return mTopMargin; }
    virtual void BeEditable(bool on);
    virtual bool ReadOnlyPane() const;
    // Empties the text.
    virtual void Clear();
    virtual void EndOfText();
    bool IsTracking() const { return mTracking; }
    long GetLeftMarginMember() const { return mLeftMargin; }
    long GetRightMarginMember() const { return mRightMargin; }
    virtual void LoadUserDictionary();

    // Editing and change tracking.
    virtual void Edited(long offset, long delta);
    const TextModRecord& LastEdit() const { return mLastEdit; }
    bool WordCountPending() const { return mWordCountPending; }
    virtual void ScavengeEmptyLinks(bool on);
    bool ScavengesEmptyLinks() const { return mScavenge; }
    virtual void UpdateLinks();
    void SpendTime(const EventRecord& event) override;
    // After the engine's edit is done: the list scan of the paragraphs it touched.
    void UserChangedText() override;
    virtual std::string SelectedText() const;
    virtual std::string SelectedWord() const;
    std::string SelectedWord() override { return std::as_const(*this).SelectedWord(); }
    // The word at the offset: letters and digits around it, or with `toWhiteSpace`
    // everything up to white space. False when it is empty.
    virtual bool FindWordAt(long offset, std::string& word, bool toWhiteSpace) const;
    OSErr Delete() override;
    OSErr Cut() override;
    OSErr Undo() override;
    OSErr Redo() override;
    OSErr Copy() override;
    OSErr Paste() override;
    SInt16 PasteUnformatted() override;
    // Replaces the selection with the text (UTF-8).
    virtual OSErr Paste(const std::string& text);
    virtual void Insert(const std::string& text);
    virtual void PasteLinks(const TextSpan& at);
    // The links the clipboard's link text gives for text pasted at the span into the note's
    // text of that length.
    static std::vector<LinkRecord> PastedLinks(const std::string& bytes, Hypertext* document,
                                               Node* note, const TextSpan& at, long length);
    virtual LinkBundle TextLinksInSelection(const TextSpan& range) const;
    virtual void HideLinkColorsWhileEditing();
    virtual bool LinkColorsAreHidden() const { return mLinkColorsHidden; }
    virtual void LinkColorsAreHidden(bool hidden) { mLinkColorsHidden = hidden; }
    bool ShowsLinksHighlighted() const { return mLinkHighlight; }

    // The write-back form.
    virtual void PrepareToInscribe();
    virtual void Inscribe();
    virtual void UpdateAfterInscribe();
    // The whole text, UTF-8.
    virtual std::string Text() const;
    // Sizes as the engine holds them, that is at the window's scale.
    virtual std::vector<StyleElement> GetStyles() const;
    virtual std::vector<TextSpan> GetStrike() const;

    // Lists, indents and character styles.
    virtual void ScanForLists();
    virtual void ScanForLists(long start, long end);
    virtual bool NeedListScan(long start, long end) const;
    static bool IsListChar(short c) { return c == '#' || c == '*' || c == 0x2022; }
    static bool WasQuicklistIndented(long leftIndent) { return (leftIndent & kListBit) != 0; }
    virtual void SetIndent(long left, long first, long start, long end);
    // 16.16 points, with the list bit as stored.
    virtual long GetLeftMargin(long offset) const;
    virtual long GetFirstIndent(long offset) const;
    virtual TextSpan CurrentParagraph() const;
    virtual void Indent();
    virtual void Outdent();
    virtual void Strike();
    virtual void Unstrike();
    virtual void Subscript();
    virtual void Superscript();
    virtual void Unshift();
    virtual void Highlight(const PColor& color);
    virtual void UnHighlight();
    virtual bool ContinuousFont(short font) const;
    virtual bool ContinuousSize(short points) const;
    virtual bool ContinuousStyle(unsigned char face) const;
    virtual bool FontColorIs(const PColor& color) const;
    // 16.16 points.
    virtual long GetFontSize(long offset) const;
    void SetTextSelection(SInt32 start, SInt32 end) override;

    // Find, links and objects the display passes on.
    virtual bool Find(const std::string& text, bool matchCase, bool wrap);
    virtual long DoFind(const char* text, long from) const;
    virtual void ExpandSelectionToWordBoundary();
    virtual void ScrollTextTo(long offset);
    virtual LongPt GetPosition(long offset) const;
    virtual bool HasRead(const Node* note) const;
    virtual bool IsValid(const Link* link) const;
    virtual bool IsValid(const Node* note) const;
    virtual Link* CreateLink(const LinkRecord& record);
    virtual bool ColoredTextLinks(const PColor& link, const PColor& visited, const PColor& active,
                                  bool on);
    virtual void DontColor(long offset);
    virtual OSErr AddPicture(PicHandle picture, const SPoint& size);
    virtual void AddMovie(const FSSpec& file, short kind);
    virtual void AddMovie(Handle movie, short kind);

    // The engine's callbacks, found through the pane the engine carries.
    static void FluxProc(SInt32 offset, SInt32 delta, void* engine);
    static OSErr FgvWTextFilter(void* component, Handle text, UInt16 modifiers, UInt32 code,
                                void* engine);

protected:
    void FinishCreateSelf() override;
    void UpdateFontWindow() override;
    virtual void Initialize();

private:
    // Edits the pane makes to format its own text are not the user's.
    class StUntracked {
    public:
        explicit StUntracked(bool& tracking) : mTracking(tracking), mWas(tracking) {
            tracking = false;
        }
        ~StUntracked() { mTracking = mWas; }
        StUntracked(const StUntracked&) = delete;
        StUntracked& operator=(const StUntracked&) = delete;

    private:
        bool& mTracking;
        bool mWas;
    };

    // The engine's 'tabs' record of the stops.
    static std::string TabRecord(const std::string& tabs, unsigned long left);
    // 16.16 attribute values at an offset, 0 when unreadable.
    SInt32 FixedAt(long offset, OSType tag) const;
    bool Matches(OSType tag, const std::string& value) const;
    // Sets one attribute over the selection, read-only cleared for the call.
    void SetOverSelection(OSType tag, const std::string& value);
    void Shift(bool up);
    bool ListsApply() const;
    // The paragraphs an edit touched wait for their list scan until the engine's edit is over:
    // a scan from inside its change hook would change the rulers in the middle of the edit.
    void NoteListScan(const TextSpan& paragraph, long offset, long delta);
    void RunListScan();
    // The UTF-16 unit at the offset; 0 outside the text.
    char16_t UnitAt(long offset) const;

    bool mLinkHighlight = false;
    bool mEditable = false;
    long mMinimumWidth = 0;
    long mTopMargin = 0;
    long mLeftMargin = 0;
    long mRightMargin = 0;
    bool mScavenge = false;
    HypertextView* mViewer = nullptr; // not owned
    TextModRecord mLastEdit;
    bool mTracking = true;
    std::unique_ptr<MacTextDisplay> mDisplay;
    std::unique_ptr<TextPanePictures> mPictures;
    bool mWordCountPending = false;
    long mListScanStart = -1; // the paragraphs awaiting their list scan; -1 none
    long mListScanEnd = -1;
    bool mLinkColorsHidden = false;
    bool mSearchCase = false;
    std::string mSearchString;
};
