/*
 * Turns tab-separated text into rows of cells, guesses a type for each column and makes child
 * notes that carry the cells as attribute values. The constructor reads the rows up to the first
 * empty one and judges their shape, so validity is settled before anything else is asked. For()
 * relies on the names and types that ProposeNewAttributes() fills, both indexed by column, with
 * column 0 as the note's name. The CouldBe tests pick a column's type, and the matching Prepare
 * function later brings its cells into the form that is stored.
 */
#include "exchange/Spreadsheet.h"

#include "exchange/TableDate.h"
#include "foundation/Change.h"
#include "foundation/CharacterClass.h"
#include "foundation/DateTranslator.h"
#include "foundation/Parser.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"

#include <algorithm>
#include <sstream>

namespace {

// The currency signs a number may carry: the dollar, and the pound and euro signs in UTF-8.
constexpr const char* kCurrencySigns[] = {"$", "\xC2\xA3", "\xE2\x82\xAC"};

// The length of the currency sign at the position, 0 for none.
std::size_t CurrencySignAt(const std::string& text, std::size_t i) {
    for (const char* sign : kCurrencySigns) {
        const std::string s(sign);
        if (text.compare(i, s.size(), s) == 0)
            return s.size();
    }
    return 0;
}

bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

Spreadsheet::Spreadsheet(const std::string& text) : mText(text) {
    std::replace(mText.begin(), mText.end(), '\r', '\n');
    Parse();
}

int Spreadsheet::rows() const { return mValid ? int(mLines.size()) : 0; }

int Spreadsheet::cols() const { return mValid ? mColumns : 0; }

// Does not look at mValid: cells stay readable in a table that rows() and cols() report as 0 by 0.
// A row one cell short answers an empty string for its last column.
std::string Spreadsheet::at(int row, int col) const {
    if (row < 0 || row >= int(mLines.size()))
        return std::string();
    return mLines[std::size_t(row)].at(col);
}

std::string Spreadsheet::ReadLine(std::istream& in) { return ReadRow(in).Text(); }

// The cells are handed over beside the joined text because a tab kept from a quoted cell looks
// like a separator in that text; splitting it again would give too many cells.
SpreadsheetLine Spreadsheet::ReadRow(std::istream& in) {
    std::vector<std::string> cells(1);
    bool cellStart = true;
    char c;
    while (in.get(c)) {
        if (c == '\r' || c == '\n')
            break;
        if (c == '\t') {
            cells.emplace_back();
            cellStart = true;
            continue;
        }
        // Only a quote that opens a cell quotes it; one inside a cell is the character.
        if (c == '"' && cellStart) {
            cells.back() += ReadQuoted(in);
            // Text after the closing quote still belongs to the cell, and a further quote there is
            // an ordinary character: "ab"c reads as abc.
            cellStart = false;
            continue;
        }
        cells.back() += c;
        cellStart = false;
    }
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i ? "\t" : "") + cells[i];
    // An empty line, the end of the stream and a lone pair of quotes all end up here as a row
    // without cells. A row of tabs alone keeps its text and its empty cells.
    if (text.empty())
        cells.clear();
    return SpreadsheetLine(text, std::move(cells));
}

// Each pass reads one stretch between quotes: for a""b" the first gives a, the doubled quote adds
// one quote, and the second gives b. At the end of the stream peek() matches no quote, so the loop
// ends.
std::string Spreadsheet::ReadQuoted(std::istream& in) {
    std::string cell;
    while (true) {
        QuoteParser quoted(in, '"');
        cell += quoted.Token();
        // A doubled quote is one quote inside the cell; a single one closed it.
        if (in.peek() != '"')
            return cell;
        in.get();
        cell += '"';
    }
}

void Spreadsheet::Parse() {
    std::istringstream in(mText);
    while (true) {
        SpreadsheetLine row = ReadRow(in);
        if (row.Text().empty())
            break;
        mLines.push_back(std::move(row));
        mColumns = std::max(mColumns, mLines.back().size());
    }
    // Needs a header with at least one data row, and two columns. Rows may fall one cell short of
    // the widest: with 4 columns, rows of 4 or 3 cells pass and a row of 2 makes the whole table
    // invalid.
    mValid = mLines.size() >= 2 && mColumns >= 2;
    for (const SpreadsheetLine& line : mLines) {
        if (line.size() > mColumns || line.size() < mColumns - 1) {
            mValid = false;
            break;
        }
    }
}

