/*
 * Checks how a note's identity gets its number and creator, and how identities compare. Numbers
 * come from a frozen clock and the static counter NodeID::last_id, which outlives each test, so
 * most checks compare numbers with each other instead of with constants.
 */
#include "model/NodeID.h"
#include "app/Prefs.h"
#include "foundation/STime.h"
#include "support/TestDocument.h"
#include "support/TimeEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct NodeIDTest : ::testing::Test {
    TimeEnvironment environment{"UTC", "en_US"};
    void SetUp() override { TimeEnvironment::FreezeAt(2008, 3, 5, 14, 7, 9); }
    static UInt32 Now() { return UInt32(STime::CurrentTime()); }
};

} // namespace

TEST_F(NodeIDTest, NewNumbersComeFromTheClockAndAlwaysIncrease) {
    const NodeID first(nullptr);
    EXPECT_GT(first.GetID(), Now()); // near the clock
    const NodeID second(nullptr);
    EXPECT_GT(second.GetID(), first.GetID()); // the clock stood still

    TimeEnvironment::FreezeAt(2007, 1, 1, 0, 0, 0); // the clock goes back
    const NodeID third(nullptr);
    EXPECT_GT(third.GetID(), second.GetID());

    // Once the clock is ahead of the counter, the number is the clock's value plus one, and the
    // counter is left one above that.
    TimeEnvironment::FreezeAt(2039, 1, 1, 0, 0, 0); // and forward, past every earlier number
    const NodeID fourth(nullptr);
    EXPECT_EQ(fourth.GetID(), Now() + 1);
    EXPECT_EQ(NodeID::last_id, fourth.GetID() + 1);
}

TEST_F(NodeIDTest, NumbersReadFromDocumentsMoveTheCounterPastThem) {
    const UInt32 ahead = Now() + 1000000;
    const NodeID read(ahead, "ann");
    EXPECT_EQ(read.GetID(), ahead);
    EXPECT_GT(NodeID(nullptr).GetID(), ahead);
    const NodeID old(5, "bob"); // below the counter: no effect
    // The previous check already used up at least ahead + 1, so a larger number here shows that
    // reading 5 did not pull the counter back.
    EXPECT_GT(NodeID(nullptr).GetID(), ahead + 1);
}

TEST_F(NodeIDTest, TheCreatorIsTheDocumentsUserName) {
    EXPECT_EQ(NodeID(nullptr).GetCreator(), "system");
    TestDocument document;
    Prefs::Get()->mCreator = "J\xC3\xBCrgen";
    EXPECT_EQ(NodeID(&document).GetCreator(), "J\xC3\xBCrgen");
    // The preferences are shared by the whole process, so the name is put back for later tests.
    Prefs::Get()->mCreator = "system";
}

TEST_F(NodeIDTest, ComparesNumbersThenCreators) {
    // Compare and operator< run in opposite directions: five.Compare(seven) is -1, yet seven <
    // five holds.
    const NodeID five(5, "ann"), seven(7, "ann"), sevenBob(7, "bob");
    EXPECT_EQ(five.Compare(seven), -1);
    EXPECT_EQ(seven.Compare(five), 1);
    EXPECT_TRUE(seven < five); // the order runs from the highest number down
    EXPECT_FALSE(five < seven);
    EXPECT_EQ(sevenBob.Compare(seven), 1);
    EXPECT_EQ(seven.Compare(sevenBob), -1);
    EXPECT_EQ(seven.Compare(NodeID(7, "ann")), 0);

    EXPECT_TRUE(seven.Equal(NodeID(7, "ann")));
    EXPECT_FALSE(seven.Equal(sevenBob));
    EXPECT_FALSE(seven.Equal(7, std::string("Ann")));
    // A Pascal string: the first byte is the length, 3, and there is no terminating zero.
    const unsigned char pascal[] = {3, 'a', 'n', 'n'};
    EXPECT_TRUE(seven.Equal(7, pascal));
    EXPECT_EQ(NodeID(7, pascal).GetCreator(), "ann");
}
