#pragma once
// The preferences: one record of settings with their defaults. The global object holds the
// application's; each document holds its own copy. Here: the settings that notes, their
// identities, the preference-backed attribute defaults and the text styles read.

#include "app/Fontmap.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class Hypertext;

class Prefs {
public:
    explicit Prefs(Hypertext* hypertext = nullptr);
    Prefs(const Prefs& other) = default;
    Prefs& operator=(const Prefs& other) = default;
    virtual ~Prefs() = default;

    // The global object, made on first use.
    static Prefs* Get();
    // Deletes the global object it replaces.
    static void SetGlobalPrefs(Prefs* prefs);
    virtual bool IsGlobalPreferences() const { return this == sGlobal.get(); }

    virtual std::unique_ptr<Prefs> Clone() const { return std::make_unique<Prefs>(*this); }
    virtual void UseDefaultValues();
    virtual Hypertext* GetHypertext() const { return mHypertext; }
    virtual const Fontmap& GetFontmap() const { return mFontmap.map; }
    virtual Fontmap& GetFontmap() { return mFontmap.map; }
    // The local number the font map gives for a font number; 1 when it has none.
    virtual int TranslateFont(int font) const { return int(mFontmap.map.Translate(font)); }
    virtual bool HasFontMap() const { return mFontmap.map.Count() > 0; }
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }

    // Points: 2 × ParagraphSpacing - 2.
    virtual int GetParagraphSpacing() const { return 2 * mParagraphSpacing - 2; }
    // 1 centred, -1 right, 0 left.
    virtual int GetTextJustification() const;
    virtual std::string GetHTMLExtension() const;
    // Points for the TextSize step.
    virtual int GetTextSize() const;
    virtual void GetWindowRect(Rect& rect) const;
    virtual bool IsReadOnly() const { return mReadOnly != 0; }
    virtual double GetInteriorScale() const;

    // The platform's theme font of that id; the application font's name when it has none.
    static std::string DefaultFontName(int id);
    virtual std::string SensibleTextFont() const;
    // The family number of the installed font of that name; 1024 when none has it.
    static int GetFontNumber(const std::string& name);

    // The settings, by their keys. Texts are UTF-8 but for the template paths (Mac Roman).
    std::string mCreator;
    std::string mMapFont;
    RGBColor mMapBackgroundColor;
    std::string mTitleFont;
    UInt8 mShowTitle = 0;
    std::string mExportTemplatePath;
    RGBColor mTextColor;
    RGBColor mTextBackgroundColor;
    SInt16 mExportHTMLExtension = 1;
    std::string mExportTextTemplatePath;
    RGBColor mTitleForegroundColor;
    RGBColor mTitleBackgroundColor;
    RGBColor mMapPrototypeColor;
    SInt16 mParagraphSpacing = 0;
    SInt16 mLeftMargin = 0;
    SInt16 mRightMargin = 0;
    UInt8 mShowSidebar = 0;
    std::string mTextFont;
    SInt16 mTextSize = 0;
    SInt16 mTextJust = 0;
    SInt16 mInteriorScale = 0;
    SInt16 mTextWindowWidth = 0;
    SInt16 mTextWindowHeight = 0;
    UInt8 mAutoIndentLists = 0;
    UInt8 mReadOnly = 0;

private:
    // A copy of the preferences starts with an empty font map.
    struct FontmapHolder {
        FontmapHolder() = default;
        FontmapHolder(const FontmapHolder&) {}
        FontmapHolder& operator=(const FontmapHolder&) { return *this; }
        Fontmap map;
    };

    Hypertext* mHypertext;
    FontmapHolder mFontmap;

    static std::unique_ptr<Prefs> sGlobal;
};
