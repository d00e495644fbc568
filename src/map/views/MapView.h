#pragma once
// The document window that shows the children of one note, the viewed note, as a map: one
// map pane, a status line, an up button, a scale button and a clean-up button. It goes to
// notes, finds or makes a child by the letters typed, hears its pane's messages, and is the
// base of every window that shows notes through a map pane.

#include "platform/SRect.h"
#include "views/HypertextView.h"

#include <memory>
#include <string>

class FontPanelData;
class LBevelButton;
class LControl;
class Matcher;
class LinkRecord;
class StatusText;
class TypeaheadIndex;

class MapView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("MapV");
    static constexpr ResIDT kWindowID = 208;
    static constexpr int kViewKind = 1;
    // The panes of the window resource.
    static constexpr PaneIDT kMapPaneID = 5000;
    static constexpr PaneIDT kStatusID = 2100;
    static constexpr PaneIDT kUpButtonID = 6;
    static constexpr PaneIDT kScaleButtonID = 7;
    static constexpr PaneIDT kCleanupButtonID = 8;
    // The messages the window hears from its panes and buttons.
    static constexpr MessageT kSetScaleMessage = 3002;
    static constexpr MessageT kCleanupMessage = 3036;
    static constexpr MessageT kTrashMessage = 3040;
    static constexpr const char* kTitlePrefix = "Fablegrove Map: ";

    MapView(ResIDT windowID, const std::string& title, Rect globalBounds,
            LCommander* superCommander);
    ~MapView() override;

    // The maker of view kind 1: a map window of the note, shown. 'nilP' when the window
    // resource makes no map window.
    static MapView* CreateMap(Hypertext* hypertext, Node* note, LCommander* commander);
    // The same steps over another window resource, for the windows built on this one.
    static MapView* CreateFrom(ResIDT windowID, Hypertext* hypertext, Node* note,
                               LCommander* commander);
    // Makes window resources able to name the window and its status line, and makes map
    // windows the base set's windows of kind 1.
    static void Register();
    // One character in lower case, as typeahead compares names.
    static char lc(char c);

    // The window's own operations.
    virtual bool DrawingShadow() const { return !IsPrinting(); }
    void HandleBackspace() override;
    virtual Node* NextAdornment(Node* note) const;
    virtual Node* PreviousAdornment(Node* note) const;
    virtual double StandardScale() const;
    virtual void DrawStatusContainerLine() const;
    StatusText* GetStatusText() const { return mStatus; }
    LControl* GetUpButton() const { return mUpButton; }
    LBevelButton* GetCleanupButton() const { return mCleanupButton; }

    // The framework's hooks.
    void FinishCreateSelf() override;
    // A read-only document's window has no clean-up button; the status line takes its room.
    void ForHypertext(Hypertext* hypertext) override;
    void SetPreferencesSelf() override;
    CommandPolicy* CreateCommandPolicy() override;
    MapPolicy* CreateMapPolicy() override;
    void ListenToMessage(MessageT message, void* param) override;

    // Going to notes.
    bool CanGoTo(Node* note, long anchor) const override;
    void DoGoTo(Node* note, long anchor) override { MapDoGoTo(note, anchor); }
    void MapDoGoTo(Node* note, long anchor) override;
    void SetParent(Node* note) override;
    void EnableUpButton() override;
    void DoSelect(Node* note, bool extend) override;
    void ExpandViewSelf(Node* note) override;
    std::string WindowTitle() const override;

    // Changes and what the window shows.
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsInView(const Node* note) const override;
    void Renamed(Node* note) override;
    bool HasColorMenu() const override { return true; }
    int PageHeight() const override { return mPageRect.Height(); }
    MapPane* GetMapPane() const override { return mPane; }
    LPopupButton* GetScaleButton() const override;
    Rect ImageBoundsForPicture() const override;
    Handle MapPicture() override;
    void DrawIn(DC& dc) override;

    // Typeahead and the status line.
    void ShowTypeahead() override;
    void DoTypeahead() override;
    void Tell(const Node* note) override;
    void Tell(const std::string& text) override;

    // The map window's commands, before the document window's.
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void AddMenus() override;
    // Selects every descendant of the viewed note that the pane lets the user select.
    void SelectAll() override;
    virtual void ExpandNodes(bool expand, bool all);
    virtual bool CanExpand() const;
    // Notes made in place: a note at a map point (undoable), a sibling after the note
    // (undoable), a last child of the note (made directly); each opens its title editor when
    // in-place editing applies.
    void CreateNode(Node* container, double x, double y) override;
    void CreateSiblingFor(Node* note, const std::string& name) override;
    void CreateSiblingFor(Node* note) override;
    void CreateChildFor(Node* note) override;
    // Links dragged from the link tool, and onto this window.
    Node* NodeForToolAction() const override;
    void TrackLinkTool() override;
    bool TrackingLink(Point global, const LinkRecord& record) override;
    void MakeLink(Point global, LinkRecord& record) override;
    // The font panel's family, size and boldness for the selected notes.
    void FontPanelSelection(const FontPanelData& data) override;
    // The size factor a font panel size gives against the map's text size: per cent of it,
    // 100 when the text size is 0.
    static int FontSizeFactor(int size, int textSize);

    // Printing: the map pane lent to a page-sized printout, at the printer's resolution.
    bool CanPrint() const override { return true; }
    void DoPrint() override;
    // The factor by which the map is scaled for printing: dots / 72, lowered so that the
    // map, laid out `extent` pixels wide or high at the standard scale and rounded up to
    // whole pages of `page` dots, stays inside the pane's 16-bit coordinates; never below 1.
    static double PrintFactor(SInt16 dots, long extent, long page);

    // Handed on to the pane.
    void LayoutIfNeeded() override;
    void SetExpansionState(const std::string& state) override;
    void CancelEditRequest() override;
    void CancelEditor() override;
    void CloseEditor() override;
    void PrepareToUpdate() override;
    void DoRedraw(const Node* note) override;
    void ScrollTo(Node* note) override;
    void NewlyCreated(Node* note) override;
    void MouseWheel(int d) override;
    void MouseWheelShift(int d) override;
    void MouseWheelHorizontal(int d) override;
    void MouseWheelHorizontalShift(int d) override;

