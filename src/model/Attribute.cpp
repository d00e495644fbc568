#include "model/Attribute.h"

#include "model/Node.h"
#include "model/Value.h"

#include <algorithm>

Attribute::Attribute(const std::string& name, Attribute* category, bool editable, int type)
    : mName(name), mCategory(category), mEditable(editable), mType(type), mDefault(nullptr) {
    SetDefault(type == kNumberType    ? Value::ForInt(0)
               : type == kBooleanType ? Value::ForBoolean(false)
               : type == kDateType    ? Value::ForDate(0)
                                      : StringValue::CreateFor(""));
    if (mCategory) {
        // Kept sorted by name.
        auto& siblings = mCategory->mChildren;
        siblings.insert(std::upper_bound(siblings.begin(), siblings.end(), this,
                                         [](const Attribute* a, const Attribute* b) {
                                             return a->mName < b->mName;
                                         }),
                        this);
    }
}

Attribute::~Attribute() {
    if (mCategory) {
        auto& siblings = mCategory->mChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Attribute* child : mChildren)
        child->mCategory = nullptr;
    if (mDefault)
        mDefault->Delete();
}

bool Attribute::IsUserAttribute() const {
    const Attribute* a = this;
    while (a->mCategory)
        a = a->mCategory;
    return a != this && a->mName == "User";
}

const Value* Attribute::ValueFor(const Node* note) const {
    if (note) {
        if (const Value* own = note->DoGet(this))
            return own;
    }
    return GetDefaultValue(note);
}

const Value* Attribute::GetDefaultValue(const Node*) const { return mDefault; }

void Attribute::SetDefault(Value* value) {
    if (!value || value == mDefault)
        return;
    if (mDefault)
        mDefault->Delete();
    mDefault = value;
}

void Attribute::SetDefault(const std::string& text) { SetDefault(Value::Create(text)); }

bool Attribute::Set(Node* note, Value* value) const {
    if (!note || !value) {
        if (value)
            value->Delete();
        return false;
    }
    note->DoSet(this, value);
    return true;
}

void Attribute::Remove(Node* note) const {
    if (note)
        note->DoRemove(this);
}

bool NullAttribute::Set(Node*, Value* value) const {
    if (value)
        value->Delete();
    return false;
}
