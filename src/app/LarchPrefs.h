#pragma once
// The application's preferences: its key table, which both the preferences file and every
// document store, and its changes to the defaults.

#include "app/Prefs.h"

class LarchPrefs : public Prefs {
public:
    explicit LarchPrefs(Hypertext* hypertext);
    LarchPrefs(const LarchPrefs& other);
    LarchPrefs& operator=(const LarchPrefs& other) = default;
    ~LarchPrefs() override;

    static std::unique_ptr<Prefs> Create(Hypertext* hypertext);
    static Prefs* Get();
    // A new global object of the class, then the helper applications.
    static void Initialize();

    std::unique_ptr<Prefs> Clone() const override;
    void UseDefaultValues() override;
    void InitializePanes() override;

    // The account name the Simplenote password is kept under.
    static constexpr const char* kSimplenoteServer = "Simplenote";
};
