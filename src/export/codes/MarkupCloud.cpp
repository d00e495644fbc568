/*
 * Turns word counts into marked-up text. ExportValue asks GetMaxWords and CommonWords, which
 * derived clouds override, for the words, sorts each into a size class, and hands it to
 * ExportWord. That method groups neighbours of one class through mClass and mPendingEnd, so the
 * words must arrive in output order.
 */
#include "export/codes/MarkupCloud.h"

#include "export/codes/LeadingInteger.h"
#include "language/Lynx.h"
#include "language/StopListFile.h"
#include "language/WordRecord.h"
#include "model/Node.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

std::string MarkupCloud::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const int maxWords = GetMaxWords();
    const Node* designated = GetNode(node, tmpl, false);
    if (designated == nullptr)
        return {};
    const std::vector<WordRecord> words = CommonWords(node, tmpl, maxWords);
    if (words.empty())
        return " ";
    const auto [fewest, most] = std::minmax_element(
        words.begin(), words.end(),
        [](const WordRecord& a, const WordRecord& b) { return a.mCount < b.mCount; });
    const double lo = std::sqrt(double(fewest->mCount));
    const double hi = std::sqrt(double(most->mCount));
    // No word has class -1, so the first one opens a run, even when the element is evaluated
    // again.
    mClass = -1;
    mPendingEnd.clear();
    std::ostringstream out;
    for (const WordRecord& word : words) {
        const double c = std::sqrt(double(word.mCount));
        // Counts from 1 to 100 give lo 1 and hi 10; a count of 25 gives 4 / 9.1 * 4, about 1.76,
        // so k is 2 and the texts are "HTMLCloud3". The 0.1 avoids a division by zero when all
        // counts are equal.
        const int k = int(std::lround(4.0 / ((hi + 0.1) - lo) * (c - lo)));
        const std::string prefix = "HTMLCloud" + std::to_string(k <= 3 ? k + 1 : 5);
        ExportWord(out, TextFilter(word.mWord, node, tmpl), designated->GetString(prefix + "Start"),
                   designated->GetString(prefix + "End"), k);
        // Set after ExportWord, which compares against the previous word's class.
        mClass = k;
    }
    // Closes the last run, which no later word does.
    out << mPendingEnd << ' ';
    return out.str();
}

void MarkupCloud::ExportWord(std::ostream& out, const std::string& word, const std::string& start,
                             const std::string& end, int sizeClass) {
    if (sizeClass != mClass) {
        out << mPendingEnd << ' ' << start << ' ';
        mPendingEnd = end;
    }
    out << word << ' ';
}

int MarkupCloud::MaxWordsIn(int index) const {
    if (mItems.size() <= index)
        return kDefaultWords;
    return LeadingInteger(mItems.at(index)).value_or(kDefaultWords);
}

int MarkupCloud::GetMaxWords() const { return MaxWordsIn(1); }

std::vector<WordRecord> MarkupCloud::CommonWords(const Node* node, const ExportTemplate* tmpl,
                                                 int maxWords) {
    const Node* designated = GetNode(node, tmpl, false);
    if (designated == nullptr)
        return {};
    InitializeStopList(node->GetHypertext());
    const Lynx* profile = designated->GetLynx();
    return profile ? profile->CommonWords(maxWords, mStopList) : std::vector<WordRecord>();
}

void MarkupCloud::InitializeStopList(Hypertext* document) {
    if (StopListFile::Read(mStopList))
        mStopList.For(document);
}
