/*
 * Checks how text spans answer for their ends, how they change and merge, and how a bundle
 * collects them. A span is built from a start, a length and an optional flag, and one helper
 * compares the start, end and flag it reports. The bundle test relies on the merge rules that the
 * span tests settle first: touching counts as overlapping.
 */
#include "model/TextSpan.h"

#include <gtest/gtest.h>

namespace {

void ExpectSpan(const TextSpan& s, long start, long end, bool flag = false) {
    EXPECT_EQ(s.Start(), start);
    EXPECT_EQ(s.End(), end);
    EXPECT_EQ(s.GetFlag(), flag);
}

} // namespace

TEST(TextSpan, DefaultSpanEndsBeforeTheText) {
    const TextSpan s;
    ExpectSpan(s, -1, -1);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(s.IsInSpan(-1));
    EXPECT_FALSE(s.IsInSpan(0));
}

// Start 10 and length 5 give end 15, and 15 still counts as inside, so six offsets answer true.
TEST(TextSpan, ContainsBothEnds) {
    const TextSpan s(10, 5);
    struct Case {
        long offset;
        bool before, after, in;
    } cases[] = {
        {9, true, false, false},
        {10, false, false, true},
        {15, false, false, true},
        {16, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(s.IsBeforeSpan(c.offset), c.before);
        EXPECT_EQ(s.IsAfterSpan(c.offset), c.after);
        EXPECT_EQ(s.IsInSpan(c.offset), c.in);
    }
}

TEST(TextSpan, SetEndBeforeTheStartLeavesAnEmptySpan) {
    TextSpan s(10, 5);
    s.SetEnd(12);
    ExpectSpan(s, 10, 12);
    // An end before the start is pulled up to it: 3 becomes 10. The length is then 0, which is why
    // the later move to 20 needs SetLength to reach 22.
    s.SetEnd(3);
    ExpectSpan(s, 10, 10);
    EXPECT_TRUE(s.empty());
    s.SetStart(20); // the length stays
    s.SetLength(2);
    ExpectSpan(s, 20, 22);
}

TEST(TextSpan, TouchingSpansMergeIntoTheirUnion) {
    struct Case {
        TextSpan a, b;
        bool merges;
        long start, end;
        bool flag;
    } cases[] = {
        {{0, 5}, {5, 3}, true, 0, 8, false},        {{5, 3}, {0, 5}, true, 0, 8, false},
        {{0, 5}, {6, 2}, false, 0, 5, false},       {{2, 2}, {0, 10, true}, true, 0, 10, true},
        {{0, 10, true}, {2, 2}, true, 0, 10, true},
    };
    // Not const: Add widens a in place. Overlaps has to be asked first, while a still has its
    // original ends.
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.Start() << ".." << c.a.End() << " + " << c.b.Start()
                                        << ".." << c.b.End());
        EXPECT_EQ(c.a.Overlaps(c.b), c.merges);
        EXPECT_EQ(c.a.Add(c.b), c.merges);
        ExpectSpan(c.a, c.start, c.end, c.flag);
    }
}

TEST(SpanBundle, MergesIntoTheFirstOverlappingSpanOnly) {
    SpanBundle bundle;
    bundle.Add(TextSpan(0, 5));
    bundle.Add(TextSpan(10, 2));
    // This span runs 4 to 11 and meets both earlier ones. The first grows to 0..11 and the second
    // keeps 10..12, so spans in a bundle may overlap each other.
    bundle.Add(TextSpan(4, 7, true));
    ASSERT_EQ(bundle.size(), 2u);
    ExpectSpan(*bundle[0], 0, 11, true);
    ExpectSpan(*bundle[1], 10, 12);

    bundle.Add(TextSpan(20, 1)); // no overlap: appended, in order of appearance
    bundle.Add(TextSpan(12, 1)); // touches the second span only
    ASSERT_EQ(bundle.size(), 3u);
    ExpectSpan(*bundle[1], 10, 13);
    ExpectSpan(*bundle[2], 20, 21);
}
