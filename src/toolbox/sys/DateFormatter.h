#pragma once
// The locale's forms of dates and times: writing date fields as text and reading typed
// dates back, in a locale's conventions and the C library's time zone.

#include "toolbox/sys/DateTime.h"

#include <memory>
#include <string>

// The formatter styles, from none to the fullest form.
enum DateFormatterStyle : int {
    kDateStyleNone = 0,
    kDateStyleShort = 1,
    kDateStyleMedium = 2,
    kDateStyleLong = 3,
    kDateStyleFull = 4,
};

namespace toolbox {

class DateFormatter {
public:
    // For a locale by name ("en_US", "de_DE"); the empty name is the default locale.
    DateFormatter(const std::string& locale, int dateStyle, int timeStyle);
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;
    ~DateFormatter();

    // A lenient formatter reads loosely written dates and carries fields out of range.
    void SetLenient(bool on);

    // The local date and time of the fields as UTF-8 text; empty when both styles are none.
    std::string Format(const LongDateRec& fields) const;
    // Reads the whole text (UTF-8, trailing white space allowed) into local date fields.
    bool Parse(const std::string& text, LongDateRec& fields) const;

    // The name of the default locale.
    static std::string DefaultLocale();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace toolbox
