/*
 * Turns navigation commands into moves of the view's selection, its map or its text. Paging
 * follows the active pane, with text as the fallback when there is no map pane.
 */
#include "views/ExplorerCommandPolicy.h"

#include "model/Node.h"
#include "views/HypertextView.h"

void ExplorerCommandPolicy::PageUp() {
    if (GetView()->MapIsActive() && GetMapPane())
        PageMap(false);
    else
        PageText(false);
}

void ExplorerCommandPolicy::PageDown() {
    if (GetView()->MapIsActive() && GetMapPane())
        PageMap(true);
    else
        PageText(true);
}

void ExplorerCommandPolicy::GoUp() {
    Node* note = GetSelectedCell();
    Node* parent = GetParentNode();
    if (!note || note->IsRoot() || !parent)
        return;
    // When the selected note is the view's parent itself, the view's parent moves up first, and
    // then the father is selected.
    if (note == parent)
        GetView()->SetParent(note->Father());
    GetView()->DoGoTo(note->Father(), 0);
}

void ExplorerCommandPolicy::GoDown() { GoToFirstChild(); }

void ExplorerCommandPolicy::GoNext() { GoNextShown(); }

void ExplorerCommandPolicy::GoPrevious() { GoPreviousShown(); }

void ExplorerCommandPolicy::DoFindAgain(Node* note) {
    if (!note)
        return;
    // Going to another note empties the find string; the search goes on with it.
    const std::string text = FindString();
    GetView()->SelectTextPane();
    GoTo(note, 0);
    SetFindString(text);
    // Runs last, since it needs both the new note and the restored string.
    FindText(text, MatchCase(), true);
}
