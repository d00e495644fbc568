/*
 * Looks the definition up once at construction, then hides and unlists it on redo, and relists and
 * shows the same object on undo. The note leads to the document's registry and carries the change
 * report.
 */
#include "actions/DeleteAttributeAction.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"

namespace {

constexpr unsigned long kDefinitionsChanged =
    Node::kChangeDefinitions | Node::kChangeGeometry | Node::kChangeNote | Node::kChangeText;

} // namespace

DeleteAttributeAction::DeleteAttributeAction(Node* note, const std::string& name)
    : NodeAction(note, 18, false), mName(name) {
    Hypertext* document = note ? note->GetHypertext() : nullptr;
    Attribute* a = document ? document->Attributes()->GetAttribute(name) : nullptr;
    // An unknown name or an invalid definition leaves mAttribute null, and redo and undo then do
    // nothing.
    if (a && a->IsValid())
        mAttribute = a;
}

void DeleteAttributeAction::RedoSelf() {
    if (!mAttribute || !mTarget)
        return;
    mAttribute->Hide(true);
    mTarget->GetHypertext()->Attributes()->RemoveAttribute(mAttribute);
    mTarget->Changed(kDefinitionsChanged);
}

void DeleteAttributeAction::UndoSelf() {
    if (!mAttribute || !mTarget)
        return;
    mTarget->GetHypertext()->Attributes()->AddAttribute(mAttribute);
    mAttribute->Hide(false);
    mTarget->Changed(kDefinitionsChanged);
}
