#pragma once
// The keywords window's list of attributes, drawn plainly. It takes the rows dragged out of a
// key-attributes table, when its window does, and hands their attributes to the window.

#include "windows/secondary/AttributeColumnView.h"

class HypertextView;
class SMenu;

class AttributeList : public AttributeColumnView {
public:
    static constexpr ClassIDT class_ID = FourCC("AtLs");

    AttributeList(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~AttributeList() override;
    static void RegisterClass();

    virtual void SetViewer(HypertextView* viewer) { mViewer = viewer; }
    HypertextView* GetViewer() const { return mViewer; }
    virtual void AcceptDrags(unsigned char on) { SetAcceptDrags(on != 0); }

    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // Only a key-attributes table's row of an attribute of the viewer's document, when the
    // viewer takes it; the lists' own attribute drags are refused.
    bool IsAcceptable(AttributeTableDrag* drag) override;
    bool Accept(AttributeTableDrag* drag, DragAttributes attributes, const Rect& bounds) override;

    virtual void DrawNode(const Attribute* attribute, const Rect& rect) const;
    // The list has no contextual menu of its own, so DoMenu shows nothing.
    virtual SMenu* BuildMenu();
    virtual void DoMenu(Point where, unsigned char how);
    void BeTarget() override;
    void DontBeTarget() override;
    bool IsActiveTarget() const { return mTargeted; }

protected:
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;
    void DrawCell(const STableCell& cell, const Rect& rect) override;

private:
    // The viewer's document's attribute of the dragged name; none when it has none.
    Attribute* Dragged(AttributeTableDrag* drag) const;

    HypertextView* mViewer = nullptr; // not owned
    bool mTargeted = false;
};
