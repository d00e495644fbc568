/*
 * Checks the menu of key attributes that Build puts on a bevel button: its items and ticks, the
 * button's label, and the value that Get reads back. The tests build from a semicolon-separated
 * value or from a note, then read the items by numbers that start at 1. Build has to come first,
 * and the fixture's helpers count and tick items on the fixture's own button, so they suit only
 * menus built on that one.
 */
#include "views/KeyAttributesMenu.h"
#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "toolbox/framework/LBevelButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct KeyAttributesTest : ::testing::Test {
    Larch larch{nullptr};
    LBevelButton button{1, Rect{0, 0, 20, 200}, 1, 0, "Keys"};

    KeyAttributesTest() {
        Props* props = larch.Attributes();
        // Created out of alphabetical order, so the order Alpha, Mid, Zeta in the menu has to come
        // from sorting.
        for (const char* name : {"Zeta", "Alpha", "Mid"})
            props->CreateBasicAttribute(name, "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Unseen", "User", true, Attribute::kStringType)
            ->VisibleInEditor(false);
    }

    std::vector<std::string> Items(const KeyAttributesMenu& menu) const {
        std::vector<std::string> items;
        for (int i = 1; i <= button.GetMenuItemCount(); ++i)
            items.push_back(menu.GetString(i));
        return items;
    }

    // Gives the item's number, counted from 1. For a missing text std::find returns end(), so the
    // result is one more than the number of items.
    static int Find(const std::vector<std::string>& items, const std::string& text) {
        return int(std::find(items.begin(), items.end(), text) - items.begin()) + 1;
    }

    // Ticks the item as the user's choice would.
    void Tick(const KeyAttributesMenu& menu, const std::string& name) {
        // The name must be in the menu, since Find's number for a missing one lies past the last
        // item.
        const int item = Find(Items(menu), name);
        button.GetMenu()->GetItem(SInt16(item))->mark = KeyAttributesMenu::kTick;
    }
};

} // namespace

TEST_F(KeyAttributesTest, UserAttributesComeBeforeTheSystemOnesAndTheChosenAreTicked) {
    KeyAttributesMenu menu(&button);
    menu.Build(&larch, "Mid;Name");
    const std::vector<std::string> items = Items(menu);
    ASSERT_GE(items.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 7),
              (std::vector<std::string>{"none", "normal", "-", "Alpha", "Mid", "Zeta", "-"}));
    EXPECT_EQ(Find(items, "Unseen"), int(items.size()) + 1);
    const int name = Find(items, "Name");
    ASSERT_LE(name, int(items.size()));
    // Mid is item 5, after none, normal, a separator and Alpha. Every item other than Mid and Name
    // must be unticked.
    for (int i = 1; i <= int(items.size()); ++i)
        EXPECT_EQ(menu.IsChecked(i), i == 5 || i == name) << items[std::size_t(i - 1)];
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: Mid, Name");
    // Separators never stand side by side.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_FALSE(items[i] == "-" && items[i - 1] == "-") << i;
}

TEST_F(KeyAttributesTest, ANoteGivesItsOwnValueAndTheLabelNamesNoneOrNormal) {
    CNode* note = CNode::Create("n", larch.Root(), nullptr, 0, 0, true);
    KeyAttributesMenu menu(&button);
    note->Set("KeyAttributes", std::string("Alpha"));
    menu.Build(note);
    EXPECT_TRUE(menu.IsChecked(Find(Items(menu), "Alpha")));
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: Alpha");
    menu.Build(&larch, "*default");
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: normal");
    menu.Build(&larch, "");
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: none");
    // The cast gives the null pointer the type that the overload for a note takes.
    menu.Build(static_cast<Node*>(nullptr));
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: none");
}

TEST_F(KeyAttributesTest, LongLabelsAreCutAfterFortyCharactersAndNarrowButtonsKeepTheirTitle) {
    Props* props = larch.Attributes();
    // "Key attributes: " is 16 characters; these names make 40 and 41.
    const std::string forty(24, 'x');
    const std::string fortyOne(25, 'y');
    props->CreateBasicAttribute(forty, "User", true, Attribute::kStringType);
    props->CreateBasicAttribute(fortyOne, "User", true, Attribute::kStringType);
    KeyAttributesMenu menu(&button);
    menu.Build(&larch, forty);
    EXPECT_EQ(button.GetDescriptor(), "Key attributes: " + forty);
    menu.Build(&larch, fortyOne);
    // The first 40 characters stay, 16 of the prefix and 24 of the name, and an ellipsis, three
    // bytes in UTF-8, follows them.
    EXPECT_EQ(button.GetUTF8Descriptor(),
              "Key attributes: " + fortyOne.substr(0, fortyOne.size() - 1) + "\xE2\x80\xA6");
    EXPECT_EQ(menu.GetString(Find(Items(menu), fortyOne)), fortyOne);

    LBevelButton narrow{2, Rect{0, 0, 20, 100}, 1, 0, "Keys"};
    KeyAttributesMenu small(&narrow);
    small.Build(&larch, "Alpha");
    // This button is 100 wide, not 200. It shows no value, yet its items are ticked as usual.
    EXPECT_EQ(narrow.GetDescriptor(), "Keys");
    EXPECT_TRUE(small.IsChecked(4)); // Alpha
}

TEST_F(KeyAttributesTest, GetAddsTheTickedNamesAndSortsOnlyASortedValue) {
    KeyAttributesMenu menu(&button);
    // A single name counts as sorted, so Mid with Alpha ticked gives Alpha;Mid. Zeta;Mid is not in
    // order, so Alpha goes to its end. The value *default gives way to a ticked name.
    const struct {
        const char* current;
        std::vector<std::string> ticked;
        const char* value;
    } cases[] = {
        {"", {"Zeta", "Alpha"}, "Alpha;Zeta"},
        {"Mid", {"Alpha"}, "Alpha;Mid"},
        {"Zeta;Mid", {"Alpha"}, "Zeta;Mid;Alpha"},
        {"*default", {"Mid"}, "Mid"},
        {"*default", {}, "*default"},
        {"Gone", {}, "Gone"}, // an untick is the caller's to apply
    };
    for (const auto& c : cases) {
        // Building again from an empty value drops the ticks of the case before.
        menu.Build(&larch, "");
        for (const std::string& name : c.ticked)
            Tick(menu, name);
        EXPECT_EQ(menu.Get(c.current), c.value) << c.current;
    }
}

TEST_F(KeyAttributesTest, WithoutAButtonNothingIsBuilt) {
    KeyAttributesMenu menu(nullptr);
    menu.Build(&larch, "Alpha");
    // Without a button even the current value that was passed in is not given back.
    EXPECT_EQ(menu.Get("Alpha"), "");
    EXPECT_FALSE(menu.IsChecked(1));
    EXPECT_EQ(menu.GetCurrentItem(), 0);
    EXPECT_EQ(menu.GetString(1), "");
}
