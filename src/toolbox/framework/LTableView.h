#pragma once
// A table of one column of text rows with at most one row selected. A double click on a
// row selects it and broadcasts the table's double-click message (when it is not 0). Rows are
// kept as UTF-8; the plain forms take and give Mac Roman.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LPane.h"

#include <string>
#include <vector>

class LTableView : public LPane, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("tabv");
    // Row numbers count from 0; this one stands for no row.
    static constexpr SInt32 kNoRow = -1;

    LTableView(PaneIDT paneID, Rect frame, MessageT doubleClickMessage = msg_Nothing);

    SInt32 CountRows() const { return SInt32(mRows.size()); }
    void AddRow(const std::string& macRoman);
    void AddUTF8Row(const std::string& text);
    void RemoveAllRows();
    // The row's text; empty for a row that does not exist.
    std::string GetRowText(SInt32 row) const;
    std::string GetUTF8RowText(SInt32 row) const;
    const std::vector<std::string>& GetUTF8Rows() const { return mRows; }

    SInt32 GetSelectedRow() const { return mSelected; }
    // A row that does not exist selects none.
    void SelectRow(SInt32 row);
    // What the user's double click on the row does; nothing on a row that does not exist.
    void DoubleClickRow(SInt32 row);

    MessageT GetDoubleClickMessage() const { return mDoubleClickMessage; }
    void SetDoubleClickMessage(MessageT message) { mDoubleClickMessage = message; }

    // The colour the table's background is erased with (black until one is set).
    const RGBColor& GetEraseColor() const { return mEraseColor; }
    void SetEraseColor(const RGBColor& colour);

private:
    std::vector<std::string> mRows; // UTF-8
    SInt32 mSelected = kNoRow;
    MessageT mDoubleClickMessage;
    RGBColor mEraseColor;
};
