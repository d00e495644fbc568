/*
 * Makes the lite edition's preferences and installs them as the global ones, on the first Get or
 * whenever Initialize is called.
 */
#include "app/WispPrefs.h"

#include "app/Helpers.h"
#include "platform/PColor.h"

WispPrefs::WispPrefs(Hypertext* hypertext) : LarchPrefs(hypertext) {}

WispPrefs::WispPrefs(const WispPrefs& other) : LarchPrefs(other) {}

WispPrefs::~WispPrefs() = default;

std::unique_ptr<Prefs> WispPrefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<WispPrefs>(hypertext);
    // Called on the finished object, because virtual calls made inside a constructor would not
    // reach this class's overrides.
    prefs->CreateSelf();
    return prefs;
}

Prefs* WispPrefs::Get() {
    if (!IsGlobalSet())
        SetGlobalPrefs(Create(nullptr).release());
    return Prefs::Get();
}

void WispPrefs::Initialize() {
    SetGlobalPrefs(Create(nullptr).release());
    Helpers::Initialize();
}

std::unique_ptr<Prefs> WispPrefs::Clone() const { return std::make_unique<WispPrefs>(*this); }

void WispPrefs::UseDefaultValues() {
    // The inherited defaults come first, so that the values below replace them; in the other order
    // they could be overwritten.
    LarchPrefs::UseDefaultValues();
    mAlwaysShowTextLinks = 1;
    mMapFont = "Futura";
    mTextFont = "Hoefler Text";
    mExpandMode = 2;
    mParagraphSpacing = 5;
    mTextSize = 5;
    mMapLabelSize = 5;
    mShowSidebar = 0;
    mTitleForegroundColor = PColor::Gray(4).GetRGBColor();
    mTitleBackgroundColor = {0xFFFF, 0xFFFF, 0xFFFF};
    mMapBackgroundColor = {0xEC00, 0xF200, 0xE600};
}
