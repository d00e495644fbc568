#include "exchange/ImportMap.h"

#include "foundation/XMLItem.h"

#include <ostream>

ImportMap::ImportMap(const XMLItem* first) {
    // The model holds UTF-8, so the element's text is kept as the reader gave it. A name seen
    // before copies nothing: a channel lists thousands of items.
    const std::string* previous = nullptr;
    for (const XMLItem* item = first; item != nullptr; item = item->Brother()) {
        const std::string& kind = item->Kind();
        if (previous == nullptr || kind != *previous)
            try_emplace(kind, item->UnicodeText());
        previous = &kind;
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
