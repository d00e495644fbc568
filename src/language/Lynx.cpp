/*
 * Turns text into a profile of word counts and scores notes by the words they share with it. Text
 * is filtered to lower-case words, each word takes a number from a table that profiles can share,
 * and the counts are stored packed in ascending number order, which lookup, merging and scoring
 * depend on. Profiles of different tables are first translated through the words themselves. A
 * ranking weighs one profile once against the document's profile, scores each candidate with those
 * weights and keeps the best above a threshold.
 */
#include "language/Lynx.h"

#include "foundation/CharacterClass.h"
#include "hypertext/Hypertext.h"
#include "language/LynxRecord.h"
#include "language/WordList.h"
#include "language/WordRecord.h"
#include "language/WordTable.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/UTF8Characters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <istream>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// Scores below this are noise, not likeness.
constexpr double kLeastScore = 0.0001;
// In documents of more notes than this, a word's weight is damped.
constexpr int kFewestNotesDamped = 11;
// Added to a word's count before the division: with 100 notes and a count of 7 the weight is
// log(100 / 10), about 2.3, where log(100 / 7) would be about 2.66.
constexpr int kDamping = 3;
constexpr double kLengthPadding = 50.0;

// The character that ends a caret code, which is taken with it; an opening parenthesis
// starts the code's arguments.
bool IsEndOfMarkup(int c, bool& arguments) {
    // Blanks end a bare code but not one whose parenthesis is open, so "^f(a b)" is taken through
    // its closing parenthesis. The caller keeps `arguments` from call to call and starts it false
    // for each code.
    if (c == '^' || (!arguments && ascii::IsSpace(c)) || (arguments && (c == ')' || c == ',')))
        return true;
    if (c == '(')
        arguments = true;
    return false;
}

// The last prototype of the note's chain; none for a chain that loops back on itself.
const Node* ChainEnd(const Node* note) {
    // Two walkers climb the chain, one twice as fast. On a loop the fast one must meet the slow
    // one; otherwise it runs off the top first. The slow one treads only where the fast one has
    // been, so its step is not null.
    const Node* slow = note;
    const Node* fast = note;
    for (;;) {
        for (int step = 0; step < 2; ++step) {
            const Node* up = fast->GetPrototype();
            if (!up)
                return fast;
            fast = up;
        }
        slow = slow->GetPrototype();
        if (slow == fast)
            return nullptr;
    }
}

// Whether every container from `father` up to the root lets its children be exported,
// remembering the answer for each container on the way so a ranking asks each once.
bool ChildrenMayExport(const Node* father, std::unordered_map<const Node*, bool>& known) {
    // The climb stops at the first container already answered for, whose answer covers everything
    // above it; only the containers passed on the way are left to settle.
    std::vector<const Node*> pending;
    bool allowed = true;
    for (const Node* p = father; p && !p->IsRoot(); p = p->Father()) {
        if (const auto it = known.find(p); it != known.end()) {
            allowed = it->second;
            break;
        }
        pending.push_back(p);
    }
    // Settled from the outermost inward, since each answer includes those above it: once one
    // container refuses, those below it are recorded as refusing without being asked.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        allowed = allowed && (*it)->CanExportChildren();
        known.emplace(*it, allowed);
    }
    return allowed;
}

// Sorts only the places asked for, within `kept` itself, whose order changes. A negative `max`
// counts as zero, and if fewer records are held than asked for, all are returned.
NodeVector BestOf(std::vector<LynxRecord>& kept, int max) {
    const std::size_t count = std::min(kept.size(), std::size_t(std::max(max, 0)));
    std::partial_sort(kept.begin(), kept.begin() + std::ptrdiff_t(count), kept.end(),
                      std::greater<LynxRecord>());
    NodeVector best;
    for (std::size_t i = 0; i < count; ++i)
        best.push_back(kept[i].mNote);
    return best;
}

} // namespace

// A profile built without a table numbers its words on its own, so comparing it with another goes
// through the words' text (see Aligned).
Lynx::Lynx() : mWords(std::make_shared<WordTable>()) {}

Lynx::Lynx(const std::string& text) : Lynx() { Scan(text); }

Lynx::Lynx(std::shared_ptr<WordTable> words, const std::string& text) : mWords(std::move(words)) {
    // A null table is replaced by a fresh one, because the other methods use mWords unchecked.
    if (!mWords)
        mWords = std::make_shared<WordTable>();
    if (!text.empty())
        Scan(text);
}

Lynx::~Lynx() = default;

