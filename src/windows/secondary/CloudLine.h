#pragma once
// One line of a word cloud: its placed words, left to right. The line is as tall as its
// largest word, and every word stands on the line's bottom.

#include "windows/secondary/CloudWord.h"

#include <vector>

class DC;
class SPoint;

class CloudLine {
public:
    CloudLine() = default;
    CloudLine(const CloudLine&) = default;
    CloudLine& operator=(const CloudLine&) = default;
    virtual ~CloudLine() = default;

    virtual void Draw(DC* dc);
    // The largest size among the words, the too small included; 0 for no words.
    virtual int LineHeight() const;
    virtual void SetPosition(int top, int bottom);
    // The first drawn word whose rectangle holds the point; null for none.
    virtual CloudWord* HitBy(const SPoint& p);

    void Append(const CloudWord& word) { mWords.push_back(word); }
    bool empty() const { return mWords.empty(); }
    std::vector<CloudWord>& Words() { return mWords; }
    const std::vector<CloudWord>& Words() const { return mWords; }
    int Bottom() const { return mBottom; }

private:
    std::vector<CloudWord> mWords;
    int mTop = 0;
    int mBottom = 0;
};
