/*
 * Holds LiteralPattern to the results of Boost's regular expressions, which serve as the
 * reference. Of gives a matcher only for patterns without special characters; the first test
 * compares its finds, with and without case, and the second checks which patterns it declines.
 */
#include "language/LiteralPattern.h"

#include <boost/regex.hpp>
#include <gtest/gtest.h>

#include <string>

// A literal pattern finds what the regular expression finds, where it finds it.
TEST(LiteralPattern, FindsWhatTheExpressionFinds) {
    const char* const patterns[] = {"river", "RiVeR", "a b", "don't", "caf\xC3\xA9", "x",
                                    "aa",    "abab",  "1-2", "Z_z",   "er, s"};
    // Positions are byte offsets. In the text with three accented words, the lower-case pattern is
    // found at 0 when case is ignored, but at 12 when it counts, as each accented letter takes two
    // bytes.
    const char* const texts[] = {"",
                                 "river",
                                 "The Riverbank and the RIVER",
                                 "rive r",
                                 "riveR",
                                 "aaa a b abab ababab",
                                 "don't DON'T",
                                 "CAF\xC3\xA9 caf\xC3\x89 caf\xC3\xA9",
                                 "x",
                                 "xx 1-2 z_Z",
                                 "river, stone; river, s",
                                 "\r\nriver\t"};
    for (const bool caseSensitive : {false, true}) {
        for (const char* pattern : patterns) {
            const auto literal = LiteralPattern::Of(pattern, caseSensitive);
            ASSERT_TRUE(literal.has_value()) << pattern;
            const boost::regex expression(pattern, caseSensitive
                                                       ? boost::regex::perl
                                                       : boost::regex::perl | boost::regex::icase);
            // The named string must outlive the search, because match keeps iterators into it.
            for (const std::string text : texts) {
                boost::smatch match;
                const bool found = boost::regex_search(text, match, expression);
                const std::size_t at = literal->Find(text);
                EXPECT_EQ(at != std::string::npos, found) << pattern << " in " << text;
                // Positions are compared only if both found something; a disagreement is already
                // reported above.
                if (found && at != std::string::npos) {
                    EXPECT_EQ(at, std::size_t(match.position(std::size_t(0))))
                        << pattern << " in " << text;
                }
            }
        }
    }
}

TEST(LiteralPattern, LeavesPatternsWithMeaningToTheExpression) {
    // The empty pattern is declined as well, though it has no special character.
    for (const char* pattern :
         {"", "a.b", "(x)", "a*", "\\d", "x|y", "^x", "x$", "[ab]", "a{2}", "a+", "a?"})
        EXPECT_FALSE(LiteralPattern::Of(pattern, false).has_value()) << pattern;
}
