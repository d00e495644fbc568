#pragma once
// A date as a table cell writes it, read strictly: year-month-day, or month/day with an
// optional year, every part a number in range, optionally followed by a clock time, and
// nothing else. A cell such as "Europe/Andorra" or "a/b" is no date.

#include "toolbox/sys/DateTime.h"

#include <string>

class TableDate {
public:
    // False, the date untouched, for any other text. White space around the cell is allowed;
    // a date without a clock time is at midnight, one without a year in the current year.
    static bool Read(const std::string& cell, DateTimeRec& date);
    // The form a saved date takes ("2008-03-05T00:00:00"), which a date value reads exactly.
    static std::string Stamp(const DateTimeRec& date);
};
