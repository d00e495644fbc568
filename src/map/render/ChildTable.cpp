/*
 * Turns the children of one note into rows of text, works out column widths that fit the bounds,
 * and draws the result clipped to them. For must run before Draw, since it fills the rows, the
 * heading and the widths that drawing reads. Rows stay whole strings and are split into cells
 * again each time they are measured or drawn. The heading takes part throughout: it counts towards
 * the columns, uses up one visible row and pushes the others down.
 */
#include "map/render/ChildTable.h"

#include "foundation/ArgList.h"
#include "foundation/Parser.h"
#include "foundation/UnicodeString.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/SFont.h"
#include "platform/SLine.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <numeric>

namespace {

// Cells split at bars; two bars in a row leave an empty cell, so the columns stay aligned.
ArgList CellsOf(const std::string& text) { return ArgList(text, '|', true); }

constexpr int kTableFontSize = 10;
constexpr int kLeastGap = 10;

} // namespace

ChildTable::ChildTable(DC* dc, const SRect& bounds, int rowHeight, OpaqueATSUStyle* style)
    : mBounds(bounds), mRowHeight(rowHeight), mDC(dc), mStyle(style) {}

ChildTable::~ChildTable() = default;

void ChildTable::Add(const std::string& row) { mRows.push_back(row); }

std::string ChildTable::at(int i) const {
    return i >= 0 && i < size() ? mRows[std::size_t(i)] : std::string();
}

// The children come from the note's original, but the expression and heading are asked of the note
// itself.
void ChildTable::For(const Node* note) {
    if (!note)
        return;
    clear();
    for (const Node* child = note->Original()->Son(); child; child = child->Brother())
        if (!child->IsAdornment() && !child->IsSeparator())
            Add(note->EvaluateActionFor("TableExpression", child));
    mHeading = Parser::TrimQuotes(note->GetString("TableHeading"));
    mWidths.assign(std::size_t(std::max(Cols(mHeading), 0)), 0);
    SFont font;
    // The font has to be set before Measure runs, because the widths depend on it.
    font.Use(kTableFontSize);
    if (mDC)
        font.Use(mDC, kTableFontSize);
    Measure(mHeading);
    // Only rows that will be drawn are measured, so a long row below the cut does not widen a
    // column.
    for (int i = 0; i < VisibleRows(); ++i)
        Measure(at(i));
    const int n = int(mWidths.size());
    const int total = std::accumulate(mWidths.begin(), mWidths.end(), 0);
    // The spare width is shared between the columns. With bounds 300 wide, rows 14 high and widths
    // 100, 40 and 40, the gap is 120 / 2 = 60, under the cap of 70, and the widths become 100, 100
    // and 100.
    int gap = n > 1 ? (mBounds.Width() - total) / (n - 1) : 0;
    gap = std::max(std::min(gap, 5 * mRowHeight), kLeastGap);
    for (int i = 1; i < n; ++i)
        mWidths[std::size_t(i)] += gap;
}

int ChildTable::Cols(const std::string& text) const {
    if (mRows.empty())
        return 0;
    if (mRows.front().empty())
        return 1;
    return std::max(CellsOf(mRows.front()).size(), CellsOf(text).size());
}

void ChildTable::Measure(const std::string& row) {
    const int n = Cols(mHeading);
    if (int(mWidths.size()) < n)
        mWidths.resize(std::size_t(n), 0);
    ArgList cells = CellsOf(row);
    // Short rows are padded so that every column index below has a cell.
    while (cells.size() <= n)
        cells.push_back(std::string());
    const int widest = int(0.75 * mBounds.Width());
    for (int i = 0; i < n; ++i) {
        int w = CellWidth(cells.at(i));
        // With several columns, one cell may claim at most three quarters of the table: 150 of
        // 200.
        if (n > 1 && w > 0.75 * mBounds.Width())
            w = widest;
        int& width = mWidths[std::size_t(i)];
        width = std::max(width, w);
    }
}

int ChildTable::CellWidth(const std::string& text) const {
    return mDC ? mBounds.Measure(mDC, UnicodeString(text, true)) : 0;
}

int ChildTable::VisibleRows() const {
    if (mRowHeight == 0)
        return 0;
    int q = mBounds.Height() / mRowHeight;
    if (!mHeading.empty())
        --q;
    return std::min(Rows(), q);
}

SRect ChildTable::RowBounds(int i) const {
    const int top = mBounds.Top() + (mHeading.empty() ? 0 : mRowHeight + 4) + i * mRowHeight;
    if (top >= mBounds.Bottom())
        return SRect(0, 0, 0, 0);
    SRect r = mBounds;
    r.SetTop(top);
    return r;
}

void ChildTable::Draw() {
    if (!mDC)
        return;
    mDC->Save();
    mBounds.Clip(mDC);
    DrawHeading();
    for (int i = 0; i < VisibleRows(); ++i)
        DrawRow(i);
    mDC->Restore();
}

void ChildTable::DrawHeading() const {
    if (mHeading.empty())
        return;
    DrawCells(CellsOf(mHeading), mBounds);
    const int y = mBounds.Top() + mRowHeight + 2;
    SLine(short(mBounds.Left()), short(y), short(mBounds.Right()), short(y))
        .Draw(mDC, mDC->GetStroke(), 1);
}

void ChildTable::DrawRow(int i) const { DrawCells(CellsOf(at(i)), RowBounds(i)); }

void ChildTable::DrawCells(const ArgList& cells, const SRect& area) const {
    // Cells beyond the measured columns are not drawn.
    const int n = std::min(cells.size(), int(mWidths.size()));
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const int w = mWidths[std::size_t(i)];
        const SRect cell(area.Left() + x, area.Top(), area.Left() + x + w, area.Bottom());
        x += w;
        // The clip is set both in the QuickDraw port and in the context; each is restored before
        // the next cell.
        StClipRgnState clip;
        Rect portClip;
        SectRect(cell.GetMacRect(), mBounds.GetMacRect(), &portClip);
        ClipRect(&portClip);
        mDC->Save();
        cell.Clip(mDC);
        // The first column reads from the left, the others line up their right edges.
        cell.DrawLine(mDC, cells.at(i), i == 0 ? 0 : -1);
        mDC->Restore();
    }
}
