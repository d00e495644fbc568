#include "map/pane/Matcher.h"

#include "foundation/CharacterClass.h"
#include "hypertext/Hypertext.h"
#include "map/render/LayoutInfo.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// Where the run of ASCII bytes that starts at `from` ends.
size_t AsciiRunEnd(const std::string& text, size_t from) {
    while (from < text.size() && uint8_t(text[from]) < 0x80)
        ++from;
    return from;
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

// Whether the name holds the pattern's characters in order, not necessarily together. On the
// bytes of UTF-8 it may answer yes where the characters do not, never the other way round.
template <typename C>
bool HoldsInOrder(std::basic_string_view<C> name, std::basic_string_view<C> pattern) {
    size_t i = 0;
    for (const C c : name)
        if (i < pattern.size() && c == pattern[i])
            ++i;
    return i == pattern.size();
}

// A well-formed pattern found in the bytes of well-formed UTF-8 starts and ends on characters,
// so the bytes find what the characters would; only lengths are counted apart.
using Walk = TypeaheadName::Form;

template <Walk W, typename C> size_t CharactersIn(std::basic_string_view<C> text) {
    if constexpr (W == Walk::UTF8)
        return size_t(std::count_if(text.begin(), text.end(),
                                    [](char b) { return (uint8_t(b) & 0xC0) != 0x80; }));
    return text.size();
}

template <Walk W, typename C> size_t FirstCharacterLength(std::basic_string_view<C> text) {
    if constexpr (W == Walk::UTF8)
        return std::min(text.size(), size_t(U8_COUNT_TRAIL_BYTES(uint8_t(text.front())) + 1));
    return 1;
}

// The score of the name against the pattern, of `length` and `patternLength` characters.
template <Walk W, typename C>
unsigned long ScoreName(std::basic_string_view<C> n, size_t length, std::basic_string_view<C> p,
                        size_t patternLength) {
    using View = std::basic_string_view<C>;
    constexpr unsigned long kSkipPenalty = Matcher::kSkipPenalty;
    constexpr unsigned long kNoMatch = Matcher::kNoMatch;
    // Each step matches the pattern's first character and goes on with the rest of the
    // name and of the pattern, adding what the step cost; a loop, so that a long pattern
    // needs no deep stack. A pattern whose letters the name does not hold in order occurs whole at
    // no step, and its steps are only the letters' first places: a long pasted pattern costs the
    // name's length, not its length times the pattern's. A short pattern is looked for at once:
    // the check would cost more than the searches it saves.
    constexpr size_t kShortPattern = 8;
    const bool wholeMayOccur = p.size() <= kShortPattern || HoldsInOrder(n, p);
    unsigned long total = 0;
    for (;;) {
        if (p.empty())
            return total + length;
        if (n.empty())
            return total + kNoMatch;
        if (const size_t at = wholeMayOccur ? n.find(p) : View::npos; at != View::npos) {
            const size_t before = CharactersIn<W>(n.substr(0, at));
            return total + before + (before > 0 ? kSkipPenalty : 0) +
                   (length - before - patternLength);
        }
        const size_t first = FirstCharacterLength<W>(p);
        const size_t c = first == 1 ? n.find(p.front()) : n.find(p.substr(0, first));
        if (c == View::npos)
            return total + kNoMatch;
        const size_t skipped = CharactersIn<W>(n.substr(0, c));
        total += skipped + (skipped > 0 ? kSkipPenalty : 0);
        n.remove_prefix(c + first);
        p.remove_prefix(first);
        length -= skipped + 1;
        --patternLength;
    }
}

// The letters the bytes of text hold, a bit for each ASCII letter and a few shared by the
// other bytes: text holding another's characters in order holds its letters.
std::uint32_t LettersOf(std::string_view text) {
    std::uint32_t letters = 0;
    for (const char c : text) {
        const auto b = std::uint8_t(c);
        const unsigned bit = b >= 'a' && b <= 'z' ? unsigned(b - 'a')
                             : b < 0x80           ? 26u + (b & 1u)
                                                  : 28u + (b & 3u);
        letters |= std::uint32_t(1) << bit;
    }
    return letters;
}

// The characters of UTF-8 text and whether it is well-formed.
std::pair<size_t, bool> CountCharacters(const std::string& text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t n = int32_t(text.size());
    size_t count = 0;
    bool wellFormed = true;
    for (int32_t i = 0; i < n;) {
        // Each ASCII byte is a character of its own.
        if (const size_t end = AsciiRunEnd(text, size_t(i)); end > size_t(i)) {
            count += end - size_t(i);
            i = int32_t(end);
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(s, i, n, c);
        ++count;
        wellFormed = wellFormed && c >= 0;
    }
    return {count, wellFormed};
}

} // namespace

namespace {
// Set once the thread's spare storage is gone: a matcher kept until the thread ends neither
// takes nor gives any then.
thread_local bool sSpareGone = false;
} // namespace

Matcher::Storage::~Storage() { sSpareGone = true; }

Matcher::Matcher() {
    if (sSpareGone)
        return;
    Storage& spare = Spare();
    mEntries.swap(spare.entries);
    mKeys.swap(spare.keys);
    mNotes.swap(spare.notes);
}

Matcher::~Matcher() {
    // A very large array is not worth keeping.
    constexpr size_t kMostKept = size_t(1) << 17;
    mEntries.clear();
    mKeys.clear();
    mNotes.clear();
    if (sSpareGone)
        return;
    Storage& spare = Spare();
    if (mEntries.capacity() <= kMostKept && mEntries.capacity() > spare.entries.capacity()) {
        mEntries.swap(spare.entries);
        mKeys.swap(spare.keys);
        mNotes.swap(spare.notes);
    }
}

Matcher::Storage& Matcher::Spare() {
    thread_local Storage spare;
    return spare;
}

char Matcher::lc(char c) { return char(ascii::ToLower(static_cast<unsigned char>(c))); }

std::string Matcher::Lower(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t n = int32_t(text.size());
    for (int32_t i = 0; i < n;) {
        // A run of ASCII bytes lowers byte by byte.
        if (const size_t end = AsciiRunEnd(text, size_t(i)); end > size_t(i)) {
            const size_t at = out.size();
            out.resize(at + end - size_t(i));
            for (size_t k = size_t(i); k < end; ++k)
                out[at + k - size_t(i)] = char(ascii::ToLower(s[k]));
            i = int32_t(end);
            continue;
        }
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, n, c);
        const size_t length = size_t(i - start);
        if (c < 0) {
            out.append(text, size_t(start), length);
            continue;
        }
        uint8_t bytes[U8_MAX_LENGTH];
        int32_t size = 0;
        UBool error = false;
        U8_APPEND(bytes, size, U8_MAX_LENGTH, u_tolower(c), error);
        if (error)
            out.append(text, size_t(start), length);
        else
            out.append(reinterpret_cast<const char*>(bytes), size_t(size));
    }
    return out;
}

