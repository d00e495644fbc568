/*
 * Keeps attribute values in the notes and falls back to a default owned by the attribute when a
 * note has none. Setters take over the value they are given, so a path that does not store it must
 * release it. The read-only kinds drop writes, and the cached kind replaces the lookup with a
 * computed number that it owns itself.
 */
#include "model/BasicAttribute.h"

#include "model/Node.h"
#include "model/StringValue.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <typeinfo>

namespace {

const Value* DefaultFor(int type) {
    switch (type) {
    case Value::kBoolean:
        return Value::ForBoolean(false);
    case Value::kDate:
        // Zero stands for no date; NewlyCreated does not copy it into notes.
        return Value::ForDate(SInt64(0));
    case Value::kNumber:
        return Value::ForInt(0);
    default:
        return StringValue::CreateFor("");
    }
}

} // namespace

BasicAttribute::BasicAttribute(const std::string& name, Attribute* parent, bool editable, int type)
    : Attribute(name, parent, type), mDefault(DefaultFor(type)) {
    SetEditable(editable);
}

BasicAttribute::~BasicAttribute() {
    if (mDefault)
        mDefault->Delete();
}

// Null tells ValueFor that the note has no value of its own, so the default is not mixed in here.
const Value* BasicAttribute::ImmediateValue(const Node* note) const {
    return note ? note->DoGet(this) : nullptr;
}

const Value* BasicAttribute::ValueFor(const Node* note) const {
    const Value* value = ImmediateValue(note);
    return value ? value : GetDefaultValue(note);
}

void BasicAttribute::Set(Node* note, const Value* value) const {
    if (note == nullptr) {
        if (value)
            value->Delete();
        return;
    }
    Revised();
    note->DoSet(this, value);
}

void BasicAttribute::Remove(Node* note) const {
    if (!note)
        return;
    Revised();
    note->DoRemove(this);
}

void BasicAttribute::SetDefault(const Value* value) {
    KeepDefault(value);
    // Whether a note without a value has words of this attribute is worked out from it.
    Redefined();
}

// Const because it touches only the mutable default. Unlike SetDefault it does not call Redefined.
void BasicAttribute::KeepDefault(const Value* value) const {
    Revised();
    // A counted default handed back as its own copy only loses the old reference.
    if (mDefault)
        mDefault->Delete();
    mDefault = value;
}

// Hands out the kept object itself, so the pointer should not be relied on after the default is
// replaced.
const Value* BasicAttribute::GetDefaultValue(const Node*) const { return mDefault; }

const Value* BasicAttribute::ValueForEveryNote() const {
    // The exact type is tested because a derived kind may compute its values, and the default
    // would then be wrong for its notes.
    if (typeid(*this) != typeid(BasicAttribute) || !HeldByNone())
        return nullptr;
    return mDefault;
}

// Must cover the same cases that NewlyCreated acts on.
bool BasicAttribute::CaresForNewNotes() const {
    return (GetType() == Value::kNumber && IsSequential()) || GetType() == Value::kDate;
}

void BasicAttribute::NewlyCreated(Node* note) {
    if (note == nullptr)
        Throw_(err_AssertFailed);
    if (note->IsAlias())
        return;
    if (GetType() == Value::kNumber && IsSequential())
        InitializeSequentialValue(note);
    // A note that already has a date keeps it. One given the default's date here holds it as its
    // own value, so a later change of default does not move it.
    if (GetType() == Value::kDate && ImmediateValue(note) == nullptr) {
        const Value* dated = GetDefaultValue(note);
        if (dated != nullptr && dated->AsDate() != 0)
            Set(note, Value::ForDate(dated->AsDate()));
    }
}

void ReadOnlyAttribute::Set(Node*, const Value* value) const {
    // Refused: the setter's caller has handed the value over, so it is released here.
    if (value)
        value->Delete();
}

void ReadOnlyAttribute::Remove(Node*) const {}

// The base destructor releases only the default, so the last answer has to go here.
CachedAttribute::~CachedAttribute() { Changed(); }

const Value* CachedAttribute::ValueFor(const Node* note) const {
    // Releases the previous answer first, so a caller comparing two notes must hold the first
    // value before asking for the second.
    Changed();
    mLast = Value::ForInt(DoGetValue(note));
    return mLast;
}

void CachedAttribute::Changed() const {
    if (mLast)
        mLast->Delete();
    // Cleared so that a repeated call, or the destructor after one, does not release the same
    // value twice.
    mLast = nullptr;
}

SInt32 CachedAttribute::DoGetValue(const Node*) const { return 0; }

// Being invalid, it is skipped as a sort key by AttributeValueComparator.
NullAttribute::NullAttribute(const std::string& name, Attribute* parent)
    : ReadOnlyAttribute(name, parent, false, Value::kString) {}
