#include "hypertext/WindowMakers.h"

#include <map>
#include <utility>

namespace {

using Key = std::pair<WindowMakers::Set, int>;

// Made on first use, so that makers may register during static initialisation.
std::map<Key, WindowMakers::Maker>& Makers() {
    static std::map<Key, WindowMakers::Maker> makers;
    return makers;
}

} // namespace

void WindowMakers::Register(Set set, int kind, Maker maker) {
    if (maker)
        Makers()[{set, kind}] = std::move(maker);
    else
        Remove(set, kind);
}

void WindowMakers::Remove(Set set, int kind) { Makers().erase({set, kind}); }

bool WindowMakers::Has(Set set, int kind) { return Makers().count({set, kind}) != 0; }

HypertextView* WindowMakers::Make(Set set, int kind, Hypertext* hypertext, Node* note,
                                  HypertextDoc* document) {
    const auto found = Makers().find({set, kind});
    // A copy: the maker may register or remove makers while it runs.
    const Maker maker = found == Makers().end() ? Maker() : found->second;
    return maker ? maker(hypertext, note, document) : nullptr;
}
