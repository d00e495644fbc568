#pragma once
// The key-attributes table of a note text window: a row per key attribute of the note, its
// name on the left and its value on the right, each value shown and edited in place by a
// value editor laid over its cell. Committed values become undoable attribute changes; Tab
// moves between values; dragging a name reorders the rows or, dropped well below the table,
// removes the key attribute; an attribute dropped on the table becomes a key attribute; text
// and URLs dropped on a value become the value. Adding, moving and removing rows rewrite the
// note's "KeyAttributes" list.

#include "map/views/KeyAttributeTable.h"
#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "views/Recipient.h"

#include <string>
#include <vector>

class ArgList;
class Attribute;
class HypertextView;
class InPlaceValueEditor;
class Node;
namespace toolbox {
struct PaneResource;
}

class AttributeListTable : public LColumnView,
                           public Recipient,
                           public LDragAndDrop,
                           public LListener,
                           public LCommander,
                           public KeyAttributeTable {
public:
    static constexpr ClassIDT class_ID = FourCC("AtLT");
    static constexpr UInt16 kRowHeight = 18;
    static constexpr UInt16 kNameWidth = 165;
    static constexpr SInt16 kTextSize = 12;
    // Column 2 is fitted to the frame only when the frame leaves it more than this.
    static constexpr SInt16 kLeastValueWidth = 32;
    // A name dropped more than this far below the table is removed.
    static constexpr SInt16 kRemoveDistance = 20;
    static constexpr UInt16 kGridGrey = 0xD000;

    AttributeListTable(PaneIDT paneID, Rect frame, LCommander* superCommander);
    AttributeListTable(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~AttributeListTable() override;
    static void RegisterClass();

    void SetViewer(HypertextView* viewer) override { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    virtual void SetDoubleClickMsg(long message) { mDoubleClickMsg = message; }
    virtual void SetClickMsg(long message) { mClickMsg = message; }
    void SetTextTraitsID(SInt16 id) override { mTextTraitsID = id; }
    UInt16 CellHeight() const override { return kRowHeight; }
    virtual UInt16 ColumnWidth() const { return kNameWidth; }
    virtual SInt16 TextSize() const { return kTextSize; }
    Node* GetNode() const { return mNode; }

    // The row shows the note's value of the attribute in its value editor.
    virtual void Set(int row, Node* note, const Attribute* attribute);
    virtual void ForNode(Node* note) { mNode = note; }
    // Column 1 the attribute's name, column 2 the value editor's text (UTF-8).
    virtual std::string Get(const STableCell& cell) const;
    void SetTableWidths() override;
    // Rebuilds the rows for the names the note has attributes of, or, while a value is being
    // edited, only shows the values afresh; answers the number of attributes shown.
    int LayoutTable(Node* note, const ArgList& names) override;
    virtual void UpdateTable(Node* note);
    void ListenToMessage(MessageT message, void* param) override;
    virtual void SelectFirstCell();
    bool HandleKeyPress(const EventRecord& event) override;
    // None without a viewer, for an empty row and for a hidden attribute.
    virtual const Attribute* GetAttribute(unsigned long row) const;
    virtual const Attribute* GetAttribute(const STableCell& cell) const;
    bool HasActivePane() const override;
    // The value editor of the cell's row; the row must exist. None while it has none.
    virtual InPlaceValueEditor* GetEditPane(const STableCell& cell) const;
    virtual InPlaceValueEditor* MakeEditPane(const STableCell& cell);
    virtual void DeleteEditPanes();
    virtual void GoToNextRow();
    // Whether the name is in the note's "KeyAttributes" list.
    virtual bool Has(const std::string& name) const;
    virtual InPlaceValueEditor* GetValueEditorFor(const Attribute* attribute) const;

    // Rows, with a place for each row's value editor.
    void InsertRows(UInt32 count, UInt32 afterRow, const void* data = nullptr, UInt32 dataSize = 0,
                    bool refresh = true) override;
    void RemoveRows(UInt32 count, UInt32 fromRow, bool refresh = true) override;
    void RemoveAllRows(bool refresh = true) override;
    // Names are never selected, nor values that cannot be edited.
    void SelectCell(const STableCell& cell) override;
    void AdaptToNewSurroundings() override;
    // The value column follows the frame's width.
    void ResizeFrameTo(SInt16 width, SInt16 height) override;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;

    // Drops.
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    void InsideDropArea(DragReference drag) override;
    void HiliteDropArea(DragReference drag) override;
    void UnhiliteDropArea(DragReference drag) override;
    void LeaveDropArea(DragReference drag) override;
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    bool Accept(AttributeTableDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(AttributeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(TextDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(URLDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool IsAcceptable(AttributeTableDrag* drag) override;
    bool IsAcceptable(AttributeDrag* drag) override;
    bool IsAcceptable(TextDrag* drag) override;
    bool IsAcceptable(URLDrag* drag) override;
    // Adds the name to the note's key attributes at the drop place, or moves it there.
    virtual bool DoAccept(const std::string& name);
    virtual void DoDelete(const std::string& name);
    // The cell under the drag, its row kept within the table.
    virtual STableCell GetDragCell(DragReference drag) const;
    virtual void DrawInsertionPoint(DragReference drag, const STableCell& cell, int position);
    // Whether the drag would remove the key attribute it carries.
    virtual bool DraggingOutOfTable(AttributeTableDrag* drag) const;
    // The drag's mouse in the table's local (image) coordinates.
    virtual void GetDragLocation(DragReference drag, SPoint32& where) const;
    const STableCell& GetDropCell() const { return mDropCell; }
    int GetDropPosition() const { return mDropPosition; }

protected:
    bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
    void HiliteCellActively(const STableCell& cell, bool on) override;
    void HiliteCellInactively(const STableCell& cell, bool on) override;
    void DrawCell(const STableCell& cell, const Rect& rect) override;

private:
    // The attribute the row holds, whether or not it is shown.
    const Attribute* RowAttribute(UInt32 row) const;
    // Sets the drop cell and position from where the drag is.
    void TrackDrop(DragReference drag);
    // Text dropped on a value.
    bool SetDroppedValue(const std::string& text);
    // The editors follow their cells after rows came or went.
    void PlaceEditPanes();
    // The attributes of the names that the note shows as rows.
    std::vector<const Attribute*> KeptAttributes(Node* note, const ArgList& names) const;
    void DeleteEditor(InPlaceValueEditor* editor);
    bool IsShowingNote() const;

    HypertextView* mViewer = nullptr; // not owned
    Node* mNode = nullptr;            // not owned
    long mDoubleClickMsg = 0;
    long mClickMsg = 0;
    short mTextTraitsID = 0;
    STableCell mDropCell;
    int mDropPosition = 0;
    bool mDropShown = false;
    // One a row, in row order; owned through the table's panes, none where not yet made.
    std::vector<InPlaceValueEditor*> mEditors;
};