void Matcher::Add(Node* note) {
    if (!note)
        return;
    mChanging = true;
    TypeaheadName name;
    Prepare(name, Lower(note->DisplayName()));
    AddEntry(name, note);
}

void Matcher::Add(LayoutInfo& record) {
    Node* note = record.node;
    if (!note)
        return;
    TypeaheadName& name = *record.typeahead;
    // A name read before tells its document without a visit to the note.
    const Hypertext* document = name.read ? name.marks.document : note->GetHypertext();
    if (const TypeaheadName::Marks now = MarksOf(document); !name.Holds(now)) {
        // The marks are taken before the name is read: a change made while it is read leaves
        // the name stale, never taken for the new one.
        const Value* expression = mExpression ? note->Get(mExpression) : nullptr;
        name.byExpression = expression && !expression->AsString().empty();
        // Without an expression of its own document the display name is the name.
        const bool named = !name.byExpression && document == note->GetHypertext();
        Prepare(name, Lower(named ? note->Name() : note->DisplayName()));
        name.marks = now;
        name.read = true;
    }
    mChanging = mChanging || name.byExpression;
    AddEntry(name, note);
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

void Matcher::Add(const std::string& name) {
    TypeaheadName prepared;
    Prepare(prepared, name);
    AddEntry(prepared, nullptr);
}

void Matcher::Prepare(TypeaheadName& name, std::string lower) {
    const auto [length, wellFormed] = CountCharacters(lower);
    name.characters = wellFormed ? std::u32string() : Characters(lower);
    name.length = length;
    name.letters = LettersOf(lower);
    name.form = !wellFormed              ? TypeaheadName::Form::Characters
                : length == lower.size() ? TypeaheadName::Form::Bytes
                                         : TypeaheadName::Form::UTF8;
    name.lower = std::move(lower);
}

void Matcher::AddEntry(const TypeaheadName& name, Node* note) {
    const size_t at = mEntries.size();
    mEntries.push_back({mKept.size(), name.length, std::size_t(name.form)});
    mKeys.emplace_back(name.letters, name.length,
                       name.lower.empty() ? 0u : std::uint8_t(name.lower.front()));
    mNotes.push_back(note);
    mKept.append(name.lower);
    if (name.form == TypeaheadName::Form::Characters)
        mCharacters.emplace_back(at, name.characters);
}

void Matcher::Clear() {
    mEntries.clear();
    mKeys.clear();
    mNotes.clear();
    mKept.clear();
    mCharacters.clear();
    mChanging = false;
}

std::string_view Matcher::NameOf(size_t i) const {
    const size_t end = i + 1 < mEntries.size() ? mEntries[i + 1].at : mKept.size();
    return std::string_view(mKept).substr(mEntries[i].at, end - mEntries[i].at);
}

const std::u32string& Matcher::CharactersOf(size_t i) const {
    const auto found = std::lower_bound(mCharacters.begin(), mCharacters.end(), i,
                                        [](const auto& kept, size_t at) { return kept.first < at; });
    return found->second;
}

unsigned long Matcher::Score(const std::string& name, const std::string& pattern) {
    const std::u32string n = Characters(name), p = Characters(pattern);
    return ScoreName<Walk::Characters>(std::u32string_view(n), n.size(), std::u32string_view(p),
                                       p.size());
}

std::string Matcher::Find(const std::string& pattern) {
    const size_t best = FindEntry(pattern).best;
    return best < mEntries.size() ? std::string(NameOf(best)) : std::string();
}

Matcher::Found Matcher::FindEntry(const std::string& pattern) const {
    const std::u32string typed = Characters(pattern);
    const std::u32string_view typedView(typed);
    const std::string_view bytes(pattern);
    const bool wellFormed = CountCharacters(pattern).second;
    const std::uint32_t letters = LettersOf(pattern);
    const size_t count = mKeys.size();
    size_t best = count, last = count;
    unsigned long bestScore = kNoMatch;
    // A name shorter than the pattern, or without one of its letters, is passed by unread. So
    // is a name that cannot score below the best so far: each of its characters the pattern
    // does not take costs one, and a first character other than the pattern's adds the
    // penalty of a skip. Different first bytes are different first characters. Lengths,
    // penalties and scores worth beating all lie far below 2^31.
    const auto shortest = std::int32_t(std::min<size_t>(typed.size(), Key::kLongest));
    const std::int32_t firstSkip = pattern.empty() ? 0 : std::int32_t(kSkipPenalty);
    const std::uint32_t first = pattern.empty() ? 0u : std::uint8_t(pattern.front());
    // The least score of the name, plus the pattern's length, below `limit`. Without a branch:
    // which names of a list pass is no pattern a processor can learn.
    auto passes = [&](const Key& key, std::int32_t limit) -> std::uint8_t {
        const auto length = std::int32_t(key.Length());
        const std::int32_t least = length + (key.First() != first ? firstSkip : 0);
        return std::uint8_t(((key.letters & letters) == letters) & (length >= shortest) &
                            (least < limit));
    };
    auto limit = [&] { return std::int32_t(bestScore) + shortest; };
    const Key* const keys = mKeys.data();
    // A later entry of the best name has its key; a name of the same key is another name only
    // when its bytes differ.
    auto twin = [&](size_t i) { return keys[i] == keys[best] && NameOf(i) == NameOf(best); };
    // The keys are tested a block at a time, all under the best score when the block began;
    // those that pass, or have the best name's key, are tested again under the best found
    // since, then scored in order. A best found within a block was flagged for its key alone,
    // and so were its twins there. No name's key is that of an empty name with a first byte.
    constexpr size_t kBlock = 64;
    const Key none(0, 0, 0xFF);
    for (size_t from = 0; from < count; from += kBlock) {
        const size_t n = std::min(kBlock, count - from);
        const std::int32_t before = limit();
        const Key same = best < count ? keys[best] : none;
        alignas(8) std::uint8_t passed[kBlock] = {};
        // A whole block's loop has a fixed count, which the compiler turns into vector code.
        if (n == kBlock) {
            for (size_t j = 0; j < kBlock; ++j)
                passed[j] = passes(keys[from + j], before) | std::uint8_t(keys[from + j] == same);
        } else {
            for (size_t j = 0; j < n; ++j)
                passed[j] = passes(keys[from + j], before) | std::uint8_t(keys[from + j] == same);
        }
        for (size_t w = 0; w < kBlock; w += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, passed + w, sizeof word);
            // Each byte is 0 or 1: clearing the lowest bit clears the first name flagged.
            for (; word; word &= word - 1) {
                const size_t i = from + w + size_t(__builtin_ctzll(word)) / 8;
                if (best < count && twin(i)) {
                    last = i;
                    continue;
                }
                if (!passes(keys[i], limit()) || mEntries[i].length < typed.size())
                    continue;
                const unsigned long s = ScoreEntry(i, bytes, typedView, wellFormed);
                if (s >= bestScore)
                    continue;
                best = last = i;
                bestScore = s;
            }
        }
    }
    return {best, last};
}

