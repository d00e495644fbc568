#pragma once
// The list of a macros panel: one row for each macro name. It remembers each listed macro's
// text, drags a macro out of its row, and hands a macro dropped on it to its acceptor.

#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LTextColumn.h"
#include "views/Recipient.h"

#include <map>
#include <string>

class MacroAcceptor;
namespace toolbox {
struct PaneResource;
}

class MacroListView : public LTextColumn, public Recipient, public LCommander, public LDragAndDrop {
public:
    static constexpr ClassIDT class_ID = FourCC("McLV");

    // From the layout: "message" is the selection message, "double-click" the message of a
    // double click on a row.
    MacroListView(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~MacroListView() override;
    static void RegisterClass();

    virtual void SetViewer(MacroAcceptor* acceptor) { mAcceptor = acceptor; }
    MacroAcceptor* GetViewer() const { return mAcceptor; }
    // The whole name of the first selected row; empty when none is selected.
    virtual std::string SelectedName() const;
    // A row after the cell's row holding the name; the list remembers the name's text.
    virtual void Insert(const STableCell& cell, const std::string& name, const std::string& text);
    // The text remembered for a name; empty for a name never inserted.
    std::string TextOf(const std::string& name) const;
    virtual void AcceptDrags(unsigned char on) { mAcceptDrags = on != 0; }
    void ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                         Rect& bounds) override;
    // Every macro drag, nothing else.
    bool IsAcceptable(MacroDrag* drag) override;
    bool Accept(MacroDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    using Recipient::Accept;
    using Recipient::IsAcceptable;
    // The drag's mouse in the list's image coordinates.
    virtual Point GetDragLocation(DragReference drag) const;
    bool ItemIsAcceptable(DragReference drag, ItemReference item) override;

protected:
    // A double click tells the double-click message; a press that moves drags the row's
    // macro out.
    void ClickCell(const STableCell& cell, const SMouseDownEvent& event) override;

private:
    MacroAcceptor* mAcceptor = nullptr; // not owned
    bool mAcceptDrags = true;
    std::map<std::string, std::string> mTexts;
};
