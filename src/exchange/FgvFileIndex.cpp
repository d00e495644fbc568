#include "exchange/FgvFileIndex.h"

#include <utility>

namespace {
constexpr std::size_t kLongestCreator = 7;
constexpr std::size_t kLongestRun = 32;
} // namespace

UInt64 FgvFileIndex::Pack(const std::string& creator) {
    if (creator.size() > kLongestCreator)
        return 0;
    // The length in the low byte keeps an empty creator apart from an empty slot.
    UInt64 packed = UInt64(creator.size()) + 1;
    for (std::size_t i = 0; i < creator.size(); ++i)
        packed |= UInt64(UInt8(creator[i])) << (8 * (i + 1));
    return packed;
}

std::size_t FgvFileIndex::Home(UInt32 id, UInt64 creator) const {
    const UInt64 mixed = creator * 0xC2B2AE3D27D4EB4Full;
    UInt64 h = 0;
    if (mScatter) {
        h = (UInt64(id) * 0x9E3779B97F4A7C15ull) ^ mixed;
        h ^= h >> 29;
    } else {
        // Numbers run in sequence in most files: neighbours in the file stay neighbours
        // here, a free slot between each two so that a number not filed is soon answered.
        h = 2 * UInt64(id) + ((mixed >> 40) & ~UInt64(1));
    }
    return std::size_t(h) & (mSlots.size() - 1);
}

void FgvFileIndex::Reserve(std::size_t notes) {
    std::size_t size = 16;
    while (size < 2 * notes)
        size *= 2;
    if (size > mSlots.size())
        Rehash(size);
}

void FgvFileIndex::Rehash(std::size_t size) {
    std::vector<Slot> old = std::exchange(mSlots, std::vector<Slot>(size));
    for (const Slot& s : old) {
        if (s.creator == 0)
            continue;
        std::size_t at = Home(s.id, s.creator);
        while (mSlots[at].creator != 0)
            at = (at + 1) & (mSlots.size() - 1);
        mSlots[at] = s;
    }
}

void FgvFileIndex::Grow() {
    // At most half full: the size is worked out again only when it must double.
    if (2 * (mCount + 1) > mSlots.size())
        Reserve(mCount + 1);
}

bool FgvFileIndex::Add(UInt32 id, const std::string& creator, UInt32 place) {
    const UInt64 packed = Pack(creator);
    if (packed == 0)
        return false;
    Grow();
    std::size_t at = Home(id, packed);
    std::size_t run = 0;
    for (; mSlots[at].creator != 0; at = (at + 1) & (mSlots.size() - 1)) {
        if (mSlots[at].creator == packed && mSlots[at].id == id)
            return false;
        // Numbers that crowd together (a file made so) are spread out instead.
        if (++run > kLongestRun && !mScatter) {
            mScatter = true;
            Rehash(mSlots.size());
            return Add(id, creator, place);
        }
    }
    mSlots[at] = Slot{packed, id, place};
    ++mCount;
    return true;
}

UInt32 FgvFileIndex::Find(UInt32 id, const std::string& creator) const {
    const UInt64 packed = Pack(creator);
    if (packed == 0 || mSlots.empty())
        return kNone;
    for (std::size_t at = Home(id, packed); mSlots[at].creator != 0;
         at = (at + 1) & (mSlots.size() - 1))
        if (mSlots[at].creator == packed && mSlots[at].id == id)
            return mSlots[at].place;
    return kNone;
}

void FgvFileIndex::Settle() {
    if (mScatter || mSlots.empty())
        return;
    // A run of filled slots is what a lookup may walk: a long one, which numbers in sequence
    // never make, spreads the table out.
    std::size_t run = 0;
    for (std::size_t i = 0; i < 2 * mSlots.size(); ++i) {
        run = mSlots[i & (mSlots.size() - 1)].creator != 0 ? run + 1 : 0;
        if (run > kLongestRun) {
            mScatter = true;
            Rehash(mSlots.size());
            return;
        }
    }
}
