#pragma once
// Picks the note that a few typed letters stand for: a scored match of the letters in order
// within each shown note's lower-cased name, preferring names that begin with them, then
// names that hold them together, then names that merely hold them in order. Built afresh
// for a lookup, or kept by a view with its names for the keystrokes that follow.

#include "map/render/TypeaheadName.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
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
    // The record's note under the name the record keeps, read first when it is stale. The
    // name is borrowed: the record stays as it is while the matcher is used.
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

    // Copies every name it holds into one block of its own, in the order added: the records
    // the names were borrowed from may change or go, and a lookup reads the names in a row.
    void KeepNames();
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
    struct Entry {
        const TypeaheadName* name; // a record's or one of mNames
        Node* note;                // not owned
        // What scoring reads of the name, kept here so that a lookup reads the entries in a
        // row and, of each name, only its bytes.
        std::string_view lower;
        std::size_t length;
        TypeaheadName::Form form;
    };
    // What a lookup tests of each name before it reads the entry: the name's letters, its
    // length in characters up to the largest a key holds, and its first byte. Kept apart from
    // the entries, so that the names a pattern cannot match, or whose score cannot beat the
    // best found so far, cost a lookup a few bytes each.
    struct Key {
        static constexpr std::uint32_t kLongest = (std::uint32_t(1) << 24) - 1;
        std::uint32_t letters;
        std::uint32_t length : 24;
        std::uint32_t first : 8;
    };
    struct Storage {
        Storage() = default;
        Storage(const Storage&) = delete;
        Storage& operator=(const Storage&) = delete;
        ~Storage();
        std::vector<Entry> entries;
        std::vector<Key> keys;
    };

    void AddEntry(std::string name, Node* note);
    void AddEntry(const TypeaheadName& name, Node* note);
    // The storage of entries that the last matcher let go, kept for the next: a keystroke
    // makes a matcher over every shown note, and storage for thousands of entries made afresh
    // costs its pages again at each keystroke.
    static Storage& Spare();
    // Keeps the lower-cased name with its characters.
    static void Prepare(TypeaheadName& name, std::string lower);
    // The place of the best name; the number of names when none holds the pattern.
    size_t FindEntry(const std::string& pattern) const;

    // In the order added; a name added twice is there twice. Each name's note is the one it
    // was added with; a later entry of the name replaces what it stands for.
    std::vector<Entry> mEntries;
    // One for each entry, at its place.
    std::vector<Key> mKeys;
    // The names added as text or by note, and copies of kept names scored by characters.
    std::deque<TypeaheadName> mNames;
    // The bytes of the kept names, one after another.
    std::string mKept;
    bool mChanging = false;
    // The name and display expression attributes of the document last asked about, under the
    // attribute table's generation they were looked up in.
    const Hypertext* mDocument = nullptr;
    unsigned long long mGeneration = 0;
    const Attribute* mName = nullptr;
    const Attribute* mExpression = nullptr;
};
