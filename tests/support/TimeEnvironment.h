#pragma once
// Sets the time zone, the locale and a frozen clock for a test, and puts back what it found,
// so no test depends on the machine's zone, locale or date.

#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"

#include <unicode/locid.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class TimeEnvironment {
public:
    TimeEnvironment(const char* zone, const char* locale) : mLocale(icu::Locale::getDefault()) {
        if (const char* old = std::getenv("TZ"))
            mZone = old;
        SetZone(zone);
        SetLocale(locale);
    }
    ~TimeEnvironment() {
        if (mZone)
            setenv("TZ", mZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(mLocale, status);
        toolbox::Clock::Thaw();
    }
    TimeEnvironment(const TimeEnvironment&) = delete;
    TimeEnvironment& operator=(const TimeEnvironment&) = delete;

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    static void SetLocale(const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
    }
    // Stops the clock at a local date and time of the current zone.
    static void FreezeAt(int year, int month, int day, int hour, int minute, int second) {
        const SInt64 local = toolbox::SecondsFromFields(year, month, day, hour, minute, second);
        const SInt64 gmt = local - toolbox::GMTOffsetAtLocal(local);
        toolbox::Clock::Freeze(1000, double(gmt - toolbox::kSecondsFrom1904To1970));
    }

private:
    std::optional<std::string> mZone;
    icu::Locale mLocale;
};
