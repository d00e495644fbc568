#pragma once
// The lite edition's one window: a row of mode tabs over one map pane and one note pane.
// In map, chart and outline mode the map pane shows the notes with that view's policies; in
// note mode the map is hidden and the note pane edits the current note's text, which is
// written back into the note when the window leaves it.

#include "foundation/ArgList.h"
#include "language/WordList.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapHolder.h"
#include "model/TextSpan.h"

#include <memory>
#include <string>

class AbstractMapPane;
class AbstractTitlePane;
class FileButton;
class FgvWTextView;
class KeyAttributeTable;
class LTabsControl;
class LView;
class PColor;
class TextDisplay;
class TextHelper;
class ViewPolicy;

class WispMapView : public LarchMapView, public MapHolder {
public:
    static constexpr ClassIDT class_ID = FourCC("WMpV");
    static constexpr ResIDT kWindowID = 242;
    // The modes, as the tabs count them.
    enum Mode : int { kNoMode = -1, kNoteMode = 1, kOutlineMode = 2, kChartMode = 3, kMapMode = 4 };
    // The view kinds of the modes.
    static constexpr int kMapKind = 212;
    static constexpr int kChartKind = 213;
    static constexpr int kOutlineKind = 214;
    static constexpr int kNoteKind = 215;
    // The panes the window itself uses.
    static constexpr PaneIDT kMapHalfID = 1;
    static constexpr PaneIDT kNoterPaneID = 999;
    static constexpr PaneIDT kTextScrollerID = 998;
    static constexpr PaneIDT kTextPaneID = 2000;
    static constexpr PaneIDT kViewTitleID = 2001;
    static constexpr PaneIDT kNoteTitleID = 2002;
    static constexpr PaneIDT kTabsID = 2299;
    static constexpr PaneIDT kColumnHeaderID = 3099;
    static constexpr PaneIDT kKeyAttributesID = 60;
    static constexpr PaneIDT kAttributeTableID = 82;
    static constexpr PaneIDT kTypingPaneID = 2300;
    static constexpr PaneIDT kBevelButtonID = 2902;
    static constexpr PaneIDT kFileButtonID = 2906;
    // Where the key attributes and the text start in the note pane, and the column header's
    // room above the map while no header shows.
    static constexpr SInt16 kTextTop = 176;
    static constexpr SInt16 kHeaderRoom = 30;
    static constexpr SInt16 kKeyAttributesTraits = 135;
    // Messages the window hears.
    static constexpr MessageT msg_NoteMode = 3000;
    static constexpr MessageT msg_ModeTab = 5000;
    static constexpr MessageT msg_TextEdited = 3008;
    static constexpr MessageT msg_MakeWebLink = 1216;
    static constexpr MessageT msg_AttributeDoubleClick = 4000;
    static constexpr MessageT msg_AttributeClick = 4003;
    static constexpr const char* kTypingHint = "type a new note, or search for an existing note";
    static constexpr const char* kNoDocumentTitle = "Wisp";
    static constexpr const char* kUntitledRoot = "untitled";

    WispMapView(ResIDT windowID, const std::string& title, Rect globalBounds,
                LCommander* superCommander);
    ~WispMapView() override;

    // Makes window resources able to name the window and its borderless scroller, and
    // registers the makers of view kinds 212 to 215 in the application's set.
    static void Register();
    // A window on the note (the root for none) in map mode.
    static WispMapView* CreateMap(Hypertext* hypertext, Node* note, LCommander* commander,
                                  bool show);
    // A window in map mode on the note's container, the note selected.
    static WispMapView* CreateMapFor(Hypertext* hypertext, Node* note, LCommander* commander,
                                     bool show);
    static WispMapView* CreateChart(Hypertext* hypertext, Node* note, LCommander* commander);
    static WispMapView* CreateOutline(Hypertext* hypertext, Node* note, LCommander* commander);
    static WispMapView* CreateNoter(Hypertext* hypertext, Node* note, LCommander* commander);

    // Modes.
    virtual void SwitchTo(int mode);
    int GetMode() const { return mMode; }
    // Takes the policy over and deletes the one it replaces.
    virtual void SetViewPolicy(ViewPolicy* policy);
    ViewPolicy* GetViewPolicy() const { return mViewPolicy.get(); }

    // The panes.
    AbstractMapPane* GetNoterPane() const { return mNoter; }
    LTabsControl* GetTabs() const { return mTabs; }
    LPane* GetColumnHeader() const { return mColumnHeader; }
    KeyAttributeTable* GetKeyAttributeTable() const { return mKeyAttributes; }
    virtual LView* TextScrollPane() const;
    virtual FgvWTextView* GetFgvWTextView() const;
    LPane* GetTextPane() const override;
    TextDisplay* GetTextDisplay() const;
    Recipient* GetAttributeListTable() const override;
    TextHelper* GetTextHelper() const { return mHelper.get(); }
    const ArgList& KeyAttributeNames() const { return mKeyAttributeNames; }
    bool IsTextEdited() const { return mTextEdited; }

