/*
 * Checks that a launched URL reaches the opener whole, its spaces, quotes and $() neither split
 * nor run by a shell.
 */
#include "platform/Browser.h"
#include "support/FakeOpener.h"

#include <gtest/gtest.h>

TEST(Browser, HandsTheURLToTheDesktopOpenerAsOneArgument) {
    testsupport::TempFolder dir;
    testsupport::StFakeOpener opener(dir);
    Browser::Launch(""); // nothing to open
    const std::string url = "http://example.com/a b?q=$(touch " + dir / "pwned" + ")&x=';'";
    Browser::Launch(url);
    EXPECT_EQ(opener.Log(), url + "\n");
    EXPECT_FALSE(testsupport::Exists(dir / "pwned"));
}
