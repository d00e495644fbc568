/*
 * Draws the strip of column names above an outline's rows and turns presses, menu choices and
 * drops into changes of the map's ColumnLayout. The layout is fetched from the pane for each
 * event, so without a map the header draws nothing and ignores clicks. Column 0 is the title
 * column and attribute columns run from 1 to Columns(); an edge number is its column plus one,
 * which leaves 0 for no edge. The scroll in mScroll separates header coordinates from column
 * coordinates. Completed resizes, choices and moves end in Changed, which lays the rows out again.
 */
#include "map/views/ColumnHeader.h"

#include "foundation/STime.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/pane/SEvent.h"
#include "map/render/ColumnLayout.h"
#include "map/views/ColumnDragTask.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/ContextualMenu.h"
#include "platform/DC.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SLine.h"
#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Drag.h"
#include "views/HypertextView.h"

#include <algorithm>

namespace {

constexpr UInt16 kGround = 0xE000;
constexpr UInt16 kInk = 0x6000;
constexpr UInt16 kEdge = 0xC000;
// The names stand on the header's bottom, this high, this far in from their edges.
constexpr int kLabelHeight = 14;
constexpr int kLabelInset = 4;
// The drop place: a black frame this wide about the column's right edge.
constexpr int kHighlightWidth = 8;
constexpr UInt16 kCheck = 0x12;

// The menu's items, as menu resource 1111 gives them.
constexpr int kDeleteItem = 1;
constexpr int kNewItem = 2;

// A column spec cannot hold these in a name and read it back.
bool SpecCanHold(const std::string& name) {
    return name.find_first_of(";()\"\\") == std::string::npos;
}

// Whether the text names an attribute that a column can show.
bool CanShow(Hypertext* hypertext, const std::string& name) {
    const Props* props = hypertext ? hypertext->Attributes() : nullptr;
    const Attribute* attribute = props ? props->GetAttribute(name) : nullptr;
    return attribute && attribute->IsValid() && !attribute->HasChildren();
}

PColor Grey(UInt16 level) { return PColor(level, level, level); }

} // namespace

ColumnHeader::ColumnHeader(PaneIDT id, Rect frame) : LView(id, frame), LDragAndDrop(this) {}

ColumnHeader::ColumnHeader(const toolbox::PaneResource& r) : ColumnHeader(r.paneID, r.frame) {}

void ColumnHeader::Register() {
    // Window resources name the header by this class ID, so the maker must be registered before
    // such a window is built.
    toolbox::PaneRegistry::Get().RegisterPane(class_ID,
                                              [](const toolbox::PaneResource& r, LCommander*) {
                                                  return std::make_unique<ColumnHeader>(r);
                                              });
}

ColumnLayout* ColumnHeader::Layout() const { return mMap ? mMap->GetColumnLayout() : nullptr; }

SRect ColumnHeader::LocalFrame() const {
    Rect frame;
    CalcLocalFrameRect(frame);
    return SRect(frame);
}

// Adds the scroll that GetRect takes away, so that the layout's hit tests see unscrolled columns:
// with the frame's left at 0 and a scroll of 50, a press at 70 falls on 120.
SPoint ColumnHeader::ColumnPoint(Point local) const {
    const SRect frame = LocalFrame();
    return SPoint(int(local.h - frame.Left() + mScroll), int(local.v - frame.Top()));
}

// The distance adds to earlier ones; a positive one moves names and edges to the left.
void ColumnHeader::ScrollBy(long dx) {
    mScroll += dx;
    Refresh();
}

PColor ColumnHeader::EdgeColor() const { return Grey(kEdge); }