    // Showing and placing the halves and the text panes.
    void HideText() override;
    void ShowText() override;
    void AdjustPanePositions(const SRect& area) override;
    void AdjustPanePositions() override;
    virtual void HideNoter();
    virtual void ShowNoter();
    virtual void HideMap();
    virtual void ShowMap();
    virtual void AdjustColumnHeader();

    // The road from a go-to to a loaded note, and the write-back.
    Node* Viewing() const override;
    Node* Current() const override { return mCurrent; }
    void DoGoTo(Node* note, long offset) override;
    void HMapDoGoTo(Node* note, long offset) override;
    void LarchTextDoGoTo(Node* note, long offset) override;
    virtual void TextSpaceDoGoTo(Node* note, long offset);
    virtual void NoterFor(Node* note) const;
    virtual void UpdateBeforeViewing(Node* note);
    virtual void LayoutTable(Node* note);
    using HypertextView::LayoutTable;
    virtual void ChooseColors(Node* note);
    virtual bool ReadOnly(const Node* note) const;
    virtual void Clear();
    void DoInscribe(Node* note) override;

    // The window's own answers.
    void FinishCreateSelf() override;
    void ForHypertext(Hypertext* hypertext) override;
    void SetTextPolicy(TextPolicy* policy) override;
    void DoSetBounds(const Rect& bounds) override;
    void ListenToMessage(MessageT message, void* param) override;
    bool IsInView(const Node* note) const override;
    void DoRedraw(const Node* note) override;
    std::string WindowTitle() const override;
    void ScrollTo(Node* note) override;
    WordList StopList() const { return mStopList; }

    // Commands.
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void FontPanelSelection(const FontPanelData& data) override;
    void CreateNear(Node* note) override;
    void AddMenus() override;
    virtual void InstallStyleMenu();
    virtual void RemoveStyleMenu();
    bool HasCheckbox() const override { return mCheckboxes; }
    void UseCheckbox(bool on) override { mCheckboxes = on; }
    bool ShowingColumns() const { return mColumnsShown; }
    void ShowColumns(bool on) override;
    void Columns(const std::string& spec) override;
    std::string ColumnString() const override;
    void SelectTextPane() override;
    virtual void SelectTypingPane();
    void DoSwitchPanes() override;

    // The text operations, on the note text pane through the shared text commands.
    virtual int Justification() const;
    virtual void SetJustification(int justification);
    virtual bool HasStyle(unsigned char face) const;
    virtual void SetStyle(unsigned char face);
    virtual bool FontColorIs(const PColor& color) const;
    virtual bool HasFontSize(short size) const;
    virtual void SetFontSize(int size);
    virtual void SetPlainStyle();
    virtual void Magnify();
    virtual void Shrink();
    virtual void SetFontColor(const PColor& color);
    virtual void RemoveLineBreaks();
    virtual TextSpan GetTextSelection() const;
    virtual void EvaluateSelectedText();
    virtual void Google();
    virtual void Dictionary();
    virtual void InsertShortDate();
    virtual void InsertTime();
    virtual void InsertShortDateTime();
    virtual void MakeWebLink(LinkRecord* record);

    // The current note's file, as the file button shows and sets it.
    virtual void EnableFileButton();
    void DoClearFile() override;
    void BrowseFile() override;

protected:
    // The shared text commands over the text pane and the policy.
    virtual std::unique_ptr<TextHelper> CreateTextHelper(FgvWTextView* pane, TextPolicy* policy);

private:
    // Whether the note pane is there and shows.
    bool NoterShows() const;
    // The pane and every view above it in the window are shown.
    bool ShownHere(const LPane* pane) const;
    // Outline mode shows the column header; the columns setting stays as it is.
    void ShowColumnHeader(bool on);
    // The mode's policies on the map pane and the window.
    void InstallMapPolicies(int mode);
    // New notes of the kind near the selected note, going to it for notes and agents.
    void CreateNoteOfKind(int kind, bool goTo);

    AbstractMapPane* mNoter = nullptr;           // a sub-pane, or none
    KeyAttributeTable* mKeyAttributes = nullptr; // a sub-pane, or none
    LTabsControl* mTabs = nullptr;               // a sub-pane, or none
    LPane* mColumnHeader = nullptr;              // a sub-pane, or none
    Node* mCurrent = nullptr;                    // not owned
    std::unique_ptr<ViewPolicy> mViewPolicy;
    ArgList mKeyAttributeNames;
    std::unique_ptr<TextHelper> mHelper;
    bool mCheckboxes = false;
    bool mColumnsShown = false;
    int mMode = kNoMode;
    WordList mStopList;
    bool mTextEdited = false;
    bool mStyleMenuInstalled = false;
};
