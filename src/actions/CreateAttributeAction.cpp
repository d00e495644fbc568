/*
 * The first redo creates the definition through the registry and keeps the pointer; undo unlists
 * and hides that object, and later redos show and relist it. A valid user attribute already
 * bearing the name is adopted at construction, which sends even the first redo down the relisting
 * path.
 */
#include "actions/CreateAttributeAction.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "toolbox/framework/LException.h"

namespace {

void UpdateViews(Hypertext* hypertext) {
    if (HypertextDoc* doc = hypertext ? hypertext->GetDocument() : nullptr)
        doc->UpdateAllViews();
}

} // namespace

CreateAttributeAction::CreateAttributeAction(Hypertext* hypertext, const std::string& name,
                                             int type, bool sequential,
                                             const std::string& defaultValue)
    : NodeAction(hypertext ? hypertext->Root() : nullptr, 17, false), mName(name),
      mDefault(defaultValue), mSequential(sequential), mType(type), mHypertext(hypertext) {
    // Only a user attribute is taken over: a built-in one of that name is no attribute this
    // action may hide, and redo refuses to make its double.
    Attribute* existing = hypertext ? hypertext->Attributes()->GetAttribute(name) : nullptr;
    if (existing && existing->IsValid() && existing->IsUserAttribute())
        mAttribute = existing;
}

void CreateAttributeAction::RedoSelf() {
    // The target is the document's root, so an action built without a hypertext throws here
    // instead of returning quietly.
    Hypertext* document = ThrowIfNil_(mTarget)->GetHypertext();
    Props* props = ThrowIfNil_(document)->Attributes();
    if (!mAttribute) {
        Attribute* made = props->CreateBasicAttribute(mName, "User", true, mType);
        // The check comes before mAttribute is assigned, so after a failed creation undo finds
        // null and returns.
        ThrowIf_(made == nullptr);
        mAttribute = made;
        // An empty default is not passed on, which leaves the new definition's default as created.
        if (!mDefault.empty())
            mAttribute->SetDefault(mDefault);
        if (mSequential)
            mAttribute->BeSequential(true);
        mAttribute->Initialize(document);
    } else {
        mAttribute->Hide(false);
        props->AddAttribute(mAttribute);
    }
    UpdateViews(document);
}

void CreateAttributeAction::UndoSelf() {
    if (!mAttribute)
        return;
    mHypertext->Attributes()->RemoveAttribute(mAttribute);
    mAttribute->Hide(true);
    UpdateViews(mHypertext);
}
