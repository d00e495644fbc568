#pragma once
// A note's own values, one per attribute, kept in a single array sorted by attribute name.
// Attributes of the same name share one entry. Iterators and references into the table
// hold only until the next insertion or removal; the values themselves never move. Each
// entry is counted on its attribute while the table holds it, so that a name no table holds
// is answered without looking.

#include "model/Attribute.h"

#include <cstddef>
#include <utility>
#include <vector>

class Value;

class ValueTable {
public:
    using value_type = std::pair<const Attribute*, const Value*>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    ValueTable() = default;
    ValueTable(const ValueTable& other);
    ValueTable(ValueTable&& other) noexcept : mEntries(std::move(other.mEntries)) {
        other.mEntries.clear();
    }
    ValueTable& operator=(const ValueTable& other);
    ValueTable& operator=(ValueTable&& other) noexcept;
    ~ValueTable() { clear(); }

    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    const_iterator find(const Attribute* a) const;
    std::size_t count(const Attribute* a) const { return find(a) != end() ? 1 : 0; }

    // The attribute's slot, made empty when it has none.
    const Value*& operator[](const Attribute* a);
    void erase(const_iterator at);
    void clear();

private:
    std::vector<value_type> mEntries;
};
