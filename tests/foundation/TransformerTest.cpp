/*
 * Runs each text transformer, whether chosen by name through the factory or built directly, over
 * fixed inputs and compares the whole result.
 */
#include "foundation/Transformer.h"

#include <gtest/gtest.h>

// Names are matched exactly: "Lowercase" and "upper case" are not known, so they yield the same
// unchanged text as "normal" and the empty name.
TEST(Transformer, MakesSortKeyTransformsByName) {
    struct Case {
        std::string name, result;
    } cases[] = {
        {"normal", "Big Apple Pie"},
        {"", "Big Apple Pie"},
        {"lowercase", "big apple pie"},
        {"case-insensitive", "big apple pie"},
        {"last word", "Pie"},
        {"Lowercase", "Big Apple Pie"},
        {"upper case", "Big Apple Pie"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((*Transformer::Create(c.name))("Big Apple Pie"), c.result) << c.name;
}

TEST(Transformer, TransformsTexts) {
    const TransformerLowerCase lower;
    const TransformerUpperCase upper;
    const TransformerCapitalize capitalize;
    const TransformerFirstWord first;
    const TransformerLastWord last;
    // The rows hold references to the transformers above, so those must outlive the table. Bytes
    // above 127 have no letter case here, and capitalizing also squeezes white space: "  big
    // apple\tpie\t" gives "Big Apple Pie".
    struct Case {
        const Transformer& transform;
        std::string in, out;
    } cases[] = {
        {lower, "MiXeD \x8E\xE9", "mixed \x8E\xE9"}, // bytes above 127 stay
        {upper, "mixed 1\x8E", "MIXED 1\x8E"},
        {capitalize, "  big  apple\tpie\t", "Big Apple Pie"},
        {capitalize, "", ""},
        {capitalize, "x", "X"},
        {capitalize,
         "\x8E"
         "clair",
         "\x8E"
         "clair"},
        {first, "  one two", "one"},
        {first, " \t\n", ""},
        {first, "single", "single"},
        {last, "one two  \n", "two"},
        {last, "   ", ""},
        {last, "single", "single"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.transform(c.in), c.out) << c.in;
}
