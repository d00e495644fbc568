#pragma once
// The notes made by one read of a sibling-format data fork, by their identity as the file
// spells it (number and Mac Roman creator), each answered as its place in the order the
// notes were made. Every record of the file names its notes so, a few times each; one flat
// table answers them without converting the creator or touching the note, so that a lookup
// costs the same in a file of any size.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>
#include <vector>

class FgvFileIndex {
public:
    static constexpr UInt32 kNone = UInt32(-1);

    // Room for that many notes without growing.
    void Reserve(std::size_t notes);
    // Files the place under the identity; false, filing nothing, when the identity is filed
    // already or its creator is longer than a file's field holds.
    bool Add(UInt32 id, const std::string& creator, UInt32 place);
    // Called once every note is filed: keeps every lookup short, whatever the numbers.
    void Settle();
    // The place filed under the identity, or kNone.
    UInt32 Find(UInt32 id, const std::string& creator) const;

private:
    struct Slot {
        UInt64 creator = 0; // 0: empty
        UInt32 id = 0;
        UInt32 place = kNone;
    };
    // The creator's length and bytes packed in one word, never 0; 0 for one too long.
    static UInt64 Pack(const std::string& creator);
    std::size_t Home(UInt32 id, UInt64 creator) const;
    void Grow();
    void Rehash(std::size_t size);

    std::vector<Slot> mSlots; // a power of two in size, at most half full
    std::size_t mCount = 0;
    // Homes from a scrambled number, once the numbers in sequence made a long run.
    bool mScatter = false;
};
