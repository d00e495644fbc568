#pragma once
// One word placed in a word cloud: its text, its size in points, its measured width and its
// height, the left edge and the bottom edge it stands on, and the font it is drawn in. A word
// smaller than 9 points is neither drawn nor given space.

#include "platform/SFont.h"
#include "platform/SRect.h"

#include <cstdint>
#include <string>

class DC;

class CloudWord {
public:
    static constexpr int kSmallest = 9;
    // The rectangle is this much wider than the measured text.
    static constexpr int kSlack = 10;

    // The width is the text's, measured at the size; a word of 8 points or less has none.
    CloudWord(const std::string& text, const SFont& font, std::int32_t size, int width, int x);
    CloudWord(const CloudWord& other) = default;
    CloudWord& operator=(const CloudWord& other) = default;
    virtual ~CloudWord() = default;

    virtual void SetFont(const SFont& font);
    // Redrawn in mid grey, the word the pointer left.
    virtual void MouseExit(DC* dc);
    // Redrawn in black, the word under the pointer.
    virtual void MouseEnter(DC* dc);
    // In the context's current colour; nothing for a word too small.
    virtual void Draw(DC* dc);
    virtual bool TooSmall() const { return mSize < kSmallest; }

    // From (x, y - height) to (x + width + 10, y).
    SRect GetRect() const;
    // The line's bottom and height become the word's.
    void Place(int bottom, int height) {
        mY = bottom;
        mHeight = height;
    }

    const std::string& Text() const { return mText; }
    std::int32_t Size() const { return mSize; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    int X() const { return mX; }
    int Y() const { return mY; }
    void MoveTo(int x) { mX = x; }

private:
    // Erases the word's rectangle and draws it in the colour.
    void Redraw(DC* dc, const PColor& colour);

    std::string mText;
    std::int32_t mSize;
    int mWidth;
    int mHeight;
    int mX;
    int mY = 0;
    SFont mFont;
};
