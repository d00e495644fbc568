/*
 * Turns a key event into an action on a view. Follow gathers the selected note and the right to
 * edit, KeyTable::Decide picks the action from them, and the switch carries it out through the
 * view, its command policy or its window. Making a note goes through the virtual CreateNear, so a
 * subclass can change that step and keep the rest.
 */
#include "map/views/MapKeyPolicy.h"

#include "platform/Window.h"
#include "views/CommandPolicy.h"
#include "views/HypertextView.h"

bool MapKeyPolicy::Do(const EventRecord& event, HypertextView* view) {
    return Follow(KeyTable::Keys::kMap, event, view);
}

void MapKeyPolicy::CreateNear(Node* note, HypertextView* view) {
    Window* window = view ? view->GetWindow() : nullptr;
    if (!window)
        return;
    Node* viewed = view->GetParentNode();
    // The target can still be null here, when there is neither a note nor a viewed note.
    if (!note || note == viewed)
        window->ProcessCommand(kCreateChildCommand, note ? note : viewed);
    else
        window->ProcessCommand(kCreateSiblingCommand, note);
}

bool MapKeyPolicy::Follow(KeyTable::Keys keys, const EventRecord& event, HypertextView* view) {
    if (!view)
        return false;
    Node* selection = SelectedCell(view);
    const KeyTable::Decision decision =
        KeyTable::Decide(keys, event, view->CanEdit(), selection != nullptr);
    using Action = KeyTable::Action;
    switch (decision.action) {
    case Action::kNone:
        break;
    case Action::kDelete:
        view->AttemptToDelete();
        break;
    case Action::kRename:
    case Action::kRenameWithSeparators:
        view->DoInscribe(selection);
        // Separators are allowed if either the action or the view says so; kRename in a view that
        // refuses them passes false.
        view->GetCommands()->Rename(selection, decision.action == Action::kRenameWithSeparators ||
                                                   view->AllowSeparators());
        break;
    case Action::kGoHome:
        view->GetCommands()->GoHome();
        break;
    case Action::kGoEnd:
        view->GetCommands()->GoEnd();
        break;
    case Action::kSwitchPanes:
        view->DoSwitchPanes();
        break;
    case Action::kCreateNear:
        CreateNear(selection, view);
        break;
    case Action::kCreateChildOfSelection:
        if (Window* window = view->GetWindow())
            window->ProcessCommand(kCreateChildCommand, selection);
        break;
    case Action::kIndent:
        view->GetCommands()->IndentSelectedSpace();
        break;
    case Action::kUnindent:
        view->GetCommands()->UnIndentSelectedSpace();
        break;
    case Action::kGoUp:
        view->GetCommands()->GoUp();
        break;
    case Action::kGoDown:
        view->GetCommands()->GoDown();
        break;
    case Action::kGoPrevious:
        view->GetCommands()->GoPrevious();
        break;
    case Action::kGoNext:
        view->GetCommands()->GoNext();
        break;
    }
    // This is the table's answer whatever the switch managed: a create action that found no window
    // returns the same value as one that was sent.
    return decision.handled;
}