// With the frame's left at 0 and a scroll of 50, a column at 120 that is 80 wide runs from 70 to
// 150. Without a layout the strip has no width.
SRect ColumnHeader::GetRect(int column) const {
    const SRect frame = LocalFrame();
    const ColumnLayout* layout = Layout();
    const int left = layout ? layout->GetLeft(column) : 0;
    const int width = layout ? layout->GetWidth(column) : 0;
    const int x = int(frame.Left() + left - mScroll);
    return SRect(x, frame.Top(), x + width, frame.Bottom());
}

void ColumnHeader::DrawSelf() {
    if (!FocusDraw())
        return;
    QuartzDC dc(static_cast<LPane*>(this));
    DrawHeader(&dc, LocalFrame());
}

void ColumnHeader::DrawHeader(DC* dc, const SRect& frame) const {
    const ColumnLayout* layout = Layout();
    if (!dc || !layout)
        return;
    StTextState text;
    dc->Save();
    SFont font = SFont::ForTheme(kThemeFont);
    font.Use(dc, kFontSize);
    frame.Fill(dc, Grey(kGround), 1.0);
    const PColor ink = Grey(kInk);
    ink.Foreground();
    ink.Fill(dc);
    ink.Stroke(dc);
    const int n = layout->Columns();
    const auto left = [&](int column) {
        return int(frame.Left() + layout->GetLeft(column) - mScroll);
    };
    // The inner save holds the clip that keeps names out of the right margin. It is undone before
    // the edges are drawn, so they are not cut off there.
    dc->Save();
    SRect clip = frame;
    clip.SetRight(clip.Right() - kRightMargin);
    clip.Clip(dc);
    for (int i = 1; i <= n; ++i) {
        SRect label(left(i), frame.Bottom() - kLabelHeight, left(i) + layout->GetWidth(i),
                    frame.Bottom());
        label.Inset(kLabelInset, 0);
        label.DrawLine(dc, UnicodeString(layout->GetAttribute(i), true), 0);
    }
    dc->Restore();
    if (n > 0) {
        const PColor edge = EdgeColor();
        // Starts at 0 because the title column has a right edge as well.
        for (int i = 0; i <= n; ++i) {
            const int x = left(i) + layout->GetWidth(i);
            SLine(short(x), short(frame.Top()), short(x), short(frame.Bottom())).Draw(dc, edge, 1);
        }
    }
    dc->Restore();
}

void ColumnHeader::AdjustMouseSelf(Point portPoint, const EventRecord&, toolbox::Region*) {
    ColumnLayout* layout = Layout();
    Point local = portPoint;
    PortToLocalPoint(local);
    if (layout && layout->EdgeOfColumn(ColumnPoint(local)) > 0)
        UCursor::SetCursorID(kResizeCursor);
    else
        UCursor::SetArrow();
}

void ColumnHeader::ClickSelf(const SMouseDownEvent& event) {
    ColumnLayout* layout = Layout();
    if (!layout)
        return;
    const SPoint p = ColumnPoint(event.whereLocal);
    const int edge = layout->EdgeOfColumn(p);
    const int column = layout->WhichColumn(p);
    // The order of the tests matters: a control click opens the menu even on an edge, and an edge
    // comes before the drag so that a press there resizes the column instead of moving it.
    if (event.macEvent.modifiers & controlKey) {
        ChooseAttribute(*layout, column, event);
        return;
    }
    if (edge > 0) {
        TrackEdge(*layout, edge, event);
        return;
    }
    if (ContextualMenu::CheckMouseMoved(SEvent(event), kDragWait)) {
        // The title column stays where it is.
        if (column > 0 && column <= layout->Columns()) {
            ColumnDragTask drag(event.macEvent, GetRect(column), column,
                                layout->GetAttribute(column));
            drag.DoDrag();
        }
        return;
    }
    ChooseAttribute(*layout, column, event);
}

