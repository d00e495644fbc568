#include "model/UserTextAttributes.h"

#include "model/Attribute.h"
#include "model/BasicAttribute.h"
#include "model/Value.h"

#include <typeinfo>

namespace {

// A plain stored attribute whose default holds no words: a note without a value of its own,
// or inherited, has none to count.
bool CountedWhereHeld(const Attribute* a) {
    if (typeid(*a) != typeid(BasicAttribute))
        return false;
    const Value* standing = a->GetDefaultValue(nullptr);
    return standing == nullptr || standing->AsString().empty();
}

} // namespace

void UserTextAttributes::For(const Attribute* category, unsigned long long generation) {
    if (category == mCategory && generation == mGeneration)
        return;
    mCategory = category;
    mGeneration = generation;
    mAsked.clear();
    mPlaces.clear();
    if (!category || !category->IsValid())
        return;
    // The category's whole subtree, and nothing after it.
    const Attribute* end = category;
    while (end && !end->Brother())
        end = end->Father();
    end = end ? end->Brother() : nullptr;
    std::size_t place = 0;
    for (const Attribute* a = category->Next(); a && a != end; a = a->Next()) {
        if (!a->IsValid() || a->IsAttributeCategory() || a->GetType() != Value::kString)
            continue;
        mPlaces[a] = place++;
        if (!CountedWhereHeld(a))
            mAsked.push_back(a);
    }
}
