#include "language/LiteralPattern.h"

namespace {

// Characters that stand for themselves in a regular expression of the Perl syntax.
bool IsLiteral(unsigned char c) {
    if (c >= 0x80 || c == ' ' || c == '_' || c == '-' || c == '\'' || c == ',')
        return true;
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::optional<LiteralPattern> LiteralPattern::Of(const std::string& pattern, bool caseSensitive) {
    if (pattern.empty())
        return std::nullopt;
    for (const char c : pattern)
        if (!IsLiteral(static_cast<unsigned char>(c)))
            return std::nullopt;
    return LiteralPattern(pattern, caseSensitive);
}

LiteralPattern::LiteralPattern(const std::string& pattern, bool caseSensitive) {
    for (std::size_t c = 0; c < mFold.size(); ++c) {
        // The search without regard to case folds ASCII letters only, as the expression's
        // own matching does in the classic locale.
        const bool upper = c >= 'A' && c <= 'Z';
        mFold[c] = static_cast<unsigned char>(!caseSensitive && upper ? c - 'A' + 'a' : c);
    }
    for (const char c : pattern)
        mPattern += char(Fold(static_cast<unsigned char>(c)));
    // Horspool: a window whose last byte does not occur in the pattern (but at its end)
    // moves past it whole.
    const std::size_t n = mPattern.size();
    mShift.fill(n);
    for (std::size_t i = 0; i + 1 < n; ++i)
        mShift[static_cast<unsigned char>(mPattern[i])] = n - 1 - i;
    // A folded shift applies to both cases of a letter.
    for (std::size_t c = 0; c < mShift.size(); ++c)
        mShift[c] = mShift[Fold(static_cast<unsigned char>(c))];
}

std::size_t LiteralPattern::Find(std::string_view text) const {
    const std::size_t n = mPattern.size();
    if (text.size() < n)
        return std::string_view::npos;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* pattern = reinterpret_cast<const unsigned char*>(mPattern.data());
    const unsigned char last = pattern[n - 1];
    for (std::size_t at = 0; at + n <= text.size();) {
        const unsigned char end = Fold(bytes[at + n - 1]);
        if (end == last) {
            std::size_t i = 0;
            while (i + 1 < n && Fold(bytes[at + i]) == pattern[i])
                ++i;
            if (i + 1 == n)
                return at;
        }
        at += mShift[bytes[at + n - 1]];
    }
    return std::string_view::npos;
}
