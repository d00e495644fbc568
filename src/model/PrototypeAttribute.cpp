/*
 * Presents a note's prototype and its father as string attributes, so that writing the text
 * changes the link or moves the note. Reading builds a string from the linked note and hands it to
 * mLast; setting turns the string back into a note and calls SetPrototype or DoMoveTo. Text that
 * leads to no acceptable note changes nothing. Removing clears the prototype, or moves the note to
 * the root.
 */
#include "model/PrototypeAttribute.h"

#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/StringValue.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <memory>

namespace {

// The setters read the value and release it whatever they decide.
struct StTakenValue {
    const Value* value;
    explicit StTakenValue(const Value* v) : value(v) {}
    ~StTakenValue() {
        if (value)
            value->Delete();
    }
};

} // namespace

PrototypeAttribute::PrototypeAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, true, Value::kString) {}

const Value* PrototypeAttribute::ValueFor(const Node* note) const {
    const Node* prototype = note ? note->Original()->GetPrototype() : nullptr;
    return mLast.Keep(prototype ? Value::Create(prototype->Name()) : StringValue::CreateFor(""));
}

void PrototypeAttribute::Set(Node* note, const Value* value) const {
    // Taken before the checks, so that the value is released on every early return as well.
    StTakenValue taken(value);
    if (note == nullptr || value == nullptr)
        Throw_(err_AssertFailed);
    const std::string name = value->AsString();
    // An empty name clears the prototype, while an unknown name or that of a hidden note leaves
    // the present one in place.
    if (name.empty()) {
        note->SetPrototype(nullptr, false);
        return;
    }
    Node* found = note->FindNodeNamed(name);
    if (found == nullptr || found->IsHidden())
        return;
    note->SetPrototype(found->Original(), true);
}

void PrototypeAttribute::Remove(Node* note) const {
    if (note)
        note->SetPrototype(nullptr, false);
}

ParentAttribute::ParentAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, true, Value::kString) {}

const Value* ParentAttribute::ValueFor(const Node* note) const {
    const Node* father = note ? note->Father() : nullptr;
    return mLast.Keep(father ? Value::Create(father->PathName()) : StringValue::CreateFor(""));
}

void ParentAttribute::Set(Node* note, const Value* value) const {
    StTakenValue taken(value);
    if (note == nullptr || value == nullptr)
        Throw_(err_AssertFailed);
    Hypertext* document = note->GetHypertext();
    Node* root = document ? document->Root() : nullptr;
    if (root == nullptr)
        return;
    const std::string path = value->AsString();
    Node* target = path.empty() ? root : HTPath(path, false).Create(root);
    // A note can't go below itself or its own descendants, which would cut the loop off from the
    // tree; a move to the present father is skipped.
    if (target == nullptr || target == note->Father() || target->IsDescendedFrom(note) ||
        target == note)
        return;
    // Every note from the target up to the root must accept children, the root itself not being
    // asked: for a target C inside B, C is tested and then B.
    for (const Node* n = target; n && n != root; n = n->Father()) {
        if (!n->CanReceiveChildren())
            return;
    }
    note->DoMoveTo(target, target->YoungestSon());
}

void ParentAttribute::Remove(Node* note) const {
    Hypertext* document = note ? note->GetHypertext() : nullptr;
    Node* root = document ? document->Root() : nullptr;
    // A note that is already the root's youngest son stays put; any other son of the root is still
    // moved.
    if (root == nullptr || note == root || root->YoungestSon() == note)
        return;
    note->DoMoveTo(root, root->YoungestSon());
}
