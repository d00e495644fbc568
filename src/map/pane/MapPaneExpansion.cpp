// Expanding and collapsing the rows of outlines and charts.

#include "map/pane/MapPane.h"

#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <charconv>

namespace {

// The item as a decimal integer of int's range, with no other characters but surrounding
// spaces; false otherwise.
bool ReadInteger(std::string_view item, int& value) {
    // Only spaces at the ends are removed. " 12 " reads as 12, while "1 2" and "12a" fail because
    // reading stops before the end. A number too large for int comes back as an error, and "+3"
    // fails since from_chars takes no plus sign.
    while (!item.empty() && item.front() == ' ')
        item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ')
        item.remove_suffix(1);
    if (item.empty())
        return false;
    const char* end = item.data() + item.size();
    const auto [stop, error] = std::from_chars(item.data(), end, value);
    return error == std::errc() && stop == end;
}

} // namespace

// One note with children is enough. Null entries are skipped, and a pane that can't expand answers
// false without looking.
bool MapPane::CanExpandAny(const NodeVector& notes) const {
    if (!CanExpand())
        return false;
    for (Node* n : notes)
        if (n && n->HasChildren())
            return true;
    return false;
}

void MapPane::ExpandEach(const NodeVector& notes, bool expand, bool all) {
    for (Node* n : notes)
        ExpandNode(n, expand, all);
}

// Goes upwards from the father, so the note itself is not expanded. It stops below the pane's own
// parent or the root.
void MapPane::ExpandAncestors(Node* note) {
    Node* parent = GetParent();
    for (Node* a = note ? note->Father() : nullptr; a && a != parent && !a->IsRoot();
         a = a->Father())
        ExpandNode(a, true, false);
}

// The text "0, 3,,x,-2,5" gives the positions 0, 3 and 5. If no item is usable, nothing is
// expanded.
void MapPane::SetExpansionState(const std::string& s) {
    std::vector<int> positions;
    std::string_view rest = s;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int k = 0;
        // What is no position names no row: an empty item, a word, a number beyond int, a
        // negative one.
        if (ReadInteger(item, k) && k >= 0)
            positions.push_back(k);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (!positions.empty())
        SetExpansionState(positions);
}

// Positions count from 0 at the parent's first son, and NodeAfter gives the next. The walk only
// goes forward, so the list must be in ascending order. Running out of notes ends it, and what was
// expanded so far stays expanded.
void MapPane::SetExpansionState(const std::vector<int>& v) {
    Node* parent = GetParent();
    Node* note = parent ? parent->Son() : nullptr;
    if (!note)
        return;
    int position = 0;
    for (const int k : v) {
        while (position < k) {
            note = NodeAfter(note);
            if (!note)
                return;
            ++position;
        }
        ExpandNode(note, true, false);
    }
}

// Works on the note's layout record, so a note that is not laid out is skipped.
void MapPane::ExpandHorizontal(Node* note) {
    if (LayoutInfo* info = FindInfoFor(note); info && mDrawingPolicy)
        mDrawingPolicy->ExpandHorizontal(info);
}

void MapPane::ExpandVertical(Node* note) {
    if (LayoutInfo* info = FindInfoFor(note); info && mDrawingPolicy)
        mDrawingPolicy->ExpandVertical(info);
}

void MapPane::ExpandHorizontal(const NodeVector& notes) {
    for (int i = 0; i < notes.size(); ++i)
        ExpandHorizontal(notes[i]);
}

void MapPane::ExpandVertical(const NodeVector& notes) {
    for (int i = 0; i < notes.size(); ++i)
        ExpandVertical(notes[i]);
}