namespace {

// A byte carries seven bits of the value, so 127 takes one byte, 128 takes two, and zero still
// takes one.
std::size_t VarintBytes(std::uint64_t v) {
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// Lowest seven bits first, with the high bit set on every byte but the last: 300 becomes 0xAC,
// 0x02. The caller must have room for VarintBytes(v) bytes; the result is where the next value
// goes.
unsigned char* PutVarint(unsigned char* at, std::uint64_t v) {
    while (v >= 0x80) {
        *at++ = static_cast<unsigned char>(v | 0x80);
        v >>= 7;
    }
    *at++ = static_cast<unsigned char>(v);
    return at;
}

// Moves `at` past the value it reads. Nothing here marks the end of the buffer, so callers count
// the entries by mCount.
std::uint64_t GetVarint(const unsigned char*& at) {
    std::uint64_t v = 0;
    for (unsigned shift = 0;; shift += 7) {
        const unsigned char byte = *at++;
        v |= std::uint64_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return v;
    }
}

} // namespace

// Replaces what the profile holds. Entries must come in ascending number order without duplicates:
// the deltas are unsigned differences, and the other two forms are searched by halving. Few
// entries are stored as deltas, more as one element each, or as two where a number or count does
// not fit.
void Lynx::Keep(const Entries& entries) {
    mCount = std::uint32_t(entries.size());
    const bool negative =
        std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.count < 0; });
    if (!negative && entries.size() <= kMostDeltas) {
        // (number - previous) << 1 | (count != 1), then the count unless it is 1.
        std::size_t bytes = 0;
        // Measured first so that the buffer is allocated once. The flag bit can be left out here,
        // because setting the lowest bit of an even value never lengthens its varint.
        std::uint32_t previous = 0;
        for (const Entry& e : entries) {
            bytes += VarintBytes(std::uint64_t(e.id - previous) << 1);
            if (e.count != 1)
                bytes += VarintBytes(std::uint64_t(e.count));
            previous = e.id;
        }
        // Rounded up to whole 32-bit elements. The spare bytes at the end are zero and would read
        // as further entries, which is why readers stop at mCount.
        std::vector<std::uint32_t> packed((bytes + 3) / 4);
        auto* at = reinterpret_cast<unsigned char*>(packed.data());
        previous = 0;
        // Word 5 once and word 9 three times become the bytes 10, 9, 3: 5 << 1, then 4 << 1 | 1
        // followed by the count.
        for (const Entry& e : entries) {
            at = PutVarint(at, std::uint64_t(e.id - previous) << 1 | (e.count != 1 ? 1 : 0));
            if (e.count != 1)
                at = PutVarint(at, std::uint64_t(e.count));
            previous = e.id;
        }
        mPacked = std::move(packed);
        mForm = Form::kDeltas;
        return;
    }
    // One entry that does not fit forces the two-element form on them all. Negative counts, which
    // Subtract can produce, need it too, as the one-element form has no room for a sign.
    const bool wide =
        negative || std::any_of(entries.begin(), entries.end(), [](const Entry& e) {
            return e.id > (~std::uint32_t(0) >> kCountBits) || std::uint32_t(e.count) > kCountMask;
        });
    std::vector<std::uint32_t> packed;
    packed.reserve(wide ? 2 * entries.size() : entries.size());
    for (const Entry& e : entries) {
        if (wide) {
            packed.push_back(e.id);
            packed.push_back(std::uint32_t(e.count));
        } else {
            packed.push_back(e.id << kCountBits | std::uint32_t(e.count));
        }
    }
    mPacked = std::move(packed);
    mForm = wide ? Form::kPairs : Form::kPacked;
}

// Visits the entries in ascending number order whatever the form, so callers can merge or compare
// without sorting.
template <typename Visit> void Lynx::ForEach(Visit visit) const {
    switch (mForm) {
    case Form::kDeltas: {
        const auto* at = reinterpret_cast<const unsigned char*>(mPacked.data());
        std::uint32_t id = 0;
        for (std::uint32_t i = 0; i < mCount; ++i) {
            const std::uint64_t step = GetVarint(at);
            id += std::uint32_t(step >> 1);
            visit(Entry{id, (step & 1) ? int(GetVarint(at)) : 1});
        }
        break;
    }
    case Form::kPairs:
        // The cast back to int restores counts below zero.
        for (std::size_t i = 0; i + 1 < mPacked.size(); i += 2)
            visit(Entry{mPacked[i], int(mPacked[i + 1])});
        break;
    case Form::kPacked:
        for (const std::uint32_t p : mPacked)
            visit(Entry{p >> kCountBits, int(p & kCountMask)});
        break;
    }
}

