#pragma once
// A word profile: how often each word occurs in a note's text, name and user texts, and the
// ranking of notes by the words they share, each word weighted by how rare it is in the
// document. The document's own profile counts, for each word, the notes that hold it.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Hypertext;
class Node;
class NodeVector;
class WordList;
class WordRecord;
class WordTable;

class Lynx {
public:
    // A profile with a word table of its own.
    Lynx();
    explicit Lynx(const std::string& text);
    // A profile whose words are kept in the given table, shared with other profiles (those
    // of one document).
    explicit Lynx(std::shared_ptr<WordTable> words, const std::string& text = std::string());
    Lynx(const Lynx&) = default;
    Lynx& operator=(const Lynx&) = default;
    virtual ~Lynx();

    // Counts the words of the text afresh.
    virtual void Scan(const std::string& text);
    // Adds the words of the text to the counts.
    virtual void Extend(const std::string& text);
    // Adds the words of each text, as one Extend after another would, in one pass.
    void Extend(const std::vector<std::string>& texts);
    void Extend(const std::vector<const std::string*>& texts);
    // Distinct words, also those that Subtract brought to 0.
    virtual std::size_t size() const { return mCount; }
    // The count of the word as the filter turns it; 0 when absent.
    virtual int Get(const std::string& word) const;
    // How much this profile's words tell of the other's; not symmetric. Raises 'nilP' when
    // the document has no profile of its own.
    virtual double Similarity(const Lynx* other, Hypertext* document) const;
    virtual void clear() {
        mPacked.clear();
        mCount = 0;
        mForm = Form::kDeltas;
    }
    // Adds 1 for each word of the other: a sum of merges counts profiles per word.
    virtual void Merge(const Lynx* other);
    // The same as merging each in turn, in one pass over them all.
    void Merge(const std::vector<const Lynx*>& others);
    virtual void Add(const Lynx* other);
    // The same as adding each in turn, in one pass over them all.
    void Add(const std::vector<const Lynx*>& others);
    // Words brought to 0 stay listed.
    virtual void Subtract(const Lynx* other);
    // The notes of the target's document most like the target, most similar first; this is
    // the target's profile.
    virtual NodeVector MostSimilarTo(const Node* target, int max, bool exportableOnly) const;

    // The document's profile built a part at a time: Tally counts each word of the other in
    // `holding` by this profile's word numbers, as a Merge of many profiles counts them, and
    // SetTally makes this profile what clear and that Merge would have made it.
    void Tally(const Lynx* other, std::vector<int>& holding) const;
    void SetTally(const std::vector<int>& holding);

    // MostSimilarTo (of all notes) a note at a time, for a caller that spreads the ranking
    // over many calls: offered the notes in outline order, Best answers what MostSimilarTo
    // answers, as the places the caller gave with the notes.
    class Ranking;
    // The n most frequent words, in alphabetical order.
    virtual std::vector<WordRecord> CommonWords(int n) const;
    virtual std::vector<WordRecord> CommonWords(int n, const WordList& stop) const;
    // Letters lower-cased; digits, white space and ASCII punctuation become spaces, except an
    // apostrophe inside the text; a caret code becomes one space; every other byte (UTF-8
    // included) is kept.
    virtual std::string Filter(const std::string& text) const;
    // The same into `out`, whose room is kept for the next.
    void FilterInto(const std::string& text, std::string& out) const;
    virtual double TextLengthFactor(const Node* a, const Node* b) const;
    // Notes made from one prototype, or from one family of prototypes, are more alike.
    virtual double PrototypeFactor(const Node* a, const Node* b) const;
    // Whether the note and every container above it let it be exported.
    virtual bool IsExportable(const Node* n) const;
    // Skips a caret code whose opening "^" has been read.
    virtual void SkipMarkup(std::istream& in) const;
    // The same over a text from a position; answers the position after the code.
    std::size_t SkipMarkup(const std::string& text, std::size_t at) const;

