#pragma once
// Turns the text a user types as a date ("today", "tomorrow 9:00", "Mon", "2008-03-05",
// "3/5/08 2:30 pm", "March 5, 2008 + 3 days", "$Due", a date in the locale's forms) into a
// time, by a fixed series of recognisers; the first that claims the text decides.

#include "foundation/STime.h"

#include <concepts>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace toolbox {
class DateFormatter;
}

// The times of texts that needed the locale's (slow) parse.
class DateTranslatorCache {
public:
    virtual ~DateTranslatorCache() = default;
    // Empties the whole cache first when it holds more than 1000 texts.
    virtual void Add(const std::string& text, const STime& time);
    virtual bool Has(const std::string& text) const;
    // Never for a text not in the cache.
    virtual STime Get(const std::string& text) const;

private:
    std::map<std::string, STime> mTimes;
};

// A note whose attribute values can be read as text.
template <typename N>
concept HasStringValues = requires(N* note, const std::string& name) {
    { note->GetString(name) } -> std::convertible_to<std::string>;
};

class DateTranslator {
public:
    // A text longer than this is longer than any form of date and reads as none, unparsed:
    // the locale's lenient parse costs far more than linear time on long texts.
    static constexpr std::size_t kLongestDate = 256;

    explicit DateTranslator(const std::string& text);
    // A text beginning with "$" takes its date from that attribute of the note.
    template <HasStringValues N>
    DateTranslator(const std::string& text, N* note) : DateTranslator(text) {
        if (note)
            mValueOf = [note](const std::string& name) {
                return std::string(note->GetString(name));
            };
    }
    DateTranslator(const DateTranslator&) = delete;
    DateTranslator& operator=(const DateTranslator&) = delete;
    virtual ~DateTranslator();

    // Runs the recognisers once; answers whether one found a date.
    virtual bool Translate();
    // The date found; never when the text is not a date.
    virtual STime GetTime();
    virtual bool IsValid();
    virtual bool HasColon() const { return mHasColon; }
    virtual bool HasSlash() const { return mHasSlash; }
    virtual bool IsNumber() const { return mIsNumber; }

    // The date the text names, or now when it names none.
    static STime For(const std::string& text);
    // Reads the form every saved date takes ("2026-12-28T09:19:25+01:00": four-digit year,
    // two-digit fields, then nothing, "Z" or a zone offset) straight from its digits, with the
    // time `Translate` finds for it; false, the time untouched, for any other text.
    static bool ReadStamp(std::string_view text, STime& time);

    static const std::string (&months)[12];
    static const std::string (&monthsLong)[12];
    static const std::string (&weekday)[8];
    static const std::string (&weekdayLong)[8];
    static DateTranslatorCache cache;

protected:
    virtual void PreliminaryScan();
    virtual bool NumericDate();
    virtual bool IsAttributeReference(std::string& name, std::string& rest);
    virtual bool AttributeReference(const std::string& name, const std::string& rest);
    virtual bool IsNever();
    virtual bool IsToday(std::string& word, std::string& rest);
    virtual bool TodaysDate(const std::string& word, const std::string& rest);
    // 1 (Sunday) to 7 when the text begins with a weekday's name, else 0.
    virtual int DayOfWeek(std::string& word, std::string& rest);
    virtual bool Weekday(int day, const std::string& word, const std::string& rest);
    virtual bool TryStringToDate();
    virtual bool AmericanDate();
    virtual void ReadAMorPM(std::istream& in, DateTimeRec& date);
    virtual int FixYear(int year);
    virtual bool MonthDayYear();
    virtual bool DayMonthYear();
    virtual bool ISO8601();
    // The form "2026-12-28T09:19:25" or "2026-12-28 09:19:25", anything but a digit after it,
    // read straight from its digits as ISO8601 reads it; false, nothing changed, otherwise.
    virtual bool FixedISO8601();
    // 1 to 12 for a month's short or full name, exactly as written; else 0.
    virtual int GetMonth(const std::string& name);
    // The base moved by the offset and set to the clock time that the rest may hold.
    virtual STime CalculateDate(const DateTimeRec& base, const std::string& rest);
    virtual STime CalculateDate(const STime& base, const std::string& rest);
    virtual bool IsTimeModifier(const std::string& text);
    virtual bool TryToConvert(const std::string& text, LongDateRec& date, int dateStyle,
                              int timeStyle);
    virtual toolbox::DateFormatter* GetFormatter(int dateStyle, int timeStyle);
    virtual void ReleaseFormatter(toolbox::DateFormatter*) {}

private:
    // Splits an offset ("+ 3 days", "-2 weeks") off the end of the text.
    void SplitModifier(const std::string& text, std::string& date, std::string& modifier) const;

    std::string mText;
    STime mTime{0};
    bool mValid = false;
    bool mHasColon = false;
    bool mHasSlash = false;
    bool mIsNumber = false;
    bool mTranslated = false;
    // Reads an attribute of the translator's note as text; empty without a note.
    std::function<std::string(const std::string&)> mValueOf;
    std::string mLocale;

    // Lenient formatters by locale and dateStyle * 100 + timeStyle, kept for the process.
    static std::map<std::pair<std::string, int>, std::unique_ptr<toolbox::DateFormatter>>
        formatters;
};
