#pragma once
// The base of every document window: binds one framework window to one document model and to
// the note whose contents it shows, owns the window's policies, takes part in activation and
// the menu bar, and hears the document's change deliveries through its change-listener side.
// The hooks below give the answers of a window that shows nothing of its own; the window
// classes override them.

#include "platform/EPane.h"
#include "platform/Typeaheader.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/MacTypes.h"
#include "views/Changeable.h"
#include "views/Linkable.h"

#include <memory>
#include <string>

class ArgList;
class Attribute;
class CAppleScript;
class CommandPolicy;
class DC;
class FontPanelData;
class Hypertext;
class HypertextDoc;
class LinkRecord;
class LPopupButton;
class MapPane;
class MapPolicy;
class Node;
class NodeVector;
class Prefs;
class Recipient;
class SelectionPolicy;
class TextPolicy;
class Window;

class HypertextView : public LWindow,
                      public EPane,
                      public Linkable,
                      public Changeable,
                      public Tellable,
                      public LListener,
                      public LBroadcaster,
                      public LPeriodical {
public:
    // Broadcast to the window's own listeners as it is destroyed, with the window.
    static constexpr MessageT kWindowDying = 1209;
    // The change flags a window lays itself out again for.
    static constexpr unsigned long kLayoutFlags = 0x262;

    // Hidden, with no document, no parent note and the global preferences.
    explicit HypertextView(ResIDT windowID = 0, const std::string& title = {},
                           Rect globalBounds = Rect{}, LCommander* superCommander = nullptr);
    ~HypertextView() override;

    // Attachment. A second attachment is an internal error ('asrt').
    virtual void ForHypertext(Hypertext* hypertext);
    virtual void SetPreferences(const Prefs* prefs);
    virtual void SetPreferencesSelf() {}
    // Shows whether the document has unsaved changes.
    virtual void SetModified(bool on);

    // Questions and accessors.
    virtual Hypertext* GetHypertext() const { return mHypertext; }
    virtual Node* GetParentNode() const { return mParent; }
    // The note whose contents the window shows, or null.
    virtual Node* Viewing() const { return mParent; }
    virtual Node* Current() const { return mParent; }
    // The view kind number; 0 names no kind.
    virtual int GetType() const { return mViewKind; }
    virtual const Prefs* GetPreferences() const { return mPreferences; }
    // The wrapper of the framework window.
    virtual Window* GetWindow() const { return mWindowPolicy.get(); }
    virtual TextPolicy* GetTextPolicy() const { return mTextPolicy.get(); }
    virtual bool IsPrinting() const { return mPrinting; }
    // The dots per inch the window prints at while it prints.
    SInt16 PrintResolution() const { return mPrintResolution; }
    virtual bool CanEdit() const;
    // Every window belongs to a null document.
    virtual bool IsIn(HypertextDoc* doc) const;
    virtual bool LayoutIsEnabled() const;
    virtual SelectionPolicy* Selection() const;
    virtual Node* GetSelectedCell() const;
    virtual NodeVector GetSelectedCells() const;
    // 'nilP' without a document.
    virtual void SetSelection(Node* note);
    virtual Node* MyPlace() const { return GetSelectedCell(); }
    virtual bool IsInView(const Node* note) const;
    virtual bool CanGoTo(Node* note, long anchor) const;
    virtual bool CanGoInside(const Node* note) const;
    virtual bool InPlaceEditing(const Node* note) const;
    virtual int CurrentFont() const;
    virtual std::string ViewFont() const;
    virtual int ViewFontSize() const;
    virtual std::string WindowTitle() const;
    virtual bool MapPaneIsTarget() const;
    // The page format of the window's document; null without one.
    virtual toolbox::PrintSpec* GetPrintSpec() const;

    // Printing: when the user confirms the print dialog, DoPrint prints the window.
    virtual void Print();
    // A size on the screen in printer dots while printing; unchanged otherwise.
    virtual double ScaleForPrinting(double s) const;
    // Sets the page format to the printer's highest resolution and answers it.
    virtual SInt16 HighestPrintResolution(toolbox::PrintSpec& spec) const;
    virtual SInt16 CurrentResolution(toolbox::PrintSpec& spec) const;
    // The page format's scale as a factor; 0 when it gives none.
    virtual double RequestedPrintScale(const toolbox::PrintSpec& spec) const;

    // Policies. A setter deletes the policy it replaces and ignores the one it holds.
    virtual void SetWindowPolicy(Window* policy);
    virtual void SetTextPolicy(TextPolicy* policy);
    // Made on first use by CreateMapPolicy.
    virtual MapPolicy* GetMapPolicy();
    virtual void SetMapPolicy(MapPolicy* policy);
    // Made on first use by CreateCommandPolicy.
    virtual CommandPolicy* GetCommands();
    virtual void SetCommandPolicy(CommandPolicy* policy);
    virtual MapPolicy* CreateMapPolicy();
    virtual CommandPolicy* CreateCommandPolicy();

    // Services for subclasses and callers.
    virtual void ValidateMe() {}
    virtual void ValidateAll();
    virtual void UpdateMenus();
    virtual void UpdateScreen();
    // Handles the events waiting now, so that a long operation keeps the window responsive;
    // the event loop hands over no waiting events, so there is nothing to handle.
    virtual void ProcessEvents() {}
    virtual void ListenTo(long paneID);
    virtual void SetWindowTitle();
    // Null stands for the document's root.
    virtual void SetParent(Node* note);
    // Switches the window to another note; nothing for a note it cannot go to.
    virtual void GoTo(Node* note, long anchor, bool);
    virtual void GoToOriginal(Node* note);
    virtual void DoSelect(Node* note, bool extend);
    // Writes the window's pending edits into the note it shows, unless that note is gone.
    virtual void Inscribe();
    virtual void ExpandView();
    virtual void ExpandViewSelf(Node* note);
    virtual void DoHoist(Node* note);
    virtual bool CanUnhoist() const;
    virtual void DoUnhoist();

    // The window's side of change deliveries.
    bool IgnoringChanges() override;
    void RefreshLayout(const Node* note) override;
    void Update(const Node* note) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    // Redraws what shows the note after the rules ran.
    virtual void UpdateAfterRules(const Node* note) { Update(note); }
    virtual void DoRedraw(const Node* note);

    // Activation and menus.
    virtual void AddMenus();
    virtual void RemoveMenus();

    // Closing. DoClose is the program's unconditional close; AttemptClose the user's, which
    // the supercommander may refuse, leaving the window open and registered.
    void DoClose() override;
    void AttemptClose() override;

    // Idle time: the typeahead ages.
    void SpendTime(const EventRecord& event) override;
    // The messages of the panes, buttons and toolbar the window hears; others are ignored.
    void ListenToMessage(MessageT message, void* param) override;

    // Hooks that do nothing in the base.
    virtual void DoPrint() {}
    virtual void SetDrawingPolicy() {}
    virtual void SetLayoutPolicy() {}
    virtual void SetLinkPolicy() {}
    virtual void DoGoTo(Node*, long /*anchor*/) {}
    virtual void CloseEditor() {}
    // Runs a layout that was put off while layout was suspended.
    virtual void LayoutIfNeeded() {}
    virtual void CancelEditor() {}
    virtual void CancelEditRequest() {}
    virtual void Tell(const Node*) {}
    virtual void Tell(const std::string&) {}
    virtual void DoClearFile() {}
    virtual void NewlyCreated(Node*) {}
    virtual void TrackLinkTool() {}
    virtual void UpdateAfterInscribe() {}
    virtual void ImportMovie() {}
    virtual void ReceiveDraggedNode(Node*) {}
    virtual void ReceiveDraggedAttribute(const std::string&) {}
    // An attribute dropped on one of the window's panes, at the drop's top left.
    virtual void ReceiveDraggedAttribute(LPane*, Attribute*, Point) {}
    virtual void SelectTextPane() {}
    virtual void DoSwitchPanes() {}
    virtual void SetSplitPosition(int) {}
    virtual void ShowPanel() {}
    // Shows one of the window's panels: a tab number, or a panel's id.
    virtual void ShowPanel(int) {}
    virtual void LayoutTable() {}
    // The window's table of the shown note's attributes, as a drop recipient; none until the
    // window has one.
    virtual Recipient* GetAttributeListTable() const { return nullptr; }
    virtual void KeyAttributesChanged() {}
    // Opens the outline rows an outline file's expansion state names: their positions,
    // separated by ",".
    virtual void SetExpansionState(const std::string&) {}
    virtual void UseCheckbox(bool) {}
    virtual void Columns(const std::string&) {}
    virtual void ShowColumns(bool) {}
    virtual void AdjustPanePositions() {}
    virtual void AboutToEdit() {}
    // Scrolls so that the note is visible.
    virtual void ScrollTo(Node*) {}
    virtual void ScrollColumnHeaderBy(long) {}
    virtual void SearchFor(const std::string&) {}
    // A choice in the font panel, for the window's selection.
    virtual void FontPanelSelection(const FontPanelData&) {}
    virtual void Renamed(Node*) {}
    virtual void UpdateWordCount() {}
    virtual void DoInscribe(Node*) {}
    virtual void Edited() {}
    virtual void EnableUpButton() {}
    virtual void ShowText() {}
    virtual void HideText() {}
    virtual void LarchTextDoGoTo(Node*, long) {}
    virtual void MapDoGoTo(Node*, long) {}
    virtual void HMapDoGoTo(Node*, long) {}
    virtual void SelectWhileTracking(Node*) {}
    virtual void MouseWheel(int) {}
    virtual void MouseWheelShift(int) {}
    virtual void MouseWheelHorizontal(int) {}
    virtual void MouseWheelHorizontalShift(int) {}
    virtual void BrowseFile() {}
    // Draws what the window shows into the context, for a picture of it.
    virtual void DrawIn(DC&) {}
    void ShowTypeahead() override {}
    void DoTypeahead() override {}
    virtual void PrepareToUpdate() {}

    // Hooks with a fixed answer in the base.
    virtual bool IsRoadmap() const { return false; }
    virtual bool CanPrint() const { return false; }
    virtual bool CanReceiveAttribute() const { return false; }
    // Whether the window takes the attribute dropped on one of its panes.
    virtual bool CanReceiveAttribute(LPane*, Attribute*) { return false; }
    virtual bool HasCheckbox() const { return false; }
    virtual bool CanHoist(const Node*) const { return false; }
    virtual bool AllowSeparators() const { return false; }
    virtual bool HasColorMenu() const { return false; }
    virtual bool SupportsQuickTime() const { return true; }
    virtual bool CanReceiveNode() const { return true; }
    virtual bool MapIsActive() const { return true; }
    virtual bool AllowHighResolutionPrinting() const { return true; }
    virtual int GetSplitPosition() const { return 0; }
    virtual int PageHeight() const { return 0; }
    virtual MapPane* GetMapPane() const { return nullptr; }
    virtual LPopupButton* GetScaleButton() const { return nullptr; }
    virtual LPane* GetTextPane() const { return nullptr; }
    virtual Node* NodeForToolAction() const { return nullptr; }
    virtual double ScaleFactor() const { return 1.0; }
    virtual std::string ColumnString() const { return {}; }
    virtual Rect ImageBoundsForPicture() const { return Rect{}; }
    // The window's map as a picture the caller owns; none in the base.
    virtual Handle MapPicture() { return nullptr; }
    virtual Rect GetGraphicAnchorRect() const { return Rect{-1, -1, -1, -1}; }
    virtual void AnchorForToolAction(long& start, long& length) const {
        start = -1;
        length = 0;
    }

    // Commands, keys and typeahead. A window without a document refuses every command; a
    // command that needs a target note goes on up the chain without one.
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    bool HandleKeyPress(const EventRecord& event) override;
    // Offers the key's character to the typeahead buffer, never a Command-key combination;
    // answers whether the buffer took it.
    virtual bool Typeahead(const EventRecord& event);
    virtual std::string TypeaheadString() const;
    void ClearTypeahead() override;
    // Renames the selected note.
    virtual void DoEnterKey();

    // The smallest size the window may take.
    virtual SInt16 GetMinimumHeight() const { return 0; }
    virtual SInt16 GetMinimumWidth() const { return 0; }

    // Note operations. What the user can undo is posted as an action through the window's
    // commander chain; the rest goes to the hypertext, which posts its own. Each does
    // nothing, quietly, when the window may not edit or a note it needs is missing.

    // Clipboard and deletion.
    virtual void Copy();
    virtual void Cut();
    // After the selected note in its container, into the root when that is selected, or
    // into the window's parent note with nothing selected.
    virtual void Paste();
    virtual void Duplicate();
    virtual void Duplicate(Node* note);
    virtual void AttemptToDelete();
    virtual void AttemptToDelete(Node* note);

    // Creating notes.
    virtual void CreateChildFor(Node* note);
    // With a name, the new note takes it and is renamed in place.
    virtual void CreateSiblingFor(Node* note, const std::string& name);
    virtual void CreateSiblingFor(Node* note);
    virtual void CreateNode(Node* container, double x, double y);
    virtual void CreateNode(Node* parent, Node* after);
    virtual void MakeAdornment(Node* note);
    virtual void MakeSeparator(Node* note);
    virtual void MakeAdornmentOrSeparator(Node* note);
    virtual void NewlyCreatedNote(Node* note);
    // Opens the text window of a note just made, unless it is gone again.
    virtual void TextWindowForNewNote(Node* note);
    // The create tool: a note from the tool note's text selection, inside it or beside it.
    virtual void NoteTool(bool inside);

    // Aliases: the notes that may have one, neither the root nor hidden.
    virtual NodeVector Aliasable(const NodeVector& notes) const;
    virtual bool CanMakeAliases(const NodeVector& notes) const;
    virtual void MakeAliasFor(const NodeVector& notes);

    // Other views of a note.
    virtual void OpenOutline(Node* note);
    virtual bool GetInfoFor(Node* note);
    // The link neighbourhood of the selected note (or the one shown).
    virtual void EasterEgg();

    // Outline structure.
    virtual void PromoteChildren(Node* note);
    virtual void DemoteSiblings(Node* note);
    // Rearranges the parent note's children by kind (1 to 9), then scrolls to the first.
    virtual void Cleanup(int kind);

    // Links.
    virtual void StartNewLink();
    // The end of a link drag: checks the ends, shows the link dialog and makes the link.
    virtual void CreateLink(LinkRecord& record);
    virtual void DoCreateLink(LinkRecord& record);

    // Sound, script and file of the selected note.
    virtual void PlaySound();
    virtual void StopSound();
    virtual void SetSound(Handle sound);
    virtual void ClearSound();
    virtual void CopySound();
    virtual void PasteSound();
    virtual void RecordSound();
    virtual void SetScript(CAppleScript* script);
    virtual void PlayScript();
    virtual void ClearScript();
    virtual void LaunchFile();
    virtual void ClearFile();

    // Text style and decoration of the selected notes.
    virtual void DoBold();
    virtual void DoStrike();
    virtual bool SelectionIsBold() const;
    virtual bool SelectionIsStrike() const;
    virtual void SetPatternStyle(const std::string& pattern);
    virtual void SetBorderStyle(const std::string& style);
    virtual void SetBorderWidth(int width);
    // The value all the notes share; empty text (0 for the width) when they differ or for
    // no notes.
    virtual std::string PatternStyleOf(const NodeVector& notes) const;
    virtual std::string BorderStyleOf(const NodeVector& notes) const;
    virtual int BorderWidthOf(const NodeVector& notes) const;
    // A pattern menu item: checked when the selection shares the pattern, enabled with a
    // selection, and left as the caller set it without one.
    virtual void EnablePatternChoice(const std::string& name, bool& enabled, bool& usesCheck,
                                     UInt16& check) const;

    // Other answers.
    // "Lock", "Unlock" or "Change lock" for the selected notes; empty with none selected.
    virtual std::string LockMenuString() const;
    // The note's key attribute names that name valid attributes of the document.
    virtual ArgList KeyAttributesFor(const Node* note) const;
    virtual long WordCount() const;
    // Puts a PDF picture of the window on the clipboard in place of what it held.
    virtual void CopyMapImage();
    virtual void MapImageToScrap();

protected:
    void SetPrinting(bool on, SInt16 resolution) {
        mPrinting = on;
        mPrintResolution = resolution;
    }
    void ActivateSelf() override;
    void DeactivateSelf() override;
    // Inscribes, deactivates, hides and remembers the map's scroll place, hearing no changes
    // meanwhile, so that what closing writes reaches only the other windows.
    void PrepareToClose(bool inscribe);

    Node* mParent = nullptr; // not owned
    int mViewKind = 0;

private:
    std::unique_ptr<Typeaheader> mTypeahead;
    Hypertext* mHypertext = nullptr; // not owned
    std::unique_ptr<Window> mWindowPolicy;
    std::unique_ptr<TextPolicy> mTextPolicy;
    std::unique_ptr<MapPolicy> mMapPolicy;
    std::unique_ptr<CommandPolicy> mCommandPolicy;
    const Prefs* mPreferences;
    bool mPrinting = false;
    SInt16 mPrintResolution = toolbox::PrintSession::kScreenResolution;
    // Set while the window closes: it hears no changes.
    bool mClosing = false;
    // Set when the window is to close on the next pass of the event loop.
    bool mCloseWhenIdle = false;
    // What AddMenus installed, so that RemoveMenus takes out just that.
    bool mViewMenuInstalled = false;
    bool mColorMenuInstalled = false;

    // Takes the window off its document's list; true when that closed the document, whose
    // model the window then forgets.
    bool LeaveHypertext();
    // Whether closing the window would close its document: it is the document's last.
    bool ClosingEndsDocument() const;
    // The note a command acts on: the selected note, one of several selected notes, the
    // window's note, the first note or the root.
    Node* CommandTarget() const;
    // The selected note, or the one of several selected notes a command acts on; none when
    // nothing is selected.
    Node* SelectedTarget() const;
    // A new agent (kind 1) or adornment (kind 2) beside the note, or in the window's note
    // after `last` when there is no note.
    void CreateBeside(int kind, Node* note, Node* last);
};
