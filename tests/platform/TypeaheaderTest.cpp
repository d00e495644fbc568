/*
 * Drives the typeahead buffer with single keys on a frozen clock and checks what it keeps and what
 * it tells its listener. Keys go in through Typeahead, which reports whether it took them, while
 * Update, called on each pass, either acts on the gathered text or drops it once it is too old.
 */
#include "platform/Typeaheader.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the typeahead told it.
class Listing : public Tellable {
public:
    std::vector<std::string> shown;
    int actions = 0;
    int backspaces = 0;
    // Set in SetUp, before the first key, because ShowTypeahead reads the text back through it.
    const Typeaheader* typeahead = nullptr;
    void ShowTypeahead() override { shown.push_back(typeahead->Get()); }
    void DoTypeahead() override { ++actions; }
    void HandleBackspace() override { ++backspaces; }
};

class Typeahead : public testing::Test {
protected:
    void SetUp() override {
        toolbox::Clock::Freeze(5000, 1.0e9);
        listing.typeahead = &typeahead;
    }
    void TearDown() override { toolbox::Clock::Thaw(); }
    Listing listing;
    Typeaheader typeahead{&listing};
};

} // namespace

TEST_F(Typeahead, GathersKeysAndForgetsThemAfterTwoSeconds) {
    EXPECT_TRUE(typeahead.Typeahead('a'));
    toolbox::Clock::Advance(100);
    EXPECT_TRUE(typeahead.Typeahead('b'));
    typeahead.Update();
    EXPECT_EQ(typeahead.Get(), "ab");
    EXPECT_EQ(listing.actions, 1);
    typeahead.Update(); // acts on every pass until cleared
    EXPECT_EQ(listing.actions, 2);

    // The last key came at tick 5100. At 5220, exactly 120 ticks later, the text is kept and acted
    // on again; at 5221 it is cleared, which is shown but not acted on.
    toolbox::Clock::Advance(120);
    typeahead.Update();
    EXPECT_EQ(typeahead.Get(), "ab");
    toolbox::Clock::Advance(1);
    typeahead.Update();
    EXPECT_TRUE(typeahead.empty());
    EXPECT_EQ(listing.shown, (std::vector<std::string>{"a", "ab", ""}));
    EXPECT_EQ(listing.actions, 3);
    typeahead.Update();
    EXPECT_EQ(listing.actions, 3);
}

TEST_F(Typeahead, LeavesSpaceReturnAndEnterToTheViewAndTakesEscape) {
    typeahead.Typeahead('x');
    struct Case {
        short key;
        bool taken;
        const char* text;
    } cases[] = {{' ', false, "x"}, {13, false, "x"},  {3, false, "x"},
                 {8, false, "x"},   {'y', true, "xy"}, {27, true, ""}};
    // The cases share one buffer, so their order matters: 'y' extends the "x" left by the refused
    // keys and escape then empties it.
    for (const Case& c : cases) {
        EXPECT_EQ(typeahead.Typeahead(c.key), c.taken) << c.key;
        EXPECT_EQ(typeahead.Get(), c.text) << c.key;
    }
    EXPECT_EQ(listing.backspaces, 1);
    typeahead.Update();
    EXPECT_EQ(listing.actions, 0);
}

TEST_F(Typeahead, AKeyThatTypesTextAddsItWhole) {
    // Ω has a Mac Roman code, έ none; a key with neither code nor text adds nothing.
    EXPECT_TRUE(typeahead.Typeahead(short(0xBD), "\xCE\xA9"));
    EXPECT_TRUE(typeahead.Typeahead(0, "\xCE\xAD"));
    EXPECT_FALSE(typeahead.Typeahead(0));
    // Backspace stays a backspace even when it comes with text.
    EXPECT_FALSE(typeahead.Typeahead(8, "\x08"));
    EXPECT_EQ(typeahead.Get(), "\xCE\xA9\xCE\xAD");
    EXPECT_EQ(listing.shown, (std::vector<std::string>{"\xCE\xA9", "\xCE\xA9\xCE\xAD"}));
    EXPECT_EQ(listing.backspaces, 1);
}
