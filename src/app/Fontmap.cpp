#include "app/Fontmap.h"

void Fontmap::Clear() {
    mEntries.clear();
    mCount = 0;
}

bool Fontmap::Has(long number) const { return mEntries.count(number) != 0; }

long Fontmap::Translate(long number) const {
    const auto found = mEntries.find(number);
    return found == mEntries.end() ? 1 : found->second.local;
}

void Fontmap::Add(long number, const std::string& name, long local) {
    if (Has(number))
        return;
    mEntries.emplace(number, Entry{name, local});
    ++mCount;
}
