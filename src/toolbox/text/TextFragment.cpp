/*
 * Sorts a fragment's objects by position, then filters them in one pass into a new list.
 */
#include "toolbox/text/TextFragment.h"

#include "toolbox/text/TextUnits.h"

#include <algorithm>

namespace toolbox::text {

void TextFragment::DropStrayObjects() {
    std::stable_sort(objects.begin(), objects.end(),
                     [](const auto& a, const auto& b) { return a.position < b.position; });
    std::vector<PlacedObject> kept;
    for (auto& o : objects) {
        if (o.position < 0 || o.position >= Length() ||
            text[std::size_t(o.position)] != kObjectUnit)
            continue;
        // The sort is stable, so among objects at one position the first listed is kept.
        if (!kept.empty() && kept.back().position == o.position)
            continue;
        kept.push_back(std::move(o));
    }
    objects.swap(kept);
}

} // namespace toolbox::text
