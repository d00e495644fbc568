/*
 * Turns a date written as text into an STime by trying one reading after another until one claims
 * the text. The fixed ISO form comes first, then words such as "never" or "today", attribute
 * references and weekdays, then the general ISO form, the locale's own formats, plain numbers and
 * dates with slashes or month names. Translate runs this chain once and keeps its outcome, which
 * GetTime and IsValid then answer from. Most readings start from the present moment and overwrite
 * the fields they find, and several pass what is left of the text to CalculateDate as an offset.
 * Parsed locale dates and the formatters are static, so translators share them.
 */
#include "foundation/DateTranslator.h"

#include "foundation/CharacterClass.h"
#include "foundation/Parser.h"
#include "foundation/UnicodeString.h"
#include "toolbox/sys/CFString.h"
#include "toolbox/sys/DateFormatter.h"

#include <cmath>
#include <limits>
#include <sstream>

// These names are references to STime's own tables, not copies.
const std::string (&DateTranslator::months)[12] = STime::months;
const std::string (&DateTranslator::monthsLong)[12] = STime::monthsLong;
const std::string (&DateTranslator::weekday)[8] = STime::weekday;
const std::string (&DateTranslator::weekdayLong)[8] = STime::weekdayLong;
DateTranslatorCache DateTranslator::cache;
// Keyed by locale and a number made of the two styles; the map owns the formatters that
// GetFormatter hands out.
std::map<std::pair<std::string, int>, std::unique_ptr<toolbox::DateFormatter>>
    DateTranslator::formatters;

namespace {

constexpr size_t kCacheLimit = 1000;

bool BeginsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool IsDigit(char c) { return ascii::IsDigit(static_cast<unsigned char>(c)); }

bool IsAlpha(char c) { return ascii::IsLetter(static_cast<unsigned char>(c)); }

// Reads a number into the field only when there is one: fields that cannot be read keep
// the values they had.
template <typename T> void ReadInto(std::istream& in, T& field) {
    // Read into a temporary because a failed extraction stores a value of its own, such as 0. A
    // failure also leaves the stream failed, so every later read through it keeps its field too:
    // one missing part ends the reading without spoiling the fields after it.
    T value{};
    if (in >> value)
        field = value;
}

// At the end of the text, or after a failed read, peek gives end-of-file, which equals none of the
// characters asked for here.
bool NextIs(std::istream& in, char c) { return in.peek() == c; }

// Hour, one character and minute, then a ":" and the second when one follows.
void ReadClockTime(std::istream& in, DateTimeRec& date) {
    // With no clock time in the text the reads fail and the hour and minute stay as the caller set
    // them, which is the present time for the callers that start from Now().
    char separator = 0;
    ReadInto(in, date.hour);
    in >> separator;
    ReadInto(in, date.minute);
    if (NextIs(in, ':')) {
        in.get();
        ReadInto(in, date.second);
    }
}

// The texts of the locale's forms are UTF-8 like the rest of the model; text that is not
// valid UTF-8 comes from the platform's panes and is read as Mac Roman.
std::string AsUTF8(const std::string& text) {
    // The converted text is not used; the conversion serves only as a test of validity.
    std::u16string units;
    if (toolbox::UTF8ToUTF16(text, units))
        return text;
    return UnicodeString::UTF8FromMacRoman(text);
}

// The date and time of now in whole minutes.
DateTimeRec Now() { return STime().GetDateTimeRec(); }

} // namespace

void DateTranslatorCache::Add(const std::string& text, const STime& time) {
    // The size is tested before the insertion, so the cache holds at most 1001 entries; the next
    // Add empties it whole and starts again with one.
    if (mTimes.size() > kCacheLimit)
        mTimes.clear();
    mTimes.insert_or_assign(text, time);
}

bool DateTranslatorCache::Has(const std::string& text) const { return mTimes.count(text) != 0; }

STime DateTranslatorCache::Get(const std::string& text) const {
    const auto found = mTimes.find(text);
    // The 0 for an unknown text is also the time of "never", so a caller must ask Has first to
    // tell the two apart.
    return found == mTimes.end() ? STime(0) : found->second;
}

DateTranslator::DateTranslator(const std::string& text)
    : mText(text), mLocale(toolbox::DateFormatter::DefaultLocale()) {}

DateTranslator::~DateTranslator() = default;