unsigned long Matcher::ScoreEntry(size_t i, std::string_view pattern, std::u32string_view typed,
                                  bool wellFormed) const {
    const Entry& entry = mEntries[i];
    switch (TypeaheadName::Form(entry.form)) {
    case TypeaheadName::Form::Bytes:
        // A byte of the typed text beyond ASCII fails here just as its character would.
        return ScoreName<Walk::Bytes>(NameOf(i), entry.length, pattern, typed.size());
    case TypeaheadName::Form::UTF8:
        if (wellFormed)
            return ScoreName<Walk::UTF8>(NameOf(i), entry.length, pattern, typed.size());
        {
            // Bytes of no character typed could match inside a character of the name.
            const std::u32string name = Characters(std::string(NameOf(i)));
            return ScoreName<Walk::Characters>(std::u32string_view(name), name.size(), typed,
                                               typed.size());
        }
    case TypeaheadName::Form::Characters:
        return ScoreName<Walk::Characters>(std::u32string_view(CharactersOf(i)), entry.length,
                                           typed, typed.size());
    }
    return kNoMatch;
}

Node* Matcher::Choice(const std::string& pattern) {
    if (pattern.empty())
        return nullptr;
    // A name added again stands for what it was added with last.
    const auto [best, last] = FindEntry(pattern);
    if (best >= mEntries.size() || NameOf(best).empty())
        return nullptr;
    return mNotes[last];
}
