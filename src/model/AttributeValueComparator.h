#pragma once
// The orders of notes for sorting children: by the values of a primary and a secondary
// attribute, each ascending or descending and compared after a text transform; and by name,
// exactly or ignoring case.

#include "foundation/Tree.h"

#include <memory>
#include <string>
#include <vector>

class Attribute;
class Transformer;

class AttributeValueComparator : public TreeComparison {
public:
    AttributeValueComparator(Attribute* primary, Attribute* secondary, bool backward,
                             bool backwardAlso, const std::string& transform,
                             const std::string& alsoTransform);
    // Transformers are never shared: the copy makes its own.
    AttributeValueComparator(const AttributeValueComparator& other);
    AttributeValueComparator& operator=(const AttributeValueComparator&) = delete;
    ~AttributeValueComparator() override;

    bool operator()(const Tree* a, const Tree* b) const override;
    // Orders the notes as a stable sort by this order does, fetching each note's values
    // once instead of at every comparison; a list already in order is left as it is after
    // one comparison per neighbour. False when it was in order already.
    bool Sort(std::vector<Tree*>& notes) const;

private:
    Attribute* mPrimary;
    Attribute* mSecondary;
    bool mBackward;
    bool mBackwardAlso;
    std::string mTransformName;
    std::string mAlsoTransformName;
    std::unique_ptr<Transformer> mTransform;
    std::unique_ptr<Transformer> mAlsoTransform;
};

class NodeNameComparator : public TreeComparison {
public:
    bool operator()(const Tree* a, const Tree* b) const override;
    // Each item is a pointer to a note pointer; a null note sorts after every note.
    virtual int Compare(const void* p1, const void* p2, unsigned long, unsigned long) const;

protected:
    virtual int CompareNames(const std::string& x, const std::string& y) const;
};

class NodeNameComparatorNoCase : public NodeNameComparator {
public:
    // Ignoring the case of A to Z; names that differ only in case still have a fixed order,
    // capitals first.
    static int Compare(const std::string& x, const std::string& y);
    using NodeNameComparator::Compare;

protected:
    int CompareNames(const std::string& x, const std::string& y) const override {
        return Compare(x, y);
    }
};
