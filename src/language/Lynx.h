#pragma once
// A word profile: how often each word occurs in a note's text, name and user texts, and the
// ranking of notes by the words they share, each word weighted by how rare it is in the
// document. The document's own profile counts, for each word, the notes that hold it.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Hypertext;
class Node;
class NodeVector;
class WordList;
class WordRecord;

class Lynx {
public:
    Lynx() = default;
    explicit Lynx(const std::string& text);
    Lynx(const Lynx&) = default;
    Lynx& operator=(const Lynx&) = default;
    virtual ~Lynx();

    // Counts the words of the text afresh.
    virtual void Scan(const std::string& text);
    // Adds the words of the text to the counts.
    virtual void Extend(const std::string& text);
    // Adds the words of each text, as one Extend after another would, in one pass.
    void Extend(const std::vector<std::string>& texts);
    // Distinct words, also those that Subtract brought to 0.
    virtual std::size_t size() const { return mEntries.size(); }
    // The count of the word as the filter turns it; 0 when absent.
    virtual int Get(const std::string& word) const;
    // How much this profile's words tell of the other's; not symmetric. Raises 'nilP' when
    // the document has no profile of its own.
    virtual double Similarity(const Lynx* other, Hypertext* document) const;
    virtual void clear() {
        mText.clear();
        mEntries.clear();
    }
    // Adds 1 for each word of the other: a sum of merges counts profiles per word.
    virtual void Merge(const Lynx* other);
    // The same as merging each in turn, in one pass over them all.
    void Merge(const std::vector<const Lynx*>& others);
    virtual void Add(const Lynx* other);
    // Words brought to 0 stay listed.
    virtual void Subtract(const Lynx* other);
    // The notes of the target's document most like the target, most similar first; this is
    // the target's profile.
    virtual NodeVector MostSimilarTo(const Node* target, int max, bool exportableOnly) const;
    // The n most frequent words, in alphabetical order.
    virtual std::vector<WordRecord> CommonWords(int n) const;
    virtual std::vector<WordRecord> CommonWords(int n, const WordList& stop) const;
    // Letters lower-cased; digits, white space and ASCII punctuation become spaces, except an
    // apostrophe inside the text; a caret code becomes one space; every other byte (UTF-8
    // included) is kept.
    virtual std::string Filter(const std::string& text) const;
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

private:
    // A profile is read far more often than it changes and there is one per note: its words
    // lie end to end in one buffer, with a table in word order beside them.
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        int count;
    };
    using Counted = std::vector<std::pair<std::string_view, int>>;

    std::string_view WordOf(const Entry& e) const { return {mText.data() + e.offset, e.length}; }
    int Count(std::string_view word) const;
    void Extend(const std::string* const* texts, std::size_t count);
    // Takes words in order, each once; they may lie in this profile's own buffer.
    void Take(const Counted& words);
    // Both profiles' words; `both` makes the count of a word from this profile's count (0
    // when it lacks the word) and the other's.
    template <typename Both> void Combine(const Counted& other, Both both);
    Counted Listed() const;

    // Each word of this profile with ln(N / (d + k)), its weight in the document: taken
    // once for a ranking, however many notes it scores. `overlay` holds counts laid over the
    // document's (a text's own words), or none.
    struct WeightedWord {
        std::string_view word;
        double weight;
    };
    std::vector<WeightedWord> Weigh(Hypertext* document, const Lynx* overlay) const;
    static double Score(const std::vector<WeightedWord>& words, const Lynx& other);
    std::vector<WordRecord> MostCommon(int n, const WordList* stop) const;

    std::string mText;
    std::vector<Entry> mEntries;
    int mMinimumLength = 2;
};
