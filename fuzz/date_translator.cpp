// Typed dates from users and documents: the translator and the time arithmetic it drives
// must take any text without failing.

#include "foundation/DateTranslator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <unicode/locid.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setenv("TZ", "America/New_York", 1);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    DateTranslator translator(text);
    const STime time = translator.GetTime();
    time.AsString();
    time.ISO8601DateString();
    time.RFC822DateString();
    time.AsExportString(text);
    time.Add(text).SetTime(text);
    STime::IsDate(text);
    return 0;
}
