#pragma once
// A one-column list of attributes, a cell for each holding its attribute (not owned): what the
// attribute browser's list and the keywords window's list share. A row pressed and dragged
// is dragged out as its attribute; a double click broadcasts the double-click message with
// the list; dropped items go to the reader of their kind, which calls the list's answer.

#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "views/Recipient.h"

class Attribute;
namespace toolbox {
struct PaneResource;
}

class AttributeColumnView : public LColumnView,
                            public Recipient,
                            public LCommander,
                            public LDragAndDrop {
public:
    static constexpr UInt16 kRowHeight = 16;
    // Names are drawn this far in from either side of the row.
    static constexpr SInt16 kTextInset = 4;

    // From the layout: "traits" the text traits of the rows, "doubleclick" the double-click
    // message; the pane's message is the selection message.
    AttributeColumnView(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~AttributeColumnView() override;

    // The cell holds the attribute; none is a programming error ('asrt').
    virtual void Set(const STableCell& cell, Attribute* attribute);
    // The cell holding the attribute, when one does.
    virtual bool Find(STableCell& cell, const Attribute* attribute) const;
    // The attribute of the first selected row; none when no row is selected.
    virtual Attribute* ChosenAttribute() const;
    // The attribute the cell holds; none for row 0 or a cell that does not exist.
    virtual Attribute* GetAttribute(const STableCell& cell) const;
    // Selects the attribute's row alone and scrolls it into view; false when it is not listed.
    virtual bool Select(const Attribute* attribute);
    // Appends a row for the attribute without redrawing.
    void Append(Attribute* attribute);
    ResIDT GetTextTraits() const { return mTextTraits; }

    bool IsAcceptingDrags() const { return mAcceptDrags; }
    // Off, every drop is refused before the reader is asked.
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;

protected:
    void SetAcceptDrags(bool on) { mAcceptDrags = on; }
    // A press on a row: a double click broadcasts; a single press dragged away drags the
    // row's attribute and answers true; else false.
    bool TrackRowClick(const STableCell& cell, const SMouseDownEvent& event);
    // Erases the row in its colour, the selection's when it is selected.
    void EraseRow(const STableCell& cell, const Rect& rect, const RGBColor& background) const;
    // The row's rectangle inset for its name, with the port set to the list's text traits.
    Rect NameRect(const Rect& rect) const;

private:
    ResIDT mTextTraits;
    bool mAcceptDrags = false;
};
