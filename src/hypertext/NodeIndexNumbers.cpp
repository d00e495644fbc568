#include "hypertext/NodeIndexNumbers.h"

#include "model/Prefetch.h"

#include <algorithm>
#include <bit>
#include <cstdint>

std::size_t NodeIndexNumbers::Home(unsigned long number) const {
    // Fibonacci hashing: numbers near one another spread over the slots.
    return std::size_t((std::uint64_t(number) * 0x9E3779B97F4A7C15ull) >> mShift) & mMask;
}

std::size_t NodeIndexNumbers::Locate(unsigned long number) const {
    if (mHashed == 0)
        return kNone;
    for (std::size_t at = Home(number);; at = (at + 1) & mMask) {
        if (mSlots[at].note == nullptr)
            return kNone;
        if (mSlots[at].number == number)
            return at;
    }
}

Node* NodeIndexNumbers::Find(unsigned long number) const {
    if (InPlace(number))
        return mInPlace[number - mFirst];
    const std::size_t at = Locate(number);
    return at == kNone ? nullptr : mSlots[at].note;
}

void NodeIndexNumbers::AskFor(unsigned long number) const {
    // Filing and taking out both write there.
    if (InPlace(number))
        prefetch::ForWrite(&mInPlace[number - mFirst]);
    else if (mHashed != 0)
        prefetch::ForWrite(&mSlots[Home(number)]);
}

Node* NodeIndexNumbers::Add(unsigned long number, Node* note) {
    if (note == nullptr)
        return nullptr;
    if (!InPlace(number) && !Widen(number))
        return AddHashed(number, note);
    Node*& place = PlaceOf(number);
    if (place != nullptr)
        return place;
    place = note;
    ++mSize;
    return nullptr;
}

bool NodeIndexNumbers::Widen(unsigned long number) {
    if (number >= kHashedFrom)
        return false;
    // The numbers the range must then hold, from low up to high.
    const unsigned long low = mInPlace.empty() ? number : std::min(mFirst, number);
    const unsigned long high =
        mInPlace.empty() ? number + 1 : std::max(mFirst + mInPlace.size(), number + 1);
    // At most four places a note filed, counting this one.
    const std::size_t most = std::max(kLeastInPlace, 4 * (mSize + 1));
    if (high - low > most)
        return false;
    // Growing at least twofold, so that moving the array costs a note filed little.
    const std::size_t length =
        std::min(most, std::max({high - low, 2 * mInPlace.size(), kLeastInPlace}));
    // A range growing down leaves its room below, one growing up its room above.
    const unsigned long first =
        number < mFirst && !mInPlace.empty() ? (high > length ? high - length : 0) : low;
    std::vector<Node*> grown(length, nullptr);
    for (std::size_t i = 0; i < mInPlace.size(); ++i)
        grown[mFirst + i - first] = mInPlace[i];
    mInPlace.swap(grown);
    mFirst = first;
    if (mHashed != 0)
        Rehash(Capacity());
    return true;
}

Node* NodeIndexNumbers::AddHashed(unsigned long number, Node* note) {
    if (4 * (mHashed + 1) > 3 * Capacity()) {
        if (Node* held = Find(number))
            return held;
        Rehash(Capacity() ? 2 * Capacity() : 16);
    }
    // One walk along the run finds the number or the free slot that ends it.
    std::size_t at = Home(number);
    for (; mSlots[at].note != nullptr; at = (at + 1) & mMask)
        if (mSlots[at].number == number)
            return mSlots[at].note;
    mSlots[at] = {number, note};
    ++mHashed;
    ++mSize;
    return nullptr;
}

void NodeIndexNumbers::Replace(unsigned long number, Node* note) {
    if (note == nullptr)
        return;
    if (InPlace(number)) {
        if (Node*& place = PlaceOf(number); place != nullptr)
            place = note;
    } else if (const std::size_t at = Locate(number); at != kNone) {
        mSlots[at].note = note;
    }
}

bool NodeIndexNumbers::Erase(unsigned long number) {
    if (InPlace(number)) {
        Node*& place = PlaceOf(number);
        if (place == nullptr)
            return false;
        place = nullptr;
        --mSize;
        return true;
    }
    std::size_t hole = Locate(number);
    if (hole == kNone)
        return false;
    // Each later number of the run whose home is not between the hole and itself fills it.
    for (std::size_t at = (hole + 1) & mMask; mSlots[at].note != nullptr; at = (at + 1) & mMask) {
        const std::size_t home = Home(mSlots[at].number);
        const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
        if (stays)
            continue;
        mSlots[hole] = mSlots[at];
        hole = at;
    }
    mSlots[hole] = Slot();
    --mHashed;
    --mSize;
    return true;
}

void NodeIndexNumbers::Rehash(std::size_t capacity) {
    const std::size_t oldCapacity = Capacity();
    std::unique_ptr<Slot[]> old = std::move(mSlots);
    mSlots = std::make_unique<Slot[]>(capacity);
    mMask = capacity - 1;
    mShift = 64 - unsigned(std::countr_zero(capacity));
    mHashed = 0;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
        if (old[i].note == nullptr)
            continue;
        if (InPlace(old[i].number)) {
            PlaceOf(old[i].number) = old[i].note;
            continue;
        }
        std::size_t at = Home(old[i].number);
        while (mSlots[at].note != nullptr)
            at = (at + 1) & mMask;
        mSlots[at] = old[i];
        ++mHashed;
    }
}
