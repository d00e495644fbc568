/*
 * Runs LineBreaks over tables of input and expected text: the first test turns breaks into
 * carriage returns, the second into line feeds, and then checks that text already in returns
 * survives the trip to line feeds and back.
 */
#include "foundation/LineBreaks.h"

#include <gtest/gtest.h>

TEST(LineBreaks, EachPairAndEachLoneLineFeedIsOneReturnAndReturnsStay) {
    const struct {
        const char* text;
        const char* returns;
    } cases[] = {
        {"a\r\nb", "a\rb"},     {"a\nb\n", "a\rb\r"},   {"a\r\rb", "a\r\rb"},
        {"a\r\r\nb", "a\r\rb"}, {"a\n\r\nb", "a\r\rb"}, {"\n\n", "\r\r"},
        {"\r\n\r\n", "\r\r"},   {"a\n\rb", "a\r\rb"},   {"", ""},
        {"\nab", "\rab"},       {"abc", "abc"},         {"ab\r", "ab\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineBreaks::ToReturns(c.text), c.returns) << c.text;
        // The expected text also decides this answer: HasOtherBreaks must be true exactly when
        // conversion changes the text, so "a\nb\n" gives true and "a\r\rb" gives false.
        EXPECT_EQ(LineBreaks::HasOtherBreaks(c.text), std::string(c.text) != c.returns) << c.text;
    }
}

TEST(LineBreaks, EachReturnAndEachPairIsOneLineFeedAndReadsBackTheSame) {
    const struct {
        const char* text;
        const char* feeds;
    } cases[] = {
        {"a\rb", "a\nb"},   {"a\r\nb", "a\nb"}, {"a\r\rb", "a\n\nb"}, {"a\nb", "a\nb"},
        {"\r\r\n", "\n\n"}, {"", ""},           {"ab\r", "ab\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineBreaks::ToLineFeeds(c.text), c.feeds) << c.text;
        // A note's text goes out and comes back as it was.
        const std::string returns = LineBreaks::ToReturns(c.text);
        EXPECT_EQ(LineBreaks::ToReturns(LineBreaks::ToLineFeeds(returns)), returns) << c.text;
    }
}
