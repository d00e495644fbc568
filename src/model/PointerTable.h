#pragma once
// A hash table keyed by pointers, the null pointer included, with the slots in one array
// (open addressing, linear probing, at most three quarters full): a few bytes a key where a
// node-based map spends a node and a bucket. An erase moves later keys of its run back, so
// there are no tombstones. Erasing or adding moves values: no reference to a value survives
// either. Iteration is in no particular order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// The value of a table that is a set.
struct PointerTableNothing {};

// Keys are told apart by address; kSpacing, when not 0, is the least distance between the
// objects of two keys, for a key type whose objects are always parts of larger ones.
template <class Key, class Value = PointerTableNothing, std::size_t kSpacing = 0>
class PointerTable {
public:
    PointerTable() = default;
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;

    std::size_t size() const { return mSize; }
    bool contains(const Key* key) const { return Find(key) != nullptr; }

    Value* Find(const Key* key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key* key) const {
        const std::size_t at = Locate(key);
        return at == kNone ? nullptr : &mSlots[at].value;
    }

    // The key's value, a default one added first when the key is new.
    Value& operator[](const Key* key) {
        if (4 * (mSize + 1) > 3 * Capacity()) {
            // A key held already needs no room.
            if (Value* held = Find(key))
                return *held;
            Grow();
        }
        // One walk along the run finds the key or the free slot that ends it.
        std::size_t at = Home(key);
        for (; mSlots[at].key != Empty(); at = (at + 1) & mMask)
            if (mSlots[at].key == key)
                return mSlots[at].value;
        Slot& slot = mSlots[at];
        slot.key = key;
        slot.value = Value();
        ++mSize;
        return slot.value;
    }

    // False when the key was not there.
    bool Erase(const Key* key) {
        std::size_t hole = Locate(key);
        if (hole == kNone)
            return false;
        // Each later key of the run whose home is not between the hole and itself fills it.
        for (std::size_t at = (hole + 1) & mMask; mSlots[at].key != Empty();
             at = (at + 1) & mMask) {
            const std::size_t home = Home(mSlots[at].key);
            const bool stays =
                hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
            if (stays)
                continue;
            mSlots[hole].key = mSlots[at].key;
            mSlots[hole].value = std::move(mSlots[at].value);
            hole = at;
        }
        mSlots[hole].key = Empty();
        mSlots[hole].value = Value();
        --mSize;
        return true;
    }

    // Room for this many keys in all, so that adding up to them moves no key.
    void Reserve(std::size_t keys) {
        std::size_t capacity = Capacity() ? Capacity() : 8;
        while (4 * keys > 3 * capacity)
            capacity *= 2;
        if (capacity > Capacity())
            Rehash(capacity);
    }

    void Clear() {
        mSlots.reset();
        mMask = 0;
        mSize = 0;
    }

    // Exchanges the keys and values of the two tables, moving none of them.
    void swap(PointerTable& other) noexcept {
        std::swap(mSlots, other.mSlots);
        std::swap(mMask, other.mMask);
        std::swap(mShift, other.mShift);
        std::swap(mSize, other.mSize);
    }

    // f(key, value) for each key.
    template <class F> void ForEach(F f) {
        for (std::size_t at = 0; at < Capacity(); ++at)
            if (mSlots[at].key != Empty())
                f(mSlots[at].key, mSlots[at].value);
    }

private:
    // An empty slot holds the address of a byte of this class, which no key can be.
    static const Key* Empty() { return reinterpret_cast<const Key*>(&sEmptyMark); }
    static inline const char sEmptyMark = 0;

    struct Slot {
        const Key* key = Empty();
        [[no_unique_address]] Value value;
    };

    static constexpr std::size_t kNone = std::size_t(-1);

    std::size_t Locate(const Key* key) const {
        if (mSize == 0)
            return kNone;
        for (std::size_t at = Home(key);; at = (at + 1) & mMask) {
            if (mSlots[at].key == key)
                return at;
            if (mSlots[at].key == Empty())
                return kNone;
        }
    }

    std::size_t FreeSlot(const Key* key) const {
        std::size_t at = Home(key);
        while (mSlots[at].key != Empty())
            at = (at + 1) & mMask;
        return at;
    }

    std::size_t Capacity() const { return mSlots ? mMask + 1 : 0; }

    // Distinct keys lie at least this far apart: their objects' size, unless given.
    static constexpr std::size_t Spacing() { return kSpacing ? kSpacing : sizeof(Key); }

    std::size_t Home(const Key* key) const {
        // Fibonacci hashing of the address: the high bits of the product spread well.
        const auto bits = std::uint64_t(reinterpret_cast<std::uintptr_t>(key));
        if constexpr (Spacing() >= 128) {
            // Keys so far apart are few to a 4 KB page of memory: the page's hash chooses a
            // run of 32 slots and the key's place in the page, in steps of 128 bytes that no
            // two keys share, its slot there, so that objects made one after another, which
            // share pages, share the table's cache lines too.
            const std::uint64_t run = ((bits >> 12) * 0x9E3779B97F4A7C15ull) >> mShift;
            return std::size_t(run + ((bits >> 7) & 31)) & mMask;
        }
        return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> mShift) & mMask;
    }

    void Grow() { Rehash(Capacity() ? 2 * Capacity() : 8); }

    // Moves every key into slots of the capacity, a power of two.
    void Rehash(std::size_t capacity) {
        const std::size_t oldCapacity = Capacity();
        std::unique_ptr<Slot[]> old = std::move(mSlots);
        mSlots = std::make_unique<Slot[]>(capacity);
        mMask = capacity - 1;
        mShift = 64 - unsigned(std::countr_zero(capacity));
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i].key == Empty())
                continue;
            Slot& slot = mSlots[FreeSlot(old[i].key)];
            slot.key = old[i].key;
            slot.value = std::move(old[i].value);
        }
    }

    std::unique_ptr<Slot[]> mSlots;
    std::size_t mMask = 0;
    unsigned mShift = 64;
    std::size_t mSize = 0;
};
