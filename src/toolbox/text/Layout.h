#pragma once
// The text broken into lines: one Pango layout a paragraph at 72 dots an inch (a point is a
// pixel), each line placed below the one before with its paragraph's spacing. Coordinates are
// relative to the top left of the destination rectangle. An edit marks the paragraphs it
// touched; only those are laid out again. A very long paragraph is laid out in pieces cut
// where its lines break, and an edit inside it lays out again only from the line before the
// edit until the lines fall back on the old ones; with no wrapping, its one line is laid out
// in pieces side by side where they show what one layout would, and an edit lays out again
// only the pieces it touched. In a long text, paragraphs may be left
// with an estimated height until something asks for them; the exact forms below say which.

#include "toolbox/text/TextModel.h"

#include <map>
#include <memory>
#include <tuple>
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

    // How many units a paragraph must exceed, twice over, to be laid out in pieces of
    // about that many; 0: never cut.
    void SetPieceUnits(SInt32 units);
    // Texts at least this long leave paragraphs out of sight with an estimated height.
    static constexpr SInt32 kLazyUnits = 32768;

    // The range [start, oldEnd) of the text now reads [start, newEnd).
    void Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd);
    void InvalidateAll();
    bool IsDirty() const { return mDirty; }
    // Lays out what is marked, and every paragraph still estimated: exact everywhere.
    void Update(const TextModel& model);
    // Lays out only the paragraphs that meet the rows [top, bottom) (those of a long text;
    // a short one is laid out whole), making the rows exact; the others may stay estimated.
    // Answers how far the text at row `anchor` moved down as paragraphs above it were laid
    // out (a view keeps what it shows still by scrolling back as far).
    SInt32 UpdateBetween(const TextModel& model, SInt32 top, SInt32 bottom, SInt32 anchor);
    // The same for the paragraphs that hold the offsets [start, end].
    SInt32 UpdateRange(const TextModel& model, SInt32 start, SInt32 end, SInt32 anchor);
    // Whether every paragraph is laid out: the height and the line indexes are exact.
    bool IsExact() const { return mEstimated == 0 && !mDirty; }

    // What the layouts since the last reset did: paragraphs laid out (wholly or from an
    // edit), Pango layouts made, and embedded objects looked at.
    struct Work {
        SInt64 paragraphs = 0;
        SInt64 pieces = 0;
        SInt64 objectsVisited = 0;
    };
    const Work& Done() const { return mWork; }
    void ResetWork() { mWork = {}; }

    // Queries of a layout brought up to date. A paragraph still estimated answers as one
    // line as tall as its estimate and draws nothing.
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
    struct Piece;
    struct PieceRef;
    struct LineRef;
    struct Paragraph;
    struct RawLine;
    std::size_t ParagraphAt(SInt32 offset) const;
    std::size_t ParagraphAtY(SInt32 y) const;
    const Paragraph& ParagraphOfLine(SInt32 index) const;
    // Splits what edits marked into paragraphs, each laid out or estimated.
    void Split(const TextModel& model);
    // Paragraphs [first, last] were replaced by one at `first`, to be split again.
    void Mark(std::size_t first, std::size_t last);
    void EndWithTrailingLine(std::vector<std::unique_ptr<Paragraph>>& out, const TextModel& model);
    void Estimate(Paragraph& p, const TextModel& model) const;
    void LayOut(Paragraph& p, const TextModel& model);
    // A piece of units [at, limit); one after the first runs in the paragraph's direction.
    // One `beside` others in an unwrapped line sees its tab stops from `tabShift` Pango units
    // right of the first piece's line start.
    std::shared_ptr<const Piece> MakePiece(const Paragraph& p, const TextModel& model, SInt32 at,
                                           SInt32 limit, bool paragraphRightToLeft,
                                           std::vector<RawLine>& lines, bool beside = false,
                                           SInt64 tabShift = 0);
    // Lays out a long unwrapped paragraph as one line of pieces side by side, cut where the
    // pieces show what a whole layout would, when it may be: answers whether it was. After
    // an edit only the pieces it touched are laid out again and those after it move along.
    bool LayOutBeside(Paragraph& p, const TextModel& model, double spacing, SInt32 before,
                      SInt32 after);
    // Whether the characters either side of `at` are shaped as they are apart (no kerning
    // or ligature spans them), so that a cut there leaves both pieces as one layout shows them.
    bool ShapedApart(const TextModel& model, SInt32 at);
    // The first cut at or after `from` where the characters are shaped apart; -1: none.
    SInt32 NextCut(const TextModel& model, SInt32 from, SInt32 to, bool rightToLeft);
    // Where a piece beside others sees its tab stops from.
    SInt64 TabShiftOf(const Paragraph& p, const TextModel& model, SInt64 shift) const;
    // The piece of the line that holds the offset, or that stands under the point.
    const PieceRef& PieceOf(const Paragraph& p, std::size_t line, SInt32 offset) const;
    const PieceRef& PieceUnder(const Paragraph& p, std::size_t line, SInt32 x) const;
    // Lays out what needs it among the paragraphs [first, last) that `range` answers once
    // the edits are split; answers how far the anchor's row moved.
    template <class Range> SInt32 LayOutWanted(const TextModel& model, SInt32 anchor, Range range);
    // Tops and first line indexes from paragraph `from` on.
    void Place(std::size_t from = 0);
    static int ByteOf(const Paragraph& p, const PieceRef& piece, SInt32 offset);
    static SInt32 OffsetOfByte(const Paragraph& p, const PieceRef& piece, int byte);
    std::size_t LineOfOffset(const Paragraph& p, SInt32 offset) const;

    std::vector<std::unique_ptr<Paragraph>> mParagraphs; // in order, covering the text
    SInt32 mWidth = 0;
    SInt32 mLength = 0;
    SInt32 mHeight = 0;
    SInt32 mLineCount = 0;
    SInt32 mPieceUnits = 2048;
    SInt32 mEstimated = 0;     // paragraphs not laid out
    bool mDirty = true;        // edits not yet split into paragraphs
    std::size_t mMarkFrom = 0; // the paragraphs edits replaced: [mMarkFrom, mMarkTo)
    std::size_t mMarkTo = 0;
    Work mWork;
    // What ShapedApart found, by the two characters and their font, face and size.
    std::map<std::tuple<char16_t, char16_t, SInt16, SInt32, UInt8, UInt8>, bool> mShapedApart;
};

} // namespace toolbox::text
