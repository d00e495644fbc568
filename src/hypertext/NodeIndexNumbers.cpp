#include "hypertext/NodeIndexNumbers.h"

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
        return mInPlace[number];
    const std::size_t at = Locate(number);
    return at == kNone ? nullptr : mSlots[at].note;
}

Node* NodeIndexNumbers::Add(unsigned long number, Node* note) {
    if (note == nullptr)
        return nullptr;
    if (!InPlace(number) && !Widen(number))
        return AddHashed(number, note);
    Node*& place = mInPlace[number];
    if (place != nullptr)
        return place;
    place = note;
    ++mSize;
    return nullptr;
}

bool NodeIndexNumbers::Widen(unsigned long number) {
    // At most four places a note filed, counting this one.
    const std::size_t most = std::max(kLeastInPlace, 4 * (mSize + 1));
    if (number >= most)
        return false;
    std::size_t length = std::max(kLeastInPlace, 2 * mInPlace.size());
    while (length <= number)
        length *= 2;
    if (length > most)
        return false;
    mInPlace.resize(length, nullptr);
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
        if (mInPlace[number] != nullptr)
            mInPlace[number] = note;
    } else if (const std::size_t at = Locate(number); at != kNone) {
        mSlots[at].note = note;
    }
}

bool NodeIndexNumbers::Erase(unsigned long number) {
    if (InPlace(number)) {
        if (mInPlace[number] == nullptr)
            return false;
        mInPlace[number] = nullptr;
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
            mInPlace[old[i].number] = old[i].note;
            continue;
        }
        std::size_t at = Home(old[i].number);
        while (mSlots[at].note != nullptr)
            at = (at + 1) & mMask;
        mSlots[at] = old[i];
        ++mHashed;
    }
}
