/*
 * Checks the one colour menu behind ColorMenu's static functions. Tests fill it by name or through
 * a Larch, then read the items back through the SMenu it hands out. Since that menu outlives a
 * test, the fixture empties it first; the command-number test runs without the fixture.
 */
#include "views/ColorMenu.h"
#include "document/Colors.h"
#include "hypertext/Larch.h"
#include "platform/SMenu.h"
#include "support/Resources.h"
#include "toolbox/framework/LMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Items() {
    SMenu* menu = ColorMenu::GetColorMenu();
    std::vector<std::string> items;
    // Menu places count from 1, so the last item is at GetCount() itself.
    for (int i = 1; i <= menu->GetCount(); ++i)
        items.push_back(menu->GetString(i));
    return items;
}

struct TheColorMenu : ::testing::Test {
    void SetUp() override {
        LoadApplicationResourcesForTests();
        ColorMenu::Clear();
    }
};

} // namespace

TEST(ColorMenuCommands, TheSevenCommandsGiveTheirColoursAndOthersBlack) {
    const struct {
        long command;
        PColor expected;
    } cases[] = {
        {1029, PColor(0, 0, 0)},
        {1030, PColor(0, 0, 0)},
        {1031, PColor(0x0000, 0x0000, 0xD400)},
        {1032, PColor(0x0241, 0xAB54, 0xEAFF)},
        {1033, PColor(0x0000, 0x8000, 0x11B0)},
        {1034, PColor(0xF2D7, 0x0856, 0x84EC)},
        {1035, PColor(0xDD6B, 0x08C2, 0x06A2)},
        {1036, PColor(0xFC00, 0xF37D, 0x052F)},
        {1037, PColor(0, 0, 0)},
        {-1, PColor(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorMenu::ChosenColor(c.command), c.expected) << c.command;
    EXPECT_TRUE(ColorMenu::IsColorMenuID(134));
    EXPECT_FALSE(ColorMenu::IsColorMenuID(133));
}

TEST_F(TheColorMenu, NamesAreReportedByPlaceAndADashIsASeparator) {
    ColorMenu::Add("red");
    ColorMenu::Add("-");
    ColorMenu::Add("-ish");
    ColorMenu::Add("caf\xC3\xA9"); // UTF-8 in, Mac Roman in the menu
    // A lone dash stays a separator. A dash that starts a longer name becomes 0xD0, the Mac Roman
    // en dash, so the name stays an ordinary item.
    EXPECT_EQ(Items(), (std::vector<std::string>{"red", "-", "\xD0ish", "caf\x8E"}));
    SMenu* menu = ColorMenu::GetColorMenu();
    EXPECT_EQ(menu->GetCommand(1), -1);
    EXPECT_FALSE(menu->IsEnabled(2));
    // The lookup takes the 1-based place and gives the name back in UTF-8, so place 4 returns the
    // two bytes that went in.
    EXPECT_EQ(ColorMenu::ChosenColorName(1), "red");
    EXPECT_EQ(ColorMenu::ChosenColorName(4), "caf\xC3\xA9");
}

TEST_F(TheColorMenu, TheDocumentFillsItAndTheContextualMenuIsItsTable) {
    Larch larch(nullptr);
    larch.AddMenuColor("blue");
    larch.AddMenuColor("-");
    EXPECT_EQ(Items(), (std::vector<std::string>{"blue", "-"}));
    larch.ClearColorMenu();
    EXPECT_TRUE(Items().empty());

    larch.GetColorTable()->Add("amber", PColor());
    EXPECT_EQ(ColorMenu::GetContextualColorMenu(&larch), ColorMenu::GetColorMenu());
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "custom", "-", "amber"}));
    // A null document leaves the four items in place.
    ColorMenu::GetContextualColorMenu(nullptr);
    EXPECT_EQ(Items().size(), 4u);
}

TEST_F(TheColorMenu, ItGoesIntoTheMenuBarBeforeTheWindowMenu) {
    LMenuBar bar;
    LMenuBar* before = LMenuBar::GetCurrentMenuBar();
    LMenuBar::SetCurrentMenuBar(&bar);
    LMenu window(ColorMenu::kWindowMenuID, "Window");
    bar.InstallMenu(&window);
    ColorMenu::Install();
    ASSERT_EQ(bar.GetMenus().size(), 2u);
    EXPECT_EQ(bar.GetMenus()[0]->GetMenuID(), ColorMenu::kMenuID);
    ColorMenu::Remove();
    EXPECT_EQ(bar.GetMenus().size(), 1u);
    bar.RemoveMenu(&window);
    // The current bar is global and this one is a local, so the former bar must be back before the
    // test ends.
    LMenuBar::SetCurrentMenuBar(before);
}
