#include "model/NameAttribute.h"

#include "model/Node.h"
#include "model/Value.h"

NameAttribute::NameAttribute(const std::string& name, Attribute* parent)
    : BasicAttribute(name, parent, true, Value::kString) {}

const Value* NameAttribute::ValueFor(const Node* note) const {
    return BasicAttribute::ValueFor(note ? note->GetOriginal() : nullptr);
}

void NameAttribute::Set(Node* note, const Value* value) {
    BasicAttribute::Set(note ? note->GetOriginal() : nullptr, value);
}

void NameAttribute::Remove(Node* note) {
    BasicAttribute::Remove(note ? note->GetOriginal() : nullptr);
}
