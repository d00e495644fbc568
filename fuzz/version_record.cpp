// The update check's answer comes from a server: whatever it sends, the judgement of the
// version record must take it without failing.

#include "app/UpdateCheck.h"
#include "app/WispPrefs.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto preferences = WispPrefs::Create(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    preferences->mLastVersionSeen = Version(4, 6, 0);
    UpdateCheck check(preferences.get());
    check.Fetched(text, nullptr);
    (void)check.IsValid();
    (void)check.FoundNewVersion();
    (void)UpdateCheck::ParseVersion(text);
    return 0;
}
