/*
 * Swaps the note for its original before BasicAttribute reads, sets or removes the value, so an
 * alias shares one stored name; a null note is passed on as null.
 */
#include "model/NameAttribute.h"

#include "model/Node.h"
#include "model/Value.h"

NameAttribute::NameAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, true, Value::kString) {}

const Value* NameAttribute::ValueFor(const Node* note) const {
    return BasicAttribute::ValueFor(note ? note->Original() : nullptr);
}

void NameAttribute::Set(Node* note, const Value* value) const {
    BasicAttribute::Set(note ? note->Original() : nullptr, value);
}

void NameAttribute::Remove(Node* note) const {
    BasicAttribute::Remove(note ? note->Original() : nullptr);
}
