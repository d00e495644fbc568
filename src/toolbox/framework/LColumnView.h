#pragma once
// A table of one column whose rows each hold a few bytes of data of one fixed size, drawn
// cell by cell by the subclass on the pane's port. Rows and columns count from 1; row 0 is
// no cell. Several rows may be selected; a press selects the row under it alone. The view
// scrolls its image, which is as tall as its rows.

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

    // dataSize: the bytes of every cell's data.
    LColumnView(PaneIDT paneID, Rect frame, UInt32 dataSize,
                MessageT selectionMessage = msg_Nothing, MessageT doubleClickMessage = msg_Nothing);
    ~LColumnView() override;

    // Rows. Data is copied, dataSize bytes of it (zeros for null); an afterRow past the end
    // appends.
    virtual void InsertRows(UInt32 count, UInt32 afterRow, const void* data = nullptr,
                            UInt32 dataSize = 0, bool refresh = true);
    virtual void RemoveRows(UInt32 count, UInt32 fromRow, bool refresh = true);
    virtual void RemoveAllRows(bool refresh = true);
    void GetTableSize(UInt32& rows, UInt32& cols) const;
    UInt32 CountRows() const { return UInt32(mRows.size()); }
    UInt32 GetDataSize() const { return mDataSize; }

    // Copies the data in or out; false for a cell that does not exist.
    bool SetCellData(const STableCell& cell, const void* data, UInt32 size);
    bool GetCellData(const STableCell& cell, void* data, UInt32& size) const;
    bool IsValidCell(const STableCell& cell) const;

    // Geometry, in the image's coordinates.
    void SetRowHeight(UInt16 height, UInt32 fromRow, UInt32 toRow);
    UInt16 GetRowHeight(UInt32 row) const;
    void SetColWidth(UInt16 width, UInt32 fromCol, UInt32 toCol);
    UInt16 GetColWidth(UInt32 col) const;
    // False, the rectangle empty, for a cell that does not exist.
    bool GetLocalCellRect(const STableCell& cell, Rect& rect) const;
    // The cell under the image point; false (a null cell) when none is.
    bool GetCellHitBy(const Point& imagePoint, STableCell& cell) const;
    // Scrolls the least that shows the whole row in the frame.
    virtual void ScrollCellIntoFrame(const STableCell& cell);

    // Selection. Changes made here announce themselves through SelectionChanged.
    bool CellIsSelected(const STableCell& cell) const;
    virtual void SelectCell(const STableCell& cell);
    virtual void UnselectCell(const STableCell& cell);
    virtual void UnselectAllCells(bool refresh = true);
    // The first selected cell from the top; false, the cell null, when none is.
    bool GetFirstSelectedCell(STableCell& cell) const;
    // The next selected cell after the one given (a null cell starts at the top).
    bool GetNextSelectedCell(STableCell& cell) const;
    // Broadcasts the selection message, with the view, when there is one.
    virtual void SelectionChanged();

    MessageT GetSelectionMessage() const { return mSelectionMessage; }
    void SetSelectionMessage(MessageT message) { mSelectionMessage = message; }
    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    void SetDoubleClickMessage(MessageT message) { mDoubleClickMessage = message; }
    // The flavour the rows are dragged out as.
    OSType GetDragFlavor() const { return mDragFlavor; }
    void SetDragFlavor(OSType flavor) { mDragFlavor = flavor; }

    // Drawing: every row in the frame's part of the image, through DrawCell.
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;

protected:
    // What the subclass draws of a cell, in local (image) coordinates.
    virtual void DrawCell(const STableCell&, const Rect&) {}
    // Shows the cell's selected state at once (the frame is focused).
    virtual void HiliteCellActively(const STableCell&, bool) {}
    // The press on a cell, after the cell was selected.
    virtual void ClickCell(const STableCell&, const SMouseDownEvent&) {}
    // Draws the cell again now when the view is shown.
    void RefreshCell(const STableCell& cell);

private:
    struct Row {
        std::string data;
        UInt16 height;
        bool selected = false;
    };
    // The image's top of the row, counted from the first.
    SInt32 RowTop(UInt32 row) const;
    void ImageChanged();
    void SetSelected(UInt32 row, bool on);

    std::vector<Row> mRows;
    UInt32 mDataSize;
    UInt16 mColWidth;
    UInt16 mNextRowHeight = kDefaultRowHeight;
    MessageT mSelectionMessage;
    MessageT mDoubleClickMessage;
    OSType mDragFlavor = 0;
};
