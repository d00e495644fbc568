#include "map/pane/TypeaheadIndex.h"

#include "foundation/Tree.h"
#include "map/render/LayoutMap.h"

Node* TypeaheadIndex::Choice(const std::string& pattern, const Hypertext* document,
                             const LayoutMap& records, const Node* viewed, const Gather& gather) {
    if (!Holds(document, records, viewed)) {
        // The marks are taken before the names are read: a change made while they are read
        // leaves them stale, never taken for the new ones.
        const TypeaheadName::Marks marks = mMatcher.MarksOf(document);
        const unsigned long generation = records.Generation();
        const unsigned long long shape = Tree::ShapeGeneration();
        mMatcher.Clear();
        gather(mMatcher);
        mGathered = true;
        mDocument = document;
        mRecords = &records;
        mViewed = viewed;
        mRecordsGeneration = generation;
        mShape = shape;
        mMarks = marks;
    }
    return mMatcher.Choice(pattern);
}

bool TypeaheadIndex::Holds(const Hypertext* document, const LayoutMap& records,
                           const Node* viewed) {
    if (!mGathered || document != mDocument || &records != mRecords || viewed != mViewed ||
        records.Generation() != mRecordsGeneration || Tree::ShapeGeneration() != mShape)
        return false;
    TypeaheadName::Marks now = mMatcher.MarksOf(document);
    // Without a table of attributes nothing tells what the names were read under.
    if (!now.document)
        return false;
    if (!mMatcher.HoldsChangingNames())
        now.content = mMarks.content;
    return now == mMarks;
}
