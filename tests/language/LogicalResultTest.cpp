/*
 * Checks which texts count as false and how a logical result is written back as text.
 */
#include "language/LogicalResult.h"

#include <gtest/gtest.h>

TEST(LogicalResult, OnlyFourExactTextsAreFalse) {
    for (const char* text : {"", "false", "0", "never"})
        EXPECT_TRUE(LogicalResult(std::string(text)).IsFalse()) << '"' << text << '"';
    // Case and spaces count, so "False" and " 0" are true, as is "0.0".
    for (const char* text : {"true", "False", "0.0", " 0", "no", "never ", "x"})
        EXPECT_TRUE(LogicalResult(std::string(text)).IsTrue()) << '"' << text << '"';
}

TEST(LogicalResult, WritesTrueAsTrueAndFalseAsEmpty) {
    EXPECT_EQ(LogicalResult(std::string("true")).ToString(), "true");
    EXPECT_EQ(LogicalResult(std::string("false")).ToString(), "");
    EXPECT_EQ(LogicalResult(true).ToString(), "true");
}
