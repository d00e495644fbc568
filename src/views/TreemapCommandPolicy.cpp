/*
 * Reparents the view before GoTo runs; a null note changes nothing.
 */
#include "views/TreemapCommandPolicy.h"

#include "views/HypertextView.h"

void TreemapCommandPolicy::GoInside(Node* note) {
    if (!note)
        return;
    GetView()->SetParent(note);
    GoTo(note, 0);
}
