#include "exchange/ImportWalk.h"

#include "actions/NodeCleanupAction.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

ImportWalk::ImportWalk(Make make, Done done) : mMake(std::move(make)), mDone(std::move(done)) {}

Node* ImportWalk::Walk(const XMLItem* element, Node* parent, Node* after) const {
    Node* top = element ? mMake(element, parent, after) : nullptr;
    if (top == nullptr)
        return nullptr;
    // One frame per open element: its note, the next of its elements to read, and the last
    // note made among its children.
    struct Frame {
        const XMLItem* element;
        Node* note;
        std::size_t next;
        Node* previous;
    };
    std::vector<Frame> open{{element, top, 0, nullptr}};
    while (!open.empty()) {
        Frame& frame = open.back();
        const XMLItem::ChildList& children = frame.element->Children();
        if (frame.next < children.size()) {
            const XMLItem* child = children[frame.next++].get();
            if (Node* note = mMake(child, frame.note, frame.previous)) {
                frame.previous = note;
                open.push_back({child, note, 0, nullptr}); // frame is not used after this
            }
            continue;
        }
        mDone(frame.element, frame.note);
        open.pop_back();
    }
    return top;
}

void ImportWalk::Arrange(Node* container) {
    if (container == nullptr || !container->HasChildren())
        return;
    NodeCleanupAction arrange(container, 0.5, false);
    arrange.Redo();
}

Node* ImportWalk::NewNote(Node* parent, Node* after) {
    Hypertext* hypertext = parent ? parent->GetHypertext() : nullptr;
    if (hypertext == nullptr)
        Throw_(err_NilPointer);
    // Held until it is in the tree, so that a failure on the way leaves no stray note.
    std::unique_ptr<Node> made(hypertext->MakeNode());
    if (!made)
        Throw_(err_NilPointer);
    // An "OnAdd" action of the parent may have taken the note made before elsewhere.
    if (after != nullptr && after->Father() != parent)
        after = parent->YoungestSon();
    made->DoMoveToInternal(parent, after, 0.0, 0.0);
    if (made->Father() != parent)
        Throw_(err_NilPointer);
    return made.release();
}
