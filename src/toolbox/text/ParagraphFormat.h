#pragma once
// The paragraph attributes of one paragraph (its ruler), by tag: 'pjst' (4, 'left', 'cent',
// 'rght' or 'full'), 'lein', 'riin', 'fidt' (4, 16.16 points; the right indent kept as
// given, its magnitude laid out), 'ledg' (4, extra line spacing as a 16.16 fraction of a
// line), 'spbe', 'spaf' (4, 16.16 points) and 'tabs' (244: a count and 20 stops of
// position, alignment tag and leader tag).

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

namespace toolbox::text {

struct TabStop {
    SInt32 position = 0;
    OSType alignment = FourCC("left");
    OSType leader = FourCC("NONE");
    bool operator==(const TabStop&) const = default;
};

struct ParagraphFormat {
    static constexpr std::size_t kMaxTabs = 20;
    static constexpr std::size_t kTabsSize = 4 + kMaxTabs * 12;

    OSType alignment = FourCC("left");
    SInt32 leftIndent = 0;
    SInt32 rightIndent = 0;
    SInt32 firstIndent = 0;
    SInt32 lineSpacing = 0;
    SInt32 spaceBefore = 0;
    SInt32 spaceAfter = 0;
    std::vector<TabStop> tabs;

    bool operator==(const ParagraphFormat&) const = default;

    static bool IsTag(OSType tag);
    OSErr Get(OSType tag, std::string& value) const;
    OSErr Set(OSType tag, const std::string& value, bool& changed);
};

} // namespace toolbox::text
