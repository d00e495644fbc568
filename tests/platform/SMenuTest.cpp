/*
 * Exercises one menu interface over three kinds of backing: a framework menu, a popup controller
 * and nothing at all. What is passed to Create decides the kind, and a number makes a menu from
 * the application's resources, which the fixture loads before each test. Items count from 1, and 0
 * stands for no item or no command in the answers. Menus made from a pointer change the object
 * behind them, so some checks look at that object directly.
 */
#include "platform/SMenu.h"
#include "platform/mac/SMacMenu.h"
#include "support/Resources.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/gfx/FontCatalog.h"

#include <gtest/gtest.h>

namespace {

class Menus : public testing::Test {
protected:
    void SetUp() override { LoadApplicationResourcesForTests(); }
};

} // namespace

TEST_F(Menus, MissingMenusAnswerNothing) {
    // The cast picks the overload, since a bare nullptr would fit more than one pointer type.
    auto none = SMenu::Create(static_cast<LMenu*>(nullptr));
    EXPECT_NE(dynamic_cast<SNoMenu*>(none.get()), nullptr);
    EXPECT_EQ(none->GetCount(), 0);
    EXPECT_EQ(none->GetString(1), "");
    // Adding to the missing menu is accepted and dropped, so the searches below find nothing.
    none->Add("x", 5);
    none->AddSeparator();
    EXPECT_EQ(none->FindCommand(5), 0);
    EXPECT_FALSE(none->Has("x"));
    EXPECT_NE(dynamic_cast<SNoMenu*>(SMenu::Create(static_cast<LMenuController*>(nullptr)).get()),
              nullptr);

    LMenuBar bar;
    LMenuBar::SetCurrentMenuBar(&bar);
    // The bar is current but the menu is not yet in it. The answer is a null pointer here, where
    // Create gives an object that does nothing.
    EXPECT_EQ(SMenu::FromMenuBar(133), nullptr);
    bar.InstallMenuFromResource(133);
    auto window = SMenu::FromMenuBar(133);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetString(1), "Minimize");
    // The current bar is a shared pointer to a local object, so it must be cleared before that
    // object goes.
    LMenuBar::SetCurrentMenuBar(nullptr);
    EXPECT_EQ(SMenu::FromMenuBar(133), nullptr);

    // An empty SMacMenu is stricter than SNoMenu: asking for its count throws, although a search
    // still answers 0.
    SMacMenu empty(nullptr, false);
    EXPECT_THROW(empty.GetCount(), LException);
    EXPECT_EQ(empty.FindCommand(1), 0);
}

TEST_F(Menus, CommandsMarksKeysAndEnabling) {
    auto menu = SMenu::Create(short(133));
    // The indexes and commands used below depend on this menu's contents, so the test stops here
    // if the count is wrong.
    ASSERT_EQ(menu->GetCount(), 14);
    EXPECT_EQ(menu->FindCommand(1084), 3);
    EXPECT_EQ(menu->GetCommand(3), 1084);
    EXPECT_EQ(menu->GetCommand(0), 0);
    EXPECT_EQ(menu->GetCommandKey(1), 'M');
    EXPECT_FALSE(menu->IsEnabled(4)); // a separator

    // Command 1069 belongs to item 2, so the change made by command is seen by index, and Enable
    // by index undoes it.
    menu->EnableCommand(1069, false);
    EXPECT_FALSE(menu->IsEnabled(2));
    menu->Enable(2, true);
    EXPECT_TRUE(menu->IsEnabled(2));
    menu->SetMark(5, 18);
    EXPECT_EQ(menu->GetMark(5), 18);
    menu->SetCommandKey(3, 'B');
    EXPECT_EQ(menu->GetCommandKey(3), 'B');
    menu->SetCommandText(1005, "Hide Toolbar");
    EXPECT_EQ(menu->GetString(5), "Hide Toolbar");
    // Indexes below 1 are ignored.
    menu->Disable(0);
    menu->Bold(0);
    EXPECT_FALSE(menu->IsEnabled(0));

    menu->RemoveCommand(1069);
    EXPECT_EQ(menu->FindCommand(1069), 0);
    // The last argument is the item to insert after: 1 makes the new one item 2.
    menu->Insert("Zoom", 1300, 1);
    EXPECT_EQ(menu->GetString(2), "Zoom");
    EXPECT_EQ(menu->FindCommand(1300), 2);
}

