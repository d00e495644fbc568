#pragma once
// The framework's table of cells: rows and columns, each with its height or width, every cell
// holding a few bytes of data (of one fixed size, or of any length when the size is 0), drawn
// cell by cell by the subclass on the pane's port. Rows and columns count from 1; row 0 is no
// cell. Several cells may be selected unless the table keeps a single selection; a press
// selects the cell under it alone. The view scrolls its image, which is as large as its cells,
// and may host panes laid over its cells.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <string>
#include <vector>

struct STableCell {
    UInt32 row = 0;
    UInt32 col = 0;
    STableCell() = default;
    STableCell(UInt32 r, UInt32 c) : row(r), col(c) {}
    bool IsNull() const { return row == 0 || col == 0; }
    bool operator==(const STableCell&) const = default;
};

class LColumnView : public LView, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("colv");
    // The height of a row inserted before any height was set.
    static constexpr UInt16 kDefaultRowHeight = 16;

    // One column as wide as the frame. dataSize: the bytes of every cell's data; 0, any number.
    LColumnView(PaneIDT paneID, Rect frame, UInt32 dataSize,
                MessageT selectionMessage = msg_Nothing, MessageT doubleClickMessage = msg_Nothing);
    ~LColumnView() override;

    // Rows. Data is copied into every cell of the new rows, dataSize bytes of it (zeros for
    // null; as given with a data size of 0); an afterRow past the end appends.
    virtual void InsertRows(UInt32 count, UInt32 afterRow, const void* data = nullptr,
                            UInt32 dataSize = 0, bool refresh = true);
    virtual void RemoveRows(UInt32 count, UInt32 fromRow, bool refresh = true);
    virtual void RemoveAllRows(bool refresh = true);
    // Columns, new ones as wide as the one before them (the default width for the first).
    virtual void InsertCols(UInt32 count, UInt32 afterCol, const void* data = nullptr,
                            UInt32 dataSize = 0, bool refresh = true);
    virtual void RemoveCols(UInt32 count, UInt32 fromCol, bool refresh = true);
    virtual void RemoveAllCols(bool refresh = true);
    void SetDefaultColWidth(UInt16 width) { mDefaultColWidth = width; }
    void GetTableSize(UInt32& rows, UInt32& cols) const;
    UInt32 CountRows() const { return UInt32(mRows.size()); }
    UInt32 CountCols() const { return UInt32(mColWidths.size()); }
    UInt32 GetDataSize() const { return mDataSize; }

    // Copies the data in or out; false for a cell that does not exist. Out, size is what the
    // buffer holds and becomes what was copied; with no buffer, the size of the cell's data.
    virtual bool SetCellData(const STableCell& cell, const void* data, UInt32 size);
    virtual bool GetCellData(const STableCell& cell, void* data, UInt32& size) const;
    bool IsValidCell(const STableCell& cell) const;

    // Geometry, in the image's coordinates.
    void SetRowHeight(UInt16 height, UInt32 fromRow, UInt32 toRow);
    UInt16 GetRowHeight(UInt32 row) const;
    void SetColWidth(UInt16 width, UInt32 fromCol, UInt32 toCol);
    UInt16 GetColWidth(UInt32 col) const;
    // False, the rectangle empty, for a cell that does not exist.
    bool GetLocalCellRect(const STableCell& cell, Rect& rect) const;
    bool GetCellRect(const STableCell& cell, Rect& rect) const {
        return GetLocalCellRect(cell, rect);
    }
    // The cell under the image point; false (a null cell) when none is.
    bool GetCellHitBy(const Point& imagePoint, STableCell& cell) const;
    // Scrolls the least that shows the whole row in the frame.
    virtual void ScrollCellIntoFrame(const STableCell& cell);
    // The frame changed around the table; the subclass fits its columns.
    virtual void AdaptToNewSurroundings() {}

    // Selection. Changes made here announce themselves through SelectionChanged.
    bool CellIsSelected(const STableCell& cell) const;
    virtual void SelectCell(const STableCell& cell);
    virtual void UnselectCell(const STableCell& cell);
    virtual void UnselectAllCells(bool refresh = true);
    // The first selected cell from the top, left to right; false, the cell null, when none is.
    bool GetFirstSelectedCell(STableCell& cell) const;
    // The next selected cell after the one given (a null cell starts at the top).
    bool GetNextSelectedCell(STableCell& cell) const;
    // Broadcasts the selection message, with the view, when there is one.
    virtual void SelectionChanged();
    // Selecting a cell unselects every other.
    void KeepSingleSelection(bool single) { mSingleSelection = single; }
    bool KeepsSingleSelection() const { return mSingleSelection; }

    MessageT GetSelectionMessage() const { return mSelectionMessage; }
    void SetSelectionMessage(MessageT message) { mSelectionMessage = message; }
    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    void SetDoubleClickMessage(MessageT message) { mDoubleClickMessage = message; }
    // The flavour the rows are dragged out as.
    OSType GetDragFlavor() const { return mDragFlavor; }
    void SetDragFlavor(OSType flavor) { mDragFlavor = flavor; }

    // Drawing: every cell in the frame's part of the image, through DrawCell.
    void DrawSelf() override;
    // A press on a cell: ClickSelect decides, and ClickCell follows when it selected.
    void ClickSelf(const SMouseDownEvent& event) override;

protected:
    // What the subclass draws of a cell, in local (image) coordinates.
    virtual void DrawCell(const STableCell&, const Rect&) {}
    // Shows the cell's selected state at once (the frame is focused), while the table is
    // active, and while it is not.
    virtual void HiliteCellActively(const STableCell&, bool) {}
    virtual void HiliteCellInactively(const STableCell&, bool) {}
    // The press on a cell: selects it alone; answers whether the click goes on to ClickCell.
    virtual bool ClickSelect(const STableCell& cell, const SMouseDownEvent& event);
    // The press on a cell, after ClickSelect let it through.
    virtual void ClickCell(const STableCell&, const SMouseDownEvent&) {}
    // Draws the cell again now when the view is shown.
    void RefreshCell(const STableCell& cell);
    // The image's top of the row, counted from the first.
    SInt32 RowTop(UInt32 row) const;
    // The image's left of the column.
    SInt32 ColLeft(UInt32 col) const;
    // A cell's bytes from data of that size: cut or padded with zeros to the table's data
    // size, or as they are when cells take any size.
    std::string CellBytes(const void* data, UInt32 size) const;

private:
    struct Row {
        std::vector<std::string> data; // one a column
        std::vector<bool> selected;    // one a column
        UInt16 height;
    };
    void ImageChanged();
    void SetSelected(const STableCell& cell, bool on);

    std::vector<Row> mRows;
    std::vector<UInt16> mColWidths;
    UInt32 mDataSize;
    UInt16 mDefaultColWidth;
    UInt16 mNextRowHeight = kDefaultRowHeight;
    MessageT mSelectionMessage;
    MessageT mDoubleClickMessage;
    OSType mDragFlavor = 0;
    bool mSingleSelection = false;
};
