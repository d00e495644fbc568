#pragma once
// The string attributes of the "User" category's subtree, whose values the notes' word
// profiles count, in the tree's order. Most hold a value only on a few notes and nothing
// elsewhere (an empty default): a note counts those only where it or a prototype holds a
// value of its own. The rest (a kind that works its value out, or one whose default is not
// empty) every note is asked for. Made again when the definitions change.

#include <cstddef>
#include <unordered_map>
#include <vector>

class Attribute;

class UserTextAttributes {
public:
    // Brought up to date with the category (none for a missing one) at the definitions'
    // generation given.
    void For(const Attribute* category, unsigned long long generation);
    // The attributes every note is asked for, in the tree's order.
    const std::vector<const Attribute*>& Asked() const { return mAsked; }
    // The attribute's place in the tree's order; none for one the profiles do not count.
    const std::size_t* PlaceOf(const Attribute* a) const {
        const auto found = mPlaces.find(a);
        return found == mPlaces.end() ? nullptr : &found->second;
    }

private:
    const Attribute* mCategory = nullptr;
    unsigned long long mGeneration = ~0ull;
    std::vector<const Attribute*> mAsked;
    std::unordered_map<const Attribute*, std::size_t> mPlaces;
};
