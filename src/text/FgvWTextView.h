#pragma once
// The pane that shows and edits one note's styled text. It loads the note's RTF or text and
// styles with the paragraph settings its window's text policy gives, records every edit the
// engine reports, moves the note's text-link anchors with it and tells the window, formats
// list paragraphs as the user types, and hands back the text, style runs and strike spans
// the window writes into the note. Code that is not the pane reaches it through its
// TextDisplay.

#include "model/LinkRecord.h"
#include "model/TextSpan.h"
#include "text/CSpellCheckingWaste.h"
#include "text/TextModRecord.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Recipient.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DC;
class Hypertext;
class MovieShelf;
class Link;
class LinkBundle;
class LinkHit;
class LinkPainter;
class LinkRecord;
class MacTextDisplay;
class Node;
class PColor;
class SPoint;
class SRect;
class StyleElement;
class TextDisplay;
class TextPaneLinks;
class TextPanePictures;
class TextPolicy;
struct FSSpec;

// What the pane broadcasts after each recorded edit; no parameter.
constexpr MessageT msg_NoteTextEdited = 3008;
// A text link was clicked and released on; the parameter points to the offset (32-bit).
constexpr MessageT msg_TextLinkClicked = 1000;
// A word that is no link was clicked in link mode; the parameter is its NUL-ended characters.
constexpr MessageT msg_WordClicked = 1001;
// A graphic link was clicked and one chosen; the parameter is the link.
constexpr MessageT msg_GraphicLinkChosen = 1012;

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
    virtual TextPaneLinks* Links() const { return mLinks.get(); }
    virtual TextDisplay* AsTextDisplay() const;
    virtual LinkPainter* GetLinkPainter() const { return mPainter.get(); }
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
    virtual bool LinkColorsAreHidden() const;
    virtual void LinkColorsAreHidden(bool hidden);
    bool ShowsLinksHighlighted() const { return mLinkHighlight; }

    // The write-back form.
    virtual void PrepareToInscribe();
    virtual void Inscribe();
    virtual void UpdateAfterInscribe();
    // Writes the pane's whole text, its styles, objects, struck spans and RTF into the note,
    // bytes 0 and 3 of the text as spaces; the caller holds the note's changes.
    virtual void InscribeInto(Node* note, double scale);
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
    // The search the pane highlights, kept without searching.
    virtual void SearchFor(const std::string& text, bool matchCase);
    // Marks every occurrence of the text.
    virtual void HighlightStrings(const std::string& text, bool matchCase);
    virtual void HighlightSearchString();
    const std::string& SearchString() const { return mSearchString; }
    // The occurrences of the last search the pane shows, found again only after the text or
    // the search changed.
    const std::vector<TextSpan>& SearchMatches();
    void DrawSpellingErrors() override;
    virtual void ExpandSelectionToWordBoundary();
    virtual void ScrollTextTo(long offset);
    virtual LongPt GetPosition(long offset) const;
    virtual bool HasRead(const Node* note) const;
    virtual bool IsValid(const Link* link) const;
    virtual bool IsValid(const Node* note) const;
    virtual Link* CreateLink(const LinkRecord& record);
    virtual bool ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                                  bool show);
    virtual void DontColor(long offset);
    virtual OSErr AddPicture(PicHandle picture, const SPoint& size);
    virtual void AddMovie(const FSSpec& file, short kind);
    virtual void AddMovie(Handle movie, short kind);
    // A movie of the document's own file.
    virtual void AddMovie(short kind);
    // A press on a movie goes to it; false when none is under the press.
    virtual bool ClickObjects(const SMouseDownEvent& event);
    virtual bool GetObjectFrameAt(long offset, LongRect& frame);
    virtual bool IsCurrentSelectionAPicture() const;
    // The selected picture's frame from the top margin, or all four edges -1.
    virtual SRect GetAnchorForGraphicLink() const;

    // Drawing, the cursor and clicks.
    void DrawSelf() override;
    // A drawing context on the engine's current view; the caller owns it.
    virtual std::unique_ptr<DC> CreateDC() const;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;
    void ClickSelf(const SMouseDownEvent& event) override;
    virtual void DoClick(Point where, UInt16 modifiers, UInt32 when);
    void BeginDrag(const SMouseDownEvent& event) override;
    // The text follows the hand while the button is down.
    virtual void GrabbyHand(Point where);
    static bool GrabbyHandKeys(UInt16 m) { return (m & 0x0800) != 0 && (m & 0x0100) == 0; }
    static bool CmdOptionKeys(UInt16 m) { return (m & 0x0800) != 0 && (m & 0x0100) != 0; }
    static bool CmdKeyOnly(UInt16 m) { return (m & 0x0100) != 0 && (m & 0x0800) == 0; }
    // Link mode: a resize handle, graphic links, a text link or a word at the point.
    virtual void ChooseLink(const LongPt& point);
    virtual void ClickOnTextLink(Link* link, long offset);
    virtual void ClickOnGraphicLink(const LinkBundle& links);
    virtual void ClickOnResizeHandle(const LinkHit& hit, const LongPt& point);
    virtual void ClickOnAWord(long offset);
    virtual bool TrackLink(Link* link);
    // Whether the word under the point, up to white space, holds "://".
    virtual bool UrlAt(const LongPt& point) const;
    virtual bool IsResizeHandle(const LongPt& point) const;

    // Drops.
    bool DragIsAcceptable(DragReference drag) override;
    void DoDragReceive(DragReference drag) override;
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    bool IsAcceptable(AttributeDrag*) override { return true; }
    bool IsAcceptable(URLDrag*) override;
    bool IsAcceptable(AttributeTableDrag* drag) override;
    bool Accept(AttributeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(AttributeTableDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(URLDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool DropReceived() const { return mDropReceived; }

    // The engine's callbacks, found through the pane the engine carries.
    static void FluxProc(SInt32 offset, SInt32 delta, void* engine);
    static OSErr FgvWTextFilter(void* component, Handle text, UInt16 modifiers, UInt32 code,
                                void* engine);

protected:
    using CSpellCheckingWaste::DoClick;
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
    // What waits for the engine's edit to end: the list scan and the link colours.
    void RunListScan();
    // Link colours asked for from inside an engine edit wait for its end as well.
    struct PendingColors;
    void RunPendingColors();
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
    std::unique_ptr<TextPaneLinks> mLinks;
    std::unique_ptr<LinkPainter> mPainter;
    // The movies of the text, playing in place.
    std::unique_ptr<MovieShelf> mMovies;
    bool mDropReceived = false;
    bool mInEngineEdit = false;
    std::unique_ptr<PendingColors> mPendingColors;
    std::vector<long> mPendingPlain; // characters whose link colour waits to be taken off
    std::vector<TextSpan> mSearchMatches;
    bool mMatchesStale = true;
    bool mWordCountPending = false;
    long mListScanStart = -1; // the paragraphs awaiting their list scan; -1 none
    long mListScanEnd = -1;
    bool mSearchCase = false;
    std::string mSearchString;
};
