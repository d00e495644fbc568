#pragma once
// The text broken into lines: one Pango layout a paragraph at 72 dots an inch (a point is a
// pixel), each line placed below the one before with its paragraph's spacing. Coordinates are
// relative to the top left of the destination rectangle. An edit marks the paragraphs it
// touched; only those are laid out again.

#include "toolbox/text/TextModel.h"

#include <memory>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

// Points and rectangles of the engine's 32-bit coordinate space.
struct LongPt {
    SInt32 v = 0;
    SInt32 h = 0;
    bool operator==(const LongPt&) const = default;
};

struct LongRect {
    SInt32 top = 0;
    SInt32 left = 0;
    SInt32 bottom = 0;
    SInt32 right = 0;
    bool operator==(const LongRect&) const = default;
    bool Contains(LongPt p) const {
        return p.v >= top && p.v < bottom && p.h >= left && p.h < right;
    }
    bool IsEmpty() const { return bottom <= top || right <= left; }
};

namespace toolbox::text {

// The size an object is shown at: its own, else what its data says, else a default.
Point ShownObjectSize(const EmbeddedObject& object);

class Layout {
public:
    struct Line {
        SInt32 start = 0; // offsets into the text
        SInt32 end = 0;
        SInt32 top = 0; // from the top of the text
        SInt32 height = 0;
        SInt32 baseline = 0; // from the line's top
        double x = 0;        // where Pango puts the line, from the text's left
        bool lastOfParagraph = false;
    };

    Layout();
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // The width lines wrap at; 0 or less: no wrapping but at paragraph ends.
    void SetWidth(SInt32 width);
    SInt32 Width() const { return mWidth; }

    // The range [start, oldEnd) of the text now reads [start, newEnd).
    void Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd);
    void InvalidateAll();
    bool IsDirty() const { return mDirty; }
    // Lays out what is marked.
    void Update(const TextModel& model);

    // Queries of a layout brought up to date.
    SInt32 Height() const { return mHeight; }
    SInt32 CountLines() const { return mLineCount; }
    Line LineAt(SInt32 index) const;
    SInt32 OffsetToLine(SInt32 offset) const;
    // The lines whose rows meet [top, bottom), as a range of indexes.
    std::pair<SInt32, SInt32> LinesBetween(SInt32 top, SInt32 bottom) const;

    // Where the caret stands at the offset: its left edge, its line's top and height. With
    // `following`, an offset where a line wraps belongs to the next line.
    void PointOf(SInt32 offset, bool following, SInt32& x, SInt32& top, SInt32& height) const;
    // The offset nearest the point; `trailing` when it lies on the later half of a character.
    SInt32 OffsetAt(SInt32 x, SInt32 y, bool& trailing) const;
    // The rectangles the range covers, a line each; a range that runs on past a line's end
    // reaches the wrap width there.
    std::vector<LongRect> RangeRects(SInt32 start, SInt32 end) const;
    // The frame of the object at the offset.
    LongRect ObjectFrame(SInt32 offset, const EmbeddedObject& object) const;

    // Draws the glyphs of one line with its baseline at (left + line.x, top + baseline).
    void DrawLine(cairo_t* cr, SInt32 index, double left, double top) const;

private:
    struct Paragraph;
    std::size_t ParagraphAt(SInt32 offset) const;
    std::size_t ParagraphAtY(SInt32 y) const;
    void LayOut(Paragraph& p, const TextModel& model) const;
    void Place();
    int ByteOf(const Paragraph& p, SInt32 offset) const;
    SInt32 OffsetOfByte(const Paragraph& p, int byte) const;

    std::vector<std::unique_ptr<Paragraph>> mParagraphs; // in order, covering the text
    SInt32 mWidth = 0;
    SInt32 mLength = 0;
    SInt32 mHeight = 0;
    SInt32 mLineCount = 0;
    bool mDirty = true;
};

} // namespace toolbox::text
