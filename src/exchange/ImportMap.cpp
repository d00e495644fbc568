#include "exchange/ImportMap.h"

#include "foundation/XMLItem.h"

#include <ostream>

ImportMap::ImportMap(const XMLItem* first) { Refill(first); }

void ImportMap::Refill(const XMLItem* first) {
    // The fields held give their entries to the new ones, so that a feed's thousands of
    // items allocate little.
    ImportMap spare;
    swap(spare);
    // The model holds UTF-8, so the element's text is kept as the reader gave it. A name seen
    // just before is not looked up again: a channel lists thousands of items.
    const std::string* previous = nullptr;
    for (const XMLItem* item = first; item != nullptr; item = item->Brother()) {
        const std::string& kind = item->Kind();
        if (previous != nullptr && kind == *previous)
            continue;
        previous = &kind;
        const auto at = lower_bound(kind);
        if (at != end() && at->first == kind)
            continue;
        if (spare.empty()) {
            emplace_hint(at, kind, item->UnicodeText());
            continue;
        }
        auto entry = spare.extract(spare.begin());
        entry.key() = kind;
        entry.mapped() = item->UnicodeText();
        insert(at, std::move(entry));
    }
}

void ImportMap::Put(std::ostream& out, const std::string& name) const {
    Put(out, std::string(), name, "\r");
}

void ImportMap::Put(std::ostream& out, const std::string& prefix, const std::string& name,
                    const std::string& suffix) const {
    const auto found = find(name);
    if (found != end())
        out << prefix << found->second << suffix;
}

bool ImportMap::Has(const std::string& name) const { return find(name) != end(); }
