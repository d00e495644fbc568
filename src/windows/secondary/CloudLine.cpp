#include "windows/secondary/CloudLine.h"

#include "platform/SPoint.h"

#include <algorithm>

void CloudLine::Draw(DC* dc) {
    for (CloudWord& word : mWords)
        word.Draw(dc);
}

int CloudLine::LineHeight() const {
    int height = 0;
    for (const CloudWord& word : mWords)
        height = std::max(height, int(word.Size()));
    return height;
}

void CloudLine::SetPosition(int top, int bottom) {
    mTop = top;
    mBottom = bottom;
    for (CloudWord& word : mWords)
        word.Place(bottom, bottom - top);
}

CloudWord* CloudLine::HitBy(const SPoint& p) {
    // A word too small to be drawn takes no space, and no pointer either: its rectangle
    // would lie over the start of the word drawn after it.
    for (CloudWord& word : mWords)
        if (!word.TooSmall() && word.GetRect().PtInRect(p))
            return &word;
    return nullptr;
}
