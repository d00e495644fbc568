/*
 * Does the arithmetic of spans and merges them; a bundle offers each new span to its held ones in
 * turn and stores a copy only when none takes it.
 */
#include "model/TextSpan.h"

#include <algorithm>

void TextSpan::Set(long start, unsigned long length, bool flag) {
    mStart = start;
    mLength = length;
    mFlag = flag;
}

void TextSpan::SetEnd(long end) { mLength = end > mStart ? (unsigned long)(end - mStart) : 0; }

bool TextSpan::Overlaps(const TextSpan& other) const {
    // Start 2 with length 3 and start 5 with length 4 touch at 5, so Add joins them into start 2,
    // length 7.
    return Start() <= other.End() && End() >= other.Start();
}

bool TextSpan::Add(const TextSpan& other) {
    if (!Overlaps(other))
        return false;
    const long start = std::min(Start(), other.Start());
    const long end = std::max(End(), other.End());
    Set(start, (unsigned long)(end - start), GetFlag() || other.GetFlag());
    return true;
}

bool TextSpan::IsInSpan(long offset) const { return !IsBeforeSpan(offset) && !IsAfterSpan(offset); }

void SpanBundle::Add(const TextSpan& span) {
    for (auto& held : *this)
        if (held->Add(span))
            return;
    push_back(std::make_unique<TextSpan>(span));
}
