/*
 * Splits a LIST answer into lines and keeps those that hold a message number and a size. One
 * cursor runs along each line; ReadNumber moves it past the digits, so the checks that follow look
 * at the character after the number. A line that fails a check is skipped and the parse goes on,
 * which also drops a status line such as "+OK 2 messages".
 */
#include "toolbox/net/POP3Listing.h"

#include <limits>
#include <unordered_set>

namespace toolbox {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at `at`, moving past it; false when there is none or it overflows.
bool ReadNumber(std::string_view line, std::size_t& at, std::uint64_t limit, std::uint64_t& value) {
    if (at >= line.size() || !IsDigit(line[at]))
        return false;
    value = 0;
    for (; at < line.size() && IsDigit(line[at]); ++at) {
        const unsigned digit = unsigned(line[at] - '0');
        // Tested before multiplying, so value never passes limit or wraps: with limit 25 and value
        // 2, digit 5 passes (2 <= 20 / 10) and digit 6 fails (2 > 19 / 10 = 1).
        if (value > (limit - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    return true;
}

} // namespace

std::vector<POP3Listing> ParsePOP3List(std::string_view answer) {
    std::vector<POP3Listing> listings;
    std::unordered_set<long> seen;
    std::size_t start = 0;
    while (start < answer.size()) {
        std::size_t end = answer.find('\n', start);
        if (end == std::string_view::npos)
            end = answer.size();
        std::string_view line = answer.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line == ".")
            break;
        std::size_t at = 0;
        while (at < line.size() && line[at] == ' ')
            ++at;
        std::uint64_t number = 0;
        std::uint64_t size = 0;
        if (!ReadNumber(line, at, std::uint64_t(std::numeric_limits<long>::max()), number) ||
            number == 0)
            continue;
        if (at >= line.size() || (line[at] != ' ' && line[at] != '\t'))
            continue;
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        if (!ReadNumber(line, at, std::numeric_limits<std::uint64_t>::max(), size))
            continue;
        // The size must end at a blank or the line's end, so "1 120x" is dropped, not read as 120.
        if (at < line.size() && line[at] != ' ' && line[at] != '\t')
            continue;
        // Comes last, so a malformed line does not use up its number for a later good one.
        if (!seen.insert(long(number)).second)
            continue;
        listings.push_back({long(number), size});
    }
    return listings;
}

} // namespace toolbox