void Lynx::Unpack(Entries& out) const {
    out.clear();
    out.reserve(size());
    ForEach([&out](const Entry& e) { out.push_back(e); });
}

// Replaces the counts held so far, where Extend adds to them.
void Lynx::Scan(const std::string& text) {
    clear();
    Extend(text);
}

void Lynx::Extend(const std::string& text) {
    const std::string* one = &text;
    Extend(&one, 1);
}

void Lynx::Extend(const std::vector<std::string>& texts) {
    std::vector<const std::string*> all;
    all.reserve(texts.size());
    for (const std::string& text : texts)
        all.push_back(&text);
    Extend(all.data(), all.size());
}

void Lynx::Extend(const std::vector<const std::string*>& texts) {
    Extend(texts.data(), texts.size());
}

// Filters and splits the texts, turns words into numbers, counts the numbers, then stores the
// result or adds it to what is held. Texts are split one by one, so a word does not run on from
// one into the next.
void Lynx::Extend(const std::string* const* texts, std::size_t count) {
    // Filtering leaves no white space but the space.
    std::vector<std::uint32_t> ids;
    WordTable& table = *mWords;
    const std::size_t least = std::size_t(mMinimumLength);
    std::size_t bytes = 0;
    for (std::size_t t = 0; t < count; ++t)
        bytes += texts[t]->size();
    // A word takes at least two bytes with the space after it.
    ids.reserve(bytes / 3 + count);
    std::string filtered;
    for (std::size_t t = 0; t < count; ++t) {
        FilterInto(*texts[t], filtered);
        const char* at = filtered.data();
        const char* const end = at + filtered.size();
        while (at < end) {
            if (*at == ' ') {
                ++at;
                continue;
            }
            const char* const start = at;
            bool ascii = true;
            for (; at < end && *at != ' '; ++at)
                ascii = ascii && static_cast<unsigned char>(*at) < 0x80;
            const std::string_view word(start, std::size_t(at - start));
            // A character takes one to four bytes: only short words that are not ASCII need
            // counting.
            if (word.size() < least)
                continue;
            if (!ascii && word.size() < 4 * least && toolbox::CountUTF8Characters(word) < least)
                continue;
            ids.push_back(table.Intern(word));
        }
    }
    Entries counted;
    // Counted by number in a tally kept for the thread, each word marked in two levels
    // of bits (a bit a word, and a bit for every 64 words), which give the distinct words
    // back in number order; tally and bits are left all zeros again.
    thread_local std::vector<int> tally;
    thread_local std::vector<std::uint64_t> marks;
    thread_local std::vector<std::uint64_t> blocks;
    // Sized after the interning above, so that every number in `ids` has a place. The buffers only
    // grow, and the next profile counted on this thread relies on finding them zero.
    if (tally.size() < table.size()) {
        tally.resize(table.size(), 0);
        marks.resize((tally.size() + 63) / 64, 0);
        blocks.resize((marks.size() + 63) / 64, 0);
    }
    // Room made first: nothing below throws while the tally holds counts.
    counted.reserve(ids.size());
    // Without any words `lowest` stays past the last block and the collecting loop does not run.
    std::size_t lowest = blocks.size();
    std::size_t highest = 0;
    for (const std::uint32_t id : ids) {
        // Only a word's first occurrence has to mark it; later ones just raise the tally.
        if (tally[id]++ != 0)
            continue;
        // Word 5000 sets bit 8 of marks[78], and mark 78 in turn sets bit 14 of blocks[1].
        marks[id >> 6] |= std::uint64_t(1) << (id & 63);
        const std::size_t block = id >> 12;
        blocks[block] |= std::uint64_t(1) << ((id >> 6) & 63);
        lowest = std::min(lowest, block);
        highest = std::max(highest, block);
    }
    for (std::size_t block = lowest; block <= highest && block < blocks.size(); ++block) {
        // Each element is zeroed as it is taken, and dropping the lowest set bit each round visits
        // marked words alone, in the ascending order Keep needs.
        for (std::uint64_t words = std::exchange(blocks[block], 0); words != 0;
             words &= words - 1) {
            const std::size_t mark = block * 64 + std::size_t(std::countr_zero(words));
            for (std::uint64_t bits = std::exchange(marks[mark], 0); bits != 0; bits &= bits - 1) {
                const auto id = std::uint32_t(mark * 64 + std::size_t(std::countr_zero(bits)));
                counted.push_back({id, tally[id]});
                tally[id] = 0;
            }
        }
    }
    // An empty profile takes the counts directly, which spares the merge.
    if (empty()) {
        Keep(counted);
    } else {
        Combine(counted, [](int mine, int theirs) { return mine + theirs; });
    }
}

