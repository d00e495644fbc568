/*
 * Reduces a ";"-separated set to a count or to one chosen member. AASetFun::Get splits the
 * evaluated text, settles how the members are to be compared, and hands both to the virtual
 * Compute; max and min meet again in Choose, differing only in one flag.
 */
#include "language/AASetFun.h"

#include "foundation/DateTranslator.h"
#include "foundation/Parser.h"
#include "foundation/SetList.h"

#include <algorithm>
#include <functional>

namespace {

// The member a comparison puts first (min) or last (max); the first of equal ones either way.
template <class Less> std::string Extreme(const std::vector<std::string>& members, bool greatest) {
    const Less less;
    // Members can be equal yet written differently: from 1.0 and 1, in that order, max and min
    // both give 1.0.
    return greatest ? *std::max_element(members.begin(), members.end(), less)
                    : *std::min_element(members.begin(), members.end(), less);
}

// Numbers and dates of an empty set give "0", text the empty set.
SetList Choose(const SetList& set, int kind, bool greatest) {
    const std::vector<std::string>& members = set.GetList();
    SetList chosen;
    const bool numeric = kind == 2 || kind == 6;
    // Must return here, because Extreme dereferences an iterator that would be the end of an empty
    // list.
    if (members.empty()) {
        if (numeric || kind == 5)
            chosen.do_insert("0");
        return chosen;
    }
    if (numeric)
        chosen.do_insert(Extreme<AAMax::CompareNum>(members, greatest));
    else if (kind == 5)
        chosen.do_insert(Extreme<AAMax::CompareDate>(members, greatest));
    else
        chosen.do_insert(Extreme<std::less<std::string>>(members, greatest));
    return chosen;
}

} // namespace

std::string AASetFun::Get(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups) {
    const SetList set(mValue ? mValue->Get(note, attribute, groups) : std::string(), ';');
    int kind = AttributeType(note);
    // A type of -1 asks for the kind to be read from the members. One odd member changes it for
    // all: min of "10;9" is 9, but min of "10;9;b" compares text and gives 10. An empty set passes
    // the numeric test, so max and min give "0" for it.
    if (kind == -1)
        kind = IsNumeric(set) ? 2 : IsDate(set) ? 5 : -1;
    return Compute(set, kind).ToString(";");
}

SetList AASetFun::Compute(const SetList& set, int) { return set; }

bool AASetFun::IsNumeric(const SetList& set) {
    const auto& members = set.GetList();
    return std::all_of(members.begin(), members.end(),
                       [this](const std::string& m) { return IsNumeric(m); });
}

bool AASetFun::IsNumeric(const std::string& member) {
    const std::string text = Parser::Trim(member);
    bool point = false;
    // "-1.5" passes; "1.2.3", "5-" and "1e3" do not, and make the whole set non-numeric.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point)
            point = true;
        else if (!(c >= '0' && c <= '9') && !(c == '-' && i == 0))
            return false;
    }
    return true;
}

bool AASetFun::IsDate(const SetList& set) {
    const auto& members = set.GetList();
    return std::all_of(members.begin(), members.end(),
                       [this](const std::string& m) { return IsDate(m); });
}

bool AASetFun::IsDate(const std::string& member) {
    const std::string text = Parser::Trim(member);
    if (text == STime::never || text == "0")
        return true;
    // The colon is tested first, so text without one is never parsed as a date. A parse ending in
    // "never" means failure here, which is why the literal word is accepted above.
    return text.find(':') != std::string::npos && !DateTranslator(text).GetTime().IsNever();
}

// Neither the kind nor Compute matters for counting, so both are bypassed.
std::string AACount::Get(Node* note, const std::string& attribute,
                         std::vector<std::string>& groups) {
    const SetList set(mValue ? mValue->Get(note, attribute, groups) : std::string(), ';');
    return std::to_string(set.size());
}

bool AAMax::CompareNum::operator()(const std::string& a, const std::string& b) const {
    return ReadDouble(a) < ReadDouble(b);
}

bool AAMax::CompareDate::operator()(const std::string& a, const std::string& b) const {
    return DateTranslator(a).GetTime() < DateTranslator(b).GetTime();
}

SetList AAMax::Compute(const SetList& set, int kind) { return Choose(set, kind, true); }

SetList AAMin::Compute(const SetList& set, int kind) { return Choose(set, kind, false); }
