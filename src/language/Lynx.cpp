#include "language/Lynx.h"

#include "foundation/CharacterClass.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "language/LynxRecord.h"
#include "language/WordList.h"
#include "language/WordRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <string_view>
#include <unordered_map>

namespace {

// Scores below this are noise, not likeness.
constexpr double kLeastScore = 0.0001;
// In documents of more notes than this, a word's weight is damped.
constexpr int kFewestNotesDamped = 11;
constexpr int kDamping = 3;
constexpr double kLengthPadding = 50.0;

// The character that ends a caret code, which is taken with it; an opening parenthesis
// starts the code's arguments.
bool IsEndOfMarkup(int c, bool& arguments) {
    if (c == '^' || (!arguments && ascii::IsSpace(c)) || (arguments && (c == ')' || c == ',')))
        return true;
    if (c == '(')
        arguments = true;
    return false;
}

// The last prototype of the note's chain; none for a chain that loops back on itself.
const Node* ChainEnd(const Node* note) {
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
    std::vector<const Node*> pending;
    bool allowed = true;
    for (const Node* p = father; p && !p->IsRoot(); p = p->Father()) {
        if (const auto it = known.find(p); it != known.end()) {
            allowed = it->second;
            break;
        }
        pending.push_back(p);
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        allowed = allowed && (*it)->CanExportChildren();
        known.emplace(*it, allowed);
    }
    return allowed;
}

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

Lynx::Lynx(const std::string& text) { Scan(text); }

Lynx::~Lynx() = default;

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

void Lynx::Extend(const std::string* const* texts, std::size_t count) {
    // Filtering leaves no white space but the space. The filtered texts stay put while their
    // words are counted.
    std::vector<std::string> filtered;
    filtered.reserve(count);
    std::vector<std::string_view> words;
    for (std::size_t t = 0; t < count; ++t) {
        filtered.push_back(Filter(*texts[t]));
        const std::string_view all(filtered.back());
        std::size_t at = 0;
        while (at < all.size()) {
            const std::size_t end = std::min(all.find(' ', at), all.size());
            const std::string_view word = all.substr(at, end - at);
            at = end + 1;
            if (word.empty())
                continue;
            // A character takes at most four bytes: only short words need counting.
            const std::size_t least = std::size_t(mMinimumLength);
            if (word.size() < 4 * least && UTF8Text::Length(std::string(word)) < least)
                continue;
            words.push_back(word);
        }
    }
    std::sort(words.begin(), words.end());
    Counted counted;
    for (const std::string_view word : words) {
        if (!counted.empty() && counted.back().first == word)
            ++counted.back().second;
        else
            counted.emplace_back(word, 1);
    }
    if (mEntries.empty())
        Take(counted);
    else
        Combine(counted, [](int mine, int theirs) { return mine + theirs; });
}

int Lynx::Count(std::string_view word) const {
    const auto it =
        std::lower_bound(mEntries.begin(), mEntries.end(), word,
                         [this](const Entry& e, std::string_view w) { return WordOf(e) < w; });
    return it != mEntries.end() && WordOf(*it) == word ? it->count : 0;
}

int Lynx::Get(const std::string& word) const { return Count(Filter(word)); }

void Lynx::Take(const Counted& words) {
    std::size_t bytes = 0;
    for (const auto& [word, count] : words)
        bytes += word.size();
    std::string text;
    text.reserve(bytes);
    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (const auto& [word, count] : words) {
        entries.push_back({std::uint32_t(text.size()), std::uint32_t(word.size()), count});
        text.append(word);
    }
    mText = std::move(text);
    mEntries = std::move(entries);
}

template <typename Both> void Lynx::Combine(const Counted& other, Both both) {
    Counted merged;
    merged.reserve(mEntries.size() + other.size());
    auto mine = mEntries.begin();
    auto theirs = other.begin();
    while (mine != mEntries.end() || theirs != other.end()) {
        if (theirs == other.end() || (mine != mEntries.end() && WordOf(*mine) < theirs->first)) {
            merged.emplace_back(WordOf(*mine), mine->count);
            ++mine;
        } else if (mine == mEntries.end() || theirs->first < WordOf(*mine)) {
            merged.emplace_back(theirs->first, both(0, theirs->second));
            ++theirs;
        } else {
            merged.emplace_back(WordOf(*mine), both(mine->count, theirs->second));
            ++mine;
            ++theirs;
        }
    }
    Take(merged);
}

Lynx::Counted Lynx::Listed() const {
    Counted listed;
    listed.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        listed.emplace_back(WordOf(e), e.count);
    return listed;
}

std::vector<WordRecord> Lynx::Words() const {
    std::vector<WordRecord> words;
    words.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        words.emplace_back(std::string(WordOf(e)), e.count);
    return words;
}

void Lynx::Merge(const Lynx* other) {
    if (other)
        Combine(other->Listed(), [](int mine, int) { return mine + 1; });
}

void Lynx::Merge(const std::vector<const Lynx*>& others) {
    std::unordered_map<std::string_view, int> holding;
    for (const Lynx* other : others) {
        if (other)
            for (const Entry& e : other->mEntries)
                ++holding[other->WordOf(e)];
    }
    Counted counted(holding.begin(), holding.end());
    std::sort(counted.begin(), counted.end());
    Combine(counted, [](int mine, int theirs) { return mine + theirs; });
}

void Lynx::Add(const Lynx* other) {
    if (other)
        Combine(other->Listed(), [](int mine, int theirs) { return mine + theirs; });
}

void Lynx::Subtract(const Lynx* other) {
    if (other)
        Combine(other->Listed(), [](int mine, int theirs) { return mine - theirs; });
}

std::string Lynx::Filter(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const int c = static_cast<unsigned char>(text[i]);
        const bool first = i == 0;
        ++i;
        if (c == '^') {
            i = SkipMarkup(text, i);
            out += ' ';
        } else if (ascii::IsLetter(c)) {
            out += char(ascii::ToLower(c));
        } else if (c == '\'') {
            out += first ? ' ' : '\'';
        } else if (ascii::IsSpace(c) || ascii::IsDigit(c) || ascii::IsPunct(c)) {
            out += ' ';
        } else {
            // The upper half (UTF-8 sequences whole, accented letters as they are) and the
            // remaining control bytes.
            out += char(c);
        }
    }
    return out;
}

