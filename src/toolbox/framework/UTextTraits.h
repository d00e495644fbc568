#pragma once
// Text traits: a font, size, face, justification, transfer mode and colour kept as a
// resource of type 'Txtr', as its stored form gives them (big-endian): size, face,
// justification and mode (2 bytes each), the colour's red, green and blue (2 bytes each),
// the font number (2 bytes) and the font name (a length-prefixed string; when not empty it
// names the font in place of the number).

#include "toolbox/framework/MacTypes.h"

#include <string>

constexpr ResType kTextTraitsType = FourCC("Txtr");

struct TextTraitsRecord {
    SInt16 size = 0; // 0: the font's default size
    SInt16 style = 0;
    SInt16 justification = 0;
    SInt16 mode = 1; // srcOr
    RGBColor color{0, 0, 0};
    SInt16 fontNumber = 0;
    std::string fontName;
};

class UTextTraits {
public:
    // False when there is no such resource or it is too short; the record is left alone.
    static bool LoadTextTraits(ResIDT id, TextTraitsRecord& traits);
    // Sets the current port's font, size, face and foreground colour from the traits, or the
    // system font at its default size when there are none; answers the justification.
    static SInt16 SetPortTextTraits(ResIDT id);
};