protected:
    // Typing into a viewed note without children: a child named by the text, its title
    // editor open with the caret at the end. False when no note could be made.
    bool CreateTypedChild(Node* viewed, const std::string& text);
    // The notes typeahead chooses among: the shown children of the viewed note, as their
    // layout records name them. What it adds may only depend on the records, the trees and
    // the notes' display names: the window keeps what it added while those stay the same.
    virtual void AddTypeaheadCandidates(Matcher& matcher, Node* viewed) const;
    // The prefix and the name, or "<entire document>" for an unnamed root; the prefix alone
    // with no viewed note.
    std::string TitleWith(const char* prefix, const std::string& name) const;

    // Empty except while the window prints.
    SRect mPageRect;

private:
    // Moves the selected note within its siblings (commands 1201, 1202, 1242, 1243),
    // adornments only among adornments.
    void MoveSelectedNote(CommandT command);
    // Whether the selected note may move that way.
    bool CanMoveSelectedNote(CommandT command) const;
    // The new note selected: shown, and its title opened for editing.
    void EditNewNote(bool givePrototype);
    // The job itself, with the window's state saved around it by DoPrint.
    void PrintMap(toolbox::PrintSpec& spec, SInt16 dots);

    // Hides the clean-up button of a window that may not edit, widening the status line.
    void AllowForReadOnly();

    MapPane* mPane = nullptr;               // a sub-pane
    StatusText* mStatus = nullptr;          // a sub-pane, or none
    LControl* mUpButton = nullptr;          // a sub-pane, or none
    LBevelButton* mScaleButton = nullptr;   // a sub-pane, or none
    LBevelButton* mCleanupButton = nullptr; // a sub-pane, or none
    // The names typeahead chose among last, made on the first keystroke.
    std::unique_ptr<TypeaheadIndex> mTypeaheadIndex;
};