// Deltas have to be read from the start, which Keep limits to kMostDeltas entries; the other two
// forms are searched by halving.
int Lynx::CountOf(std::uint32_t id) const {
    if (mForm == Form::kDeltas) {
        const auto* at = reinterpret_cast<const unsigned char*>(mPacked.data());
        std::uint32_t held = 0;
        for (std::uint32_t i = 0; i < mCount; ++i) {
            const std::uint64_t step = GetVarint(at);
            held += std::uint32_t(step >> 1);
            // Read even when this is not the word sought, or the next step would be taken from the
            // count's bytes.
            const int count = (step & 1) ? int(GetVarint(at)) : 1;
            // Numbers ascend, so the first one at or past `id` settles the answer.
            if (held >= id)
                return held == id ? count : 0;
        }
        return 0;
    }
    if (mForm == Form::kPacked) {
        // Such a number cannot be in this form, and shifting it would drop its high bits and could
        // match another word.
        if (id > (~std::uint32_t(0) >> kCountBits))
            return 0;
        // The shifted number with a count of zero is the least value its entry can have, so the
        // search lands on that entry if there is one.
        const auto it = std::lower_bound(mPacked.begin(), mPacked.end(), id << kCountBits);
        return it != mPacked.end() && (*it >> kCountBits) == id ? int(*it & kCountMask) : 0;
    }
    // Pairs: the search runs over the numbers, every other element.
    std::size_t low = 0, high = mPacked.size() / 2;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (mPacked[2 * middle] < id)
            low = middle + 1;
        else
            high = middle;
    }
    return low < mPacked.size() / 2 && mPacked[2 * low] == id ? int(mPacked[2 * low + 1]) : 0;
}

// Expects a word already filtered, and looks it up without adding it to the table.
int Lynx::Count(std::string_view word) const {
    const std::uint32_t id = mWords->Find(word);
    return id == WordTable::kAbsent ? 0 : CountOf(id);
}

// A text that filters to several words, or that keeps a space at either end, counts zero, since no
// stored word contains a space.
int Lynx::Get(const std::string& word) const { return Count(Filter(word)); }

