/*
 * Runs macro texts through expansion and compares the results with expected strings, then checks
 * how macros are stored and looked up. Expansion takes an argument list whose entry 0 is the
 * macro's name, so $1 picks the first real argument. Lookup is exercised both on a bare list and
 * through a document, and in both a name that isn't there answers with the empty string.
 */
#include "hypertext/Macro.h"
#include "hypertext/Larch.h"
#include "foundation/ArgList.h"
#include "hypertext/MacroList.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// The macro's name is entry 0; the listed arguments follow it.
ArgList Arguments(std::initializer_list<const char*> args) {
    ArgList list;
    list.push_back("m");
    for (const char* a : args)
        list.push_back(a);
    return list;
}

struct Expansion {
    const char* text;
    // The backing array lives as long as the Expansion that is brace-initialised with it, here
    // until the test ends; a copy that outlived the original would point at a dead array.
    std::initializer_list<const char*> args;
    const char* expected;
};

TEST(Macro, ExpandsArgumentPlacesAndEscapes) {
    // A number takes at most two digits: $123 is entry 12 followed by a literal 3. Places with no
    // argument differ by form: "<$2>" loses its place, while "$2." keeps it.
    const Expansion cases[] = {
        {"Hello $1", {"World"}, "Hello World"},
        {"Hello $1", {"\"World\""}, "Hello World"},
        {"Hello $1", {"'World'"}, "Hello World"},
        {"$0!", {}, "m!"},
        {"<$2>", {"a"}, "<>"},
        {"$2.", {"a"}, "$2."},
        {"$7", {"a", "b"}, "$7"},
        {"$6", {}, "$6"},
        {"$12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve"},
        {"$123", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve3"},
        {"$05", {"1", "2", "3", "4", "five"}, "five"},
        {"$05", {}, ""},
        {"$05.", {}, "$5."},
        {"\\$1", {"a"}, "$1"},
        {"\\n", {}, "\\n"},
        {"\\\\", {}, "\\"},
        {"\\\"q\\'", {}, "\"q'"},
        {"ends\\", {}, "ends\\"},
        {"$x", {}, "$x"},
        {"cost $", {}, "cost $"},
        {"", {"a"}, ""},
        {" $1 \t", {"a"}, " a \t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Macro(c.text).Do(Arguments(c.args)), c.expected) << "macro text: " << c.text;
}

TEST(MacroList, AnswersEmptyForAnUnknownName) {
    MacroList macros;
    macros["greet"] = "Hello $1";
    EXPECT_EQ(macros.Get("greet"), "Hello $1");
    // Names are case-sensitive.
    EXPECT_EQ(macros.Get("Greet"), "");
    EXPECT_EQ(Macro(macros.Get("missing")).Do(Arguments({"x"})), "");
}

} // namespace

TEST(MacroList, ADocumentStoresReplacesAndDeletesItsMacros) {
    Larch larch(nullptr);
    EXPECT_TRUE(larch.SetMacro("m", "$1"));
    EXPECT_TRUE(larch.SetMacro("m", "[$1]"));
    larch.SetMacro("n", "x");
    EXPECT_EQ(larch.GetMacro("m"), "[$1]");
    // Setting "m" twice replaced its text, so only "m" and "n" are counted.
    EXPECT_EQ(larch.GetMacros().size(), 2u);
    larch.DeleteMacro("m");
    // Deleting an unknown name must leave the others alone.
    larch.DeleteMacro("absent");
    EXPECT_EQ(larch.GetMacro("m"), "");
    EXPECT_EQ(larch.GetMacro("n"), "x");
}