bool DateTranslator::Translate() {
    // A relative text such as "now" is resolved at the first call and keeps that time, however
    // much later the translator is asked again.
    if (mTranslated)
        return mValid;
    mTranslated = true;
    PreliminaryScan();
    if (mText.size() > kLongestDate) {
        mValid = false;
        return mValid;
    }
    // Only the reading of ISO 8601 claims a text that begins with a digit before this form.
    if (!mText.empty() && IsDigit(mText[0]) && FixedISO8601())
        return mValid;
    if (IsNever())
        return mValid;
    std::string name, word, rest;
    if (IsAttributeReference(name, rest))
        return AttributeReference(name, rest);
    // For these words and for weekdays the first match settles the matter: their readers always
    // report a valid date, and no later reading is tried.
    if (IsToday(word, rest))
        return TodaysDate(word, rest);
    if (const int day = DayOfWeek(word, rest))
        return Weekday(day, word, rest);
    // Stands before the locale's formats so that a text like "2026-12-28" has one meaning
    // everywhere, whatever the lenient formatters would make of it.
    if (ISO8601())
        return mValid;
    if (TryStringToDate())
        return mValid;
    // A text of digits gets here only when no locale format accepted it. An empty text also counts
    // as a number, and NumericDate makes it 0.
    if (mIsNumber)
        return NumericDate();
    if (mHasSlash) {
        AmericanDate();
        return mValid;
    }
    if (!MonthDayYear() && !DayMonthYear())
        mValid = false;
    return mValid;
}

STime DateTranslator::GetTime() {
    // A recogniser that failed may have left a time behind; it does not count.
    return Translate() ? mTime : STime(0);
}

bool DateTranslator::IsValid() { return Translate(); }

// An unreadable text gives the present time here, whereas GetTime gives STime(0) for it.
STime DateTranslator::For(const std::string& text) {
    DateTranslator translator(text);
    return translator.IsValid() ? translator.GetTime() : STime();
}

namespace {

// The date and clock time of "2026-12-28T09:19:25" (any separator between the two, checked
// by the caller) read from their digits; false for any other text, or a month or day out of
// range, which the recognisers decide.
bool ReadFixedFields(std::string_view text, DateTimeRec& date) {
    // The length test comes first, so that every index up to 18 used below lies inside the text.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[13] != ':' || text[16] != ':')
        return false;
    const auto digits = [&](std::size_t at, std::size_t count, SInt32& field) {
        SInt32 value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (!IsDigit(text[i]))
                return false;
            value = value * 10 + (text[i] - '0');
        }
        field = value;
        return true;
    };
    if (!digits(0, 4, date.year) || !digits(5, 2, date.month) || !digits(8, 2, date.day) ||
        !digits(11, 2, date.hour) || !digits(14, 2, date.minute) || !digits(17, 2, date.second))
        return false;
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

} // namespace

// Accepts exactly three shapes: 19 characters with no zone, 20 with a final "Z", or 25 with a zone
// like "+02:00". A fraction of a second or a zone without its colon is refused. The zone is
// checked for its shape only: the time is built from the clock fields as written. On false, the
// caller's time is untouched.
bool DateTranslator::ReadStamp(std::string_view text, STime& time) {
    const bool tail =
        text.size() == 19 || (text.size() == 20 && text[19] == 'Z') ||
        (text.size() == 25 && (text[19] == '+' || text[19] == '-') && IsDigit(text[20]) &&
         IsDigit(text[21]) && text[22] == ':' && IsDigit(text[23]) && IsDigit(text[24]));
    DateTimeRec date;
    // The tail test must come first: it guarantees at least 19 characters before text[10] is read.
    if (!tail || text[10] != 'T' || !ReadFixedFields(text, date))
        return false;
    time = STime(date);
    return true;
}

bool DateTranslator::FixedISO8601() {
    // What the general reading below finds for this form, which web services send, without
    // the streams: the seconds' digits end where a fraction or a zone begins.
    const std::string_view text(mText);
    DateTimeRec date;
    // A digit at place 19 would belong to the seconds in the general reading, which takes all the
    // digits it finds, so such a text is left to that one.
    if ((text.size() > 10 && text[10] != 'T' && text[10] != ' ') ||
        (text.size() > 19 && IsDigit(text[19])) || !ReadFixedFields(text, date))
        return false;
    mTime = STime(date);
    mValid = true;
    return true;
}

void DateTranslator::PreliminaryScan() {
    mHasColon = Contains(mText, ":");
    mHasSlash = Contains(mText, "/");
    int points = 0;
    mIsNumber = true;
    for (char c : mText) {
        if (c == '.')
            ++points;
        else if (!IsDigit(c) && !ascii::IsSpace(static_cast<unsigned char>(c)))
            mIsNumber = false;
    }
    // Digits, white space and at most one point make a number; a sign does not, so "-5" is none.
    mIsNumber = mIsNumber && points <= 1;
}

