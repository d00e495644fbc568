#pragma once
// The attributes that answer from the note itself rather than from its stored values: its
// text, its path of names, whether it is an alias, and its display name.

#include "model/BasicAttribute.h"
#include "model/KeptValue.h"

// The note's plain text; writing it replaces the text.
class TextAttribute : public BasicAttribute {
public:
    TextAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;
    const std::string* TextOf(const Node* note) const override;
    // The value is only read; the attribute releases it.
    void Set(Node* note, const Value* value) const override;
    void Remove(Node* note) const override;

private:
    KeptValue mLast;
};

// "/" and the names from the top-level ancestor down to the note; the root's is empty.
class PathAttribute : public BasicAttribute {
public:
    PathAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;

private:
    KeptValue mLast;
};

class AliasAttribute : public BasicAttribute {
public:
    AliasAttribute(const std::string& name, Attribute* parent);

    const Value* ValueFor(const Node* note) const override;
};

class DisplayNameAttribute : public ReadOnlyAttribute {
public:
    DisplayNameAttribute(const std::string& name, Attribute* parent, bool editable, int type);

    const Value* ValueFor(const Node* note) const override;

private:
    KeptValue mLast;
};
