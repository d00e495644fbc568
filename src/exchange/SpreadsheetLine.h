#pragma once
// One row of a pasted table: the row's text and its cells, split at tabs.

#include <string>
#include <vector>

class SpreadsheetLine {
public:
    // An empty row text has no cells.
    explicit SpreadsheetLine(const std::string& text);

    int size() const { return int(mCells.size()); }
    // The cell text, empty outside the row.
    std::string at(int index) const;
    const std::string& Text() const { return mText; }

private:
    std::string mText;
    std::vector<std::string> mCells;
};
