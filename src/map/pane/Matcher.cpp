#include "map/pane/Matcher.h"

#include "foundation/CharacterClass.h"
#include "foundation/UTF8Text.h"
#include "model/Node.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

// Calls each(start, length, c) for every character of UTF-8 text: its place and length in
// bytes, and its code point, negative for bytes of no character.
template <typename Each> void ForEachCharacter(const std::string& text, Each each) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t n = int32_t(text.size());
    for (int32_t i = 0; i < n;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, n, c);
        each(size_t(start), size_t(i - start), c);
    }
}

// The characters of UTF-8 text; a byte of no character stands for itself beyond Unicode,
// where it matches no character of a well-formed name.
std::u32string Characters(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](size_t start, size_t, UChar32 c) {
        out.push_back(c < 0 ? char32_t(0x110000 + uint8_t(text[start])) : char32_t(c));
    });
    return out;
}

// Whether the name holds the pattern's characters in order, not necessarily together.
bool HoldsInOrder(std::u32string_view name, std::u32string_view pattern) {
    size_t i = 0;
    for (const char32_t c : name)
        if (i < pattern.size() && c == pattern[i])
            ++i;
    return i == pattern.size();
}

} // namespace

char Matcher::lc(char c) { return char(ascii::ToLower(static_cast<unsigned char>(c))); }

std::string Matcher::Lower(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](size_t start, size_t length, UChar32 c) {
        if (c < 0) {
            out.append(text, start, length);
            return;
        }
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t size = 0;
        UBool error = false;
        U8_APPEND(bytes, size, U8_MAX_LENGTH, u_tolower(c), error);
        out.append(reinterpret_cast<const char*>(bytes), size_t(size));
    });
    return out;
}

void Matcher::Add(Node* note) {
    if (!note)
        return;
    const std::string name = Lower(note->DisplayName());
    Add(name);
    mTable[name] = note;
}

void Matcher::Add(const std::string& name) {
    mNames.push_back(name);
    mTable[name] = nullptr;
}

void Matcher::Clear() {
    mNames.clear();
    mTable.clear();
}

unsigned long Matcher::Score(const std::string& nameText, const std::string& patternText) {
    const std::u32string name = Characters(nameText), pattern = Characters(patternText);
    // Each step matches the pattern's first character and goes on with the rest of the
    // name and of the pattern, adding what the step cost; a loop, so that a long pattern
    // needs no deep stack.
    std::u32string_view n = name, p = pattern;
    // A pattern whose letters the name does not hold in order occurs whole at no step, and
    // its steps are only the letters' first places: a long pasted pattern costs the name's
    // length, not its length times the pattern's.
    const bool wholeMayOccur = HoldsInOrder(n, p);
    unsigned long total = 0;
    for (;;) {
        if (p.empty())
            return total + n.size();
        if (n.empty())
            return total + kNoMatch;
        if (const size_t at = wholeMayOccur ? n.find(p) : std::u32string_view::npos;
            at != std::u32string_view::npos)
            return total + at + (at > 0 ? kSkipPenalty : 0) + (n.size() - at - p.size());
        const size_t c = n.find(p.front());
        if (c == std::u32string_view::npos)
            return total + kNoMatch;
        total += c + (c > 0 ? kSkipPenalty : 0);
        n.remove_prefix(c + 1);
        p.remove_prefix(1);
    }
}

std::string Matcher::Find(const std::string& pattern) {
    const size_t length = UTF8Text::Length(pattern);
    const std::string* best = nullptr;
    unsigned long bestScore = kNoMatch;
    for (const std::string& name : mNames) {
        if (UTF8Text::Length(name) < length)
            continue;
        const unsigned long s = Score(name, pattern);
        if (s == 0)
            return name;
        if (s < bestScore) {
            best = &name;
            bestScore = s;
        }
    }
    return best ? *best : std::string();
}

Node* Matcher::Choice(const std::string& pattern) {
    if (pattern.empty())
        return nullptr;
    const std::string name = Find(pattern);
    if (name.empty())
        return nullptr;
    const auto found = mTable.find(name);
    return found == mTable.end() ? nullptr : found->second;
}
