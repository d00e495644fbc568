#pragma once
// A one-column list pane whose rows are notes: the roadmap's lists of the notes that link to
// a note and those it links to. It draws each row through its drawing policy, moves its
// selection by keys and the wheel, offers a contextual menu, draws links from the chosen note
// and hands notes dropped on it to its window. It does not own its notes; one the document no
// longer holds is neither drawn nor chosen.

#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "views/Recipient.h"

#include <memory>

class DrawingPolicy;
class HypertextView;
class LinkRecord;
class Node;
class NodeVector;
class SMenu;
class SRect;
namespace toolbox {
struct PaneResource;
}

class NodeList : public LColumnView, public Recipient, public LCommander, public LDragAndDrop {
public:
    static constexpr ClassIDT class_ID = FourCC("NLst");
    // The contextual menus of a list that can edit its notes, and of one that cannot.
    static constexpr ResIDT kEditMenuID = 1108;
    static constexpr ResIDT kReadOnlyMenuID = 1107;
    static constexpr SInt16 kMenuTextTraits = 135;
    static constexpr CommandT kGoToOriginalCommand = 1205;

    NodeList(PaneIDT paneID, Rect frame, LCommander* superCommander,
             MessageT selectionMessage = msg_Nothing, MessageT doubleClickMessage = msg_Nothing);
    // From the window description: "message" is the selection message, "double-click" the
    // message of a double click on a row.
    NodeList(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~NodeList() override;
    static void RegisterClass();

    // Takes the policy over, deleting the one it replaces.
    virtual void SetPolicy(DrawingPolicy* policy);
    DrawingPolicy* GetPolicy() const { return mPolicy.get(); }
    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }

    // One row per note, in order, each selected when its note is selected in the document;
    // rows are the viewer's map label size x 1.6 high.
    virtual void Set(const NodeVector& notes);
    virtual void Clear();
    virtual void SetNode(const STableCell& cell, Node* note);
    // None for row 0 or a cell that does not exist.
    virtual Node* GetNode(const STableCell& cell) const;
    virtual bool Find(STableCell& cell, const Node* note) const;
    virtual bool Has(const Node* note) const;
    // The note of the first selected row; none when nothing is selected or its note is gone.
    virtual Node* ChosenNode() const;
    // Scrolls the note's row into view and selects it; false when the note is not listed.
    virtual bool Select(const Node* note);
    // Every selected row's note the document still holds, from the top.
    virtual void GetSelectedCells(NodeVector& notes) const;
    virtual void SelectFirst();
    virtual UInt32 GetCount() const;
    // Whether the document holds the note; a list without a document trusts its notes.
    bool IsLive(const Node* note) const;

    // Links from the chosen note, and to the note under a global point.
    virtual void TrackLinkTool();
    virtual void MakeLink(Point global, LinkRecord& record);

    bool HandleKeyPress(const EventRecord& event) override;
    // From the first selected row (row 1 when none) by n rows, kept within the list.
    virtual void MoveSelection(int n);
    virtual void MouseWheel(long delta);
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;

    virtual void AcceptDrags(bool on) { mAcceptDrags = on; }
    virtual void AllowDrags(bool on) { mAllowDrags = on; }
    bool AcceptsDrags() const { return mAcceptDrags; }
    bool AllowsDrags() const { return mAllowDrags; }
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    bool IsAcceptable(NativeDrag* drag) override;
    bool Accept(NativeDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    virtual bool HasFlavor(DragReference drag, ItemReference item, OSType flavor) const;

    virtual void DrawNode(const Node* note, const SRect& r, bool selected) const;
    // The image a drag of the note would show: none, so no drag starts from a list.
    virtual bool MakeDragImage(Node* note, Rect& bounds) const;
    // The contextual menu for the chosen note; the caller owns it.
    virtual std::unique_ptr<SMenu> BuildMenu();
    virtual void DoMenu(Point local, bool forced);

    // Widens the column to a frame much wider than it; it never narrows.
    void AdaptToNewSurroundings() override;
    void ResizeFrameTo(SInt16 width, SInt16 height) override;
    void ClickSelf(const SMouseDownEvent& event) override;
    void ApplyForeAndBackColors() const override;

    // Rows are the map label size times this.
    static constexpr double kRowFactor = 1.6;

protected:
    void DrawCell(const STableCell& cell, const Rect& rect) override;
    void HiliteCellActively(const STableCell& cell, bool on) override;
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;

private:
    // Draws the row on a fresh fractional context, leaving a port context after.
    void DrawRow(const STableCell& cell, const Rect& rect, bool selected);

    HypertextView* mViewer = nullptr; // not owned
    std::unique_ptr<DrawingPolicy> mPolicy;
    SInt16 mMenuTraits = kMenuTextTraits;
    bool mAcceptDrags = false;
    bool mAllowDrags = true;
};
