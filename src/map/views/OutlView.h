#pragma once
// The outline window: the viewed note and its descendants as indented rows, with optional
// check boxes, attribute columns named by a column header above the rows, and commands that
// set the border, border width, pattern and shape of the selected notes.

#include "map/views/HMapView.h"

class ColumnHeader;

class OutlView : public HMapView {
public:
    static constexpr ClassIDT class_ID = FourCC("OutV");
    static constexpr ResIDT kWindowID = 214;
    static constexpr int kViewKind = 3;
    static constexpr PaneIDT kHeaderID = 3000;
    static constexpr PaneIDT kColumnsControlID = 3001;
    static constexpr MessageT kColumnsMessage = 3001;
    // The choices of the columns control.
    static constexpr int kHideColumnsChoice = 1;
    static constexpr int kAddColumnChoice = 3;
    static constexpr const char* kUntitled = "Fablegrove Outline";
    static constexpr const char* kTitlePrefix = "Outline: ";

    OutlView(ResIDT windowID, Rect globalBounds, LCommander* superCommander);
    ~OutlView() override = default;

    // The maker of view kind 3; 'nilP' when the window resource makes no outline window.
    static OutlView* CreateOutline(Hypertext* hypertext, Node* note, LCommander* commander,
                                   bool show);
    // Makes window resources able to name the outline window and its column header, and
    // outlines the windows of kind 3.
    static void Register();

    // Choice 1 hides the columns, 3 adds one after the last.
    virtual void AdjustColumns(int choice);
    ColumnHeader* GetColumnHeader() const { return mHeader; }
    bool ShowingColumns() const { return mShowingColumns; }

    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void DoSetBounds(const Rect& bounds) override;
    void ListenToMessage(MessageT message, void* param) override;
    // Goes to the note shown above the first selected one, when it is still shown.
    void AttemptToDelete() override;
    using HypertextView::AttemptToDelete;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    // Never for a note whose children are sorted by name.
    bool InPlaceEditing(const Node* note) const override;
    bool HasCheckbox() const override { return mCheckbox; }
    void UseCheckbox(bool on) override { mCheckbox = on; }
    std::string ColumnString() const override;
    void Columns(const std::string& spec) override;
    void ShowColumns(bool show) override;
    // The header above the pane while columns are shown; the pane fills the window otherwise.
    void AdjustPanePositions() override;
    void ExpandView() override;
    void ScrollColumnHeaderBy(long offset) override;
    bool AllowSeparators() const override { return true; }
    // Expands every ancestor of the note within the viewed note, then selects it.
    void ExpandViewSelf(Node* note) override;
    std::string WindowTitle() const override;
    void OpenOutline(Node* note) override;

private:
    bool mCheckbox = false;
    bool mShowingColumns = false;
    ColumnHeader* mHeader = nullptr; // a sub-pane, or none
};
