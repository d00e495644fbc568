#pragma once
// Picks the note that a few typed letters stand for: a scored match of the letters in order
// within each shown note's lower-cased name, preferring names that begin with them, then
// names that hold them together, then names that merely hold them in order. Built afresh,
// on the stack, for each lookup.

#include <cstddef>
#include <string>
#include <vector>

class Node;

class Matcher {
public:
    // A skipped stretch of a name costs its length and this.
    static constexpr unsigned long kSkipPenalty = 100;
    // The score of a name that does not hold the pattern.
    static constexpr unsigned long kNoMatch = 99999999;

    Matcher() = default;
    virtual ~Matcher() = default;

    // The note's display name, lower-cased, standing for the note; the later of two notes
    // of one name is the one it stands for.
    virtual void Add(Node* note);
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
    void AddEntry(std::string name, Node* note);
    // The place of the best name; the number of names when none holds the pattern.
    size_t FindEntry(const std::string& pattern) const;

    // In the order added; a name added twice is there twice. Each name's note is the one it
    // was added with; a later entry of the name replaces what it stands for.
    std::vector<std::string> mNames;
    std::vector<Node*> mNotes; // not owned
    // The characters of the names beyond ASCII, decoded once; empty for ASCII names.
    std::vector<std::u32string> mCharacters;
    std::vector<size_t> mLengths; // in characters
};