// Gives the other profile's entries in this table's numbers, ascending. With `intern`, words new
// to this table are added to it; without, they are dropped, which suits scoring, where they could
// match nothing. The result is `scratch` itself and lasts only as long.
const Lynx::Entries& Lynx::Aligned(const Lynx& other, Entries& scratch, bool intern) const {
    if (other.mWords == mWords) {
        other.Unpack(scratch);
        return scratch;
    }
    scratch.clear();
    scratch.reserve(other.size());
    other.ForEach([&](const Entry& e) {
        const std::string_view word = other.mWords->Word(e.id);
        const std::uint32_t id = intern ? mWords->Intern(word) : mWords->Find(word);
        if (id != WordTable::kAbsent)
            scratch.push_back({id, e.count});
    });
    // The other table may have numbered the same words in a different order.
    std::sort(scratch.begin(), scratch.end(),
              [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return scratch;
}

// Walks both ordered lists at once. A word only this profile holds keeps its count; one only the
// other holds is passed to `both` with 0 as the first count, so subtracting 2 from a word not held
// stores -2. Results of zero stay as entries.
template <typename Both> void Lynx::Combine(const Entries& other, Both both) {
    Entries entries;
    Unpack(entries);
    Entries merged;
    merged.reserve(entries.size() + other.size());
    auto mine = entries.begin();
    auto theirs = other.begin();
    while (mine != entries.end() || theirs != other.end()) {
        if (theirs == other.end() || (mine != entries.end() && mine->id < theirs->id)) {
            merged.push_back(*mine);
            ++mine;
        } else if (mine == entries.end() || theirs->id < mine->id) {
            merged.push_back({theirs->id, both(0, theirs->count)});
            ++theirs;
        } else {
            merged.push_back({mine->id, both(mine->count, theirs->count)});
            ++mine;
            ++theirs;
        }
    }
    Keep(merged);
}

std::vector<std::pair<std::string_view, int>> Lynx::InWordOrder() const {
    std::vector<std::pair<std::string_view, int>> listed;
    listed.reserve(size());
    ForEach([&](const Entry& e) { listed.emplace_back(mWords->Word(e.id), e.count); });
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return listed;
}

std::vector<WordRecord> Lynx::Words() const {
    std::vector<WordRecord> words;
    words.reserve(size());
    for (const auto& [word, count] : InWordOrder())
        words.emplace_back(std::string(word), count);
    return words;
}

// Adds one for each word of the other profile however often it occurs there, so repeated merges
// count the profiles holding a word. Add sums the occurrences instead.
void Lynx::Merge(const Lynx* other) {
    Entries scratch;
    if (other)
        Combine(Aligned(*other, scratch, true), [](int mine, int) { return mine + 1; });
}

void Lynx::Merge(const std::vector<const Lynx*>& others) { Accumulate(others, false); }

void Lynx::Add(const std::vector<const Lynx*>& others) { Accumulate(others, true); }

// Totals the profiles in one array indexed by word number and combines once, rather than
// rebuilding this profile for each of them. `counts` chooses between summing occurrences and
// counting one per profile.
void Lynx::Accumulate(const std::vector<const Lynx*>& others, bool counts) {
    // Profiles of another table are taken into this one's numbers first.
    std::vector<Entries> foreign;
    std::vector<const Lynx*> own;
    own.reserve(others.size());
    for (const Lynx* other : others) {
        if (!other)
            continue;
        if (other->mWords == mWords) {
            own.push_back(other);
        } else {
            Entries scratch;
            Aligned(*other, scratch, true);
            foreign.push_back(std::move(scratch));
        }
    }
    // Sized only after the foreign profiles are aligned, as that can add words to the table and so
    // raise the highest number.
    std::vector<int> holding(mWords->size(), 0);
    const auto hold = [&holding, counts](const Entry& e) { holding[e.id] += counts ? e.count : 1; };
    for (const Lynx* other : own)
        other->ForEach(hold);
    for (const Entries& entries : foreign)
        for (const Entry& e : entries)
            hold(e);
    Entries counted;
    for (std::uint32_t id = 0; id < holding.size(); ++id)
        if (holding[id] != 0)
            counted.push_back({id, holding[id]});
    Combine(counted, [](int mine, int theirs) { return mine + theirs; });
}

void Lynx::Add(const Lynx* other) {
    Entries scratch;
    if (other)
        Combine(Aligned(*other, scratch, true), [](int mine, int theirs) { return mine + theirs; });
}

// Counts may fall below zero, and a word brought down to exactly zero keeps its entry.
void Lynx::Subtract(const Lynx* other) {
    Entries scratch;
    if (other)
        Combine(Aligned(*other, scratch, true), [](int mine, int theirs) { return mine - theirs; });
}

namespace {

// What the filter makes of each byte but the caret and the apostrophe: letters lower-cased,
// white space, digits and ASCII punctuation a space, the rest as it is.
struct FilterTable {
    char to[256];
    constexpr FilterTable() : to() {
        for (int c = 0; c < 256; ++c) {
            if (ascii::IsLetter(c))
                to[c] = char(ascii::ToLower(c));
            else if (ascii::IsSpace(c) || ascii::IsDigit(c) || ascii::IsPunct(c))
                to[c] = ' ';
            else
                to[c] = char(c);
        }
    }
};
// Built at compile time, so filtering such a byte costs one lookup instead of several tests.
constexpr FilterTable kFilter;

} // namespace

std::string Lynx::Filter(const std::string& text) const {
    std::string out;
    FilterInto(text, out);
    return out;
}

// "It's 5^x^ok" becomes "it's", three spaces and "ok": one space each for the blank, the digit and
// the caret code. An apostrophe turns into a space only at the very start of the text, so one
// after a blank can begin a stored word.
void Lynx::FilterInto(const std::string& text, std::string& out) const {
    // Never longer than the text: a caret code becomes one space.
    out.resize(text.size());
    char* to = out.data();
    for (std::size_t i = 0; i < text.size();) {
        const int c = static_cast<unsigned char>(text[i]);
        const bool first = i == 0;
        ++i;
        if (c == '^') {
            i = SkipMarkup(text, i);
            *to++ = ' ';
        } else if (c == '\'') {
            *to++ = first ? ' ' : '\'';
        } else {
            *to++ = kFilter.to[c];
        }
    }
    out.resize(std::size_t(to - out.data()));
}

// Consumes the ending character as well, leaving the stream at the first character after the code.
void Lynx::SkipMarkup(std::istream& in) const {
    bool arguments = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (IsEndOfMarkup(c, arguments))
            return;
    }
}

// `at` is the position after the caret, and the result is the one after the ending character. A
// code that is never ended takes the rest of the text.
std::size_t Lynx::SkipMarkup(const std::string& text, std::size_t at) const {
    bool arguments = false;
    while (at < text.size()) {
        if (IsEndOfMarkup(static_cast<unsigned char>(text[at++]), arguments))
            break;
    }
    return at;
}

// Similarity

std::vector<Lynx::WeightedWord> Lynx::Weigh(Hypertext* document, const Lynx* overlay) const {
    // The profile is prepared on first need. A null document, or one still without a profile after
    // PrepareLynx, throws.
    const Lynx* profile = document ? document->GetLynx() : nullptr;
    if (!profile && document) {
        document->PrepareLynx();
        profile = document->GetLynx();
    }
    if (!profile)
        Throw_(err_NilPointer);
    const int notes = document->CellCount();
    const int k = notes > kFewestNotesDamped ? kDamping : 0;
    // The counts of a word in another profile, by number where it shares the table.
    const auto countIn = [this](const Lynx& p, const Entry& e) {
        return p.mWords == mWords ? p.CountOf(e.id) : p.Count(mWords->Word(e.id));
    };
    // Filled in number order and left so, as Score's single pass requires; only `rank` records the
    // word order.
    std::vector<WeightedWord> words;
    words.reserve(size());
    ForEach([&](const Entry& e) {
        // The other profile's count is what Get answers: the filter leaves a stored word as
        // it is, but turns a leading apostrophe into a space, which no stored word holds.
        if (mWords->Word(e.id).front() == '\'')
            return;
        int d = countIn(*profile, e);
        if (overlay)
            d += countIn(*overlay, e);
        // Keeps the divisor above zero for a word the document's profile lacks. A weight can still
        // be negative: a count of 12 among 12 notes gives log(12 / 15), about -0.22.
        d = std::max(d, 1);
        words.push_back({e.id, 0, std::log(double(notes) / double(d + k))});
    });
    // Indexes are sorted in place of the words, and each word is then told its position in word
    // order.
    std::vector<std::uint32_t> order(words.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return mWords->Word(words[a].id) < mWords->Word(words[b].id);
    });
    for (std::uint32_t rank = 0; rank < order.size(); ++rank)
        words[order[rank]].rank = rank;
    return words;
}

