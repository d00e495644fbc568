/*
 * Checks how a colour text such as "dark red" becomes a colour, and how the table of names behind
 * it is filled, queried and listed in a menu. The expected colours of the text cases are built
 * with the same static shade functions the lookup is compared to, so those cases only show which
 * shades are applied and in what order. The shades themselves are pinned to HSV numbers by a
 * separate test; without it a wrong shade could pass unnoticed.
 */
#include "document/Colors.h"
#include "foundation/XMLItem.h"
#include "platform/SMenu.h"
#include "support/ErrorCode.h"
#include "toolbox/framework/LMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Hue is in degrees; saturation and value run from 0 to 100.
struct HSV {
    double h, s, v;
};

HSV Of(const PColor& c) {
    HSV out{};
    c.ToHSV(out.h, out.s, out.v);
    return out;
}

// Compares the three colour channels only; alpha is left out.
bool Same(const PColor& a, const PColor& b) {
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

struct NamedColours : ::testing::Test {
    Colors colours;
    const PColor red{0xFFFF, 0, 0};
    const PColor warmGray{0x9E9E, 0x9595, 0x8A8A};
    NamedColours() {
        colours.Add("red", red);
        // A name with a space whose first word is close to a modifier: "warm" must not be taken
        // for "warmer".
        colours.Add("warm gray", warmGray);
    }
};

} // namespace

// Modifiers nest from the right: "dark light red" lightens red first and darkens the result. A
// leading word that is neither a modifier nor the start of a known name is dropped, so "very red"
// is red, while "red dark" comes down to "dark", which the table lacks and PColor reads as text.
TEST_F(NamedColours, ModifierWordsApplyTheirShadeToTheRest) {
    const struct {
        const char* text;
        std::function<PColor()> expected;
    } cases[] = {
        {"red", [&] { return red; }},
        {"dark red", [&] { return Colors::Darker(red, 1); }},
        {"dark  red", [&] { return Colors::Darker(red, 1); }},
        {"darker red", [&] { return Colors::Darker(red, 2); }},
        {"darkest red", [&] { return Colors::Darker(red, 3); }},
        {"light red", [&] { return Colors::Lighter(red, 1); }},
        {"lighter red", [&] { return Colors::Lighter(red, 2); }},
        {"lightest red", [&] { return Colors::Lighter(red, 3); }},
        {"muted red", [&] { return Colors::Desaturate(red); }},
        {"warmer red", [&] { return Colors::Warmer(red); }},
        {"cooler red", [&] { return Colors::Cooler(red); }},
        {"very red", [&] { return red; }},
        {"red dark", [&] { return PColor(std::string("dark")); }},
        {"warm gray", [&] { return warmGray; }},
        {"lighter warm gray", [&] { return Colors::Lighter(warmGray, 2); }},
        {"dark light red", [&] { return Colors::Darker(Colors::Lighter(red, 1), 1); }},
        {"#00ff00", [&] { return PColor(0, 0xFFFF, 0); }},
        // A colour text never goes through the modifiers, spaces or not.
        {"#00ff00 red", [&] { return PColor(std::string("#00ff00 red")); }},
        {"dark #0000ff", [&] { return Colors::Darker(PColor(0, 0, 0xFFFF), 1); }},
        {"", [&] { return PColor(std::string()); }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Same(colours.Get(c.text), c.expected())) << '"' << c.text << '"';
}

TEST(Colors, ModifiersChangeTheHSVTheyName) {
    const PColor c = PColor::HSV(200, 80, 60);
    // Read back from the colour, not taken as 200, 80, 60, because the conversion to channels may
    // round.
    const HSV base = Of(c);
    // One step takes value 60 to 60 / 1.5 = 40; three steps take it to 60 / 3.5, about 17.1.
    EXPECT_NEAR(Of(Colors::Darker(c, 1)).v, base.v / 1.5, 0.1);
    EXPECT_NEAR(Of(Colors::Darker(c, 3)).v, base.v / 3.5, 0.1);
    EXPECT_NEAR(Of(Colors::Lighter(c, 2)).s, base.s / 3, 0.1);
    // Lightening shrinks the distance to 100: 100 - 40 / 3 is about 86.7.
    EXPECT_NEAR(Of(Colors::Lighter(c, 2)).v, 100 - (100 - base.v) / 3, 0.1);
    EXPECT_NEAR(Of(Colors::Desaturate(c)).s, base.s * 0.25, 0.1);
    // Hue wraps both ways: 355 + 10 gives 5, and 5 - 10 gives 355.
    EXPECT_NEAR(Of(Colors::Cooler(PColor::HSV(355, 100, 100))).h, 5, 0.1);
    EXPECT_NEAR(Of(Colors::Warmer(PColor::HSV(5, 100, 100))).h, 355, 0.1);
    EXPECT_EQ(Colors::Darker(c, 1).Alpha(), 1.0);
}

// The text is 140,003 characters long. Recursing per word would nest 20,000 calls, and copying the
// remainder at each word would move over a gigabyte.
TEST_F(NamedColours, ALongRunOfModifiersIsReadInOnePass) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "cooler ";
    text += "red";
    // 20,000 turns of ten degrees: 200,000 degrees, a whole number of turns plus 200.
    EXPECT_NEAR(Of(colours.Get(text)).h, 200, 1.0);
}

