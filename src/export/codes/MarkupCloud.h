#pragma once
// ^cloud^, ^notecloud^, with an optional designator and most words (100): the most frequent
// words of a note's text in alphabetical order, each run of words of one size class (1 the
// rarest to 5 the most frequent) wrapped in the texts of the note's "HTMLCloudNStart" and
// "HTMLCloudNEnd". The words come from outside text and are made safe for HTML as names
// are; the class texts are the author's markup and written as they stand.

#include "export/codes/MarkupNodeRelative.h"
#include "language/WordList.h"

#include <iosfwd>
#include <vector>

class Hypertext;
class WordRecord;

class MarkupCloud : public MarkupNodeRelative {
public:
    using MarkupNodeRelative::MarkupNodeRelative;

    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    // Writes the word, first closing the last class and opening this one when it differs.
    virtual void ExportWord(std::ostream& out, const std::string& word, const std::string& start,
                            const std::string& end, int sizeClass);
    virtual int GetMaxWords() const;
    // At most maxWords of the most frequent words not stopped, in ascending byte order.
    virtual std::vector<WordRecord> CommonWords(const Node* node, const ExportTemplate* tmpl,
                                                int maxWords);
    // The words of "stoplist.txt" and the document's "stoplist" note, when the file exists;
    // otherwise the list stays as it was.
    virtual void InitializeStopList(Hypertext* document);

    static constexpr int kDefaultWords = 100;

protected:
    // The most words, read from the argument item at index.
    int MaxWordsIn(int index) const;

    std::string mPendingEnd;
    int mClass = -1;
    WordList mStopList;
};
