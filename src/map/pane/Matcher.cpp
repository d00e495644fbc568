#include "map/pane/Matcher.h"

#include "foundation/CharacterClass.h"
#include "hypertext/Hypertext.h"
#include "map/render/LayoutInfo.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"

#include <algorithm>
#include <string_view>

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

bool IsASCII(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
}

// Whether the name holds the pattern's characters in order, not necessarily together.
template <typename C>
bool HoldsInOrder(std::basic_string_view<C> name, std::basic_string_view<C> pattern) {
    size_t i = 0;
    for (const C c : name)
        if (i < pattern.size() && c == pattern[i])
            ++i;
    return i == pattern.size();
}

// The score of the name's characters against the pattern's.
template <typename C>
unsigned long ScoreCharacters(std::basic_string_view<C> n, std::basic_string_view<C> p) {
    using View = std::basic_string_view<C>;
    constexpr unsigned long kSkipPenalty = Matcher::kSkipPenalty;
    constexpr unsigned long kNoMatch = Matcher::kNoMatch;
    // Each step matches the pattern's first character and goes on with the rest of the
    // name and of the pattern, adding what the step cost; a loop, so that a long pattern
    // needs no deep stack. A pattern whose letters the name does not hold in order occurs whole at
    // no step, and its steps are only the letters' first places: a long pasted pattern costs the
    // name's length, not its length times the pattern's.
    const bool wholeMayOccur = HoldsInOrder(n, p);
    unsigned long total = 0;
    for (;;) {
        if (p.empty())
            return total + n.size();
        if (n.empty())
            return total + kNoMatch;
        if (const size_t at = wholeMayOccur ? n.find(p) : View::npos; at != View::npos)
            return total + at + (at > 0 ? kSkipPenalty : 0) + (n.size() - at - p.size());
        const size_t c = n.find(p.front());
        if (c == View::npos)
            return total + kNoMatch;
        total += c + (c > 0 ? kSkipPenalty : 0);
        n.remove_prefix(c + 1);
        p.remove_prefix(1);
    }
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
        if (c < 0x80) {
            out.push_back(char(ascii::ToLower(c)));
            return;
        }
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t size = 0;
        UBool error = false;
        U8_APPEND(bytes, size, U8_MAX_LENGTH, u_tolower(c), error);
        if (error)
            out.append(text, start, length);
        else
            out.append(reinterpret_cast<const char*>(bytes), size_t(size));
    });
    return out;
}

void Matcher::Add(Node* note) {
    if (!note)
        return;
    AddEntry(Lower(note->DisplayName()), note);
}

void Matcher::Add(LayoutInfo& record) {
    Node* note = record.node;
    if (!note)
        return;
    TypeaheadName& name = record.typeahead;
    // A name read before tells its document without a visit to the note.
    const Hypertext* document = name.read ? name.marks.document : note->GetHypertext();
    if (const TypeaheadName::Marks now = MarksOf(document); !name.Holds(now)) {
        // The marks are taken before the name is read: a change made while it is read leaves
        // the name stale, never taken for the new one.
        const Value* expression = mExpression ? note->Get(mExpression) : nullptr;
        name.byExpression = expression && !expression->AsString().empty();
        Prepare(name, Lower(note->DisplayName()));
        name.marks = now;
        name.read = true;
    }
    mEntries.push_back({&name, note});
}

TypeaheadName::Marks Matcher::MarksOf(const Hypertext* document) {
    const Props* attributes = document ? document->Attributes() : nullptr;
    if (!attributes)
        return {};
    if (document != mDocument || attributes->Generation() != mGeneration) {
        mDocument = document;
        mGeneration = attributes->Generation();
        mName = document->GetNameAttribute();
        mExpression = attributes->GetAttribute("DisplayExpression");
    }
    TypeaheadName::Marks marks;
    marks.document = document;
    marks.attributes = mGeneration;
    marks.names = mName ? mName->Revision() : 0;
    marks.expressions = mExpression ? mExpression->Revision() : 0;
    marks.prototypes = document->PrototypeSerial();
    marks.content = document->ContentSerial();
    return marks;
}

void Matcher::Add(const std::string& name) { AddEntry(name, nullptr); }

void Matcher::Prepare(TypeaheadName& name, std::string lower) {
    const bool ascii = IsASCII(lower);
    name.characters = ascii ? std::u32string() : Characters(lower);
    name.length = ascii ? lower.size() : name.characters.size();
    name.lower = std::move(lower);
}

void Matcher::AddEntry(std::string name, Node* note) {
    TypeaheadName& kept = mNames.emplace_back();
    Prepare(kept, std::move(name));
    mEntries.push_back({&kept, note});
}

void Matcher::Clear() {
    mEntries.clear();
    mNames.clear();
}

unsigned long Matcher::Score(const std::string& name, const std::string& pattern) {
    return ScoreCharacters(std::u32string_view(Characters(name)),
                           std::u32string_view(Characters(pattern)));
}

std::string Matcher::Find(const std::string& pattern) {
    const size_t best = FindEntry(pattern);
    return best < mEntries.size() ? mEntries[best].name->lower : std::string();
}

size_t Matcher::FindEntry(const std::string& pattern) const {
    const std::u32string typed = Characters(pattern);
    size_t best = mEntries.size();
    unsigned long bestScore = kNoMatch;
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const TypeaheadName& name = *mEntries[i].name;
        if (name.length < typed.size())
            continue;
        // A name of ASCII only is scored on its bytes: a byte of the typed text beyond
        // ASCII fails there just as its character would.
        const unsigned long s =
            name.characters.empty() && !name.lower.empty()
                ? ScoreCharacters(std::string_view(name.lower), std::string_view(pattern))
                : ScoreCharacters(std::u32string_view(name.characters), std::u32string_view(typed));
        if (s == 0)
            return i;
        if (s < bestScore) {
            best = i;
            bestScore = s;
        }
    }
    return best;
}

Node* Matcher::Choice(const std::string& pattern) {
    if (pattern.empty())
        return nullptr;
    const size_t best = FindEntry(pattern);
    if (best >= mEntries.size() || mEntries[best].name->lower.empty())
        return nullptr;
    // A name added again stands for what it was added with last.
    const std::string& chosen = mEntries[best].name->lower;
    for (size_t i = mEntries.size(); i-- > best;)
        if (mEntries[i].name->lower == chosen)
            return mEntries[i].note;
    return nullptr;
}
