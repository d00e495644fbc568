// The category an attribute pop-up opens on: "User" once the document has attributes of its
// own that are not deleted, else "General", with the fallbacks of a menu lacking either.

#include "windows/text/AttributeCategory.h"

#include "platform/SMenu.h"
#include "support/ConcreteFixture.h"
#include "toolbox/framework/LMenuController.h"

#include <string>
#include <vector>

namespace {

struct AttributeCategoryTest : ConcreteTest {
    enum class User { kHolds, kDeletedOnly };
    // The fixture's own two "User" attributes kept, or deleted: hidden, as a deletion leaves
    // them for its undo.
    void MakeUser(User state) {
        for (Attribute* a = larch.GetAttribute("User")->Son(); a; a = a->Brother())
            a->Hide(state == User::kDeletedOnly);
    }
};

TEST_F(AttributeCategoryTest, UserOnceItHoldsAnAttributeElseGeneral) {
    using Items = std::vector<std::string>;
    const struct {
        Items items;
        User user;
        int chosen;
    } cases[] = {
        {{"Map", "General", "User"}, User::kHolds, 3},
        {{"Map", "User", "General"}, User::kHolds, 2},
        {{"Map", "General"}, User::kHolds, 2}, // no "User" item: the last
        {{"Map", "General", "User"}, User::kDeletedOnly, 2},
        {{"Map", "User"}, User::kDeletedOnly, 1}, // no "General" item: the first
        {{}, User::kDeletedOnly, 1},
    };
    for (const auto& c : cases) {
        MakeUser(c.user);
        LMenuController menu;
        for (const std::string& item : c.items)
            menu.AppendMenu(item);
        EXPECT_EQ(AttributeCategory::DefaultChoice(&larch, SMenu::Create(&menu).get()), c.chosen)
            << c.items.size() << " items, user " << int(c.user);
    }
    LMenuController menu;
    for (const char* item : {"Map", "General", "User"})
        menu.AppendMenu(item);
    MakeUser(User::kHolds);
    EXPECT_EQ(AttributeCategory::DefaultChoice(nullptr, SMenu::Create(&menu).get()), 2)
        << "no document: nothing of its own";
    EXPECT_EQ(AttributeCategory::DefaultChoice(&larch, nullptr), 1);
}

} // namespace
