/*
 * Decides from Unicode properties and style runs where a long unwrapped line can be split. Scan
 * notes what a stretch of text holds, its results merge with |= so a line can be scanned in parts,
 * and AllowCuts then answers for the line as a whole. IsCut and Next look only at the characters
 * and strokes around an offset and do not repeat that line-wide test, so a caller needs both
 * answers. Nothing is kept between calls.
 */
#include "toolbox/text/LineCuts.h"

#include "toolbox/text/TextUnits.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

namespace toolbox::text {

namespace {

bool IsEmbedding(UChar32 c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A letter a piece may start or end with: of the line's direction, of a script of its own (a
// shared one takes its neighbours' font), neither combining with nor joining its neighbours.
bool IsPlainLetter(char16_t u, bool mayEnd, bool rightToLeft) {
    // A single unit is judged here, so a character beyond U+FFFF, which takes two, is refused
    // instead of being looked up by half of its pair.
    if (TextUnits::IsHighSurrogate(u) || TextUnits::IsLowSurrogate(u))
        return false;
    // Arabic letters have a class of their own, U_RIGHT_TO_LEFT_ARABIC, and fail even in a
    // right-to-left line, where Hebrew ones pass. ASCII digits and punctuation fail in both
    // directions.
    if (u_charDirection(u) != (rightToLeft ? U_RIGHT_TO_LEFT : U_LEFT_TO_RIGHT))
        return false;
    if (u_getIntPropertyValue(u, UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_OTHER)
        return false;
    if (u_getIntPropertyValue(u, UCHAR_JOINING_TYPE) != U_JT_NON_JOINING)
        return false;
    // A letter of a shared script may end a piece but not start one, where no neighbour stands
    // before it to lend a font.
    if (mayEnd)
        return true;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(u, &error);
    return U_SUCCESS(error) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED;
}

bool IsStroked(const CharStyle& s) { return s.underline != 0 || s.strike != 0; }

} // namespace

// Flags are only ever turned on, so parts merge in any order.
LineCuts::Traits& LineCuts::Traits::operator|=(const Traits& other) {
    rightToLeft = rightToLeft || other.rightToLeft;
    leftToRight = leftToRight || other.leftToRight;
    tabs = tabs || other.tabs;
    brackets = brackets || other.brackets;
    embeddings = embeddings || other.embeddings;
    return *this;
}

LineCuts::Traits LineCuts::Scan(std::u16string_view text) {
    Traits t;
    const int32_t length = int32_t(text.size());
    for (int32_t i = 0; i < length;) {
        if (text[std::size_t(i)] < 0x80) {
            const char16_t u = text[std::size_t(i++)];
            t.brackets = t.brackets || u == '(' || u == ')' || u == '[' || u == ']' ||
                         u == '{' || u == '}';
            // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) tests as 0x61, while
            // '[' (0x5B) becomes 0x7B, one past 'z'.
            t.leftToRight = t.leftToRight || ((u | 0x20) >= 'a' && (u | 0x20) <= 'z');
            t.tabs = t.tabs || u == '\t';
            continue;
        }
        UChar32 c = 0;
        // Joins a surrogate pair and moves `i` past it; an unpaired half comes back as itself.
        U16_NEXT(text.data(), i, length, c);
        const UCharDirection d = u_charDirection(c);
        t.rightToLeft = t.rightToLeft || d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC ||
                        d == U_ARABIC_NUMBER;
        t.leftToRight = t.leftToRight || d == U_LEFT_TO_RIGHT;
        t.embeddings = t.embeddings || IsEmbedding(c);
        t.brackets = t.brackets ||
                     u_getIntPropertyValue(c, UCHAR_BIDI_PAIRED_BRACKET_TYPE) != U_BPT_NONE;
    }
    return t;
}

bool LineCuts::StartsRightToLeft(std::u16string_view text) {
    const int32_t length = int32_t(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, length, c);
        const UCharDirection d = u_charDirection(c);
        // Digits, even Arabic ones, settle nothing: "12" before a Hebrew letter still starts right
        // to left. Text without a letter, or empty, counts as left to right.
        if (d == U_LEFT_TO_RIGHT)
            return false;
        if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC)
            return true;
    }
    return false;
}

bool LineCuts::Traits::AllowCuts(bool rightToLeftLine) const {
    if (embeddings)
        return false;
    // Tab stops would be measured across a line placed from its right.
    if (rightToLeftLine)
        return !tabs && !(leftToRight && brackets);
    // Brackets alone do not matter: a line holding "(abc)" may be cut, but one Hebrew letter
    // anywhere in it rules out every cut.
    return !(rightToLeft && brackets);
}

bool LineCuts::IsCut(const TextModel& model, SInt32 at, bool afterSpace, bool rightToLeft) {
    const std::u16string& text = model.Text();
    // A cut needs a character on both sides, so neither end of the text is one.
    if (at <= 0 || std::size_t(at) >= text.size())
        return false;
    const char16_t before = text[std::size_t(at - 1)];
    if (afterSpace ? before != u' ' : !IsPlainLetter(before, true, rightToLeft))
        return false;
    if (!IsPlainLetter(text[std::size_t(at)], false, rightToLeft))
        return false;
    const auto& styles = model.Styles();
    const std::size_t run = styles.IndexAt(at);
    if (IsStroked(styles[run].value))
        return false;
    // A run that starts before `at` spans the cut and has just been checked. One that starts
    // exactly there leaves the previous run to check, so the edge right after an underline is
    // refused too.
    return styles[run].start < at || run == 0 || !IsStroked(styles[run - 1].value);
}

SInt32 LineCuts::Next(const TextModel& model, SInt32 from, SInt32 to, SInt32 reach,
                      bool rightToLeft) {
    // The first cut between letters, kept in reserve while a cut after a space may still turn up.
    // With `from` 100, `reach` 50 and a letter cut at 103, a space cut up to 150 wins; failing
    // that, 103 is the answer.
    SInt32 between = -1;
    for (SInt32 at = from; at < to; ++at) {
        if (IsCut(model, at, true, rightToLeft))
            return at;
        if (between < 0 && IsCut(model, at, false, rightToLeft))
            between = at;
        if (between >= 0 && at - from >= reach)
            return between;
    }
    return between;
}

} // namespace toolbox::text
