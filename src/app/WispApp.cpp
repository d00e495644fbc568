/*
 * Builds on the larger application's behaviour and replaces its preferences, window classes,
 * release notes and start.
 */
#include "app/WispApp.h"

#include "app/AppClasses.h"
#include "app/Prefs.h"
#include "app/WispPrefs.h"

Prefs* WispApp::GetGlobalPrefs() const {
    Prefs* prefs = WispPrefs::Get();
    RGBColor& background = prefs->mMapBackgroundColor;
    // Black counts as no colour chosen. The shared preferences object itself is changed, and the
    // test is made again at each call.
    if (background.red == 0 && background.green == 0 && background.blue == 0)
        background = RGBColor{0xEC00, 0xF200, 0xE600};
    return prefs;
}

void WispApp::Register() {
    LarchApp::Register();
    AppClasses::RegisterAll(AppClasses::Wisp());
}

void WispApp::ShowReleaseNotes() { OpenReadOnly(kReleaseNotesName); }

void WispApp::InitializePreferences() { WispPrefs::Initialize(); }

void WispApp::RegisterHelp() { LarchApp::RegisterHelp(); }

MessageT WispApp::StartScreen() {
    return GetGlobalPrefs()->mAutoOpen ? msg_OpenLastDocument : msg_NewDocument;
}
