/*
 * Expands the text in one pass from left to right, copying plain characters and putting trimmed
 * arguments in place of "$n". What an argument brings in is not scanned again, so a "$1" inside an
 * argument stays as it is.
 */
#include "hypertext/Macro.h"

#include "foundation/ArgList.h"
#include "foundation/Parser.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsEscapable(char c) { return c == '$' || c == '"' || c == '\'' || c == '\\'; }

// Places up to this number expand to nothing when their argument is missing.
constexpr int kLastOptionalPlace = 5;

} // namespace

std::string Macro::Do(const ArgList& arguments) {
    std::string out;
    const std::size_t n = mText.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = mText[i];
        if (c == '\\') {
            if (i + 1 < n && IsEscapable(mText[i + 1])) {
                out += mText[i + 1];
                i += 2;
            } else {
                out += c;
                ++i;
            }
            continue;
        }
        if (c != '$') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= n) {
            out += c;
            ++i;
            continue;
        }
        // The character after the "$" is used up too: "$$1" comes out as "$$1", with no argument
        // put in.
        if (!IsDigit(mText[i + 1])) {
            out += c;
            out += mText[i + 1];
            i += 2;
            continue;
        }
        int place = mText[i + 1] - '0';
        i += 2;
        // A place has at most two digits: "$12" is argument 12, and "$123" is argument 12 followed
        // by "3".
        if (i < n && IsDigit(mText[i])) {
            place = place * 10 + (mText[i] - '0');
            ++i;
        }
        // With entries 0 and 1 only, "$3" vanishes, while "$3.5" and "$7" come out as written.
        if (place < arguments.size()) {
            out += TrimQuotes(arguments.at(place));
        } else if (place <= kLastOptionalPlace && (i >= n || mText[i] != '.')) {
            // a missing early argument expands to nothing
        } else {
            out += '$';
            out += std::to_string(place);
        }
    }
    return out;
}

std::string Macro::TrimQuotes(const std::string& text) const { return Parser::TrimQuotes(text); }
