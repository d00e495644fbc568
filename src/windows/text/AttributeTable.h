#pragma once
// A two-column tree of attribute names and the viewed note's values beside them; a category
// shows a disclosure triangle and its attributes nested under it. Values the note holds
// itself are black, inherited ones grey. A row dragged out is dragged as its attribute.
// Cells: column 1 holds the row's attribute (not owned), column 2 its value text, UTF-8, or
// nothing for a category. Rows are counted over the whole tree, collapsed ones included.

#include "toolbox/framework/LTextHierTable.h"

#include <string>

class Attribute;
class HypertextView;
namespace toolbox {
struct PaneResource;
}

class AttributeTable : public LTextHierTable {
public:
    static constexpr ClassIDT class_ID = FourCC("AtTb");
    static constexpr UInt16 kColumnWidth = 100;
    static constexpr UInt16 kRowHeight = 14;
    static constexpr SInt16 kDefaultFirstIndent = 14;
    // The text traits of every row, parents and leaves alike.
    static constexpr ResIDT kTextTraits = 130;
    // Values inherited, not the note's own.
    static constexpr UInt16 kInheritedGrey = 0x6666;
    static constexpr UInt16 kGridGrey = 0xC000;

    AttributeTable(PaneIDT paneID, Rect frame);
    // From the window description: "indent" is the indent of a nesting level.
    explicit AttributeTable(const toolbox::PaneResource& resource);
    ~AttributeTable() override;
    static void RegisterClass();

    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    virtual void SetDoubleClickMsg(long message) { mDoubleClickMsg = message; }
    virtual void SetClickMsg(long message) { mClickMsg = message; }
    // The wide row shows the attribute with the value; a category keeps no value.
    virtual void Set(int row, const Attribute* attribute, const std::string& value);
    // The wide row's attribute; none without a viewer.
    virtual const Attribute* GetAttribute(unsigned long row) const;
    // Of the wide row's cell: column 1 the attribute's name, other columns their text; empty
    // when the cell holds nothing.
    virtual std::string GetString(const STableCell& wideCell) const;
    virtual void SetFirstIndent(int indent) { mFirstIndent = indent; }
    // Scrolls the image by -delta pixels, pinned to it.
    virtual void MouseWheel(long delta);

    Rect CalcCellFlagRect(const STableCell& cell) const override;
    void SelectionChanged() override;

protected:
    void HiliteCellActively(const STableCell&, bool) override {}
    void HiliteCellInactively(const STableCell&, bool) override {}
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
    void DrawCell(const STableCell& cell, const Rect& rect) override;

private:
    // The attribute the wide row holds, whether or not there is a viewer.
    const Attribute* RowAttribute(UInt32 wideRow) const;
    void Broadcast(long message);

    HypertextView* mViewer = nullptr; // not owned
    long mDoubleClickMsg = 0;
    long mClickMsg = 0;
    int mFirstIndent = kDefaultFirstIndent;
    ResIDT mLeafTraits = kTextTraits;
    ResIDT mParentTraits = kTextTraits;
};