    // The notes most like a text that is no note: adornments are left out, and neither
    // length nor prototype counts.
    static NodeVector MostSimilarTo(const std::string& text, Hypertext* document, int max);

    // Every word with its count, in word order.
    std::vector<WordRecord> Words() const;
    // The table this profile's words are kept in.
    const std::shared_ptr<WordTable>& Table() const { return mWords; }

private:
    // A profile is read far more often than it changes and there is one per note: each word
    // is a number in the table, and the profile a table of numbers and counts in number
    // order. Whatever answers in word order sorts by the words themselves.
    struct Entry {
        std::uint32_t id;
        int count;
    };
    using Entries = std::vector<Entry>;

    // How the entries are kept. A note's own profile, of some dozens of words, as deltas: for
    // each entry a variable-length number (seven bits a byte, the low byte first) of the
    // difference from the previous word's number shifted up by one, the low bit set when the
    // count is not 1, and then that count in the same form; about a byte and a half a word.
    // Longer profiles (the document's), which are searched by number, as packed words of
    // four bytes (the number above a count of 0 to 255) while every number and count fits,
    // else as pairs of number and count. A negative count is kept only in pairs.
    enum class Form : std::uint8_t { kDeltas, kPacked, kPairs };
    static constexpr std::size_t kMostDeltas = 512;
    static constexpr std::uint32_t kCountBits = 8;
    static constexpr std::uint32_t kCountMask = (1u << kCountBits) - 1;
    bool empty() const { return mCount == 0; }
    void Keep(const Entries& entries);
    void Unpack(Entries& out) const;
    template <typename Visit> void ForEach(Visit visit) const;

    int Count(std::string_view word) const;
    // The count of a word of this profile's table.
    int CountOf(std::uint32_t id) const;
    void Extend(const std::string* const* texts, std::size_t count);
    // The other's entries in this profile's numbers, in number order: the other's own when
    // both share a table, else in `scratch`. `intern` adds the words this table lacks;
    // without it they are left out.
    const Entries& Aligned(const Lynx& other, Entries& scratch, bool intern) const;
    // Both profiles' words; `both` makes the count of a word from this profile's count (0
    // when it lacks the word) and the other's.
    template <typename Both> void Combine(const Entries& other, Both both);
    // This profile's entries with their words, in word order.
    std::vector<std::pair<std::string_view, int>> InWordOrder() const;

    // Each word of this profile with ln(N / (d + k)), its weight in the document: taken
    // once for a ranking, however many notes it scores. `overlay` holds counts laid over the
    // document's (a text's own words), or none. Weights are in number order, each with its
    // place in word order, which is the order a score adds them in.
    struct WeightedWord {
        std::uint32_t id;
        std::uint32_t rank;
        double weight;
    };
    class Scorer;
    // The note's score as MostSimilarTo ranks it against the target; 0 for a note left out.
    double RankScore(Scorer& scorer, const Node* target, const Node* note) const;
    std::vector<WeightedWord> Weigh(Hypertext* document, const Lynx* overlay) const;
    // Merge (one a profile) or Add (the counts) of every profile, in one pass.
    void Accumulate(const std::vector<const Lynx*>& others, bool counts);
    std::vector<WordRecord> MostCommon(int n, const WordList* stop) const;

    std::shared_ptr<WordTable> mWords;
    // The entries in their form; deltas take the words' bytes in order.
    std::vector<std::uint32_t> mPacked;
    std::uint32_t mCount = 0;
    std::uint8_t mMinimumLength = 2;
    Form mForm = Form::kDeltas;
};

class Lynx::Ranking {
public:
    // Keeps a copy of the target's profile, which an edit may change meanwhile.
    Ranking(const Node* target, Hypertext* document);
    ~Ranking();
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;

    // The target is asked for again each time: it may be edited between calls.
    void Consider(const Node* target, const Node* note, std::size_t place);
    std::vector<std::size_t> Best(int max);

private:
    struct Kept;
    Lynx mProfile;
    std::unique_ptr<Scorer> mScorer;
    std::vector<Kept> mKept;
};
