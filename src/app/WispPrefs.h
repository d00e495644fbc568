#pragma once
// The lite edition's preferences: the application's key table with defaults of its own.

#include "app/LarchPrefs.h"

class WispPrefs : public LarchPrefs {
public:
    explicit WispPrefs(Hypertext* hypertext);
    WispPrefs(const WispPrefs& other);
    WispPrefs& operator=(const WispPrefs& other) = default;
    ~WispPrefs() override;

    static std::unique_ptr<Prefs> Create(Hypertext* hypertext);
    static Prefs* Get();
    static void Initialize();

    std::unique_ptr<Prefs> Clone() const override;
    void UseDefaultValues() override;
};
