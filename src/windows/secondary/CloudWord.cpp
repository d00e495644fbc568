/*
 * Works out a word's rectangle from its left edge, bottom, height and width, and draws the text in
 * it. When the pointer enters or leaves, the word is erased and drawn again in another colour.
 */
#include "windows/secondary/CloudWord.h"

#include "foundation/UnicodeString.h"
#include "platform/DC.h"
#include "platform/PColor.h"

namespace {

// Red, green and blue 0x8000: the word the pointer has left.
PColor MidGrey() { return PColor(0x8000, 0x8000, 0x8000); }

} // namespace

// Until Place gives the line's values, the bottom is 0 and the height is the size.
CloudWord::CloudWord(const std::string& text, const SFont& font, std::int32_t size, int width,
                     int x)
    : mText(text), mSize(size), mWidth(size <= 8 ? 0 : width), mHeight(size), mX(x),
      mFont(font) {}

void CloudWord::SetFont(const SFont& font) { mFont = font; }

// With x 5, width 40, bottom 30 and height 14 it runs from (5, 16) to (55, 30).
SRect CloudWord::GetRect() const { return SRect(mX, mY - mHeight, mX + mWidth + kSlack, mY); }

void CloudWord::Draw(DC* dc) {
    if (dc == nullptr || TooSmall())
        return;
    mFont.Use(dc, int(mSize));
    GetRect().DrawLine(dc, UnicodeString(mText, true), 0);
}

void CloudWord::Redraw(DC* dc, const PColor& colour) {
    if (dc == nullptr)
        return;
    dc->Save();
    // Erased first, or the old letters would stay under the new ones.
    GetRect().Erase(dc);
    dc->Stroke(colour);
    Draw(dc);
    dc->Restore();
}

void CloudWord::MouseExit(DC* dc) { Redraw(dc, MidGrey()); }

void CloudWord::MouseEnter(DC* dc) { Redraw(dc, PColor::Black()); }
