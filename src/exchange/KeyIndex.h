#pragma once
// The position of the first of each key in a list the caller keeps, filed by the key's hash
// in one flat table: no allocation per key, and a look-up reads one or two neighbouring slots
// however long the list grows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class KeyIndex {
public:
    static constexpr std::size_t kNone = std::size_t(-1);

    void clear();
    // Room for that many keys without growing.
    void reserve(std::size_t count);
    // Files the position under the key unless a position is filed for it already, as `same`
    // (position -> whether the caller's key there is this one) tells; whether it was filed.
    template <typename Same> bool Insert(std::string_view key, std::size_t position, Same same) {
        if (position >= kEmpty)
            return false;
        const std::uint32_t hash = Hash(key);
        if (Full(mCount + 1))
            Grow(mSlots.size() * 2);
        for (std::size_t at = hash & (mSlots.size() - 1);; at = (at + 1) & (mSlots.size() - 1)) {
            Slot& slot = mSlots[at];
            if (slot.position == kEmpty) {
                slot = Slot{hash, std::uint32_t(position)};
                ++mCount;
                return true;
            }
            if (slot.hash == hash && same(std::size_t(slot.position)))
                return false;
        }
    }
    // The position filed for the key; kNone when there is none.
    template <typename Same> std::size_t Find(std::string_view key, Same same) const {
        if (mCount == 0)
            return kNone;
        const std::uint32_t hash = Hash(key);
        for (std::size_t at = hash & (mSlots.size() - 1);; at = (at + 1) & (mSlots.size() - 1)) {
            const Slot& slot = mSlots[at];
            if (slot.position == kEmpty)
                return kNone;
            if (slot.hash == hash && same(std::size_t(slot.position)))
                return std::size_t(slot.position);
        }
    }
    std::size_t size() const { return mCount; }

private:
    // Positions beyond 32 bits are not filed: a list that long is no note service's index.
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kEmpty;
    };
    static std::uint32_t Hash(std::string_view key) {
        return std::uint32_t(std::hash<std::string_view>()(key));
    }
    // Whether that many keys would fill more than three quarters of the slots.
    bool Full(std::size_t count) const { return count * 4 > mSlots.size() * 3; }
    // That many slots, each filed position moved to its place among them.
    void Grow(std::size_t slots);

    std::vector<Slot> mSlots; // a power of two long, never more than three quarters full
    std::size_t mCount = 0;
};
