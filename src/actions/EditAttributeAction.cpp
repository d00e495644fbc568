#include "actions/EditAttributeAction.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <utility>
#include <vector>

EditAttributeAction::EditAttributeAction(Hypertext* hypertext, Attribute* attribute,
                                         const std::string& newName, int newType,
                                         bool newSequential, const std::string& newDefault)
    : NodeAction(nullptr, 21, false), mNew{newName, newDefault, newType, newSequential},
      mAttribute(attribute), mHypertext(hypertext) {
    mOld = {newName, std::string(), newType, newSequential};
    if (attribute) {
        const Value* d = attribute->GetTheDefaultValue();
        mOld = {attribute->GetName(), d ? d->AsXML() : std::string(), attribute->GetType(),
                attribute->IsSequential()};
    }
}

void EditAttributeAction::Apply(const Definition& to) {
    if (!mAttribute || !mHypertext)
        return;
    Props* props = mHypertext->Attributes();
    Node* root = mHypertext->Root();
    const bool retyped = mOld.type != mNew.type;
    // Notes keep their own values in the order of the attributes' names, so a renamed
    // definition's values are taken out under the old name and put back under the new one.
    const bool renamed = Attribute::NormalisedName(to.name) != mAttribute->GetName();
    std::vector<std::pair<Node*, std::string>> held;
    if (renamed)
        for (Node* n = root; n != nullptr; n = n->Next())
            if (const Value* own = n->DoGetImmediate(mAttribute)) {
                held.emplace_back(n, own->AsXML());
                n->DoRemove(mAttribute);
            }
    props->RemoveAttribute(mAttribute);
    mAttribute->SetName(to.name);
    // The type goes first, so that the default is read as a value of its own type.
    if (retyped)
        mAttribute->SetType(to.type);
    mAttribute->SetDefault(to.defaultText);
    mAttribute->BeSequential(to.sequential);
    for (const auto& [note, text] : held)
        note->Set(mAttribute, Value::Create(mAttribute->GetType(), text));
    if (retyped && !renamed && root)
        UpdateAttributeValues(root, mAttribute, to.type);
    props->AddAttribute(mAttribute);
    // Values of another type can sort in another order.
    if (retyped)
        mHypertext->Sort();
    if (HypertextDoc* doc = mHypertext->GetDocument())
        doc->RedrawAllViews();
}

void EditAttributeAction::RedoSelf() { Apply(mNew); }

void EditAttributeAction::UndoSelf() { Apply(mOld); }

void EditAttributeAction::UpdateAttributeValues(Node* note, Attribute* attribute, int type) {
    ThrowIf_(note == nullptr || attribute == nullptr);
    // The later siblings of `note` follow its subtree in pre-order; the walk stops past the
    // last of them.
    const Node* stop = note->Father();
    for (Node* n = note; n != nullptr; n = n->Next()) {
        if (stop && !n->IsDescendedFrom(stop))
            break;
        if (const Value* own = n->DoGetImmediate(attribute))
            n->Set(attribute, Value::Create(type, own->AsXML()));
    }
}
