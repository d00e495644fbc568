// Reads arbitrary bytes as preferences, in the XML form and the older text form, and checks
// that whatever was read is written as XML that reads back, and that the settings a damaged
// file keeps read as a whole file.

#include "app/PreferencesRepair.h"
#include "app/WispPrefs.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Passwords read in the clear go to the credential store: never the desktop's own.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillfern-fuzz-has-no-bus", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto prefs = WispPrefs::Create(nullptr);
    try {
        prefs->FromXML(text);
        std::istringstream in(text);
        prefs->FromStream(in);
        prefs->Finish();
    } catch (const LException&) {
        // The warning about a password kept for this run only has no dialog resource here.
    }
    std::ostringstream out;
    prefs->ToXML(out);
    auto again = WispPrefs::Create(nullptr);
    if (!again->FromXML(out.str()))
        std::abort();
    // What a damaged file leaves is always a whole preferences text.
    if (const auto whole = PreferencesRepair::WholeSettings(text)) {
        auto repaired = WispPrefs::Create(nullptr);
        try {
            if (!repaired->FromXML(*whole))
                std::abort();
        } catch (const LException&) {
        }
    }
    return 0;
}