void ColumnHeader::TrackEdge(ColumnLayout& layout, int edge, const SMouseDownEvent&) {
    if (GetClickCount() == 2) {
        ResizeColumn(layout, edge);
        return;
    }
    if (edge < 1)
        return;
    const int column = edge - 1;
    // GetMouse answers in the current port's coordinates, so the header takes the focus before the
    // mouse is read.
    FocusDraw();
    const SRect frame = LocalFrame();
    const long left = frame.Left() + layout.GetLeft(column) - mScroll;
    // A column may start beyond the margin; without this floor clamp would get a low bound above
    // its high one, which is undefined.
    const long right = std::max<long>(left, frame.Right() - kRightMargin);
    const auto edgeAt = [&] {
        Point p;
        GetMouse(&p);
        return std::clamp<long>(p.h, left, right);
    };
    // The width is the edge's distance from the column's left, so the clamp keeps it from going
    // negative. In a frame from 0 to 400, unscrolled, with the column at 100, a mouse at 390
    // counts as 384 and makes the width 284.
    long at = left + layout.GetWidth(column);
    while (StillDown()) {
        STime::SlowDown(1);
        const long now = edgeAt();
        // Only the header follows the mouse, and only when the edge moved; the rows wait for
        // Changed after the release.
        if (now != at) {
            at = now;
            layout.SetWidth(column, at - left);
            Draw();
        }
    }
    // Reads the mouse once more, as it may have moved since the last pass of the loop.
    layout.SetWidth(column, edgeAt() - left);
    Changed();
}

void ColumnHeader::ResizeColumn(ColumnLayout& layout, int edge) {
    if (!mMap || edge < 1)
        return;
    const int column = edge - 1;
    // If the map chooses 92 for the values, the column becomes 100 wide.
    layout.SetWidth(column, mMap->ChooseColumnWidth(layout.GetAttribute(column)) + kFitPadding);
    Changed();
}

std::unique_ptr<SMenu> ColumnHeader::MenuFor(const ColumnLayout& layout, int column) const {
    std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
    // The title column and the space past the last column have nothing to delete or re-assign.
    if (column < 1 || column > layout.Columns()) {
        menu->Remove(kDeleteItem);
        return menu;
    }
    menu->AddSeparator();
    // Counted after the separator goes in, so that the loop below leaves the command items alone.
    const int first = menu->GetCount() + 1;
    Hypertext* hypertext = mMap ? mMap->GetHypertext() : nullptr;
    if (Props* props = hypertext ? hypertext->Attributes() : nullptr)
        props->AddAllToMenu(menu.get(), false);
    const std::string current = layout.GetAttribute(column);
    for (int i = first; i <= menu->GetCount(); ++i) {
        // A menu shows some characters of a name otherwise: such an item names no attribute.
        const std::string name = menu->GetUTF8String(i);
        if (!SpecCanHold(name) || !CanShow(hypertext, name))
            menu->Disable(i);
        if (name == current)
            menu->SetMark(i, kCheck);
    }
    return menu;
}

void ColumnHeader::ChooseAttribute(ColumnLayout& layout, int column, const SMouseDownEvent& event) {
    const std::unique_ptr<SMenu> menu = MenuFor(layout, column);
    ContextualMenu popup(menu.get());
    const short item = popup.Track(event.whereLocal, 0, true);
    if (item <= 0)
        return;
    // The text is handed on, not the position, because MenuFor may have removed the delete item
    // and moved the others up.
    ApplyChoice(layout, column, menu->GetUTF8String(item));
}

void ColumnHeader::ApplyChoice(ColumnLayout& layout, int column, const std::string& item) {
    if (!mMap || item.empty())
        return;
    // A fresh menu has the command texts at their resource positions, whatever was removed from
    // the one shown. Commands are compared first, so an attribute named like a command would run
    // the command.
    const std::unique_ptr<SMenu> texts = SMenu::Create(kMenuID);
    if (item == texts->GetUTF8String(kDeleteItem)) {
        // The last attribute column is not deleted; the view hides its columns instead.
        if (mMap->Columns() < 2) {
            if (mView)
                mView->ShowColumns(false);
        } else {
            mMap->DeleteColumn(column);
        }
    } else if (item == texts->GetUTF8String(kNewItem)) {
        mMap->AddColumn(column);
    } else if (SpecCanHold(item) && CanShow(mMap->GetHypertext(), item)) {
        layout.SetAttribute(column, item);
    } else {
        return;
    }
    Changed();
}

