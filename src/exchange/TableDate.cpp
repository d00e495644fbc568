/*
 * Reads a date from a table cell and writes one back in a fixed form. Read walks the cell with a
 * CellCursor, whose steps move on only past what they accept, and tries the year-first form before
 * the slashed one. Both forms hand the rest of the cell to ReadClock. The parts gather in a local
 * record that is copied to the caller's date at the very end, after the cell is used up and the
 * day is found in range, so a failed read changes nothing.
 */
#include "exchange/TableDate.h"

#include "foundation/CharacterClass.h"
#include "foundation/STime.h"

#include <cstdio>
#include <string_view>

namespace {

// Walks a cell from its start; each read takes what it reads only when it succeeds.
class CellCursor {
public:
    explicit CellCursor(std::string_view text) : mText(text) {}

    bool AtEnd() const { return mAt == mText.size(); }
    // A number of at least `fewest` and at most `most` digits.
    bool Number(std::size_t fewest, std::size_t most, SInt32& value) {
        std::size_t at = mAt;
        SInt32 read = 0;
        // Stops after `most` digits; the test below then refuses a number that goes on. "20081"
        // read as exactly four digits fails instead of giving 2008 and leaving the 1.
        while (at < mText.size() && at - mAt < most && ascii::IsDigit(Byte(at)))
            read = read * 10 + (mText[at++] - '0');
        if (at - mAt < fewest || (at < mText.size() && ascii::IsDigit(Byte(at))))
            return false;
        mAt = at;
        value = read;
        return true;
    }
    bool Take(char c) {
        if (AtEnd() || mText[mAt] != c)
            return false;
        ++mAt;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && ascii::IsSpace(Byte(mAt)))
            ++mAt;
    }
    // "am" or "pm" in either case; 'a', 'p' or 0 for neither.
    char Meridiem() {
        // mAt never passes the end of the text, so this subtraction cannot wrap round.
        if (mText.size() - mAt < 2 || (mText[mAt + 1] != 'm' && mText[mAt + 1] != 'M'))
            return 0;
        const char c = char(ascii::ToLower(Byte(mAt)));
        if (c != 'a' && c != 'p')
            return 0;
        mAt += 2;
        return c;
    }

private:
    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(mText[at]); }

    std::string_view mText;
    std::size_t mAt = 0;
};

bool IsLeap(SInt32 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool DayInRange(SInt32 year, SInt32 month, SInt32 day) {
    static const SInt32 kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    // The table gives February 29 days, so a common year is answered here: 1900 and 2023 stop at
    // 28, while 2000 and 2024 go on to the table.
    if (month == 2 && !IsLeap(year))
        return day <= 28;
    return day <= kDays[month - 1];
}

// "H:MM" or "H:MM:SS", then, after a 12-hour clock's hour, an optional "am" or "pm".
bool ReadClock(CellCursor& in, DateTimeRec& date, bool meridiemAllowed) {
    SInt32 hour = 0, minute = 0, second = 0;
    if (!in.Number(1, 2, hour) || !in.Take(':') || !in.Number(2, 2, minute))
        return false;
    // Once the second colon is taken the seconds are required: "9:30" is a time, "9:30:" is not.
    if (in.Take(':') && !in.Number(2, 2, second))
        return false;
    in.SkipSpaces();
    const char meridiem = meridiemAllowed ? in.Meridiem() : 0;
    if (meridiem != 0) {
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns hour 12 into 0 before the half day is added: 12 am gives 0, 12 pm
        // gives 12 and 3 pm gives 15.
        hour = hour % 12 + (meridiem == 'p' ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    date.hour = hour;
    date.minute = minute;
    date.second = second;
    return true;
}

} // namespace

bool TableDate::Read(const std::string& cell, DateTimeRec& date) {
    CellCursor in(cell);
    in.SkipSpaces();
    DateTimeRec read;
    if (in.Number(4, 4, read.year) && in.Take('-')) {
        if (!in.Number(1, 2, read.month) || !in.Take('-') || !in.Number(1, 2, read.day))
            return false;
        const bool clock = in.Take('T');
        in.SkipSpaces();
        // A "T" demands a clock, so "2008-03-05T" fails, while "2008-03-05" with trailing spaces
        // passes.
        if ((clock || !in.AtEnd()) && !ReadClock(in, read, false))
            return false;
    } else {
        // Starts the cell afresh, because the attempt above may already have moved `in` past four
        // digits.
        CellCursor slashed(cell);
        slashed.SkipSpaces();
        if (!slashed.Number(1, 2, read.month) || !slashed.Take('/') ||
            !slashed.Number(1, 2, read.day))
            return false;
        if (slashed.Take('/')) {
            // Two digits are a year of this century below 40, of the last from 40 on.
            const bool full = slashed.Number(4, 4, read.year);
            if (!full && !slashed.Number(2, 2, read.year))
                return false;
            // "39" becomes 2039 and "40" becomes 1940.
            if (!full)
                read.year += read.year < 40 ? 2000 : 1900;
        } else {
            read.year = STime().GetDateTimeRec().year;
        }
        slashed.SkipSpaces();
        if (!slashed.AtEnd() && !ReadClock(slashed, read, true))
            return false;
        in = slashed;
    }
    in.SkipSpaces();
    // The day can be judged only now that the year is settled: "2/29" is a date in a leap year and
    // none in another.
    if (!in.AtEnd() || !DayInRange(read.year, read.month, read.day))
        return false;
    date = read;
    return true;
}

std::string TableDate::Stamp(const DateTimeRec& date) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", int(date.year),
                  int(date.month), int(date.day), int(date.hour), int(date.minute),
                  int(date.second));
    return text;
}
