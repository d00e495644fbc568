#pragma once
// A range of characters in a note's text (start, length and a flag), and a bundle of spans
// that merges each added span into the first one it overlaps.

#include <memory>
#include <vector>

class TextSpan {
public:
    TextSpan() = default;
    TextSpan(long start, unsigned long length, bool flag = false)
        : mStart(start), mLength(length), mFlag(flag) {}
    TextSpan(const TextSpan&) = default;
    TextSpan& operator=(const TextSpan&) = default;
    virtual ~TextSpan() = default;

    virtual long Start() const { return mStart; }
    // Just past the last character.
    virtual long End() const { return mStart + long(mLength); }
    virtual unsigned long Length() const { return mLength; }
    virtual void Set(long start, unsigned long length, bool flag);
    // Moves the span; its length stays.
    virtual void SetStart(long start) { mStart = start; }
    virtual void SetLength(unsigned long length) { mLength = length; }
    // An end at or before the start leaves an empty span at the start.
    virtual void SetEnd(long end);
    // Spans that only touch overlap.
    virtual bool Overlaps(const TextSpan& other) const;
    // Becomes the union with an overlapping span (flagged when either is); false, and no
    // change, when they do not overlap.
    virtual bool Add(const TextSpan& other);
    virtual bool GetFlag() const { return mFlag; }
    virtual bool IsEmpty() const { return mLength == 0; }
    virtual bool IsBeforeSpan(long offset) const { return mStart > offset; }
    virtual bool IsAfterSpan(long offset) const { return End() < offset; }
    // Both ends included.
    virtual bool IsInSpan(long offset) const;
    virtual bool empty() const { return IsEmpty(); }

private:
    long mStart = -1;
    unsigned long mLength = 0;
    bool mFlag = false;
};

// Owns its spans. Merging is one pass: a span that has grown is not merged again with later
// spans it now overlaps, and the spans stay in order of first appearance.
class SpanBundle : public std::vector<std::unique_ptr<TextSpan>> {
public:
    SpanBundle() = default;
    SpanBundle(SpanBundle&&) = default;
    SpanBundle& operator=(SpanBundle&&) = default;
    virtual ~SpanBundle() = default;

    virtual void Add(const TextSpan& span);
};
