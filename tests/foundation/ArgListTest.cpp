/*
 * Checks how separated text becomes a list and how the list is joined again, for three list types
 * that share the same calls. ArgList keeps parentheses and quotes whole, ActionList also keeps
 * braced blocks, and SetList holds each item once and reads prefixes as commands. Splitting trims
 * items and takes off some quotes and backslashes, so joining does not always give back the
 * original text.
 */
#include "foundation/ArgList.h"
#include "foundation/SetList.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

} // namespace

TEST(ArgList, SplitsItemsKeepingGroupsAndQuotesWhole) {
    // Single quotes group, and vanish, when they open an item; inside a word, as in "it's", they
    // are ordinary. Double quotes group too but stay in the item. A backslash is dropped before a
    // separator, bracket or quote and kept before another character, as in "c\d".
    struct Case {
        std::string text;
        char separator;
        Items items;
    } cases[] = {
        {"a; b ;c", ';', {"a", "b", "c"}},
        {"a;;b;", ';', {"a", "b"}},
        {"f(x;y); g", ';', {"f(x;y)", "g"}},
        {"f(x)^; g", ';', {"f(x)^", "g"}},
        {"{a;b}", ';', {"{a", "b}"}}, // braces are ordinary here
        {"a\\;b;c\\d", ';', {"a;b", "c\\d"}},
        {"\\(x\\);\\\"", ';', {"(x)", "\""}},
        {"\"x;y\";z", ';', {"\"x;y\"", "z"}},
        {"'x;y';z", ';', {"x;y", "z"}},
        {"it's;a'b'", ';', {"it's", "a'b'"}},
        {"\"a\\\"b\"", ';', {"\"a\"b\""}},
        {"1.2.3", '.', {"1", "2", "3"}},
        {"  \t", ';', {}},
        {"f(x; g", ';', {"f()"}}, // an unclosed group takes the rest
        {"\"open;x", ';', {"\"open;x\""}},
        {"a\\", ';', {"a\\"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ArgList(c.text, c.separator).GetList(), c.items);
    }
}

TEST(ArgList, KeepsEmptyItemsWhenAsked) {
    EXPECT_EQ(ArgList("a;;b;", ';', true).GetList(), (Items{"a", "", "b", ""}));
    // Even when empty items are kept, empty text gives no items at all, not a single empty one.
    EXPECT_EQ(ArgList("", ';', true).GetList(), Items{});
    ArgList list(true);
    list.Add(";x", ';');
    EXPECT_EQ(list.GetList(), (Items{"", "x"}));
    // Leading empty items leave no trace in the joined form.
    EXPECT_EQ(list.ToString(";"), "x");
}

TEST(ArgList, JoinsWithoutQuoting) {
    ArgList list("a;\"b;c\";'d;e'", ';');
    // The single quotes were lost in splitting, so "d;e" is joined bare and would come apart into
    // two items if this text were split again.
    EXPECT_EQ(list.ToString("; "), "a; \"b;c\"; d;e");
    EXPECT_EQ(ArgList("a;b", ';').ToString(""), "ab");
}

TEST(ArgList, EditsAndLooksUp) {
    ArgList list("a;b;a;c", ';');
    EXPECT_EQ(list.size(), 4);
    EXPECT_TRUE(list.Has("c"));
    EXPECT_EQ(list.Find("b") - list.GetList().cbegin(), 1);
    EXPECT_EQ(list.Find("z"), list.GetList().cend());
    list.Remove("a");
    EXPECT_EQ(list.GetList(), (Items{"b", "c"}));
    list[0] = "B";
    list.push_back("d");
    EXPECT_EQ(list.at(0), "B");
    EXPECT_EQ(list.at(2), "d");
    // Reading outside the list, below zero or at its size, gives an empty string instead of
    // failing.
    EXPECT_EQ(list.at(-1), "");
    EXPECT_EQ(list.at(list.size()), "");
    list.Set("x", ';');
    EXPECT_EQ(list.GetList(), Items{"x"});
    list.Clear();
    EXPECT_TRUE(list.empty());
}

TEST(ActionList, KeepsBracedBlocksWhole) {
    struct Case {
        std::string text;
        Items items;
    } cases[] = {
        {"if(x){ a; b }; c", {"if(x){a; b}", "c"}},
        {"{ {a;b} ;c }", {"{{a;b} ;c}"}},
        {"a\\{b\\};c", {"a{b}", "c"}},
        {"x{a;b", {"x{}"}}, // an unclosed block takes the rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ActionList(c.text, ';').GetList(), c.items);
    }
    ActionList list;
    list.Add("a;{b;c}", ';');
    list.Add("d", ';');
    EXPECT_EQ(list.GetList(), (Items{"a", "{b;c}", "d"}));
}

TEST(SetList, ActsOnPrefixes) {
    SetList set("a;b", ';');
    // Step by step from a and b: a goes, c comes, b is toggled out, "-5" is taken as a number and
    // not as a removal, d is toggled in, a returns at the end, and the second c changes nothing.
    set.Add("-a;+c;~b;-5;~d;a;c", ';');
    EXPECT_EQ(set.GetList(), (Items{"c", "-5", "d", "a"}));
    set.Toggle("d;e", ';');
    EXPECT_EQ(set.GetList(), (Items{"c", "-5", "a", "e"}));
    set.Remove("-5;c", ';');
    EXPECT_EQ(set.GetList(), (Items{"a", "e"}));
    EXPECT_TRUE(set.Has("e"));
    EXPECT_FALSE(set.Has("E"));
    set.Set("x;x;X", ';');
    EXPECT_EQ(set.GetList(), (Items{"x", "X"}));
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(SetList("", ';').empty());
}

TEST(SetList, QuotesItemsHoldingTheSeparator) {
    SetList set("'a;b';c;\"d;e\"", ';');
    // A quoted item keeps its double quotes, so the joined form quotes it once more.
    EXPECT_EQ(set.GetList(), (Items{"a;b", "c", "\"d;e\""}));
    EXPECT_EQ(set.ToString(";"), "\"a;b\";c;\"\"d;e\"\"");
    // A round trip is not neutral: the item a;b comes back with the double quotes that joining put
    // around it.
    EXPECT_EQ(SetList(set.ToString(";"), ';').GetList().front(), "\"a;b\"");
    EXPECT_EQ(SetList("a;b", ';').ToString(", "), "a, b");
}
