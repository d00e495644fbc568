/*
 * Chooses between sibling and child and calls the view directly; a childless viewed note with
 * nothing selected gets a first child.
 */
#include "map/views/LarchMapKeyPolicy.h"

#include "model/Node.h"
#include "views/HypertextView.h"

void LarchMapKeyPolicy::CreateNear(Node* note, HypertextView* view) {
    if (!view)
        return;
    Node* viewed = view->GetParentNode();
    if (note && note != viewed)
        view->CreateSiblingFor(note);
    else if (!note && viewed && viewed->HasChildren())
        view->CreateSiblingFor(viewed->YoungestSon());
    else
        view->CreateChildFor(viewed);
}
