#pragma once
// A word and how often it occurs, as the common-word lists give them.

#include <string>

class WordRecord {
public:
    WordRecord(const std::string& word, int count) : mWord(word), mCount(count) {}
    WordRecord(const WordRecord&) = default;
    WordRecord& operator=(const WordRecord&) = default;
    virtual ~WordRecord() = default;

    virtual bool operator<(const WordRecord& other) const { return mCount < other.mCount; }
    virtual bool operator>(const WordRecord& other) const { return mCount > other.mCount; }
    // Alphabetical, by bytes.
    static bool byName(const WordRecord& a, const WordRecord& b) { return a.mWord < b.mWord; }

    std::string mWord;
    int mCount;
};
