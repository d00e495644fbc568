/*
 * Runs ChooseDisplay over a table of arguments, a variable's value and whether a screen would
 * open, and checks the kind, the error and whether the screen was tried. An argument outranks the
 * variable, and the screen decides when neither names a display. Naming headless leaves the screen
 * untried, while naming gtk tries it and reports an error if it does not open.
 */
#include "toolbox/display/gtk/DisplaySelection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolbox::ChooseDisplay;
using toolbox::DisplayKind;

TEST(DisplaySelectionTest, ArgumentThenVariableThenWhetherAScreenOpens) {
    struct Case {
        std::vector<const char*> args;
        const char* variable;
        bool screen;
        DisplayKind kind;
        const char* error; // a piece of the message, or null for none
        bool tried;        // whether the screen was tried
    };
    // Among the edge cases, an empty variable counts as unset, names are case sensitive, the last
    // of two --display arguments wins and other arguments are passed over. An unknown name gives
    // Headless with an error.
    const Case cases[] = {
        {{}, nullptr, true, DisplayKind::Gtk, nullptr, true},
        {{}, nullptr, false, DisplayKind::Headless, nullptr, true},
        {{}, "", false, DisplayKind::Headless, nullptr, true},
        {{"--display=headless"}, nullptr, false, DisplayKind::Headless, nullptr, false},
        {{"--display=headless"}, "gtk", true, DisplayKind::Headless, nullptr, false},
        {{"--display=gtk"}, "headless", true, DisplayKind::Gtk, nullptr, true},
        {{"--display=gtk"}, nullptr, false, DisplayKind::Gtk, "--display asks for the gtk", true},
        {{}, "gtk", false, DisplayKind::Gtk, "QUILLFERN_DISPLAY asks for the gtk", true},
        {{}, "headless", true, DisplayKind::Headless, nullptr, false},
        {{"--display=curses"},
         nullptr,
         true,
         DisplayKind::Headless,
         "unknown display \"curses\"",
         false},
        {{}, "GTK", true, DisplayKind::Headless, "unknown display \"GTK\"", false},
        {{"--display=headless", "--display=gtk"}, nullptr, true, DisplayKind::Gtk, nullptr, true},
        {{"--other", "file.tbx"}, nullptr, true, DisplayKind::Gtk, nullptr, true},
    };
    for (const Case& c : cases) {
        // The program's name comes first, as in main, so even the cases without arguments have an
        // argc of 1.
        std::vector<const char*> argv{"quillfern"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::Message()
                     << (c.args.empty() ? "(none)" : c.args.back()) << " / "
                     << (c.variable ? c.variable : "(unset)") << " / " << c.screen);
        bool tried = false;
        const toolbox::DisplayChoice choice =
            ChooseDisplay(int(argv.size()), argv.data(), c.variable, [&] {
                tried = true;
                return c.screen;
            });
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(tried, c.tried);
        if (c.error)
            EXPECT_NE(choice.error.find(c.error), std::string::npos) << choice.error;
        else
            EXPECT_EQ(choice.error, "");
    }
}

} // namespace
