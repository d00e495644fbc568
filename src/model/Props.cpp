#include "model/Props.h"

#include "model/Attribute.h"

Props::Props() { Build(); }

Props::~Props() {
    // Children before their categories, so none is left pointing at a destroyed one.
    while (!mOwned.empty())
        mOwned.pop_back();
}

void Props::Build() {
    mOwned.push_back(std::make_unique<Attribute>("anything", nullptr, false, 0));
    mRoot = mOwned.back().get();
    mRoot->MakeCategory();
    mOwned.push_back(std::make_unique<NullAttribute>());
    mNull = mOwned.back().get();
}

Attribute* Props::GetAttribute(const std::string& name) const {
    const auto it = mByName.find(name);
    return it == mByName.end() ? mNull : it->second;
}

Attribute* Props::CreateBasicAttribute(const std::string& name) {
    if (mByName.count(name))
        return nullptr;
    auto* a = new Attribute(name, mRoot, false, 0);
    a->MakeCategory();
    AddAttribute(a);
    return a;
}

Attribute* Props::CreateBasicAttribute(const std::string& name, const std::string& category,
                                       bool editable, int type) {
    Attribute* parent = GetAttribute(category);
    if (!parent->IsValid())
        return nullptr;
    const auto it = mByName.find(name);
    if (it != mByName.end())
        return it->second->Category() == parent ? it->second : nullptr;
    auto* a = new Attribute(name, parent, editable, type);
    AddAttribute(a);
    return a;
}

void Props::AddAttribute(Attribute* attribute) {
    if (!attribute)
        return;
    mOwned.emplace_back(attribute);
    mByName[attribute->GetName()] = attribute;
}

void Props::Clear() {
    mByName.clear();
    while (!mOwned.empty())
        mOwned.pop_back();
    Build();
}

void Props::NewlyCreated(Node*) {}