// Scores other profiles against one weighed profile. The words both hold are found in one
// pass over the two in number order, then added up in word order, so that a score is the same
// sum however the words are numbered.
class Lynx::Scorer {
public:
    // Refers to `target` without copying it, so that profile must outlive the scorer.
    Scorer(const Lynx& target, std::vector<WeightedWord> words)
        : mTarget(target), mWords(std::move(words)), mByRank(mWords.size()),
          mMatched((mWords.size() + 63) / 64, 0), mCounts(mWords.size(), 0) {
        for (const WeightedWord& w : mWords)
            mByRank[w.rank] = w.weight;
    }

    // Adds the weights of the shared words and divides by the number of words in `other`: two
    // shared words weighing 2.3 and 1.1 against a profile of 50 words give 3.4 / 50, or 0.068.
    double Score(const Lynx& other) {
        if (other.empty())
            return 0.0;
        const Entries& theirs = mTarget.Aligned(other, mScratch, false);
        auto it = theirs.begin();
        const auto end = theirs.end();
        bool any = false;
        for (const WeightedWord& mine : mWords) {
            while (it != end && it->id < mine.id)
                ++it;
            if (it == end)
                break;
            // An entry whose count arithmetic has brought to zero is not a shared word.
            if (it->id != mine.id || it->count == 0)
                continue;
            // The bit is chosen by rank, so the loop below meets the matches in word order; a
            // floating-point sum can change with the order of its terms.
            mMatched[mine.rank / 64] |= std::uint64_t(1) << (mine.rank % 64);
            mCounts[mine.rank] = it->count;
            any = true;
        }
        if (!any)
            return 0.0;
        const double distinct = double(other.size());
        double sum = 0.0;
        for (std::size_t block = 0; block < mMatched.size(); ++block) {
            for (std::uint64_t bits = mMatched[block]; bits != 0; bits &= bits - 1) {
                const std::size_t rank = 64 * block + std::size_t(__builtin_ctzll(bits));
                // A word counts once however often it occurs.
                const int c = std::min(mCounts[rank], 1);
                sum += (double(c) / distinct) * mByRank[rank];
            }
            // The bits must be clear for the next profile. mCounts can keep its old values, as it
            // is read only where a bit is set.
            mMatched[block] = 0;
        }
        return sum;
    }

private:
    const Lynx& mTarget;
    // Declared before the vectors below because they are sized from it, and members are
    // initialised in order of declaration.
    const std::vector<WeightedWord> mWords;
    std::vector<double> mByRank;
    std::vector<std::uint64_t> mMatched;
    std::vector<int> mCounts;
    Entries mScratch;
};

