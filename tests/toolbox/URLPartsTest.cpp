#include "toolbox/net/URLParts.h"

#include <gtest/gtest.h>

TEST(URLParts, AnAddressIsShownWithoutItsUserPartOrQuery) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"https://user:secret@example.org:8443/rpc?key=k#frag", "https://example.org:8443/rpc"},
        {"http://user:p@ss@example.org/a@b", "http://example.org/a@b"},
        {"http://example.org/RPC2", "http://example.org/RPC2"},
        {"me:pw@example.org/RPC2?x", "example.org/RPC2"},
        {"http://example.org/path#part", "http://example.org/path"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toolbox::PublicAddress(c.url), c.shown) << c.url;
}
