/*
 * Feeds UpdateCheck the text a server might send and checks what it concludes. Answers go straight
 * into Fetched, so no network is needed, and the verdict is read back from the check and from the
 * preferences it was given. A second test starts a check with no server set and expects neither a
 * thread nor a result.
 */
#include "app/UpdateCheck.h"
#include "app/WispPrefs.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

TEST(UpdateCheck, JudgesTheAnswerAgainstTheLastVersionSeen) {
    const struct {
        const char* answer;
        Version seen;
        bool valid;
        bool found;
        Version latest;
    } cases[] = {
        {"4.6.1", Version(4, 6, 0), true, true, Version(4, 6, 1)},
        {"4.6.1", Version(4, 6, 1), true, false, Version(4, 6, 1)},
        {"4.6.1", Version(4, 7, 0), true, false, Version(4, 6, 1)},
        {"404", Version(4, 6, 0), false, false, Version(148, 0, 0)},
        {"5.0", Version(4, 6, 0), true, true, Version(5, 0, 0)},
        {"0.9", Version(0, 1, 0), false, true, Version(0, 9, 0)},
        {"", Version(4, 6, 0), false, false, Version(0, 0, 0)},
        {" 6 .x.2rc", Version(4, 6, 0), true, true, Version(6, 0, 2)},
        {"5.99999999999.1", Version(4, 6, 0), true, true, Version(5, 0, 1)},
        {"<html>Not Found</html>", Version(4, 6, 0), false, false, Version(0, 0, 0)},
    };
    // Parts are read leniently: " 6 .x.2rc" becomes 6.0.2, since spaces and trailing letters are
    // skipped and a part without digits counts as 0.
    for (const auto& c : cases) {
        auto preferences = WispPrefs::Create(nullptr);
        preferences->mLastVersionSeen = c.seen;
        UpdateCheck check(preferences.get());
        check.Fetched(c.answer, nullptr);
        EXPECT_EQ(check.IsValid(), c.valid) << c.answer;
        EXPECT_EQ(check.FoundNewVersion(), c.found) << c.answer;
        EXPECT_EQ(check.LatestVersion(), c.latest) << c.answer;
        // The stored version moves only when a newer one is found: 4.6.1 after 4.7.0 leaves 4.7.0
        // in place.
        EXPECT_EQ(preferences->mLastVersionSeen, c.found ? c.latest : c.seen) << c.answer;
    }
}

TEST(UpdateCheck, AsksNothingWithoutAServer) {
    EXPECT_EQ(UpdateCheck::AddressFor(""), "");
    EXPECT_EQ(UpdateCheck::AddressFor("http://www.example.org/"),
              "http://www.example.org/Wisp/config/version");
    LThread mainThread(true);
    auto preferences = WispPrefs::Create(nullptr);
    UpdateCheck check(preferences.get());
    check.Start(UpdateCheck::AddressFor(""));
    EXPECT_EQ(check.GetThread(), nullptr);
    EXPECT_FALSE(check.IsValid());
    EXPECT_FALSE(check.FoundNewVersion());
    // The main thread object above is not included in this count.
    EXPECT_EQ(LThread::Count(), 0u);
}
