#pragma once
// The lite edition's application object, the one the program runs: no start screen, its own
// global preferences, its own window class and its own release notes.

#include "app/LarchApp.h"

class WispApp : public LarchApp {
public:
    static constexpr const char* kReleaseNotesName = "Wisp release notes.wisp";

    WispApp() = default;
    ~WispApp() override = default;

    // The lite edition's preferences; a black map background becomes a pale green grey.
    Prefs* GetGlobalPrefs() const override;
    void Register() override;
    void ShowReleaseNotes() override;
    void InitializePreferences() override;
    void RegisterHelp() override;
    // The last document when "AutoOpen" is set, else a new one.
    MessageT StartScreen() override;
    bool IsWisp() const override { return true; }
};
