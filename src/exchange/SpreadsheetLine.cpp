/*
 * Splits a row's text at every tab, quotes having no special meaning here, and answers cells by
 * index.
 */
#include "exchange/SpreadsheetLine.h"

SpreadsheetLine::SpreadsheetLine(const std::string& text) : mText(text) {
    if (text.empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        // A trailing tab leaves an empty last cell: "a" and a tab give two cells.
        if (tab == std::string::npos) {
            mCells.push_back(text.substr(start));
            return;
        }
        mCells.push_back(text.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string SpreadsheetLine::at(int index) const {
    if (index < 0 || index >= size())
        return std::string();
    return mCells[std::size_t(index)];
}
