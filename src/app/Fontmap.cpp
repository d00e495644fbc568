/*
 * Keeps a table from the font numbers stored with a document to numbers usable on this machine. It
 * is filled either from its text form, where each name is looked up again through Prefs, or by
 * walking a document's notes, where a font's own number serves as both. The first entry for a
 * number stays until Clear, so the order of adding matters.
 */
#include "app/Fontmap.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Node.h"
#include "toolbox/gfx/FontCatalog.h"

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

void Fontmap::ForFile(const Hypertext* hypertext) {
    Clear();
    if (!hypertext)
        return;
    for (const Node* note = hypertext->Root(); note; note = note->Next())
        AddFontsOf(note->GetContent());
}

void Fontmap::AddFontsOf(const Content* content) {
    if (!content)
        return;
    const int runs = content->GetStyleCount();
    if (runs == 0)
        return;
    const auto& fonts = toolbox::FontCatalog::Get();
    for (int i = 0; i < runs; ++i) {
        const long font = content->GetStyleFont(i);
        if (!Has(font))
            Add(font, fonts.FamilyName(SInt16(font)), font);
    }
}

std::ostream& operator<<(std::ostream& out, const Fontmap& map) {
    out << map.Count() << '\n';
    for (const auto& [number, entry] : map.Entries())
        out << ' ' << number << ' ' << entry->name << '\n';
    return out;
}

std::istream& operator>>(std::istream& in, Fontmap& map) {
    long count = 0;
    if (!(in >> count))
        return in;
    // Entries join what the map already holds, since nothing is cleared here; a count larger than
    // the entries present ends the loop at the first failed read and keeps those already added.
    for (long i = 0; i < count; ++i) {
        long number = 0;
        // Skipping the blank here lets getline take the rest of the line, so "12 New York" gives
        // 12 and "New York".
        if (!(in >> number >> std::ws))
            break;
        std::string name;
        if (!std::getline(in, name))
            break;
        if (name.size() > 255)
            name.resize(255);
        map.Add(number, name);
    }
    return in;
}
