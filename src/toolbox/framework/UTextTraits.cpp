/*
 * Decodes a stored text traits record and applies it to the current port. LoadTextTraits checks
 * the lengths before it writes a field, which is what leaves the record alone on failure.
 */
#include "toolbox/framework/UTextTraits.h"

#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"

namespace {

constexpr std::size_t kFixedSize = 16; // the numbers before the name

UInt16 Read16(const std::string& data, std::size_t at) {
    // Each byte goes through UInt8 because char may be signed; bytes 1 and 2 give 258.
    return UInt16((UInt8(data[at]) << 8) | UInt8(data[at + 1]));
}

} // namespace

bool UTextTraits::LoadTextTraits(ResIDT id, TextTraitsRecord& traits) {
    const std::string* data = toolbox::ResourceStore::Get().FindResource(kTextTraitsType, id);
    // The name's length byte sits at offset 16 and the name starts at 17, so a five-letter name
    // needs at least 22 bytes in all.
    if (!data || data->size() < kFixedSize + 1)
        return false;
    const std::size_t nameLength = UInt8((*data)[kFixedSize]);
    if (data->size() < kFixedSize + 1 + nameLength)
        return false;
    traits.size = SInt16(Read16(*data, 0));
    traits.style = SInt16(Read16(*data, 2));
    traits.justification = SInt16(Read16(*data, 4));
    traits.mode = SInt16(Read16(*data, 6));
    traits.color = RGBColor{Read16(*data, 8), Read16(*data, 10), Read16(*data, 12)};
    traits.fontNumber = SInt16(Read16(*data, 14));
    traits.fontName = data->substr(kFixedSize + 1, nameLength);
    // A name outranks the stored number even when the catalog does not know it: the font then
    // becomes kUnknownFamily.
    if (!traits.fontName.empty())
        traits.fontNumber = toolbox::FontCatalog::Get()
                                .FamilyNumber(traits.fontName)
                                .value_or(toolbox::FontCatalog::kUnknownFamily);
    return true;
}

SInt16 UTextTraits::SetPortTextTraits(ResIDT id) {
    TextTraitsRecord traits;
    if (!LoadTextTraits(id, traits)) {
        TextFont(toolbox::FontCatalog::kSystemFont);
        TextSize(0);
        TextFace(normal);
        return 0;
    }
    TextFont(traits.fontNumber);
    TextSize(traits.size);
    TextFace(traits.style);
    RGBForeColor(&traits.color);
    return traits.justification;
}
