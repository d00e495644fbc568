#pragma once
// The fixed-size big-endian records in which a sibling-format file describes a note, a
// parent-child pair, a link and a picture in a note's text. Each is read from and written
// to its byte image field by field. Short strings are a length byte and that many Mac Roman
// characters in a field of fixed width; reading clamps the length to the field, and filling
// cuts the text to the field's capacity (the width less 1).

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <memory>
#include <string>

class Node;

namespace FgvRecord {
// The short string at `at` in a field of `width` bytes; its length never runs past the
// field.
std::string GetShortString(const UInt8* at, std::size_t width);
// Writes the text cut to the field's capacity; the rest of the field is zeroed.
void PutShortString(UInt8* at, std::size_t width, const std::string& text);
// The model's UTF-8 text as the Mac Roman text of a field of that width, cut to fit.
std::string FromUTF8(const std::string& utf8, std::size_t width);
std::string ToUTF8(const std::string& macRoman);
} // namespace FgvRecord

// One note: 148 bytes.
class FgvCellStruct {
public:
    static constexpr std::size_t kSize = 148;
    static constexpr std::size_t kCreatorWidth = 8;
    static constexpr std::size_t kNameWidth = 26;
    static constexpr std::size_t kEntryScriptWidth = 22;
    static constexpr std::size_t kExitScriptWidth = 12;
    static constexpr UInt32 kCentered = 16;
    static constexpr UInt32 kFlushRight = 32;

    FgvCellStruct() = default;
    // Filled from the note; the block positions are left for the file writer.
    explicit FgvCellStruct(const Node* note);

    void Read(const UInt8* bytes);
    void Write(UInt8* bytes) const;

    // The strings hold Mac Roman text, as in the file.
    UInt32 id = 0;
    std::string creator;
    std::string name;
    std::string entryScript;
    std::string exitScript;
    UInt32 lastChange = 0;
    UInt32 textPosition = 0;
    UInt32 textSize = 0;
    UInt32 stylePosition = 0;
    UInt32 styleSize = 0;
    UInt32 picturePosition = 0;
    UInt32 pictureSize = 0;
    UInt32 descriptorPosition = 0;
    UInt32 descriptorSize = 0;
    // Signed 16.16 fixed point.
    SInt32 x = 0;
    SInt32 y = 0;
    Rect windowPlace;
    UInt32 alignment = 0;
};

// One parent and child: 24 bytes. The root is paired with itself.
class FgvPair {
public:
    static constexpr std::size_t kSize = 24;

    FgvPair() = default;

    // Fills each half from its note; a null note leaves its half as it was.
    void Set(const Node* parent, const Node* child);
    void Read(const UInt8* bytes);
    void Write(UInt8* bytes) const;

    UInt32 parentID = 0;
    std::string parentCreator;
    UInt32 childID = 0;
    std::string childCreator;
};

// One link: 60 bytes. Anchors are kept in 16 bits.
class FgvLinkStruct {
public:
    static constexpr std::size_t kSize = 60;

    FgvLinkStruct() = default;

    void Read(const UInt8* bytes);
    void Write(UInt8* bytes) const;

    UInt32 sourceID = 0;
    std::string sourceCreator;
    SInt16 sourceStart = 0;
    SInt16 sourceLength = 0;
    UInt32 destID = 0;
    std::string destCreator;
    SInt16 destStart = 0;
    SInt16 destLength = 0;
    Rect graphicRect;
};

// One picture placed in a note's text: an 18-byte record of the picture's length and offset
// in the note's picture block (4 bytes each), its text position (signed 16-bit) and its
// frame (top, left, bottom, right).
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
