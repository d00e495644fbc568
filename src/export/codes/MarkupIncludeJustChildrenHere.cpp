/*
 * Moves the inherited walk from brother to brother, so it never goes down a level.
 */
#include "export/codes/MarkupIncludeJustChildrenHere.h"

#include "model/Node.h"

Node* MarkupIncludeJustChildrenHere::Next(const Node* node) const {
    return node != nullptr ? node->Brother() : nullptr;
}
