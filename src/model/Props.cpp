#include "model/Props.h"

#include "model/BasicAttribute.h"
#include "model/NameAttribute.h"
#include "model/PreferenceAttribute.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

Props::Props() { MakeRoot(); }

Props::~Props() { delete mRoot; }

void Props::MakeRoot() {
    mRoot = new BasicAttribute(kRootName, nullptr, false, Value::kString);
    mNull = new ::NullAttribute(kNullName, mRoot);
    mNames[mRoot->Name()] = mRoot;
    mNames[mNull->Name()] = mNull;
}

void Props::Clear() {
    delete mRoot;
    mNames.clear();
    MakeRoot();
}

void Props::Sort() { mRoot->Sort(TreeComparator(new AttributeNameComparator)); }

void Props::NewlyCreated(Node* note) {
    for (Attribute* a = mRoot; a != nullptr; a = a->Next())
        a->NewlyCreated(note);
}

Attribute* Props::GetAttribute(const std::string& name) const {
    const auto found = mNames.find(name);
    return found != mNames.end() ? found->second : mNull;
}

bool Props::Has(const Attribute* attribute) const {
    return attribute != nullptr && attribute->IsDescendedFrom(mRoot) && !attribute->IsHidden();
}

void Props::AddAttribute(Attribute* attribute) {
    if (attribute == nullptr)
        Throw_(err_AssertFailed);
    mNames[attribute->Name()] = attribute;
    if (!attribute->IsRoot())
        attribute->Father()->Sort(TreeComparator(new AttributeNameComparator));
}

void Props::RemoveAttribute(Attribute* attribute) {
    if (attribute == nullptr)
        Throw_(err_AssertFailed);
    const auto found = mNames.find(attribute->Name());
    if (found != mNames.end() && found->second == attribute)
        mNames.erase(found);
}

bool Props::SetDefault(const std::string& name, const std::string& text) {
    Attribute* attribute = GetAttribute(name);
    if (!attribute->IsValid())
        return false;
    attribute->SetDefault(text);
    return true;
}

template <typename MakeKind>
Attribute* Props::Make(const std::string& name, Attribute* parent, MakeKind make) {
    // Looked up as the attribute would be named, so that a name written with blanks or
    // punctuation finds the attribute it made before instead of making a second one.
    if (parent == nullptr)
        return nullptr; // an attribute outside the tree would have no owner
    Attribute* existing = GetAttribute(Attribute::NormalisedName(name));
    if (!existing->IsValid()) {
        Attribute* made = make(parent);
        AddAttribute(made);
        return made;
    }
    return existing->IsDescendedFrom(parent) ? existing : nullptr;
}

Attribute* Props::CreateBasicAttribute(const std::string& name, Attribute* parent, bool editable,
                                       int type) {
    return Make(name, parent, [&](Attribute* p) -> Attribute* {
        return new BasicAttribute(name, p, editable, type);
    });
}

Attribute* Props::CreateBasicAttribute(const std::string& name, const std::string& parentName,
                                       bool editable, int type) {
    return CreateBasicAttribute(name, GetAttribute(parentName), editable, type);
}

Attribute* Props::CreateBasicAttribute(const std::string& name) {
    return CreateBasicAttribute(name, mRoot, false, Value::kString);
}

Attribute* Props::CreatePreferenceAttribute(const std::string& name, const std::string& parentName,
                                            int preferenceIndex, bool editable, int type) {
    return Make(name, GetAttribute(parentName), [&](Attribute* p) -> Attribute* {
        return new PreferenceAttribute(name, p, preferenceIndex, editable, type);
    });
}

Attribute* Props::CreateNameAttribute(const std::string& name, const std::string& parentName) {
    return Make(name, GetAttribute(parentName),
                [&](Attribute* p) -> Attribute* { return new NameAttribute(name, p); });
}
