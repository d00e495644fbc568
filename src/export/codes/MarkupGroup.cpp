/*
 * Turns the group text into a list of notes: Choose splits it into a word and a target note, then
 * hands the target to the method for that word. Lists are built anew on each call. They follow
 * outline order, except that ancestors run from the nearest outward.
 */
#include "export/codes/MarkupGroup.h"

#include "hypertext/Hypertext.h"
#include "language/AAToken.h"
#include "model/Node.h"
#include "model/NodeVector.h"

namespace {

// Every note inside the note, in outline order.
void AddInside(const Node* note, ConstNodeVector& group) {
    // Next walks on past the last descendant, so the loop needs the first note after the subtree
    // as its stop. When there is none, the walk ends where Next returns null.
    const Node* end = note->AfterDescendants();
    for (const Node* inside = note->Son(); inside != nullptr && inside != end;
         inside = inside->Next())
        group.push_back(inside);
}

} // namespace

MarkupGroup::MarkupGroup(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    if (mItems.size() > 0)
        mGroup = mItems.at(0);
    if (mItems.size() > 1)
        mAttribute = mItems.at(1);
}

ConstNodeVector MarkupGroup::Choose(const Node* node) const {
    if (node == nullptr)
        return {};
    // The word alone, misspelt as it often is, also names the descendants.
    const AttributeToken token(mGroup == "descendent" ? std::string("descendant") : mGroup);
    // With a designator in parentheses the target is the note it names, so "child(x)" lists the
    // children of x, not those of the current note.
    const Node* target = token.TargetFor(node);
    if (target == nullptr)
        return {};
    const std::string word = token.Name();
    if (word == "child")
        return ChooseChildren(target);
    if (word == "descendant")
        return ChooseDescendants(target);
    if (word == "ancestor")
        return ChooseAncestors(target);
    if (word == "sibling")
        return ChooseSiblings(target);
    if (word == "all")
        return ChooseAll(target);
    // An unknown word gives an empty group, for which MarkupEvery falls back to the note's own
    // value.
    return {};
}

ConstNodeVector MarkupGroup::ChooseChildren(const Node* note) const {
    ConstNodeVector group;
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother())
        group.push_back(child);
    return group;
}

ConstNodeVector MarkupGroup::ChooseDescendants(const Node* note) const {
    ConstNodeVector group;
    AddInside(note, group);
    return group;
}

ConstNodeVector MarkupGroup::ChooseAncestors(const Node* note) const {
    ConstNodeVector group;
    // The root is left out, both as a start and as an ancestor. With A under the root, B in A and
    // C in B, the ancestors of C are B, then A, and A has none.
    for (const Node* up = note->IsRoot() ? nullptr : note->Father(); up != nullptr && !up->IsRoot();
         up = up->Father())
        group.push_back(up);
    return group;
}

ConstNodeVector MarkupGroup::ChooseSiblings(const Node* note) const {
    if (note->IsRoot())
        return {};
    // The father's children include the note itself. The root was turned away above, so its father
    // is not asked for.
    return ChooseChildren(note->Father());
}

ConstNodeVector MarkupGroup::ChooseAll(const Node* note) const {
    ConstNodeVector group;
    const Hypertext* document = note->GetHypertext();
    if (const Node* root = document ? document->Root() : nullptr)
        AddInside(root, group);
    return group;
}
