#include "model/ValueTable.h"

#include <algorithm>

namespace {

bool Before(const ValueTable::value_type& entry, const Attribute* a) {
    return AttributeComparator()(entry.first, a);
}

} // namespace

ValueTable::ValueTable(const ValueTable& other) : mEntries(other.mEntries) {
    for (const value_type& entry : mEntries)
        Attribute::CountEntry(entry.first, 1);
}

ValueTable& ValueTable::operator=(const ValueTable& other) {
    if (this != &other) {
        ValueTable copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ValueTable& ValueTable::operator=(ValueTable&& other) noexcept {
    if (this != &other) {
        clear();
        mEntries = std::move(other.mEntries);
        other.mEntries.clear();
    }
    return *this;
}

void ValueTable::erase(const_iterator at) {
    const Attribute* gone = at->first;
    mEntries.erase(at);
    Attribute::CountEntry(gone, -1);
}

void ValueTable::clear() {
    for (const value_type& entry : mEntries)
        Attribute::CountEntry(entry.first, -1);
    mEntries.clear();
}

ValueTable::const_iterator ValueTable::find(const Attribute* a) const {
    // A name no table holds is not looked for: the entries lie elsewhere in memory.
    if (a != nullptr && a->HeldByNone())
        return mEntries.end();
    // Most lookups name the very attribute the entry was made with: a few notes' worth of
    // pointers compare faster than the names they point to.
    constexpr std::size_t kScanned = 16;
    if (mEntries.size() <= kScanned)
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
            if (it->first == a)
                return it;
    const auto it = std::lower_bound(mEntries.begin(), mEntries.end(), a, Before);
    return it != mEntries.end() && !AttributeComparator()(a, it->first) ? it : mEntries.end();
}

const Value*& ValueTable::operator[](const Attribute* a) {
    auto it = std::lower_bound(mEntries.begin(), mEntries.end(), a, Before);
    if (it == mEntries.end() || AttributeComparator()(a, it->first)) {
        // A note holds a handful of values and there is a table for every note: the table
        // grows by a quarter, not by doubling, which costs no more than the insertion's own
        // move of the entries after it; but by four entries at least, so that a note given
        // its first values one by one (a new or imported one) moves its table once or twice,
        // not at every other value.
        if (mEntries.size() == mEntries.capacity()) {
            const std::size_t at = std::size_t(it - mEntries.begin());
            mEntries.reserve(mEntries.size() + std::max<std::size_t>(4, mEntries.size() / 4));
            it = mEntries.begin() + std::ptrdiff_t(at);
        }
        it = mEntries.insert(it, value_type(a, nullptr));
        Attribute::CountEntry(a, 1);
    }
    return it->second;
}
