#include "app/Prefs.h"

#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/ThemeFont.h"

std::unique_ptr<Prefs> Prefs::sGlobal;

Prefs::Prefs(Hypertext* hypertext) : mHypertext(hypertext) { UseDefaultValues(); }

Prefs* Prefs::Get() {
    if (!sGlobal)
        sGlobal = std::make_unique<Prefs>(nullptr);
    return sGlobal.get();
}

void Prefs::SetGlobalPrefs(Prefs* prefs) { sGlobal.reset(prefs); }

void Prefs::UseDefaultValues() {
    mCreator = "system";
    mMapBackgroundColor = RGBColor{0xF200, 0xF200, 0xE600};
    mMapFont = DefaultFontName(kThemeSmallSystemFont);
    mTitleFont = mMapFont;
    mShowTitle = 0;
    mExportTemplatePath = "plain";
    mTextColor = RGBColor{0, 0, 0};
    mTextBackgroundColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    mExportHTMLExtension = 1;
    mExportTextTemplatePath = "outline";
    mTitleForegroundColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    mTitleBackgroundColor = RGBColor{0, 0, 0};
    mMapPrototypeColor = RGBColor{0xCCCC, 0xEEEE, 0xCCCC};
    mParagraphSpacing = 0;
    mLeftMargin = 2;
    mRightMargin = -2;
    mShowSidebar = 1;
    mTextFont = SensibleTextFont();
    mTextSize = 5;
    mTextJust = 0;
    mInteriorScale = 1;
    mTextWindowWidth = 6;
    mTextWindowHeight = 4;
    mAutoIndentLists = 1;
    mReadOnly = 0;
}

int Prefs::GetTextJustification() const {
    switch (mTextJust) {
    case 2:
        return 1;
    case 3:
        return -1;
    default:
        return 0;
    }
}

std::string Prefs::GetHTMLExtension() const {
    if (mExportHTMLExtension < 2)
        return ".html";
    return mExportHTMLExtension == 2 ? ".htm" : "";
}

int Prefs::GetTextSize() const {
    switch (mTextSize) {
    case 1:
        return 9;
    case 2:
        return 10;
    case 4:
        return 14;
    case 5:
        return 16;
    case 6:
        return 18;
    case 7:
        return 24;
    case 8:
        return 32;
    case 9:
        return 48;
    default:
        return 12;
    }
}

void Prefs::GetWindowRect(Rect& rect) const {
    rect.top = 50;
    rect.left = 50;
    rect.bottom = SInt16(150 + 50 * mTextWindowHeight);
    rect.right = SInt16(50 + (mTextWindowWidth > 1 ? 100 * mTextWindowWidth + 100 : 250));
}

double Prefs::GetInteriorScale() const {
    static const double kScales[] = {1.25, 1.5, 2.25, 3.0, 6.0};
    // The slider offers 0 to 4 only; anything else is held to the nearest end.
    const int step = mInteriorScale < 0 ? 0 : (mInteriorScale > 4 ? 4 : mInteriorScale);
    return kScales[step];
}

std::string Prefs::DefaultFontName(int id) {
    std::string name;
    SInt16 size = 0;
    Style style = 0;
    if (GetThemeFont(ThemeFontID(id), name, size, style) == noErr && !name.empty())
        return name;
    return toolbox::FontCatalog::Get().FamilyName(toolbox::FontCatalog::kApplicationFont);
}

int Prefs::GetFontNumber(const std::string& name) {
    const std::optional<SInt16> number = toolbox::FontCatalog::Get().FamilyNumber(name);
    return number ? *number : toolbox::FontCatalog::kUnknownFamily;
}

std::string Prefs::SensibleTextFont() const {
    const auto& fonts = toolbox::FontCatalog::Get();
    for (const char* family : {"Cochin", "Hoefler Text"})
        if (fonts.IsInstalled(family))
            return family;
    return DefaultFontName(kThemeApplicationFont);
}
