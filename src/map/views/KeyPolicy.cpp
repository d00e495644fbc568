/*
 * Declines each key and finds the selected note through the view's selection policy; derived
 * policies override Do.
 */
#include "map/views/KeyPolicy.h"

#include "hypertext/SelectionPolicy.h"
#include "views/HypertextView.h"

bool KeyPolicy::Do(const EventRecord&, HypertextView*) { return false; }

Node* KeyPolicy::SelectedCell(HypertextView* view) {
    SelectionPolicy* selection = view ? view->Selection() : nullptr;
    return selection ? selection->GetSelectedCell() : nullptr;
}
