#pragma once
// The pane above an outline's rows that names its attribute columns and lets the user resize
// a column by its edge, fit it to its values with a double click, move it by dragging it
// along the header, and add, delete or re-assign columns from a menu.

#include "platform/PColor.h"
#include "platform/SRect.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LView.h"
#include "views/Recipient.h"

#include <string>

class ColumnLayout;
class DC;
class HypertextView;
class MapPane;
class SMenu;
namespace toolbox {
struct PaneResource;
}

class ColumnHeader : public LView, public LDragAndDrop, public Recipient {
public:
    static constexpr ClassIDT class_ID = FourCC("ColH");
    static constexpr ResIDT kMenuID = 1111;
    static constexpr ResIDT kResizeCursor = 9100;
    static constexpr int kThemeFont = 6;
    static constexpr int kFontSize = 11;
    // The header's right end, kept clear for the scroll bar below it.
    static constexpr int kRightMargin = 16;
    // A fitted column is this much wider than its widest value.
    static constexpr int kFitPadding = 8;
    // Presses that stay put this many ticks are clicks.
    static constexpr int kDragWait = 30;

    explicit ColumnHeader(const toolbox::PaneResource& r);
    ColumnHeader(PaneIDT id, Rect frame);
    ~ColumnHeader() override = default;

    static void Register();

    virtual void SetMap(MapPane* pane) { mMap = pane; }
    virtual void SetView(HypertextView* view) { mView = view; }
    MapPane* GetMap() const { return mMap; }
    HypertextView* GetView() const { return mView; }
    // Follows the mouse with the edge (the right edge of column edge - 1) until the button
    // comes up; a double click fits the column instead.
    virtual void TrackEdge(ColumnLayout& layout, int edge, const SMouseDownEvent& event);
    // The column's menu: add or delete a column, or show another attribute in it.
    virtual void ChooseAttribute(ColumnLayout& layout, int column, const SMouseDownEvent& event);
    virtual PColor EdgeColor() const;
    // Column edge - 1 as wide as its values need.
    virtual void ResizeColumn(ColumnLayout& layout, int edge);
    virtual bool AcceptDrags() const { return true; }
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    // Moves the dragged column after the column under the drop; true when it moved.
    bool Accept(ColumnDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    // Shows where the column would go.
    bool IsAcceptable(ColumnDrag* drag) override;
    void LeaveDropArea(DragReference drag) override;
    virtual void Unhighlight();
    virtual void Highlight(int column);
    // The column's strip of the header, in the header's local coordinates.
    virtual SRect GetRect(int column) const;

    void ClickSelf(const SMouseDownEvent& event) override;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;
    void DrawSelf() override;

    // The header's picture on the context, over the frame.
    void DrawHeader(DC* dc, const SRect& frame) const;
    // Column `from` goes after column `to` (first after the title column, last beyond the
    // last); false when they are the same.
    bool MoveColumn(ColumnLayout& layout, int from, int to);
    // Does what the menu item of that text asks for the column.
    void ApplyChoice(ColumnLayout& layout, int column, const std::string& item);
    // The menu for the column, as ChooseAttribute shows it.
    std::unique_ptr<SMenu> MenuFor(const ColumnLayout& layout, int column) const;
    // Follows the rows as they scroll sideways.
    void ScrollBy(long dx);
    int HighlightedColumn() const { return mHighlighted; }
    // A point of the header in the columns' coordinates.
    SPoint ColumnPoint(Point local) const;

private:
    ColumnLayout* Layout() const;
    SRect LocalFrame() const;
    // Shows the layout's changes in the header and lays the rows out again.
    void Changed();

    MapPane* mMap = nullptr;        // not owned
    HypertextView* mView = nullptr; // not owned
    int mHighlighted = 0;
    long mScroll = 0;
};
