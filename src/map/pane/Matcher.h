#pragma once
// Picks the note that a few typed letters stand for: a scored match of the letters in order
// within each shown note's lower-cased name, preferring names that begin with them, then
// names that hold them together, then names that merely hold them in order. Built afresh
// for a lookup, or kept by a view with its names for the keystrokes that follow.

#include "map/render/TypeaheadName.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Attribute;
class Hypertext;
class LayoutInfo;
class Node;

class Matcher {
public:
    // A skipped stretch of a name costs its length and this.
    static constexpr unsigned long kSkipPenalty = 100;
    // The score of a name that does not hold the pattern.
    static constexpr unsigned long kNoMatch = 99999999;

    Matcher();
    // Its entries view the names it keeps.
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;
    virtual ~Matcher();

    // The note's display name, lower-cased, standing for the note; the later of two notes
    // of one name is the one it stands for.
    virtual void Add(Node* note);
    // The record's note under the name the record keeps, read first when it is stale.
    virtual void Add(LayoutInfo& record);
    // A name that stands for no note.
    virtual void Add(const std::string& name);
    virtual void Clear();
    // The best name for the pattern; empty when none holds it.
    virtual std::string Find(const std::string& pattern);
    // The note of the best name; none for an empty pattern or when no name holds it.
    virtual Node* Choice(const std::string& pattern);
    // Lower is better; positions and lengths count characters.
    virtual unsigned long Score(const std::string& name, const std::string& pattern);

    // Whether a name it holds may change with any change to the document's content: one a
    // display expression made, or one read from a note without a record.
    bool HoldsChangingNames() const { return mChanging; }
    // What the display names of the document are read under now.
    TypeaheadName::Marks MarksOf(const Hypertext* document);

    // One character in lower case: ASCII letters change, every other byte stays.
    static char lc(char c);
    // UTF-8 text in lower case, character by character; bytes of no character stay.
    static std::string Lower(const std::string& text);

private:
    // What scoring reads of a name beyond its key: where its bytes begin in mKept (they end where
    // the next entry's begin), its length in characters and how it is scored.
    struct Entry {
        std::size_t at;
        std::size_t length : 62;
        std::size_t form : 2; // a TypeaheadName::Form
    };
    // What a lookup tests of each name before it reads the entry: the name's letters, its
    // length in characters up to the largest a key holds, and its first byte. Kept apart from
    // the entries, so that the names a pattern cannot match, or whose score cannot beat the
    // best found so far, cost a lookup a few bytes each.
    struct Key {
        static constexpr std::uint32_t kLongest = (std::uint32_t(1) << 24) - 1;
        Key(std::uint32_t letters, std::size_t length, std::uint8_t first)
            : letters(letters),
              size(std::uint32_t(std::min<std::size_t>(length, kLongest)) << 8 | first) {}
        std::uint32_t Length() const { return size >> 8; }
        std::uint32_t First() const { return size & 0xFF; }
        bool operator==(const Key&) const = default;

        std::uint32_t letters;
        std::uint32_t size; // the length, then the first byte
    };
    struct Storage {
        Storage() = default;
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        ~Storage();
        std::vector<Entry> entries;
        std::vector<Key> keys;
        std::vector<Node*> notes;
    };

    void AddEntry(const TypeaheadName& name, Node* note);
    // The storage of entries that the last matcher let go, kept for the next: a keystroke
    // may make a matcher over every shown note, and storage for thousands of entries made
    // afresh costs its pages again at each keystroke.
    static Storage& Spare();
    // Keeps the lower-cased name with its characters.
    static void Prepare(TypeaheadName& name, std::string lower);
    // The places of the best name and of its last entry; the number of names for both when
    // none holds the pattern.
    struct Found {
        size_t best;
        size_t last;
    };
    Found FindEntry(const std::string& pattern) const;
    // The score of the entry's name, which the key says may hold the pattern.
    unsigned long ScoreEntry(size_t i, std::string_view pattern, std::u32string_view typed,
                             bool wellFormed) const;
    // The lower-cased name of the entry.
    std::string_view NameOf(size_t i) const;
    // The characters kept for the entry of a name scored by them.
    const std::u32string& CharactersOf(size_t i) const;

    // In the order added, all three at the same places; a name added twice is there twice.
    // Each name's note is the one it was added with; a later entry of the name replaces what it
    // stands for. A lookup reads the keys in a row, the entries of the names it scores and the
    // note of the one it chooses.
    std::vector<Entry> mEntries;
    std::vector<Key> mKeys;
    std::vector<Node*> mNotes;
    // The bytes of the names, one after another: a lookup reads them in a row, and what the
    // names were copied from may change or go.
    std::string mKept;
    // The characters of the names scored by them, with their entries' places, in order.
    std::vector<std::pair<std::size_t, std::u32string>> mCharacters;
    bool mChanging = false;
    // The name and display expression attributes of the document last asked about, under the
    // attribute table's generation they were looked up in.
    const Hypertext* mDocument = nullptr;
    unsigned long long mGeneration = 0;
    const Attribute* mName = nullptr;
    const Attribute* mExpression = nullptr;
};
