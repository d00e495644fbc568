/*
 * Walks the root's children in order and stops at the first container whose name matches; an empty
 * prefix or a missing root suggests nothing.
 */
#include "map/views/TopLevelAutoCompleter.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"

Node* TopLevelAutoCompleter::Suggest(Hypertext* document, const std::string& prefix) {
    Node* root = document ? document->Root() : nullptr;
    if (prefix.empty() || !root)
        return nullptr;
    for (Node* child = root->Son(); child; child = child->Brother())
        if (child->CanReceiveChildren() && NameBegins(child, prefix))
            return child;
    return nullptr;
}