TEST(Colors, TheModifierIsTheFirstWordWhenItIsOne) {
    const Colors colours;
    for (const char* word :
         {"lightest", "lighter", "light", "dark", "darker", "darkest", "muted", "warmer", "cooler"})
        EXPECT_EQ(colours.GetColorModifier(std::string(word) + " red"), word);
    // Leading spaces are skipped, but case counts, and a modifier further along is not found.
    EXPECT_EQ(colours.GetColorModifier("  dark  red"), "dark");
    EXPECT_EQ(colours.GetColorModifier("Dark red"), "");
    EXPECT_EQ(colours.GetColorModifier("red dark"), "");
    EXPECT_EQ(colours.GetColorModifier(""), "");
}

TEST(Colors, AddReplacesHasAndDeleteAnswer) {
    Colors colours;
    XMLItem item("", "color", nullptr);
    item.AddAttribute("name", "amber");
    item.AddAttribute("color", "#ffbf00");
    colours.Add(&item);
    // The same name again replaces the colour read from the item, which the comparison with (1, 2,
    // 3) shows.
    colours.Add("amber", PColor(1, 2, 3));
    EXPECT_TRUE(colours.Has("amber"));
    EXPECT_FALSE(colours.Has("Amber"));
    EXPECT_TRUE(Same(colours.Get("amber"), PColor(1, 2, 3)));
    EXPECT_TRUE(colours.Delete("amber"));
    EXPECT_FALSE(colours.Delete("amber"));
    EXPECT_EQ(ErrorCodeOf([&] { colours.Add(static_cast<const XMLItem*>(nullptr)); }),
              err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] { colours.BuildMenu(nullptr); }), err_AssertFailed);
}

TEST(Colors, BuildMenuPutsNormalAndCustomFirstThenTheNamesInOrder) {
    Colors colours;
    colours.Add("normal", PColor());
    colours.Add("blue", PColor());
    colours.Add("amber", PColor());
    LMenu menu(0, "Colours");
    // An item already in the menu must be gone after BuildMenu.
    menu.AppendCommand("left over", 0);
    const auto wrapped = SMenu::Create(&menu);
    colours.BuildMenu(wrapped.get());
    std::vector<std::string> items;
    for (int i = 1; i <= wrapped->GetCount(); ++i)
        items.push_back(wrapped->GetString(i));
    // "normal" is in the table but is listed only at the top; "custom" is listed without being in
    // the table.
    EXPECT_EQ(items, (std::vector<std::string>{"normal", "custom", "-", "amber", "blue"}));
    EXPECT_FALSE(wrapped->IsEnabled(3));
}
