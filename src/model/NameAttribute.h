#pragma once
// The attribute of a note's name: an alias reads and writes its original's.

#include "model/BasicAttribute.h"

class NameAttribute : public BasicAttribute {
public:
    NameAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;
    void Set(Node* note, const Value* value) const override;
    void Remove(Node* note) const override;
};
