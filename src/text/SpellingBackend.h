#pragma once
// What the spell checker knows of a language: whether a word is spelled right, and how else
// it might be spelled. Words cross as UTF-8; the checker's bridge cuts text into them.

#include <string>
#include <vector>

class SpellingBackend {
public:
    virtual ~SpellingBackend() = default;
    // True when the word is spelled right.
    virtual bool Spell(const std::string& word) = 0;
    // Other spellings of the word, the likeliest first.
    virtual std::vector<std::string> Suggest(const std::string& word) = 0;
};
