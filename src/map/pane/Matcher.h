#pragma once
// Picks the note that a few typed letters stand for: a scored match of the letters in order
// within each shown note's lower-cased name, preferring names that begin with them, then
// names that hold them together, then names that merely hold them in order. Built afresh,
// on the stack, for each lookup.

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
    // What a lookup tests of each name before it reads the entry: the name's letters, and its
    // length in characters up to the largest a key holds. Kept apart from the entries, so that
    // the names a pattern cannot match cost a lookup a few bytes each.
    struct Key {
        std::uint32_t letters;
        std::uint32_t length;
    };
    struct Storage {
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
    // What the display names of the document are read under now.
    TypeaheadName::Marks MarksOf(const Hypertext* document);

    // In the order added; a name added twice is there twice. Each name's note is the one it
    // was added with; a later entry of the name replaces what it stands for.
    std::vector<Entry> mEntries;
    // One for each entry, at its place.
    std::vector<Key> mKeys;
    // The names added as text or by note.
    std::deque<TypeaheadName> mNames;
    // The name and display expression attributes of the document last asked about, under the
    // attribute table's generation they were looked up in.
    const Hypertext* mDocument = nullptr;
    unsigned long long mGeneration = 0;
    const Attribute* mName = nullptr;
    const Attribute* mExpression = nullptr;
};
