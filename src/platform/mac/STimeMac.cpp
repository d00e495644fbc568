/*
 * Answers questions about time by passing them to the toolbox clock and date services, in seconds
 * counted from 1904. Date strings take one path: seconds become calendar fields in SecondsToDate,
 * FormatDate turns the fields into text through a kept formatter, and the callers convert that
 * from UTF-8 to Mac Roman.
 */
#include "platform/mac/STimeMac.h"

#include "foundation/UnicodeString.h"
#include "platform/Platform.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateFormatter.h"

#include <map>
#include <memory>

namespace {} // namespace

// Each call allocates a new object and keeps no pointer to it, so its lifetime is up to the
// caller.
STimeImpl* Platform::STimeHelper() { return new STimeMac; }

SInt64 STimeMac::LongDateToSeconds(const LongDateRec& date) {
    return toolbox::SecondsFromFields(date.year, date.month, date.day, date.hour, date.minute,
                                      date.second);
}

SInt64 STimeMac::CurrentTime() { return toolbox::CurrentLocalSeconds(); }

void STimeMac::Delay(unsigned long ticks) { toolbox::Delay(UInt32(ticks)); }

std::string STimeMac::DateString(long long seconds) { return ShortDateString(seconds); }

std::string STimeMac::TimeString(const DateTimeRec& date) {
    return UnicodeString::MacRomanFromUTF8(
        FormatDate(toolbox::ToLongDate(date), kDateStyleNone, kDateStyleShort));
}

std::string STimeMac::LongDateString(long long seconds) {
    return UnicodeString::MacRomanFromUTF8(
        FormatDate(SecondsToDate(seconds), kDateStyleLong, kDateStyleNone));
}

std::string STimeMac::ShortDateString(long long seconds) {
    return UnicodeString::MacRomanFromUTF8(
        FormatDate(SecondsToDate(seconds), kDateStyleShort, kDateStyleNone));
}

int STimeMac::TimeZone() {
    const SInt64 now = SInt64(toolbox::Clock::UnixNow());
    // The clock counts from 1970 and the offset lookup from 1904, so the difference is added
    // first. The division leaves hours: an offset of -18000 seconds gives -5.
    return int(toolbox::GMTOffsetAtGMT(now + toolbox::kSecondsFrom1904To1970) / 3600);
}

LongDateRec STimeMac::SecondsToDate(long long seconds) {
    return toolbox::FieldsFromSeconds(seconds);
}

UInt32 STimeMac::Ticks() { return toolbox::Clock::Ticks(); }

long STimeMac::OffsetAtLocal(long long seconds) {
    // Documents write two dates a note: the zone's offsets are looked up once a span.
    thread_local toolbox::LocalZoneOffsets offsets;
    return offsets.At(seconds);
}

long STimeMac::OffsetAtGMT(long long seconds) { return toolbox::GMTOffsetAtGMT(seconds); }

std::string STimeMac::FormatDate(const LongDateRec& date, int dateStyle, int timeStyle) {
    // Formatters are costly to make: one per locale and pair of styles, kept.
    static std::map<std::pair<std::string, int>, std::unique_ptr<toolbox::DateFormatter>> made;
    const std::string locale = toolbox::DateFormatter::DefaultLocale();
    // Both styles are packed into one number: styles 2 and 1 make 201, apart from 1 and 2, which
    // make 102. A changed default locale gets entries of its own.
    auto& formatter = made[{locale, dateStyle * 100 + timeStyle}];
    if (!formatter)
        formatter = std::make_unique<toolbox::DateFormatter>(locale, dateStyle, timeStyle);
    return formatter->Format(date);
}
