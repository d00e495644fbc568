#pragma once
// The user's choice in the font panel, read out of the panel's selection event: family,
// style, size, colour and face id, and whether family, style and size all came with it.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox {
class FontPanelEvent;
}

class FontPanelData {
public:
    static FontPanelData FromEvent(const toolbox::FontPanelEvent& event);
    virtual ~FontPanelData() = default;

    // The family's name; "Lucida Grande" for an incomplete choice.
    virtual std::string FontName() const;

    SInt16 family = 1;
    SInt16 style = 0;
    SInt16 size = 12;
    RGBColor color{0, 0, 0};
    UInt32 fontID = 0;
    bool complete = false;
};
