#include "app/WispPrefs.h"

#include "app/Helpers.h"
#include "platform/PColor.h"

WispPrefs::WispPrefs(Hypertext* hypertext) : LarchPrefs(hypertext) {}

WispPrefs::WispPrefs(const WispPrefs& other) : LarchPrefs(other) {}

WispPrefs::~WispPrefs() = default;

std::unique_ptr<Prefs> WispPrefs::Create(Hypertext* hypertext) {
    auto prefs = std::make_unique<WispPrefs>(hypertext);
    prefs->CreateSelf();
    return prefs;
}

Prefs* WispPrefs::Get() {
    if (!IsGlobalSet())
        SetGlobalPrefs(Create(nullptr));
    return Prefs::Get();
}

void WispPrefs::Initialize() { SetGlobalPrefs(Create(nullptr)); }

std::unique_ptr<Prefs> WispPrefs::Clone() const { return std::make_unique<WispPrefs>(*this); }

void WispPrefs::UseDefaultValues() {
    LarchPrefs::UseDefaultValues();
    AlwaysShowTextLinks = 1;
    MapFont = "Futura";
    TextFont = "Hoefler Text";
    ExpandMode = 2;
    ParagraphSpacing = 5;
    TextSize = 5;
    MapLabelSize = 5;
    ShowSidebar = 0;
    TitleForegroundColor = PColor::Gray(4).GetRGBColor();
    TitleBackgroundColor = {0xFFFF, 0xFFFF, 0xFFFF};
    MapBackgroundColor = {0xEC00, 0xF200, 0xE600};
}
