#pragma once
// The check, at start-up and in the background, for the number of the latest release: a newer
// one than any seen before is remembered in the global preferences ("LastVersionSeen").

#include "exchange/AbstractFetcher.h"
#include "foundation/Version.h"

#include <string>

class AbstractFetchThread;
class Prefs;

class UpdateCheck : public AbstractFetcher {
public:
    // Where the version record lives on the maker's server.
    static constexpr const char* kVersionPath = "/Wisp/config/version";

    explicit UpdateCheck(Prefs* preferences);
    ~UpdateCheck() override;

    // Clears the flags and lets the thread run until it first waits.
    virtual void Run();
    // Cleans up an earlier thread, then takes this one.
    virtual void SetChecker(AbstractFetchThread* thread);
    virtual bool IsValid() const { return mValid; }
    virtual bool FoundNewVersion() const { return mFoundNewVersion; }
    virtual Version LatestVersion() const { return mLatestVersion; }

    void Fetched(const std::string& text, Node* note) override;
    void ClosingThread(LThread* thread) override;

    // Makes the fetch of the address and starts it; an empty address fetches nothing.
    void Start(const std::string& address);
    // The server followed by the version path; empty without a server.
    static std::string AddressFor(const std::string& server);
    // Major, minor and fix from the record's text, each part a decimal number after leading
    // blanks, 0 when missing, not a number or beyond 32 bits, and kept to its low 8 bits.
    static Version ParseVersion(const std::string& text);

    const std::string& FetchedText() const { return mFetchedText; }

private:
    Prefs* mPreferences;
    std::string mFetchedText;
    Version mLatestVersion;
    bool mValid = false;
    bool mFoundNewVersion = false;
};
