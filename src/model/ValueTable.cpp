#include "model/ValueTable.h"

#include <algorithm>

namespace {

bool Before(const ValueTable::value_type& entry, const Attribute* a) {
    return AttributeComparator()(entry.first, a);
}

} // namespace

ValueTable::const_iterator ValueTable::find(const Attribute* a) const {
    const auto it = std::lower_bound(mEntries.begin(), mEntries.end(), a, Before);
    return it != mEntries.end() && !AttributeComparator()(a, it->first) ? it : mEntries.end();
}

const Value*& ValueTable::operator[](const Attribute* a) {
    auto it = std::lower_bound(mEntries.begin(), mEntries.end(), a, Before);
    if (it == mEntries.end() || AttributeComparator()(a, it->first))
        it = mEntries.insert(it, value_type(a, nullptr));
    return it->second;
}