void Lynx::SkipMarkup(std::istream& in) const {
    bool arguments = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (IsEndOfMarkup(c, arguments))
            return;
    }
}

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
    const Lynx* profile = document ? document->GetLynx() : nullptr;
    if (!profile && document) {
        document->PrepareLynx();
        profile = document->GetLynx();
    }
    if (!profile)
        Throw_(err_NilPointer);
    const int notes = document->CellCount();
    const int k = notes > kFewestNotesDamped ? kDamping : 0;
    std::vector<WeightedWord> words;
    words.reserve(mEntries.size());
    for (const Entry& e : mEntries) {
        const std::string_view word = WordOf(e);
        // The other profile's count is what Get answers: the filter leaves a stored word as
        // it is, but turns a leading apostrophe into a space, which no stored word holds.
        if (word.front() == '\'')
            continue;
        int d = profile->Count(word);
        if (overlay)
            d += overlay->Count(word);
        d = std::max(d, 1);
        words.push_back({word, std::log(double(notes) / double(d + k))});
    }
    return words;
}

// Both lists are in word order: one pass over the two.
double Lynx::Score(const std::vector<WeightedWord>& words, const Lynx& other) {
    if (other.mEntries.empty())
        return 0.0;
    const double distinct = double(other.size());
    double sum = 0.0;
    auto theirs = other.mEntries.begin();
    const auto end = other.mEntries.end();
    for (const WeightedWord& mine : words) {
        while (theirs != end && other.WordOf(*theirs) < mine.word)
            ++theirs;
        if (theirs == end)
            break;
        if (other.WordOf(*theirs) != mine.word || theirs->count == 0)
            continue;
        // A word counts once however often it occurs.
        const int c = std::min(theirs->count, 1);
        sum += (double(c) / distinct) * mine.weight;
    }
    return sum;
}

double Lynx::Similarity(const Lynx* other, Hypertext* document) const {
    const std::vector<WeightedWord> words = Weigh(document, nullptr);
    return other ? Score(words, *other) : 0.0;
}

double Lynx::TextLengthFactor(const Node* a, const Node* b) const {
    const double la = double(a->TextSize()) + double(a->Name().size()) + kLengthPadding;
    const double lb = double(b->TextSize()) + double(b->Name().size()) + kLengthPadding;
    return (la * lb) / ((la + lb) * std::sqrt(la * la + lb * lb));
}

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

bool Lynx::IsExportable(const Node* n) const {
    if (!n || !n->IsExportable())
        return false;
    for (const Node* p = n->Father(); p && !p->IsRoot(); p = p->Father()) {
        if (!p->CanExportChildren())
            return false;
    }
    return true;
}

NodeVector Lynx::MostSimilarTo(const Node* target, int max, bool exportableOnly) const {
    Hypertext* document = target ? target->GetHypertext() : nullptr;
    if (!document || !document->Root() || max <= 0)
        return NodeVector();
    const std::vector<WeightedWord> words = Weigh(document, nullptr);
    std::unordered_map<const Node*, bool> exportable;
    std::vector<LynxRecord> kept;
    for (Node* n = document->Root()->Next(); n; n = n->Next()) {
        if (n == target || n->IsAlias())
            continue;
        const Lynx* profile = n->GetLynx();
        if (!profile)
            continue;
        if (exportableOnly && !(n->IsExportable() && ChildrenMayExport(n->Father(), exportable)))
            continue;
        double score = Score(words, *profile);
        // Both factors are positive: what scores nothing here stays below the threshold.
        if (score <= 0.0)
            continue;
        score *= TextLengthFactor(target, n) * PrototypeFactor(target, n);
        if (score >= kLeastScore)
            kept.emplace_back(n, score);
    }
    return BestOf(kept, max);
}

NodeVector Lynx::MostSimilarTo(const std::string& text, Hypertext* document, int max) {
    if (!document || !document->Root() || max <= 0)
        return NodeVector();
    const Lynx profile(text);
    // The text's words count among the document's without touching the shared profile,
    // which another ranking may be reading meanwhile.
    const std::vector<WeightedWord> words = profile.Weigh(document, &profile);
    std::vector<LynxRecord> kept;
    for (Node* n = document->Root()->Next(); n; n = n->Next()) {
        if (n->IsAlias() || n->IsAdornment())
            continue;
        const Lynx* other = n->GetLynx();
        if (!other)
            continue;
        const double score = Score(words, *other);
        if (score >= kLeastScore)
            kept.emplace_back(n, score);
    }
    return BestOf(kept, max);
}

// Common words

std::vector<WordRecord> Lynx::MostCommon(int n, const WordList* stop) const {
    std::vector<WordRecord> records;
    for (const Entry& e : mEntries) {
        std::string word(WordOf(e));
        if (!stop || !stop->Has(word))
            records.emplace_back(std::move(word), e.count);
    }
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
