#pragma once
// The list of a links window: one row for each link that starts at the window's note. It
// keeps the selection the window edits, moves it by keys, offers its contextual menu, drags a
// link out of a row, and moves a link dropped on a row just before or after that row's link
// in the document's priority order, as an undoable action. It does not own its links; one the
// document no longer holds is neither drawn nor chosen.

#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "views/Recipient.h"

#include <memory>
#include <string>

class HypertextView;
class Link;
class SMenu;
namespace toolbox {
struct PaneResource;
}

class LinkList : public LColumnView, public Recipient, public LCommander, public LDragAndDrop {
public:
    static constexpr ClassIDT class_ID = FourCC("LnkL");
    static constexpr ResIDT kMenuID = 1140;
    static constexpr SInt16 kMenuTextTraits = 135;
    // The side of the row the insertion indicator stands on.
    static constexpr SInt32 kNoSide = 0;
    static constexpr SInt32 kAbove = 1;
    static constexpr SInt32 kBelow = 2;

    LinkList(PaneIDT paneID, Rect frame, LCommander* superCommander,
             MessageT selectionMessage = msg_Nothing, MessageT doubleClickMessage = msg_Nothing,
             SInt16 textTraits = 0);
    // From the window description: "message" is the selection message, "double-click" the
    // message of a double click on a row, "traits" the rows' text traits.
    LinkList(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~LinkList() override;
    static void RegisterClass();

    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    // A new last row holding the link.
    virtual void AppendLink(const Link* link);
    // None for row 0, a row that does not exist, or a link the document no longer holds.
    virtual Link* GetLink(const STableCell& cell) const;
    // The link of the first selected row; none when nothing is selected.
    virtual Link* SelectedLink() const;
    // Home, End, Page Up and Down and the up and down arrows move the selection; every other
    // key goes on up the chain.
    bool HandleKeyPress(const EventRecord& event) override;
    // Only a link of this document that starts at the window's note.
    bool IsAcceptable(LinkDrag* drag) override;
    bool Accept(LinkDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // The contextual menu; none when the list has no menu.
    virtual std::unique_ptr<SMenu> BuildMenu();
    // Pops the menu up at the local point, in a document that may be edited, and sends the
    // chosen command to the list; `contextual` shows it even once the button is up.
    virtual void DoMenu(Point where, bool contextual);
    // From the first selected row by count rows, kept within the list; nothing when no row is
    // selected.
    virtual void MoveSelection(int count);
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    // The drag's mouse in the list's image coordinates.
    virtual Point GetDragLocation(DragReference drag) const;
    void EnterDropArea(DragReference drag) override;
    void LeaveDropArea(DragReference drag) override;
    void InsideDropArea(DragReference drag) override;
    // Draws the indicator at the stored row, or erases it: drawn twice it leaves nothing.
    virtual void DrawInsertionPoint();
    virtual void RightArrow(int x, int y);
    virtual void LeftArrow(int x, int y);

    // Where the indicator stands: row 0 and no side while none shows.
    UInt32 InsertionRow() const { return mInsertRow; }
    SInt32 InsertionSide() const { return mInsertSide; }
    SInt16 TextTraits() const { return mTextTraits; }

    void ClickSelf(const SMouseDownEvent& event) override;
    // The rows, and the indicator again while a drag shows one.
    void DrawSelf() override;
    void ApplyForeAndBackColors() const override;
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;

protected:
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
    void DrawCell(const STableCell& cell, const Rect& rect) override;
    void HiliteCellActively(const STableCell& cell, bool on) override;
    void HiliteCellInactively(const STableCell& cell, bool on) override;

    // One column's text, UTF-8, on one line in the rectangle; the list's text traits and the
    // colour are set.
    virtual void DrawColumn(const Rect& column, const std::string& utf8, SInt16 justification);
    // Whether the document still holds the link; a list without a document trusts it.
    bool IsLive(const Link* link) const;
    // The row under an image point, clamped to the rows and at least 1; 0 with no rows.
    UInt32 RowAt(Point image, bool& hit) const;

private:
    // Whether the link may be dropped here: this document's, from the window's note.
    bool Takes(const Link* link) const;

    SInt16 mTextTraits;
    UInt32 mInsertRow = 0;
    UInt32 mInsertCol = 0;
    SInt32 mInsertSide = kNoSide;
    HypertextView* mViewer = nullptr; // not owned
    SInt32 mMenuID = kMenuID;
    SInt16 mMenuTraits = kMenuTextTraits;
};
