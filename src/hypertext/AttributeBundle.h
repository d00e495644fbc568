#pragma once
// A list of attribute definitions in order of addition; it does not own them.

#include <cstddef>
#include <vector>

class Attribute;

class AttributeBundle {
public:
    using const_iterator = std::vector<Attribute*>::const_iterator;

    virtual ~AttributeBundle() = default;

    // Both append, without looking for duplicates.
    virtual void Add(Attribute* attribute) { mAttributes.push_back(attribute); }
    virtual void AddItem(Attribute* attribute) { Add(attribute); }
    virtual const_iterator begin() const { return mAttributes.begin(); }
    virtual const_iterator end() const { return mAttributes.end(); }
    virtual void clear() { mAttributes.clear(); }
    virtual std::size_t size() const { return mAttributes.size(); }

private:
    std::vector<Attribute*> mAttributes;
};