bool DateTranslator::NumericDate() {
    std::istringstream in(mText);
    double seconds = 0;
    if (!(in >> seconds) || !std::isfinite(seconds))
        seconds = 0;
    // Beyond the count's range the nearest end of it is taken.
    constexpr double limit = double(std::numeric_limits<long long>::max());
    // Fractions are dropped towards zero: "3.9" becomes 3. As a double, the largest long long
    // rounds up to 2^63, which does not fit the type; hence ">=" below, since casting that value
    // would be undefined.
    seconds = std::trunc(seconds);
    if (seconds >= limit)
        mTime = STime(std::numeric_limits<long long>::max());
    else if (seconds <= -limit)
        mTime = STime(std::numeric_limits<long long>::min());
    else
        mTime = STime((long long)seconds);
    mValid = true;
    return true;
}

// Splits "$StartDate + 1 day" into "$StartDate" and " + 1 day". The name keeps its "$", which
// AttributeReference strips before the lookup.
bool DateTranslator::IsAttributeReference(std::string& name, std::string& rest) {
    if (!BeginsWith(mText, "$"))
        return false;
    size_t end = 1;
    while (end < mText.size() && ascii::IsAlnum(static_cast<unsigned char>(mText[end])))
        ++end;
    name = mText.substr(0, end);
    rest = mText.substr(end);
    return true;
}

bool DateTranslator::AttributeReference(const std::string& name, const std::string& rest) {
    // Without a lookup function the offset counts from the present. With one, the attribute's
    // value is itself translated as a date, and a value that cannot be read counts as STime(0);
    // the result is marked valid either way.
    STime base;
    if (mValueOf)
        base = DateTranslator(mValueOf(name.substr(1))).GetTime();
    mTime = CalculateDate(base, rest);
    mValid = true;
    return true;
}

bool DateTranslator::IsNever() {
    if (!BeginsWith(mText, "never") && !BeginsWith(mText, "Never"))
        return false;
    mTime = STime(0);
    mValid = true;
    return true;
}

bool DateTranslator::IsToday(std::string& word, std::string& rest) {
    static const char* const words[][2] = {
        {"today", "Today"}, {"now", "Now"}, {"yesterday", "Yesterday"}, {"tomorrow", "Tomorrow"}};
    for (const auto& pair : words) {
        for (const char* form : pair) {
            if (BeginsWith(mText, form)) {
                // The lower-case form is handed on whichever one matched, so TodaysDate compares
                // with that alone; both have the same length, so its size also cuts the rest.
                word = pair[0];
                rest = mText.substr(word.size());
                return true;
            }
        }
    }
    return false;
}

bool DateTranslator::TodaysDate(const std::string& word, const std::string& rest) {
    DateTimeRec date = Now();
    // The day may become 0 or pass the end of the month here; STime is left to carry it into the
    // neighbouring month.
    if (word == "tomorrow")
        ++date.day;
    else if (word == "yesterday")
        --date.day;
    mTime = CalculateDate(date, rest);
    mValid = true;
    return true;
}

// Returns 1 to 7, or 0 for no weekday. Only the first letter's case is forgiven: "monday" matches,
// "MONDAY" does not.
int DateTranslator::DayOfWeek(std::string& word, std::string& rest) {
    word.clear();
    rest = mText;
    if (mText.empty())
        return 0;
    std::string text = mText;
    text[0] = char(ascii::ToUpper(static_cast<unsigned char>(text[0])));
    for (int day = 0; day < 7; ++day) {
        if (BeginsWith(text, weekdayLong[day])) {
            word = weekdayLong[day];
            rest = mText.substr(word.size());
            return day + 1;
        }
    }
    for (int day = 0; day < 7; ++day) {
        if (!BeginsWith(text, weekday[day]))
            continue;
        // A short name must end the text or be followed by a space or a point, so that "Monthly"
        // is not taken for "Mon".
        if (text.size() == 3 || ascii::IsSpace(static_cast<unsigned char>(text[3])) ||
            text[3] == '.') {
            word = weekdayLong[day];
            rest = mText.substr(3);
            return day + 1;
        }
    }
    return 0;
}

bool DateTranslator::Weekday(int day, const std::string&, const std::string& rest) {
    DateTimeRec date = Now();
    const int today = date.dayOfWeek;
    // The day meant is always after today, by one to seven days. If today is 4, then 6 is 2 days
    // ahead, 2 becomes 9 and is 5 ahead, and 4 becomes 11, a full week ahead.
    const int target = day > today ? day : day + 7;
    date.day += target - today;
    mTime = CalculateDate(date, rest);
    mValid = true;
    return true;
}

