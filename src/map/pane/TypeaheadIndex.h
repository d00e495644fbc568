#pragma once
// The names a view's typeahead chooses among, kept from one keystroke to the next: gathered
// from the pane's layout records once, copied into one block, and gathered again only after
// something may have changed what the view shows or what its notes are called. A keystroke
// then scores names lying in a row instead of walking the records.

#include "map/pane/Matcher.h"
#include "map/render/TypeaheadName.h"

#include <functional>
#include <string>

class Hypertext;
class LayoutMap;
class Node;

class TypeaheadIndex {
public:
    // Adds the names the view chooses among, as the records of `records` show them.
    using Gather = std::function<void(Matcher&)>;

    // The note the lower-cased pattern stands for among the notes `gather` adds: the same
    // choice a matcher filled afresh would make. The names are gathered again when the
    // document, the viewed note, the records or the shape of any tree changed since, or what
    // the names are read under did.
    Node* Choice(const std::string& pattern, const Hypertext* document, const LayoutMap& records,
                 const Node* viewed, const Gather& gather);
    // Gathers again at the next choice.
    void Forget() { mGathered = false; }

private:
    // Whether the names gathered last still stand for what the view shows.
    bool Holds(const Hypertext* document, const LayoutMap& records, const Node* viewed);

    Matcher mMatcher;
    bool mGathered = false;
    const Hypertext* mDocument = nullptr;
    const LayoutMap* mRecords = nullptr;
    const Node* mViewed = nullptr;
    unsigned long mRecordsGeneration = 0;
    unsigned long long mShape = 0;
    TypeaheadName::Marks mMarks;
};