TEST_F(Menus, TextsSeparatorsAndItemSyntax) {
    LMenu framework(30300, "Test");
    auto menu = SMenu::Create(&framework);

    menu->Add("-", 10); // literal: an en dash, not a line
    menu->Add("-");     // a separator line
    menu->AddSeparator();
    menu->Add("Same", 11);
    menu->Add("Same", 12);
    // With a command, the dash is taken as a name and becomes the Mac Roman en dash, D0, so it is
    // not mistaken for a separator and stays enabled.
    EXPECT_EQ(menu->GetString(1), "\xD0");
    EXPECT_TRUE(menu->IsEnabled(1));
    EXPECT_EQ(menu->GetString(2), "-");
    EXPECT_FALSE(menu->IsEnabled(2));
    EXPECT_FALSE(menu->IsEnabled(3));
    // Of two equal texts the first is found. The commands, 11 and 12, still tell the items apart.
    EXPECT_EQ(menu->IndexOf("Same"), 4);
    EXPECT_EQ(menu->GetCommand(5), 12);

    // Past the end, the last item's text changes.
    menu->SetText(10, "Last");
    EXPECT_EQ(menu->GetString(5), "Last");

    // Without a command the text is parsed: a semicolon parts the items, a slash gives the key, an
    // opening bracket disables, an exclamation mark sets the mark and "<B" makes bold. One call
    // thus adds three items. The literal is split after \x12 because the C of "Checked" would
    // otherwise be read as another hex digit.
    menu->Add("Open/O;(Gone;!\x12"
              "Checked<B");
    ASSERT_EQ(menu->GetCount(), 8);
    EXPECT_EQ(menu->GetString(6), "Open");
    EXPECT_EQ(menu->GetCommandKey(6), 'O');
    EXPECT_FALSE(menu->IsEnabled(7));
    EXPECT_EQ(menu->GetString(8), "Checked");
    EXPECT_EQ(menu->GetMark(8), 0x12);
    EXPECT_EQ(framework.GetItem(8)->style, 1);

    menu->AddUTF("Caf\xC3\xA9", 13);
    EXPECT_EQ(menu->GetString(9), "Caf\x8E");
    menu->Add(std::string(300, 'x'), 14);
    // Text is cut to 255 characters, the most that a length of one byte can count.
    EXPECT_EQ(menu->GetString(10).size(), 255u);

    menu->Clear();
    EXPECT_EQ(menu->GetCount(), 0);
}

TEST_F(Menus, FontMenuListsTheInstalledFamilies) {
    LMenu framework(30302, "Font");
    auto menu = SMenu::Create(&framework);
    menu->Add("Other", 7);
    menu->AddFonts();
    // The families are appended to what the menu already holds, hence the extra 1 for "Other".
    EXPECT_EQ(std::size_t(menu->GetCount()), 1 + toolbox::FontCatalog::Get().FamilyNames().size());
    EXPECT_NE(menu->IndexOf("DejaVu Sans"), 0);
    EXPECT_EQ(menu->GetString(1), "Other");
}

TEST_F(Menus, PopupControllerMenu) {
    LMenuController controller;
    auto menu = SMenu::Create(&controller);
    menu->Add("One", 99); // the command is not used
    menu->AddSeparator();
    menu->Add("Two");
    EXPECT_EQ(menu->GetCount(), 3);
    EXPECT_FALSE(menu->IsEnabled(2));
    EXPECT_EQ(menu->FindCommand(99), 0);
    EXPECT_EQ(menu->GetCommand(1), 0);
    // A popup has no framework menu behind it to hand out.
    EXPECT_EQ(menu->GetMac(), nullptr);

    menu->SetCurrentItem("Two");
    // The separator takes up an index too, so "Two" is item 3.
    EXPECT_EQ(menu->GetCurrentItem(), 3);
    menu->SetCurrentItem("None");
    menu->SetCurrentItem(0);
    // Neither an unknown text nor index 0 disturbs the choice already made.
    EXPECT_EQ(menu->GetCurrentItem(), 3);
    menu->Remove(3);
    EXPECT_EQ(menu->GetCount(), 2);
    menu->Clear();
    EXPECT_EQ(controller.GetMenuItemCount(), 0);
    EXPECT_EQ(menu->GetCurrentItem(), 0);
}

TEST_F(Menus, OwnedMenuLeavesTheMenuBarWhenDestroyed) {
    LMenuBar bar;
    LMenuBar::SetCurrentMenuBar(&bar);
    {
        auto menu = SMenu::Create(short(133));
        menu->Install(0);
        EXPECT_EQ(bar.FetchMenu(133), menu->GetMac());
        menu->Remove();
        EXPECT_EQ(bar.FetchMenu(133), nullptr);
        // Installed again after the removal, so that the menu's destruction at the end of the
        // block has something to take out of the bar.
        menu->Install(0);
    }
    EXPECT_EQ(bar.FetchMenu(133), nullptr);
    LMenuBar::SetCurrentMenuBar(nullptr);
}
