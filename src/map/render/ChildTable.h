#pragma once
// A small table drawn into a note's body: one row per child, the cells the note's table
// expression gives for it split at "|", under an optional heading row; made, filled and drawn
// within one drawing of the note.

#include "platform/SRect.h"

#include <string>
#include <vector>

class ArgList;
class DC;
class Node;
struct OpaqueATSUStyle;

class ChildTable {
public:
    // Neither the context nor the style is owned.
    ChildTable(DC* dc, const SRect& bounds, int rowHeight, OpaqueATSUStyle* style);
    ChildTable(const ChildTable&) = delete;
    ChildTable& operator=(const ChildTable&) = delete;
    virtual ~ChildTable();

    virtual void Draw();
    // The rows, heading and column widths for the note; nothing for no note.
    virtual void For(const Node* note);
    virtual void Add(const std::string& row);
    virtual int Rows() const { return size(); }
    // The number of columns: the larger of the first row's cells and the text's; 1 when the
    // first row is empty and 0 without rows.
    virtual int Cols(const std::string& text) const;
    // The rows that fit under the heading; below 0 when not even the heading fits.
    virtual int VisibleRows() const;
    // From row i's top to the table's bottom; (0, 0, 0, 0) once below the table.
    virtual SRect RowBounds(int i) const;
    virtual void DrawRow(int i) const;
    virtual void DrawHeading() const;
    // Widens the columns to the cells of one row.
    virtual void Measure(const std::string& row);
    virtual bool empty() const { return mRows.empty(); }
    virtual std::string at(int i) const;
    virtual int size() const { return int(mRows.size()); }
    virtual void clear() { mRows.clear(); }
    virtual std::vector<std::string>::const_iterator begin() const { return mRows.begin(); }
    virtual std::vector<std::string>::const_iterator end() const { return mRows.end(); }
    virtual std::vector<std::string>::iterator begin() { return mRows.begin(); }
    virtual void DrawCells(const ArgList& cells, const SRect& area) const;

    const std::vector<int>& Widths() const { return mWidths; }
    const std::string& Heading() const { return mHeading; }
    OpaqueATSUStyle* Style() const { return mStyle; }

protected:
    // The width of a cell's text in the context's font.
    virtual int CellWidth(const std::string& text) const;

private:
    std::vector<std::string> mRows;
    // From the second column on, each width holds the gap before its column.
    std::vector<int> mWidths;
    std::string mHeading;
    SRect mBounds;
    int mRowHeight;
    DC* mDC;                 // not owned
    OpaqueATSUStyle* mStyle; // not owned; kept for the caller
};
