#pragma once
// A code over a group of notes around the note: its children, descendants, ancestors,
// siblings or every note of the document, as the group text says ("child", "descendant",
// "ancestor", "sibling", "all", each optionally with a designator in parentheses).

#include "export/MarkupExportElement.h"

class ConstNodeVector;

class MarkupGroup : public MarkupExportElement {
public:
    MarkupGroup(const std::string& name, const std::string& arguments);

    // The group for the note; empty without one, or when its designator names no note.
    virtual ConstNodeVector Choose(const Node* node) const;
    virtual ConstNodeVector ChooseChildren(const Node* note) const;
    virtual ConstNodeVector ChooseDescendants(const Node* note) const;
    virtual ConstNodeVector ChooseAncestors(const Node* note) const;
    virtual ConstNodeVector ChooseSiblings(const Node* note) const;
    virtual ConstNodeVector ChooseAll(const Node* note) const;

protected:
    std::string mGroup;
    std::string mAttribute;
};
