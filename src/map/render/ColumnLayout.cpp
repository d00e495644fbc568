/*
 * Keeps the columns beside an outline: it parses a specification such as "Due(80);Size" into names
 * and widths, and answers where columns lie and which one a point hits. Index 0 is the outline
 * itself, so attributes and widths hold one entry more than items, and column i belongs to item i
 * - 1. Adding and deleting change all three lists together to keep that match. SetAttribute and
 * SetWidth change only the parsed lists, which Initialize rebuilds from items; ColumnString writes
 * out their current state.
 */
#include "map/render/ColumnLayout.h"

#include "foundation/CharacterClass.h"
#include "platform/SPoint.h"

#include <algorithm>
#include <climits>

namespace {

// Widths are pane pixels; larger numbers are held to what a pane can show.
constexpr long long kWidestColumn = 32767;

// Sums of widths are kept in long long and brought back into int range only when returned.
long long ClampToInt(long long v) { return std::clamp<long long>(v, INT_MIN, INT_MAX); }

// The decimal integer at the start of the text, spaces before it allowed; false when there
// is none.
bool ReadWidth(const std::string& text, int& width) {
    std::size_t i = 0;
    while (i < text.size() && ascii::IsSpace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size() || !ascii::IsDigit(static_cast<unsigned char>(text[i])))
        return false;
    long long value = 0;
    // Holding the value at every digit keeps a long number from overflowing: "99999" gives 32767.
    // Text after the digits is ignored.
    for (; i < text.size() && ascii::IsDigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), kWidestColumn);
    // A negative number counts as a width of 0.
    width = negative ? 0 : int(value);
    return true;
}

} // namespace

ColumnLayout::ColumnLayout(const std::string& s, const LPane* pane) : spec(s), items(s, ';') {
    For(pane);
}

ColumnLayout::ColumnLayout(const std::string& s) : spec(s), items(s, ';') { Initialize(); }

void ColumnLayout::For(const LPane* pane) {
    // The frame comes first, because Initialize sizes the outline from it.
    Using(pane);
    Initialize();
}

void ColumnLayout::Using(const LPane* pane) { frame = SRect(pane); }

void ColumnLayout::Initialize() {
    attributes.clear();
    widths.clear();
    attributes.emplace_back();
    widths.push_back(OutlineWidth());
    for (const std::string& item : items.GetList()) {
        const std::size_t open = item.find('(');
        const std::size_t close = item.rfind(')');
        int width = kDefaultWidth;
        // Without both brackets the whole item is the name. With them the name ends at the first
        // "(", and "Due()" gets the default width.
        if (open != std::string::npos && close != std::string::npos) {
            if (close > open && !ReadWidth(item.substr(open + 1, close - open - 1), width))
                width = kDefaultWidth;
            attributes.push_back(item.substr(0, open));
        } else {
            attributes.push_back(item);
        }
        widths.push_back(width);
    }
}

void ColumnLayout::AddColumn(const std::string& name, int position) {
    const int n = Columns();
    // Position counts from 0 among the columns, so the new one lands at p in items but at p + 1 in
    // the other lists.
    const int p = std::clamp(position, 0, n);
    attributes.insert(attributes.begin() + p + 1, name);
    widths.insert(widths.begin() + p + 1, kDefaultWidth);
    items.GetList().insert(items.GetList().begin() + p, name);
    const int last = Columns();
    // The outline is left alone while the last column starts more than 20 pixels inside the frame.
    // Otherwise it gets what the columns leave over: in a frame of 500 with columns totalling 260
    // it becomes 240, unless its minimum is larger.
    if (GetLeft(last) < frame.Width() - 20)
        return;
    long long rest = frame.Width();
    for (int i = 1; i <= last; ++i)
        rest -= GetWidth(i);
    widths[0] = int(std::max<long long>(rest, kSmallestOutline));
}

void ColumnLayout::DeleteColumn(int column) {
    if (column < 1 || column > Columns())
        return;
    attributes.erase(attributes.begin() + column);
    widths.erase(widths.begin() + column);
    items.GetList().erase(items.GetList().begin() + (column - 1));
}

int ColumnLayout::Columns() const { return items.size(); }

int ColumnLayout::xWidth() const {
    const int n = Columns();
    if (n == 0)
        return frame.Width();
    return int(ClampToInt(1LL * GetLeft(n) + GetWidth(n)));
}

int ColumnLayout::GetWidth(int column) const {
    // With no columns the outline fills the frame, whatever width is stored for it.
    if (Columns() == 0)
        return frame.Width();
    if (column >= 0 && column < int(widths.size()))
        return widths[std::size_t(column)];
    return kDefaultWidth;
}

int ColumnLayout::GetLeft(int column) const {
    const int n = Columns();
    long long left = 0;
    for (int k = 0; k < column && k < n; ++k)
        left += GetWidth(k);
    return int(ClampToInt(left));
}

std::string ColumnLayout::GetAttribute(int column) const {
    if (column < 1 || column > Columns())
        return std::string();
    return attributes[std::size_t(column)];
}

void ColumnLayout::SetAttribute(int column, const std::string& name) {
    if (column >= 1 && column <= Columns())
        attributes[std::size_t(column)] = name;
}

std::string ColumnLayout::ColumnString() const {
    std::string text;
    for (int i = 1; i <= Columns(); ++i) {
        const std::string& name = attributes[std::size_t(i)];
        // An unnamed column is written as "_", so its item still has a name: "Due(80);_(60);".
        text += name.empty() ? "_" : name;
        text += "(" + std::to_string(GetWidth(i)) + ");";
    }
    return text;
}

void ColumnLayout::SetWidth(int column, long width) {
    if (column < 0 || column > Columns())
        return;
    const long smallest = column == 0 ? kSmallestOutline : kSmallestColumn;
    widths[std::size_t(column)] = int(std::clamp<long long>(width, smallest, kWidestColumn));
}

// Answers the column whose left edge is near the point, n + 1 for the right edge of the last, or 0
// for none. With widths 300, 80 and 80 the edges at 300, 380 and 460 give 1, 2 and 3. If two edges
// are in reach, the left one wins.
int ColumnLayout::EdgeOfColumn(const SPoint& point) {
    const int n = Columns();
    const long long h = point.x;
    const auto near = [h](long long edge) {
        return edge - kEdgeReach < h && h < edge + kEdgeReach;
    };
    long long left = GetWidth(0);
    for (int i = 1; i <= n; ++i) {
        if (near(left))
            return i;
        left += GetWidth(i);
    }
    return n > 0 && near(left) ? n + 1 : 0;
}

int ColumnLayout::WhichColumn(const SPoint& point) {
    const int n = Columns();
    long long left = 0;
    for (int i = 0; i <= n; ++i) {
        const long long width = GetWidth(i);
        // A shared edge belongs to the column on its right: with widths 300 and 80, 299 is in the
        // outline and 300 in column 1. Points outside on either side give n + 1.
        if (left <= point.x && point.x < left + width)
            return i;
        left += width;
    }
    return n + 1;
}

int ColumnLayout::OutlineWidth() {
    // Sets aside 100 pixels per column, whatever widths the items name: a frame of 500 with two
    // columns leaves 300.
    const long long width = frame.Width() - 100LL * Columns();
    return int(std::max<long long>(width, kSmallestOutline));
}
