#pragma once
// The fonts of the appearance theme: the system's sans-serif family at the theme's sizes.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/QuickDraw.h"

#include <string>

using ThemeFontID = UInt16;

enum : ThemeFontID {
    kThemeSystemFont = 0,
    kThemeSmallSystemFont = 1,
    kThemeSmallEmphasizedSystemFont = 2,
    kThemeViewsFont = 3,
    kThemeEmphasizedSystemFont = 4,
    kThemeApplicationFont = 5,
    kThemeLabelFont = 6,
    kThemeMenuTitleFont = 100,
    kThemeMenuItemFont = 101,
    kThemeMenuItemMarkFont = 102,
    kThemeMenuItemCmdKeyFont = 103,
    kThemeWindowTitleFont = 104,
    kThemePushButtonFont = 105,
    kThemeUtilityWindowTitleFont = 106,
    kThemeAlertHeaderFont = 107,
    kThemeToolbarFont = 108,
    kThemeMiniSystemFont = 109,
};

// The family name, size and face of a theme font; paramErr for an id the theme lacks.
OSStatus GetThemeFont(ThemeFontID id, std::string& name, SInt16& size, Style& style);