// Not symmetric: the weights are those of this profile's words, while the divisor is the other's
// size. Weighing comes before the test of `other`, so a null document throws even when `other` is
// null.
double Lynx::Similarity(const Lynx* other, Hypertext* document) const {
    Scorer scorer(*this, Weigh(document, nullptr));
    return other ? scorer.Score(*other) : 0.0;
}

// Greatest, about 0.354, when both lengths are equal, and smaller as they part: padded lengths of
// 100 and 300 give about 0.237. The padding keeps two empty notes from dividing zero by zero and
// softens differences between short ones.
double Lynx::TextLengthFactor(const Node* a, const Node* b) const {
    const double la = double(a->TextSize()) + double(a->Name().size()) + kLengthPadding;
    const double lb = double(b->TextSize()) + double(b->Name().size()) + kLengthPadding;
    return (la * lb) / ((la + lb) * std::sqrt(la * la + lb * lb));
}

// Doubles the score for a shared prototype and leaves it alone when neither note has one. Two
// different prototypes give 1.25 if their chains end at the same note; everything else gives 0.75,
// including different prototypes whose chains loop and so have no end.
double Lynx::PrototypeFactor(const Node* a, const Node* b) const {
    const Node* pa = a->GetPrototype();
    const Node* pb = b->GetPrototype();
    if (pa == pb)
        return pa ? 2.0 : 1.0;
    if (pa && pb) {
        const Node* end = ChainEnd(pa);
        if (end && end == ChainEnd(pb))
            return 1.25;
    }
    return 0.75;
}

// Asks the note, then each container below the root. It answers for a single note, so it remembers
// nothing as ChildrenMayExport does.
bool Lynx::IsExportable(const Node* n) const {
    if (!n || !n->IsExportable())
        return false;
    for (const Node* p = n->Father(); p && !p->IsRoot(); p = p->Father()) {
        if (!p->CanExportChildren())
            return false;
    }
    return true;
}

// The target itself, aliases and notes without a profile score zero, which drops them at the
// callers' threshold.
double Lynx::RankScore(Scorer& scorer, const Node* target, const Node* n) const {
    if (n == target || n->IsAlias())
        return 0.0;
    const Lynx* profile = n->GetLynx();
    if (!profile)
        return 0.0;
    const double score = scorer.Score(*profile);
    // Both factors are positive: what scores nothing here stays below the threshold.
    if (score <= 0.0)
        return 0.0;
    return score * TextLengthFactor(target, n) * PrototypeFactor(target, n);
}

// Scores with this profile's words, while length and prototype are taken from `target`. The walk
// starts at the note after the root, so the root is not a candidate.
NodeVector Lynx::MostSimilarTo(const Node* target, int max, bool exportableOnly) const {
    Hypertext* document = target ? target->GetHypertext() : nullptr;
    if (!document || !document->Root() || max <= 0)
        return NodeVector();
    Scorer scorer(*this, Weigh(document, nullptr));
    std::unordered_map<const Node*, bool> exportable;
    std::vector<LynxRecord> kept;
    for (Node* n = document->Root()->Next(); n; n = n->Next()) {
        if (exportableOnly && !(n->IsExportable() && ChildrenMayExport(n->Father(), exportable)))
            continue;
        if (const double score = RankScore(scorer, target, n); score >= kLeastScore)
            kept.emplace_back(n, score);
    }
    return BestOf(kept, max);
}

// Counts one for each word the other profile holds, indexed by its number in this table, without
// touching this profile's counts. Calls add up in `holding`, which grows on demand because
// aligning can intern new words.
void Lynx::Tally(const Lynx* other, std::vector<int>& holding) const {
    if (!other)
        return;
    auto count = [&holding](std::uint32_t id) {
        if (id >= holding.size())
            holding.resize(std::size_t(id) + 1, 0);
        ++holding[id];
    };
    if (other->mWords == mWords) {
        other->ForEach([&count](const Entry& e) { count(e.id); });
        return;
    }
    Entries scratch;
    for (const Entry& e : Aligned(*other, scratch, true))
        count(e.id);
}