std::string Spreadsheet::MakeAttributeName(const std::string& text) {
    std::string name;
    name.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            name += ascii::IsAlnum(c) ? char(c) : '_';
            continue;
        }
        // One "_" for the whole UTF-8 character.
        name += '_';
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the three bytes of a euro sign
        // yield a single "_".
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
            ++i;
    }
    return name;
}

// An empty cell passes. A minus counts only as the very first character and one period is allowed:
// "-$1,200.50" passes, while "$-5" and "1.2.3" do not.
bool Spreadsheet::CouldBeNumeric(const std::string& cell) {
    bool period = false;
    for (std::size_t i = 0; i < cell.size();) {
        const char c = cell[i];
        if (IsDigit(c) || IsSpace(c) || c == ',' || (c == '-' && i == 0)) {
            ++i;
            continue;
        }
        if (c == '.' && !period) {
            period = true;
            ++i;
            continue;
        }
        const std::size_t sign = CurrencySignAt(cell, i);
        if (sign == 0)
            return false;
        i += sign;
    }
    return true;
}

bool Spreadsheet::CouldBeBoolean(const std::string& cell) {
    static const char* const kWords[] = {"TRUE", "true", "FALSE", "false", "0",
                                         "1",    "yes",  "no",    ""};
    return std::any_of(std::begin(kWords), std::end(kWords),
                       [&](const char* word) { return cell == word; });
}

bool Spreadsheet::CouldBeDate(const std::string& cell) {
    if (cell.empty())
        return true;
    STime stamp(0LL);
    DateTimeRec date;
    return DateTranslator::ReadStamp(cell, stamp) || TableDate::Read(cell, date);
}

// A cell that is no table date goes through unchanged, which covers empty cells and dates already
// in the saved form.
std::string Spreadsheet::PrepareDate(const std::string& cell) {
    DateTimeRec date;
    return TableDate::Read(cell, date) ? TableDate::Stamp(date) : cell;
}

// Drops what CouldBeNumeric() tolerates around the digits: "$ 1,234.50" becomes "1234.50". A cell
// with nothing left, such as an empty one, becomes "0".
std::string Spreadsheet::PrepareNumeric(const std::string& cell) {
    std::string number;
    for (std::size_t i = 0; i < cell.size();) {
        const char c = cell[i];
        if (c == ',' || IsSpace(c)) {
            ++i;
            continue;
        }
        if (const std::size_t sign = CurrencySignAt(cell, i)) {
            i += sign;
            continue;
        }
        number += c;
        ++i;
    }
    return number.empty() ? std::string("0") : number;
}

// False is stored as an empty string, not as "0".
std::string Spreadsheet::PrepareBoolean(const std::string& cell) {
    return cell == "TRUE" || cell == "true" || cell == "1" || cell == "yes" ? std::string("1")
                                                                            : std::string();
}

// A cell missing from a short row is tested as an empty string, which all three cell tests accept,
// so gaps never change the guess.
bool Spreadsheet::EveryCell(int col, bool (*test)(const std::string&)) const {
    for (int row = 1; row < int(mLines.size()); ++row) {
        if (!test(at(row, col)))
            return false;
    }
    return true;
}

bool Spreadsheet::CouldBeNumeric(int col) const {
    // The lambda picks the overload that takes a cell, and converts to the plain function pointer
    // that EveryCell() expects.
    return EveryCell(col, [](const std::string& cell) { return CouldBeNumeric(cell); });
}

bool Spreadsheet::CouldBeBoolean(int col) const {
    return EveryCell(col, [](const std::string& cell) { return CouldBeBoolean(cell); });
}

bool Spreadsheet::CouldBeDate(int col) const {
    return EveryCell(col, [](const std::string& cell) { return CouldBeDate(cell); });
}

