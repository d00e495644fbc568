#pragma once
// The attributes that show and change a note's place among other notes by name: its
// prototype, and its container as a path from the root.

#include "model/BasicAttribute.h"
#include "model/KeptValue.h"

class PrototypeAttribute : public BasicAttribute {
public:
    PrototypeAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;
    const Value* ImmediateValue(const Node* note) const override { return ValueFor(note); }
    // An empty name clears the prototype; a name that finds no visible note changes nothing.
    void Set(Node* note, const Value* value) const override;
    void Remove(Node* note) const override;

private:
    KeptValue mLast;
};

class ParentAttribute : public BasicAttribute {
public:
    ParentAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;
    const Value* ImmediateValue(const Node* note) const override { return ValueFor(note); }
    // Moves the note to the end of the container the path names, making the missing notes
    // of the path; the root for an empty path.
    void Set(Node* note, const Value* value) const override;
    // Moves the note to the top level.
    void Remove(Node* note) const override;

private:
    KeptValue mLast;
};