void DateTranslator::SplitModifier(const std::string& text, std::string& date,
                                   std::string& modifier) const {
    // The last "+" wins even when a "-" follows it; a "-" is looked for only when there is no "+".
    // The sign stays with the modifier: "28-Dec-2026 + 2 days" gives "28-Dec-2026 " and "+ 2
    // days".
    size_t at = text.rfind('+');
    if (at == std::string::npos)
        at = text.rfind('-');
    if (at == std::string::npos) {
        date = text;
        modifier.clear();
    } else {
        date = text.substr(0, at);
        modifier = text.substr(at);
    }
}

bool DateTranslator::TryStringToDate() {
    std::string date, modifier;
    SplitModifier(mText, date, modifier);
    // A unit before the sign means the text is a duration such as "3 days", which the lenient
    // formatters should not get to see.
    if (IsTimeModifier(date))
        return false;
    // "2026-Dec-28" splits into "2026-Dec" and "-28"; as "-28" names no unit, the whole text is
    // taken as the date again.
    if (!IsTimeModifier(modifier)) {
        // Not an offset: part of the date, such as the "-" of a written date.
        date = mText;
        modifier.clear();
    }
    STime time;
    // The key is the date without its offset, and the offset is applied after the lookup, so texts
    // that differ only in their offsets share one entry.
    if (cache.Has(date)) {
        time = cache.Get(date);
    } else {
        static const int styles[][2] = {
            {kDateStyleShort, kDateStyleShort},   {kDateStyleShort, kDateStyleNone},
            {kDateStyleLong, kDateStyleLong},     {kDateStyleLong, kDateStyleMedium},
            {kDateStyleLong, kDateStyleShort},    {kDateStyleLong, kDateStyleNone},
            {kDateStyleMedium, kDateStyleMedium}, {kDateStyleMedium, kDateStyleNone}};
        LongDateRec parsed;
        bool found = false;
        // The first style that accepts the text decides, so the order of the table is part of the
        // result.
        for (const auto& style : styles) {
            if ((found = TryToConvert(date, parsed, style[0], style[1])))
                break;
        }
        if (!found)
            return false;
        time = STime(parsed);
        cache.Add(date, time);
    }
    mTime = CalculateDate(time, modifier);
    mValid = true;
    return true;
}

bool DateTranslator::AmericanDate() {
    // "12/28/26 9:19 PM" gives month 12, day 28, year 26, hour 9 and minute 19; then PM makes the
    // hour 21 and FixYear the year 2026. For "12/28" the current year and time stay.
    DateTimeRec date = Now();
    std::istringstream in(mText);
    char separator = 0;
    ReadInto(in, date.month);
    in >> separator;
    ReadInto(in, date.day);
    in >> separator;
    ReadInto(in, date.year);
    ReadClockTime(in, date);
    ReadAMorPM(in, date);
    date.year = FixYear(date.year);
    mTime = STime(date);
    // A day of 0 is the last day of the month before.
    mValid = date.month >= 1 && date.month <= 12 && date.day >= 0 && date.day <= 31;
    return mValid;
}

void DateTranslator::ReadAMorPM(std::istream& in, DateTimeRec& date) {
    std::string word;
    in >> word;
    if (word.empty())
        return;
    // 9 pm becomes 21 and 12 pm stays 12, while 12 am becomes 0. An hour already past 12 is left
    // alone.
    if ((Contains(word, "pm") || Contains(word, "PM")) && date.hour < 12)
        date.hour += 12;
    if ((Contains(word, "am") || Contains(word, "AM")) && date.hour == 12)
        date.hour = 0;
}

int DateTranslator::FixYear(int year) {
    // Two-digit years fall between 1940 and 2039: 39 gives 2039, 40 gives 1940, and 100 or more is
    // kept as written.
    if (year < 40)
        return year + 2000;
    if (year < 100)
        return year + 1900;
    return year;
}

bool DateTranslator::MonthDayYear() {
    if (mText.empty() || !IsAlpha(mText[0]))
        return false;
    DateTimeRec date = Now();
    std::istringstream in(mText);
    std::string month;
    in >> month;
    // The month word ends at white space and is looked up only after the rest is read; an unknown
    // one gives month 0, which the range test below rejects.
    ReadInto(in, date.day);
    in >> std::ws;
    if (NextIs(in, ','))
        in.get();
    ReadInto(in, date.year);
    ReadClockTime(in, date);
    ReadAMorPM(in, date);
    date.month = GetMonth(month);
    date.year = FixYear(date.year);
    mTime = STime(date);
    mValid = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    return mValid;
}