// Makes such a tally this profile's counts, discarding the earlier ones. The indexes must be
// numbers of this profile's table; words at zero get no entry.
void Lynx::SetTally(const std::vector<int>& holding) {
    Entries counted;
    for (std::uint32_t id = 0; id < holding.size(); ++id)
        if (holding[id] != 0)
            counted.push_back({id, holding[id]});
    clear();
    Combine(counted, [](int mine, int theirs) { return mine + theirs; });
}

// A kept note with the caller's place for it: sorted as MostSimilarTo sorts its records, so
// that equal scores come out in the same order.
struct Lynx::Ranking::Kept {
    LynxRecord record;
    std::size_t place;
};

Lynx::Ranking::Ranking(const Node* target, Hypertext* document)
    : mProfile(target && target->GetLynx() ? *target->GetLynx() : Lynx()) {
    // The scorer refers to the copy of the profile held here, so later changes to the target's own
    // profile do not reach this ranking. Without a document, a target or its profile there is no
    // scorer, and Consider keeps nothing.
    if (document && target && target->GetLynx())
        mScorer = std::make_unique<Scorer>(mProfile, mProfile.Weigh(document, nullptr));
}

// Defined here, where Scorer and Kept are complete types, as destroying the members requires.
Lynx::Ranking::~Ranking() = default;

// The words come from the copied profile, but length, prototype and identity are read from the
// `target` passed in.
void Lynx::Ranking::Consider(const Node* target, const Node* note, std::size_t place) {
    if (!mScorer || !target || !note)
        return;
    if (const double score = mProfile.RankScore(*mScorer, target, note); score >= kLeastScore)
        mKept.push_back({LynxRecord(const_cast<Node*>(note), score), place});
}

// Reorders mKept but removes nothing, so it can be called again, also after more notes have been
// considered.
std::vector<std::size_t> Lynx::Ranking::Best(int max) {
    const std::size_t count = std::min(mKept.size(), std::size_t(std::max(max, 0)));
    std::partial_sort(mKept.begin(), mKept.begin() + std::ptrdiff_t(count), mKept.end(),
                      [](const Kept& a, const Kept& b) { return a.record > b.record; });
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < count; ++i)
        places.push_back(mKept[i].place);
    return places;
}

// With no target note there are no length or prototype factors, so the score rests on shared words
// alone. Adornments are passed over here as well as aliases.
NodeVector Lynx::MostSimilarTo(const std::string& text, Hypertext* document, int max) {
    if (!document || !document->Root() || max <= 0)
        return NodeVector();
    // The text's words are numbered in the document's table, where the notes' words are.
    const Lynx profile(document->Words(), text);
    // The text's words count among the document's without touching the shared profile,
    // which another ranking may be reading meanwhile.
    Scorer scorer(profile, profile.Weigh(document, &profile));
    std::vector<LynxRecord> kept;
    for (Node* n = document->Root()->Next(); n; n = n->Next()) {
        if (n->IsAlias() || n->IsAdornment())
            continue;
        const Lynx* other = n->GetLynx();
        if (!other)
            continue;
        const double score = scorer.Score(*other);
        if (score >= kLeastScore)
            kept.emplace_back(n, score);
    }
    return BestOf(kept, max);
}

// Common words

std::vector<WordRecord> Lynx::MostCommon(int n, const WordList* stop) const {
    // Taken in word order, so that which of equally common words are kept does not depend
    // on how the words are numbered.
    std::vector<WordRecord> records;
    for (const auto& [view, count] : InWordOrder()) {
        std::string word(view);
        if (!stop || !stop->Has(word))
            records.emplace_back(std::move(word), count);
    }
    // The most common are chosen and the rest cut before the sort by name, which only arranges the
    // chosen ones. A zero or negative `n` yields none.
    const std::size_t count = std::min(records.size(), std::size_t(std::max(n, 0)));
    std::partial_sort(records.begin(), records.begin() + std::ptrdiff_t(count), records.end(),
                      std::greater<WordRecord>());
    records.erase(records.begin() + std::ptrdiff_t(count), records.end());
    std::sort(records.begin(), records.end(), WordRecord::byName);
    return records;
}

std::vector<WordRecord> Lynx::CommonWords(int n) const { return MostCommon(n, nullptr); }

std::vector<WordRecord> Lynx::CommonWords(int n, const WordList& stop) const {
    return MostCommon(n, &stop);
}
