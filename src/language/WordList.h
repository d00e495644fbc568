#pragma once
// A stop list: the words that the common-word lists leave out, read lower-cased from a file
// and from a document's note named "stoplist".

#include <iosfwd>
#include <set>
#include <string>

class Hypertext;
class SFile;

class WordList {
public:
    WordList() = default;
    WordList(const WordList&) = default;
    WordList& operator=(const WordList&) = default;
    virtual ~WordList() = default;

    virtual void clear() { mWords.clear(); }
    virtual bool empty() const { return mWords.empty(); }
    virtual void insert(const std::string& word) { mWords.insert(word); }
    // The file's words in place of what the list held; a file that cannot be opened leaves
    // the list empty.
    virtual void FromFile(SFile& file);
    // Adds the words of the document's "stoplist" note, when it has one.
    virtual void For(Hypertext* document);
    // Exact: the word is not lower-cased first.
    virtual bool Has(const std::string& word) const { return mWords.contains(word); }
    // ASCII letters lower-cased, every other byte kept.
    virtual std::string Filter(const std::string& word) const;
    // Adds the white-space separated words of the stream.
    virtual void FromStream(std::istream& in);

private:
    std::set<std::string> mWords;
};
