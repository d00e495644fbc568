#include "exchange/ImportMap.h"

#include "exchange/MarkupText.h"
#include "foundation/XMLItem.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace {

// Each of first and its siblings, in order, until `take` answers false (then false). The model
// holds UTF-8, so an element's text is kept as the reader gave it. A name seen just before is
// passed over: a channel lists thousands of items.
template <typename Take> bool EachField(const XMLItem* first, Take take) {
    const std::string* previous = nullptr;
    std::string cleaned;
    for (const XMLItem* item = first; item != nullptr; item = item->Brother()) {
        const std::string& kind = item->Kind();
        if (previous != nullptr && kind == *previous)
            continue;
        // An element without text (an empty link beside the one that holds the address)
        // leaves the field to the next of its name.
        const std::string& text = item->UnicodeText();
        if (text.empty())
            continue;
        previous = &kind;
        if (kind == "description") {
            // A description is HTML: the note takes its text.
            cleaned = MarkupText::Decoded(MarkupText::Stripped(text));
        } else if (kind == "title") {
            cleaned = MarkupText::Decoded(text);
        } else {
            if (!take(kind, text))
                return false;
            continue;
        }
        if (!take(kind, cleaned))
            return false;
    }
    return true;
}

} // namespace

ImportMap::ImportMap(const XMLItem* first) { Refill(first); }

void ImportMap::Refill(const XMLItem* first) {
    // The fields of a feed's items are alike: those held take the new values in place, and
    // only a field the item lacks goes or one it adds is made, so that thousands of items
    // allocate little. An item of many fields is filled as the constructor fills a map.
    constexpr std::size_t kInPlace = 16;
    iterator filled[kInPlace];
    std::size_t count = 0;
    const bool inPlace = EachField(first, [&](const std::string& kind, const std::string& text) {
        auto at = lower_bound(kind);
        if (at != end() && at->first == kind) {
            // Of two elements with one name, the first wins.
            if (std::find(filled, filled + count, at) != filled + count)
                return true;
            at->second = text;
        } else {
            at = emplace_hint(at, kind, text);
        }
        if (count == kInPlace)
            return false;
        filled[count++] = at;
        return true;
    });
    if (!inPlace) {
        Rebuild(first);
        return;
    }
    for (auto it = begin(); it != end();)
        it = std::find(filled, filled + count, it) != filled + count ? std::next(it) : erase(it);
}

void ImportMap::Rebuild(const XMLItem* first) {
    // The fields held give their entries to the new ones.
    ImportMap spare;
    swap(spare);
    EachField(first, [&](const std::string& kind, const std::string& text) {
        const auto at = lower_bound(kind);
        if (at != end() && at->first == kind)
            return true;
        if (spare.empty()) {
            emplace_hint(at, kind, text);
            return true;
        }
        auto entry = spare.extract(spare.begin());
        entry.key() = kind;
        entry.mapped() = text;
        insert(at, std::move(entry));
        return true;
    });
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
