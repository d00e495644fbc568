/*
 * Looks a theme font id up in a fixed table for its size and face; the family name is the same for
 * every entry and is asked of the font catalogue at each call.
 */
#include "toolbox/gfx/ThemeFont.h"

#include "toolbox/gfx/FontCatalog.h"

OSStatus GetThemeFont(ThemeFontID id, std::string& name, SInt16& size, Style& style) {
    struct Entry {
        ThemeFontID id;
        SInt16 size;
        Style style;
    };
    static constexpr Entry kFonts[] = {
        {kThemeSystemFont, 13, normal},
        {kThemeSmallSystemFont, 11, normal},
        {kThemeSmallEmphasizedSystemFont, 11, bold},
        {kThemeViewsFont, 12, normal},
        {kThemeEmphasizedSystemFont, 13, bold},
        {kThemeApplicationFont, 13, normal},
        {kThemeLabelFont, 10, normal},
        {kThemeMenuTitleFont, 14, normal},
        {kThemeMenuItemFont, 14, normal},
        {kThemeMenuItemMarkFont, 14, normal},
        {kThemeMenuItemCmdKeyFont, 14, normal},
        {kThemeWindowTitleFont, 13, bold},
        {kThemePushButtonFont, 13, normal},
        {kThemeUtilityWindowTitleFont, 11, normal},
        {kThemeAlertHeaderFont, 13, bold},
        {kThemeToolbarFont, 11, normal},
        {kThemeMiniSystemFont, 9, normal},
    };
    // The ids have a gap (0 to 6, then 100 to 109), so the table is searched, not indexed. An
    // unknown id leaves the three outputs untouched.
    for (const Entry& e : kFonts)
        if (e.id == id) {
            name = toolbox::FontCatalog::Get().SansFamily();
            size = e.size;
            style = e.style;
            return noErr;
        }
    return paramErr;
}