// Inserts a copy after `to`, then deletes the original, whose index has grown by one if the copy
// went in before it. In A, B, C, moving 3 after 1 gives A, C, B, C and deletes 4; moving 1 after 3
// gives A, B, C, A and deletes 1.
bool ColumnHeader::MoveColumn(ColumnLayout& layout, int from, int to) {
    const int n = layout.Columns();
    if (from == to || from < 1 || from > n)
        return false;
    // Clamping can make the two equal, hence the second test: column 3 of 3 dropped at 4 stays
    // put.
    to = std::clamp(to, 0, n);
    if (from == to)
        return false;
    // Both are read before the insertion shifts the indexes.
    const std::string name = layout.GetAttribute(from);
    const int width = layout.GetWidth(from);
    layout.AddColumn(name, to);
    // The copy keeps the width the column had.
    layout.SetWidth(to + 1, width);
    layout.DeleteColumn(to < from ? from + 1 : from);
    return true;
}

void ColumnHeader::Changed() {
    Refresh();
    if (mMap)
        mMap->Layout(false);
}

bool ColumnHeader::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return Drag::Create(drag, item)->IsAcceptable(this);
}

void ColumnHeader::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                   ItemReference item, Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

bool ColumnHeader::IsAcceptable(ColumnDrag* drag) {
    ColumnLayout* layout = Layout();
    if (!drag || !layout)
        return false;
    const SPoint where = drag->WhereLocal();
    const int column = layout->WhichColumn(ColumnPoint(Point{SInt16(where.y), SInt16(where.x)}));
    // Drawing waits for a change of column, so a drag resting over one column does not redraw the
    // header at each call.
    if (column != mHighlighted) {
        Unhighlight();
        Highlight(column);
    }
    return true;
}

bool ColumnHeader::Accept(ColumnDrag* drag, DragAttributes, const Rect&) {
    ColumnLayout* layout = Layout();
    // The mark goes before any test can return, so that a refused drop leaves none behind.
    Unhighlight();
    if (!drag || !layout)
        return false;
    const SPoint where = drag->WhereLocal();
    const int to = layout->WhichColumn(ColumnPoint(Point{SInt16(where.y), SInt16(where.x)}));
    if (!MoveColumn(*layout, drag->GetValue(), to))
        return false;
    if (mMap)
        mMap->Columns(layout->ColumnString());
    Changed();
    return true;
}

void ColumnHeader::LeaveDropArea(DragReference drag) {
    Unhighlight();
    LDragAndDrop::LeaveDropArea(drag);
}

// DrawHeader does not draw the mark, so drawing the header again wipes it out.
void ColumnHeader::Unhighlight() {
    if (mHighlighted == 0)
        return;
    mHighlighted = 0;
    Draw();
}

void ColumnHeader::Highlight(int column) {
    mHighlighted = column;
    if (!FocusDraw())
        return;
    QuartzDC dc(static_cast<LPane*>(this));
    const SRect r = GetRect(column);
    SRect mark(r.Right() - kHighlightWidth / 2, r.Top(), r.Right() + kHighlightWidth / 2,
               r.Bottom());
    dc.Save();
    PColor::Black().Stroke(&dc);
    dc.PenSize(1.0);
    // The nested frames fill the bar: for a column ending at 200 they span 196 to 204, 197 to 203,
    // 198 to 202 and 199 to 201.
    for (int i = 0; i < kHighlightWidth / 2; ++i) {
        mark.Frame(&dc);
        mark.Inset(1, 1);
    }
    dc.Restore();
}
