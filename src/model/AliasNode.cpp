/*
 * Keeps an alias tied to its original. The constructors make an ordinary note, which Prepare
 * strips of its name, gives a few values of its own and registers with the original; the
 * destructor takes it off again. From then on DoGet and DoSet decide whether the alias or the
 * original answers. mForwarding steers this: while it is off, writes stay in the alias and
 * Original() is the alias itself.
 */
#include "model/AliasNode.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "toolbox/framework/LException.h"

namespace {

double RightOf(const Node* near) {
    // A note at 2 that is 3 wide puts its alias at 5.5.
    return near->GetDouble("Xpos") + near->GetDouble("Width") + 0.5;
}

} // namespace

AliasNode::AliasNode(Node* original, Node* near)
    : CNode(original->Name().c_str(), near->Father(), near, RightOf(near), near->GetDouble("Ypos")),
      mOriginal(original) {
    Prepare(original);
}

AliasNode::AliasNode(Node* original, Node* parent, Node* after, double x, double y)
    : CNode(original->Name().c_str(), parent, after, x, y), mOriginal(original) {
    Prepare(original);
}

void AliasNode::Prepare(Node* original) {
    // Off until the end of Prepare, or DoSet would send inheritable values to the original instead
    // of storing them here.
    mForwarding = false;
    // The name is read from the original.
    Remove(NameAttribute());
    // Cloned because the setter takes its value over and the original must keep its own. DoGet
    // passes over the copies of "Created" and "Modified" while there is an original; they answer
    // once it is gone.
    for (const char* name : {"Width", "Height", "Created", "Modified"}) {
        if (const Value* v = original->Get(name))
            Set(name, v->Clone());
    }
    SetUnsigned("Alias", original->GetFablegroveID());
    // Its own number, already filed in the document's index when the note was made.
    WriteID();
    original->AliasMade(this);
    mForwarding = true;
}

AliasNode::~AliasNode() {
    // OriginalGone clears the pointer, so an original that went first is not called.
    if (mOriginal)
        mOriginal->AliasGone(this);
}

AliasNode* AliasNode::CreateFor(Node* note) {
    // A null note is the caller's error and raises; a note that may not be aliased just yields
    // none.
    ThrowIf_(note == nullptr);
    if (note->IsHidden() || !note->CanBeAliased() || note->IsRoot() || !note->Father())
        return nullptr;
    Node* original = note->IsAlias() ? note->Original() : note;
    AliasNode* alias = new AliasNode(original, note);
    note->Father()->Changed(kChangeChildren);
    return alias;
}

AliasNode* AliasNode::CreateFor(Node* note, Node* parent, Node* after, double x, double y,
                                bool finish) {
    ThrowIf_(note == nullptr);
    if (note->IsHidden() || !note->CanBeAliased() || note->IsRoot())
        return nullptr;
    AliasNode* alias = new AliasNode(note->Original(), parent, after, x, y);
    if (finish)
        alias->Initialize();
    if (Node* father = note->Father())
        father->Changed(kChangeChildren);
    return alias;
}

// None once the original is gone, and also when CreateFor refuses the original, for instance while
// it is hidden.
Node* AliasNode::Clone(bool) const {
    if (!mOriginal)
        return nullptr;
    double x = 0, y = 0;
    GetPosition(x, y);
    return CreateFor(mOriginal, Father(), ElderBrother(), x, y, true);
}

unsigned long AliasNode::GetAliasID() const { return mOriginal ? mOriginal->GetFablegroveID() : 0; }

Content* AliasNode::GetContent() {
    return mOriginal ? mOriginal->GetContent() : CNode::GetContent();
}

const Content* AliasNode::GetContent() const {
    // In a const method mOriginal still points to a non-const Node; the cast picks the const
    // overload.
    return mOriginal ? static_cast<const Node*>(mOriginal)->GetContent() : CNode::GetContent();
}

Node* AliasNode::GetPrototype() const { return mOriginal ? mOriginal->GetPrototype() : nullptr; }

void AliasNode::SetPrototype(Node* prototype, bool withChildren) {
    if (mOriginal)
        mOriginal->SetPrototype(prototype, withChildren);
}

// The alias's own value comes first, then whatever the original answers, which may be none.
const Value* AliasNode::DoGet(const Attribute* a) const {
    const bool fromOriginal = a && (a->GetName() == "Modified" || a->GetName() == "Created");
    if (!fromOriginal || !mOriginal) {
        if (const Value* own = DoGetImmediate(a))
            return own;
    }
    return mOriginal ? mOriginal->DoGet(a) : nullptr;
}

void AliasNode::DoSet(const Attribute* a, TakenValue v) {
    // The value is handed on exactly once, to the original or to the base, since the receiver
    // takes it over.
    if (mForwarding && mOriginal && a && a->CanInherit()) {
        mOriginal->DoSet(a, v);
        return;
    }
    CNode::DoSet(a, v);
}

void AliasNode::Hide(bool hide) {
    // The place is noted before the base hides the alias, and only on the change to hidden, so
    // hiding twice does not overwrite it. Under an agent no elder brother is kept, and the alias
    // comes back as first child.
    if (hide && !IsHidden()) {
        GetPosition(mSavedX, mSavedY);
        mSavedFather = Father();
        mSavedElder = mSavedFather && !mSavedFather->IsAgent() ? ElderBrother() : nullptr;
    }
    const bool wasHidden = IsHidden();
    CNode::Hide(hide);
    if (!hide && wasHidden && !IsHidden() && mSavedFather) {
        // An elder brother that left the father meanwhile would keep the alias out of the
        // tree altogether: it goes first instead.
        Node* elder = mSavedElder && mSavedElder->Father() == mSavedFather ? mSavedElder : nullptr;
        DoMoveToInternal(mSavedFather, elder, mSavedX, mSavedY);
        // Cleared so that a saved place is used only once.
        mSavedFather = mSavedElder = nullptr;
    }
}
