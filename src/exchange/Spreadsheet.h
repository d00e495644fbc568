#pragma once
// A table pasted as text: rows of tab-separated cells under a header row. A cell that opens
// with a double quote runs to the closing quote, keeping tabs and line breaks, with a doubled
// quote for a quote inside. Filling a note from it makes one child note per data row with
// one attribute per column, whose types the table guesses from the cells.

#include "exchange/SpreadsheetLine.h"

#include <istream>
#include <string>
#include <vector>

class Node;

class Spreadsheet {
public:
    explicit Spreadsheet(const std::string& text);

    bool IsValid() const { return mValid; }
    // 0 when the table is not valid.
    int rows() const;
    int cols() const;
    // The cell text, empty outside the table.
    std::string at(int row, int col) const;

    // One row's text up to a line end, which is dropped, its cells joined by tabs; quoted
    // cells may span lines.
    std::string ReadLine(std::istream& in);
    // ASCII letters and digits stay; every other character becomes "_".
    static std::string MakeAttributeName(const std::string& text);
    // The column names and types, creating the user attributes the note does not know.
    void ProposeNewAttributes(Node* target);
    // A child note of the target for each data row; nothing for a table that is not valid.
    void For(Node* target);

    // The guessed type code of a column from 1 on; 0 for column 0 and outside the table.
    int AttributeType(int col) const;
    // Whether every cell below the header passes.
    bool CouldBeNumeric(int col) const;
    bool CouldBeBoolean(int col) const;
    bool CouldBeDate(int col) const;
    static bool CouldBeNumeric(const std::string& cell);
    static bool CouldBeBoolean(const std::string& cell);
    // A date is a saved date's form or a strictly read table date (see TableDate).
    static bool CouldBeDate(const std::string& cell);
    static std::string PrepareNumeric(const std::string& cell);
    static std::string PrepareBoolean(const std::string& cell);
    // A table date in the saved form, so that a date without a time stays at midnight.
    static std::string PrepareDate(const std::string& cell);

    // The names and types that ProposeNewAttributes chose, one per column.
    const std::vector<std::string>& Names() const { return mNames; }
    const std::vector<int>& Types() const { return mTypes; }

private:
    void Parse();
    // One row and its cells, split at the tabs outside quoted cells.
    static SpreadsheetLine ReadRow(std::istream& in);
    // A quoted cell's text, the stream standing after its opening quote.
    static std::string ReadQuoted(std::istream& in);
    // The column's name and type, empty and 0 for a column without an attribute.
    std::string NameOf(int col) const;
    int TypeOf(int col) const;
    // Whether the cell test passes for every cell below the header.
    bool EveryCell(int col, bool (*test)(const std::string&)) const;

    std::string mText;
    bool mValid = false;
    std::vector<std::string> mNames;
    std::vector<int> mTypes;
    std::vector<SpreadsheetLine> mLines;
    int mColumns = 0;
};
