#pragma once
// One row of a pasted table: the row's text and its cells, split at tabs.

#include <string>
#include <utility>
#include <vector>

class SpreadsheetLine {
public:
    // An empty row text has no cells.
    explicit SpreadsheetLine(const std::string& text);
    // A row whose cells were read already, quoted tabs kept in their cells.
    SpreadsheetLine(std::string text, std::vector<std::string> cells)
        : mText(std::move(text)), mCells(std::move(cells)) {}

    int size() const { return int(mCells.size()); }
    // The cell text, empty outside the row.
    std::string at(int index) const;
    const std::string& Text() const { return mText; }

private:
    std::string mText;
    std::vector<std::string> mCells;
};
