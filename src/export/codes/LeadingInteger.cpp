/*
 * Accumulates the digits by hand in a wider type, so a long number is clamped instead of
 * overflowing.
 */
#include "export/codes/LeadingInteger.h"

#include "foundation/CharacterClass.h"

#include <limits>

std::optional<int> LeadingInteger(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    // A sign without a digit right after it, as in "- 5", is no number.
    if (at == text.size() || !ascii::IsDigit(static_cast<unsigned char>(text[at])))
        return std::nullopt;
    constexpr long long kMax = std::numeric_limits<int>::max();
    long long value = 0;
    // Digits past the limit are skipped, so value stays below 22 billion.
    for (; at < text.size() && ascii::IsDigit(static_cast<unsigned char>(text[at])); ++at)
        if (value <= kMax)
            value = value * 10 + (text[at] - '0');
    // The negative side reaches one further: "-2147483649" gives -2147483648.
    if (negative)
        return int(value > kMax + 1 ? -(kMax + 1) : -value);
    return int(value > kMax ? kMax : value);
}
