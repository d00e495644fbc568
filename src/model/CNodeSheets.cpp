// The note property sheet of concrete notes: making a note from a sheet, and renaming a
// note through it.

#include "model/CNode.h"

#include "actions/ModifyNoteAction.h"
#include "actions/NodeSpec.h"

CNode* CNode::Create(const NodeSpec& sheet, Node* parent, Node* after, double x, double y) {
    CNode* note = new CNode(sheet.Name().c_str(), parent, after, x, y);
    note->Initialize();
    sheet.Set(note);
    note->OnAddAction(parent);
    note->AdornmentActions();
    return note;
}

void CNode::Rename(bool flag) {
    if (IsRoot() || !CanEdit())
        return;
    NodeSpec sheet(this);
    sheet.AllowSeparator(flag);
    if (sheet.Ask(GetHypertext()))
        PostAction(new ModifyNoteAction(this, sheet));
}