int Spreadsheet::AttributeType(int col) const {
    if (col < 1 || col >= mColumns)
        return Attribute::kStringType;
    int type = Attribute::kStringType;
    if (CouldBeNumeric(col))
        type = Attribute::kNumberType;
    else if (CouldBeDate(col))
        type = Attribute::kDateType;
    // Tested last so that it wins over number: a column of 0 and 1 passes both tests and becomes
    // boolean, as does a column of empty cells. One 2 among them makes it a number column.
    if (CouldBeBoolean(col))
        type = Attribute::kBooleanType;
    return type;
}

std::string Spreadsheet::NameOf(int col) const {
    return col >= 0 && col < int(mNames.size()) ? mNames[std::size_t(col)] : std::string();
}

int Spreadsheet::TypeOf(int col) const {
    return col >= 0 && col < int(mTypes.size()) ? mTypes[std::size_t(col)] : Attribute::kStringType;
}

void Spreadsheet::ProposeNewAttributes(Node* target) {
    // Starts both lists afresh with the entry for column 0; the loop then adds one entry per
    // column, even for a column that stores nothing, so that positions keep matching columns.
    mNames.assign(1, "Name");
    mTypes.assign(1, Attribute::kStringType);
    Hypertext* hypertext = target ? target->GetHypertext() : nullptr;
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    const int headerCells = mLines.empty() ? 0 : mLines.front().size();
    Props::Batch definitions(props);
    for (int col = 1; col < std::max(headerCells, mColumns); ++col) {
        std::string name = MakeAttributeName(at(0, col));
        int type = Attribute::kStringType;
        if (!name.empty()) {
            type = AttributeType(col);
            if (target && !target->HasAttribute(name) && props)
                props->CreateBasicAttribute(name, "User", true, type);
            // A name that can be neither found nor made (a category's, say) stores nothing,
            // so that no value lands on a category; nor does one whose value the program
            // would run.
            if (!target || !target->HasAttribute(name) || target->GetAttribute(name)->HoldsCode()) {
                name.clear();
                type = Attribute::kStringType;
            }
        }
        mNames.push_back(name);
        mTypes.push_back(type);
    }
}

void Spreadsheet::For(Node* target) {
    if (!target || !mValid || mLines.size() < 2)
        return;
    Hypertext* hypertext = target->GetHypertext();
    if (!hypertext)
        return;
    StChanges batch(target);
    // Must come before the keys and the sort below, which read mNames by column number.
    ProposeNewAttributes(target);
    std::string keys;
    for (const std::string& name : mNames) {
        if (name.empty() || name == "Text")
            continue;
        if (!keys.empty())
            keys += ';';
        keys += name;
    }
    // A note keeps its values in name order: given in that order, each takes its place at
    // the end, however wide the table. Columns of one name keep their order, the last one's
    // value standing.
    std::vector<int> columns;
    for (int col = 1; col < mColumns; ++col)
        columns.push_back(col);
    std::stable_sort(columns.begin(), columns.end(),
                     [&](int a, int b) { return mNames[std::size_t(a)] < mNames[std::size_t(b)]; });
    Node* previous = nullptr;
    double x = 0.0;
    for (int row = 1; row < int(mLines.size()); ++row) {
        Node* note = hypertext->MakeNode(at(row, 0), target, previous, x, 0.0);
        // A row whose note could not be made is passed over; previous and x stay, so the next note
        // follows the last one made without a gap.
        if (!note)
            continue;
        // Lays the notes out from left to right, 0.5 apart.
        x += note->GetWidth() + 0.5;
        for (int col : columns) {
            const std::string name = NameOf(col);
            if (name.empty())
                continue;
            std::string value = at(row, col);
            if (TypeOf(col) == Attribute::kNumberType)
                value = PrepareNumeric(value);
            else if (TypeOf(col) == Attribute::kBooleanType)
                value = PrepareBoolean(value);
            else if (TypeOf(col) == Attribute::kDateType)
                value = PrepareDate(value);
            note->Set(name, value);
        }
        note->Set("KeyAttributes", keys);
        previous = note;
    }
}
