/*
 * Brings local times and dates received from a server to one compact UTC form. ForSending takes
 * the zone's offset off a local time. Normalized reads a text piece by piece, takes off the offset
 * it names, and hands the text back untouched at the first mismatch. Both end in Written.
 */
#include "exchange/WeblogDate.h"

#include "foundation/STime.h"
#include "toolbox/sys/DateTime.h"

#include <cstdio>

namespace {

// The digits at `at`, exactly `count` of them; false when any is missing.
bool Digits(const std::string& text, std::size_t at, std::size_t count, long long& value) {
    // Positions past the end are allowed and give false. After a false, value may hold only the
    // digits read so far.
    if (at + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::string Written(long long seconds) {
    const LongDateRec r = toolbox::FieldsFromSeconds(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d:%02d:%02d", int(r.year), int(r.month),
                  int(r.day), int(r.hour), int(r.minute), int(r.second));
    return text;
}

} // namespace

std::string WeblogDate::ForSending(const STime& local) {
    if (local.IsNever())
        return std::string();
    // The offset of the zone at that moment: read once at the local time, then again at the
    // UTC time it gives, so that a date beside a change of the clocks comes out right.
    const long long seconds = local.GetNew();
    // FromGMT less its input is the offset: one hour ahead of UTC, a local 10:00 gives 09:00.
    long long utc = seconds - (STime(seconds).FromGMT().GetNew() - seconds);
    utc = seconds - (STime(utc).FromGMT().GetNew() - utc);
    return Written(utc);
}

std::string WeblogDate::Normalized(const std::string& text) {
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::size_t at = 0;
    const bool extended = text.size() > 4 && text[4] == '-';
    if (extended) {
        // The digits at 5 prove a length of at least seven, so text[7] is at worst the terminating
        // null.
        if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || text[7] != '-' ||
            !Digits(text, 8, 2, day))
            return text;
        at = 10;
    } else {
        if (!Digits(text, 0, 4, year) || !Digits(text, 4, 2, month) || !Digits(text, 6, 2, day))
            return text;
        at = 8;
    }
    if (at >= text.size() || (text[at] != 'T' && text[at] != 't') ||
        !Digits(text, at + 1, 2, hour) || at + 3 >= text.size() || text[at + 3] != ':' ||
        !Digits(text, at + 4, 2, minute) || at + 6 >= text.size() || text[at + 6] != ':' ||
        !Digits(text, at + 7, 2, second))
        return text;
    at += 9;
    // Second 60 is let through for a leap second.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return text;
    // A fraction of a second is dropped.
    if (at < text.size() && text[at] == '.')
        while (++at < text.size() && text[at] >= '0' && text[at] <= '9') {
        }
    long long offset = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        long long hours = 0, minutes = 0;
        // In "+01:00" the third place after the sign is a colon, in "+0100" a digit.
        const std::size_t colon = at + 3 < text.size() && text[at + 3] == ':' ? 1 : 0;
        if (!Digits(text, at + 1, 2, hours) || !Digits(text, at + 3 + colon, 2, minutes))
            return text;
        // "10:00:00+01:00" gives 3600, and subtracting it yields 09:00:00; a minus sign moves the
        // time later.
        offset = (hours * 60 + minutes) * 60 * (text[at] == '-' ? -1 : 1);
        at += 5 + colon;
    } else if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    }
    // Anything left over, even a space, rejects the whole text.
    if (at != text.size())
        return text;
    return Written(toolbox::SecondsFromFields(year, month, day, hour, minute, second) - offset);
}
