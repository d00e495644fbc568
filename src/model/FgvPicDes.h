#pragma once
// One picture placed in a note's text, as a sibling-format file describes it: an 18-byte
// big-endian record of the picture's length and offset in the note's picture block (4 bytes
// each), its text position (signed 16-bit) and its frame (top, left, bottom, right).

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <memory>

class FgvPicDes {
public:
    static constexpr std::size_t kSize = 18;

    FgvPicDes() = default;
    virtual ~FgvPicDes() = default;

    // The record at `index` of a descriptor block; an empty one for a null handle or an
    // index outside the block's whole records.
    static std::unique_ptr<FgvPicDes> FromFablegroveHandle(int index, Handle handle);

    SInt32 length = 0;
    SInt32 offset = 0;
    SInt16 position = 0;
    Rect frame;
};
