#pragma once
// An object embedded in the text at one U+FFFC unit: its kind ('PICT', 'MOov', ...), its
// data and the size it is shown at.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox::text {

struct EmbeddedObject {
    OSType type = 0;
    std::string data;
    Point size; // v height, h width
    bool operator==(const EmbeddedObject& o) const {
        return type == o.type && data == o.data && size.v == o.size.v && size.h == o.size.h;
    }
};

struct PlacedObject {
    SInt32 position = 0;
    EmbeddedObject object;
    bool operator==(const PlacedObject&) const = default;
};

} // namespace toolbox::text
