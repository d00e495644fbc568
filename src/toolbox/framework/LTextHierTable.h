#pragma once
// A table whose rows form a tree: rows are inserted as siblings or children of others, a row
// with children may be collapsible, shown with a disclosure triangle in column 1, and hides
// its descendants while collapsed. "Wide" rows count over the whole tree, collapsed ones
// included; the table's own rows are the exposed ones. Cell data is kept per wide row, so it
// survives collapsing. Column 1 is indented by a level indent a nesting level.

#include "toolbox/framework/LColumnView.h"

#include <vector>

class LTextHierTable : public LColumnView {
public:
    static constexpr ClassIDT class_ID = FourCC("thtb");
    static constexpr SInt16 kDefaultLevelIndent = 16;
    // The disclosure triangle's side.
    static constexpr SInt16 kFlagSize = 9;

    LTextHierTable(PaneIDT paneID, Rect frame, UInt32 dataSize,
                   MessageT selectionMessage = msg_Nothing,
                   MessageT doubleClickMessage = msg_Nothing);
    ~LTextHierTable() override;

    // New rows at the level of afterRow, after its whole subtree (row 0: first, at the top
    // level); answers the wide row of the first new row.
    virtual UInt32 InsertSiblingRows(UInt32 count, UInt32 afterRow, const void* data = nullptr,
                                     UInt32 dataSize = 0, bool collapsible = false,
                                     bool refresh = true);
    // New rows as the last children of the parent, shown when the parent is exposed and
    // expanded; answers the wide row of the first new row.
    virtual UInt32 InsertChildRows(UInt32 count, UInt32 parentRow, const void* data = nullptr,
                                   UInt32 dataSize = 0, bool collapsible = false,
                                   bool refresh = true);
    // Removes the wide rows from fromRow with their descendants.
    virtual void RemoveWideRows(UInt32 count, UInt32 fromRow, bool refresh = true);
    void RemoveAllRows(bool refresh = true) override;

    UInt32 CountWideRows() const { return UInt32(mWide.size()); }
    // 0 for an exposed row that does not exist, or a wide row that is hidden.
    UInt32 GetWideOpenIndex(UInt32 exposedRow) const;
    UInt32 GetExposedIndex(UInt32 wideRow) const;
    // 0 for the top level.
    UInt32 GetNestingLevel(UInt32 wideRow) const;
    UInt32 GetParentIndex(UInt32 wideRow) const;
    UInt32 CountAllDescendents(UInt32 wideRow) const;
    bool HasChildren(UInt32 wideRow) const { return CountAllDescendents(wideRow) > 0; }
    bool IsCollapsable(UInt32 wideRow) const;
    bool IsExpanded(UInt32 wideRow) const;
    virtual void ExpandRow(UInt32 wideRow);
    virtual void CollapseRow(UInt32 wideRow);

    void SetLevelIndent(SInt16 indent) { mLevelIndent = indent; }
    SInt16 GetLevelIndent() const { return mLevelIndent; }

    // Cells are exposed cells; the wide forms address the whole tree.
    bool SetCellData(const STableCell& cell, const void* data, UInt32 size) override;
    bool GetCellData(const STableCell& cell, void* data, UInt32& size) const override;
    bool SetWideCellData(UInt32 wideRow, UInt32 col, const void* data, UInt32 size);
    bool GetWideCellData(UInt32 wideRow, UInt32 col, void* data, UInt32& size) const;

    void InsertCols(UInt32 count, UInt32 afterCol, const void* data = nullptr, UInt32 dataSize = 0,
                    bool refresh = true) override;
    void RemoveCols(UInt32 count, UInt32 fromCol, bool refresh = true) override;

    // A press on a row's disclosure triangle opens or closes it; elsewhere the table's click.
    void ClickSelf(const SMouseDownEvent& event) override;

    // The disclosure triangle's rectangle in the cell; empty where the cell has none.
    virtual Rect CalcCellFlagRect(const STableCell& cell) const;

protected:
    // Draws the cell's disclosure triangle, pointing right when collapsed, down when open.
    virtual void DrawDropFlag(const STableCell& cell, UInt32 wideRow);

private:
    struct WideRow {
        UInt32 level = 0;
        bool collapsible = false;
        bool expanded = false;
        std::vector<std::string> data;
    };
    UInt32 SubtreeEnd(UInt32 wideRow) const; // one past the last descendant, 1-based
    UInt32 InsertWide(UInt32 count, UInt32 at, UInt32 level, const void* data, UInt32 size,
                      bool collapsible, bool refresh);
    // Makes the table's rows the exposed rows again.
    void Reexpose(bool refresh);

    std::vector<WideRow> mWide;
    std::vector<UInt32> mExposed; // exposed row - 1 -> wide row
    SInt16 mLevelIndent = kDefaultLevelIndent;
};
