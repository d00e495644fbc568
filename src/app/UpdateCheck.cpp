/*
 * Fetches a short version record on a background thread and compares it with the last version
 * seen. Start builds the thread, SetChecker replaces an earlier one and Run resets the result
 * flags before resuming it. The text then arrives in Fetched, which parses it and sets those
 * flags; until then IsValid and FoundNewVersion answer false.
 */
#include "app/UpdateCheck.h"

#include "app/Prefs.h"
#include "exchange/FetchThread.h"
#include "foundation/ArgList.h"

#include <cstdint>
#include <limits>

namespace {

// The largest major number a real release can have; a larger one is an error page's digits.
constexpr int kMaxMajor = 40;

long long ReadPart(const std::string& item) {
    std::size_t at = 0;
    while (at < item.size() && (item[at] == ' ' || item[at] == '\t'))
        ++at;
    if (at == item.size() || item[at] < '0' || item[at] > '9')
        return 0;
    std::uint64_t value = 0;
    for (; at < item.size() && item[at] >= '0' && item[at] <= '9'; ++at) {
        value = value * 10 + static_cast<std::uint64_t>(item[at] - '0');
        // Tested after every digit, so the 64-bit value cannot overflow; 4294967296 gives 0.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return 0;
    }
    return static_cast<long long>(value);
}

} // namespace

UpdateCheck::UpdateCheck(Prefs* preferences) : mPreferences(preferences) {}

// The fetch thread was given a pointer to this object, so it is cleaned up first.
UpdateCheck::~UpdateCheck() { Cleanup(); }

void UpdateCheck::Run() {
    mValid = false;
    mFoundNewVersion = false;
    if (LThread* thread = mThread) {
        Started(thread);
        thread->Resume();
        // Read again, as the thread may have gone while it ran.
        if (mThread != nullptr)
            LThread::Yield(mThread);
    }
}

void UpdateCheck::SetChecker(AbstractFetchThread* thread) {
    Cleanup();
    mThread = thread;
}

void UpdateCheck::Fetched(const std::string& text, Node*) {
    mFetchedText = text;
    mLatestVersion = ParseVersion(text);
    mState = kDone;
    mValid = !text.empty() && mLatestVersion.Major() != 0;
    // An error page starting "404 Not Found" parses as major 148 (404 & 0xff), so it is rejected
    // before the preferences can record it.
    if (mLatestVersion.Major() > kMaxMajor) {
        mValid = false;
        return;
    }
    if (mPreferences != nullptr && mPreferences->mLastVersionSeen != mLatestVersion &&
        mLatestVersion > mPreferences->mLastVersionSeen) {
        mPreferences->mLastVersionSeen = mLatestVersion;
        mFoundNewVersion = true;
    }
}

void UpdateCheck::ClosingThread(LThread* thread) { AbstractFetcher::ClosingThread(thread); }

void UpdateCheck::Start(const std::string& address) {
    auto* thread = new FetchThread(address, nullptr, this);
    // The record is a few bytes; anything longer is not one.
    thread->SetBodyLimit(1024);
    SetChecker(thread);
    Run();
}

std::string UpdateCheck::AddressFor(const std::string& server) {
    if (server.empty())
        return {};
    std::string address = server;
    // Trailing slashes go because kVersionPath brings its own leading one.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address + kVersionPath;
}

Version UpdateCheck::ParseVersion(const std::string& text) {
    const ArgList parts(text, '.', true);
    auto part = [&](int index) { return static_cast<int>(ReadPart(parts.at(index)) & 0xff); };
    return Version(part(0), part(1), part(2));
}
