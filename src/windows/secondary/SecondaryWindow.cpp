/*
 * Asks the document's view maker for a note's text window, giving null when it cannot make one.
 */
#include "windows/secondary/SecondaryWindow.h"

#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"

HypertextView* OpenTextWindow(Hypertext* hypertext, Node* note) {
    auto* views = hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
    return note && views ? views->TextSpace(note) : nullptr;
}
