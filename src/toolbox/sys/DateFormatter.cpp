/*
 * Writes and reads dates through an ICU formatter that is built once per object, for one locale
 * and pair of styles. Date fields and ICU's moments are turned into each other by a separate
 * Gregorian calendar in the host's zone. Formatter and calendar must use the same zone, so both
 * take it from HostZone on each call. With both styles none there is no formatter, and formatting
 * gives empty text while parsing fails.
 */
#include "toolbox/sys/DateFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <map>

namespace toolbox {
namespace {

icu::DateFormat::EStyle IcuStyle(int style) {
    switch (style) {
    case kDateStyleShort:
        return icu::DateFormat::kShort;
    case kDateStyleMedium:
        return icu::DateFormat::kMedium;
    case kDateStyleLong:
        return icu::DateFormat::kLong;
    case kDateStyleFull:
        return icu::DateFormat::kFull;
    default:
        return icu::DateFormat::kNone;
    }
}

// The zone the C library uses, as ICU knows it; looked up again when TZ changes.
const icu::TimeZone& HostZone() {
    static std::map<std::string, std::unique_ptr<icu::TimeZone>> zones;
    const char* tz = std::getenv("TZ");
    std::string key = tz ? tz : "";
    // Each value of TZ gets one entry that is never removed, and std::map does not move its
    // elements, so references handed out earlier stay valid.
    auto& zone = zones[key];
    if (!zone) {
        std::string id = key;
        // The C library allows a colon before the zone's name: ":Europe/Paris" is looked up as
        // "Europe/Paris".
        if (!id.empty() && id.front() == ':')
            id.erase(0, 1);
        if (!id.empty()) {
            zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
            // ICU answers an id it does not know with its unknown zone, not with null; clearing it
            // here leads to the detected host zone below.
            if (*zone == icu::TimeZone::getUnknown())
                zone.reset();
        }
        if (!zone)
            zone.reset(icu::TimeZone::detectHostTimeZone());
    }
    return *zone;
}

// A proleptic Gregorian calendar in the host zone.
std::unique_ptr<icu::GregorianCalendar> HostCalendar(UErrorCode& status) {
    auto calendar = std::make_unique<icu::GregorianCalendar>(HostZone(), status);
    // ICU switches from Julian to Gregorian dates in 1582 by default. Moving the switch this far
    // back applies Gregorian rules to earlier years too.
    calendar->setGregorianChange(-1.0e300, status);
    return calendar;
}

} // namespace

struct DateFormatter::Impl {
    std::unique_ptr<icu::DateFormat> format;
    bool any = false; // some part is written
};

DateFormatter::DateFormatter(const std::string& locale, int dateStyle, int timeStyle)
    : mImpl(std::make_unique<Impl>()) {
    const icu::Locale where =
        locale.empty() ? icu::Locale::getDefault() : icu::Locale::createFromName(locale.c_str());
    mImpl->any = dateStyle != kDateStyleNone || timeStyle != kDateStyleNone;
    if (mImpl->any)
        mImpl->format.reset(icu::DateFormat::createDateTimeInstance(IcuStyle(dateStyle),
                                                                    IcuStyle(timeStyle), where));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
DateFormatter::~DateFormatter() = default;

void DateFormatter::SetLenient(bool on) {
    if (mImpl->format)
        mImpl->format->setLenient(on);
}

std::string DateFormatter::Format(const LongDateRec& fields) const {
    if (!mImpl->format)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = HostCalendar(status);
    // A new calendar holds the current time; without clearing it, the milliseconds, which are not
    // set below, would stay in the result.
    calendar->clear();
    // The extended year needs no era: 0 is 1 BC and -1 is 2 BC.
    calendar->set(UCAL_EXTENDED_YEAR, fields.year);
    // ICU counts months from 0, so March goes in as 2; Parse adds the 1 again.
    calendar->set(UCAL_MONTH, fields.month - 1);
    calendar->set(UCAL_DATE, fields.day);
    calendar->set(UCAL_HOUR_OF_DAY, fields.hour);
    calendar->set(UCAL_MINUTE, fields.minute);
    calendar->set(UCAL_SECOND, fields.second);
    const UDate when = calendar->getTime(status);
    if (U_FAILURE(status))
        return {};
    // TZ may have changed since the last call, so the formatter's zone is set anew each time.
    mImpl->format->setTimeZone(HostZone());
    icu::UnicodeString text;
    mImpl->format->format(when, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool DateFormatter::Parse(const std::string& text, LongDateRec& fields) const {
    if (!mImpl->format)
        return false;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    mImpl->format->setTimeZone(HostZone());
    icu::ParsePosition position(0);
    const UDate when = mImpl->format->parse(input, position);
    if (position.getIndex() == 0 || position.getErrorIndex() >= 0)
        return false;
    // ICU stops at the first character it cannot use and still reports success, so whatever
    // follows the date has to be checked here.
    for (int32_t i = position.getIndex(); i < input.length(); ++i) {
        if (!u_isUWhiteSpace(input.charAt(i)))
            return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = HostCalendar(status);
    calendar->setTime(when, status);
    LongDateRec r;
    r.year = calendar->get(UCAL_EXTENDED_YEAR, status);
    r.month = calendar->get(UCAL_MONTH, status) + 1;
    r.day = calendar->get(UCAL_DATE, status);
    r.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    r.minute = calendar->get(UCAL_MINUTE, status);
    r.second = calendar->get(UCAL_SECOND, status);
    r.dayOfWeek = calendar->get(UCAL_DAY_OF_WEEK, status);
    if (U_FAILURE(status))
        return false;
    // Assigned only after full success, so a failed parse leaves the caller's fields as they were.
    fields = r;
    return true;
}

std::string DateFormatter::DefaultLocale() {
    return icu::Locale::getDefault().getName();
}

} // namespace toolbox