bool DateTranslator::DayMonthYear() {
    if (mText.empty() || !IsDigit(mText[0]))
        return false;
    DateTimeRec date = Now();
    std::istringstream in(mText);
    std::string month;
    ReadInto(in, date.day);
    in >> month;
    ReadInto(in, date.year);
    int first = 0, second = 0;
    char separator = 0;
    // These numbers count as a clock time only if a ":" stands between them. In "28 December 2026
    // +2 days" the first is 2 and the separator "d", so the hour is left alone and the 2 serves
    // only as part of the offset.
    const bool readFirst = bool(in >> first);
    in >> separator;
    const bool readSecond = bool(in >> second);
    if (separator == ':') {
        if (readFirst)
            date.hour = first;
        if (readSecond)
            date.minute = second;
        if (NextIs(in, ':')) {
            in.get();
            ReadInto(in, date.second);
        }
    }
    ReadAMorPM(in, date);
    date.month = GetMonth(month);
    date.year = FixYear(date.year);
    mTime = STime(date);
    mValid = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    std::string datePart, modifier;
    SplitModifier(mText, datePart, modifier);
    // Validity was judged on the fields as written; the offset moves the time afterwards and does
    // not change that verdict.
    mTime = CalculateDate(mTime, modifier);
    return mValid;
}

bool DateTranslator::ISO8601() {
    mValid = false;
    if (mText.empty() || !IsDigit(mText[0]))
        return false;
    DateTimeRec date = Now();
    std::istringstream in(mText);
    char dash = 0;
    ReadInto(in, date.year);
    if (!(in >> dash) || dash != '-')
        return false;
    int month = 0;
    // A month that is not a number, as in "28-Dec-2026", or one above 12 ends this reading and
    // leaves the text to the later ones.
    if (!(in >> month))
        return false;
    if (!(in >> dash) || dash != '-' || month < 1 || month > 12)
        return false;
    date.month = month;
    ReadInto(in, date.day);
    if (NextIs(in, 'T'))
        in.get();
    ReadClockTime(in, date);
    mTime = STime(date);
    mValid = date.day >= 1 && date.day <= 31;
    return mValid;
}

int DateTranslator::GetMonth(const std::string& name) {
    for (int month = 0; month < 12; ++month) {
        // The match is exact, case included, against the short and the long name.
        if (name == months[month] || name == monthsLong[month])
            return month + 1;
    }
    return 0;
}

STime DateTranslator::CalculateDate(const DateTimeRec& base, const std::string& rest) {
    return CalculateDate(STime(base), rest);
}

STime DateTranslator::CalculateDate(const STime& base, const std::string& rest) {
    const std::string offset = Parser::Trim(rest);
    if (offset.empty())
        return base;
    // Both steps get the whole offset text, and SetTime works on the result of Add.
    return base.Add(offset).SetTime(offset);
}

bool DateTranslator::IsTimeModifier(const std::string& text) {
    // Looks for the unit anywhere in the text and in lower case only: "mon" finds "months" but not
    // "Monday".
    for (const char* unit : {"min", "hour", "day", "week", "mon", "year"}) {
        if (Contains(text, unit))
            return true;
    }
    return false;
}

bool DateTranslator::TryToConvert(const std::string& text, LongDateRec& date, int dateStyle,
                                  int timeStyle) {
    LongDateRec parsed;
    if (!GetFormatter(dateStyle, timeStyle)->Parse(AsUTF8(text), parsed)) {
        mValid = false;
        return false;
    }
    // The caller's record is written only after a successful parse, so a style that failed leaves
    // nothing in it.
    date.era = 0;
    date.year = parsed.year;
    date.month = parsed.month;
    date.day = parsed.day;
    if (timeStyle != kDateStyleNone) {
        date.hour = parsed.hour;
        date.minute = parsed.minute;
        date.second = parsed.second;
    } else {
        // A style without a time takes the present hour and minute, with the seconds at 0.
        const DateTimeRec now = STime(STime::CurrentTime()).GetDateTimeRec();
        date.hour = now.hour;
        date.minute = now.minute;
        date.second = 0;
    }
    return true;
}

toolbox::DateFormatter* DateTranslator::GetFormatter(int dateStyle, int timeStyle) {
    // Indexing creates an empty entry for a new key, which is filled just below. The style number
    // keeps pairs apart while time styles stay within 0 to 99: 1 and 2 make 102, 2 and 1 make 201.
    auto& formatter = formatters[{mLocale, dateStyle * 100 + timeStyle}];
    if (!formatter) {
        formatter = std::make_unique<toolbox::DateFormatter>(mLocale, dateStyle, timeStyle);
        formatter->SetLenient(true);
    }
    return formatter.get();
}
