#include "app/Fontmap.h"

#include "app/Prefs.h"
#include "foundation/UnicodeString.h"

#include <istream>
#include <ostream>

Fontmap::Fontmap() = default;

Fontmap::~Fontmap() { Clear(); }

bool Fontmap::Has(long number) const { return mEntries.count(number) != 0; }

long Fontmap::Translate(long number) const {
    const auto it = mEntries.find(number);
    return it == mEntries.end() ? 1 : it->second->local;
}

void Fontmap::Add(long number, const std::string& name) {
    Add(number, name, Prefs::GetFontNumber(name));
}

void Fontmap::Add(long number, const std::string& name, long local) {
    if (Has(number))
        return;
    mEntries[number] = std::make_unique<Entry>(Entry{name, local});
    ++mCount;
}

void Fontmap::Clear() {
    mEntries.clear();
    mCount = 0;
}

std::ostream& operator<<(std::ostream& out, const Fontmap& map) {
    out << map.Count() << '\n';
    for (const auto& [number, entry] : map.Entries())
        out << ' ' << number << ' ' << UnicodeString(entry->name, false).UTF8() << '\n';
    return out;
}

std::istream& operator>>(std::istream& in, Fontmap& map) {
    long count = 0;
    if (!(in >> count))
        return in;
    for (long i = 0; i < count; ++i) {
        long number = 0;
        if (!(in >> number >> std::ws))
            break;
        std::string name;
        if (!std::getline(in, name))
            break;
        if (name.size() > 255)
            name.resize(255);
        map.Add(number, UnicodeString(name, true).MacRoman());
    }
    return in;
}
