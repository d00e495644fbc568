/*
 * Checks the badge menu against folders of pictures: which names it lists, what a choice writes to
 * the selected notes, and that a press on the pane's badge part ends in the same choice. The tests
 * fill the badge folders of a fake application first and build the menu afterwards, then read back
 * its texts and icons. The fixture's recorder counts the actions posted, so a choice that changes
 * nothing can be told from one that does. The last test turns to the shape menu.
 */
#include "map/pane/BadgeMenu.h"
#include "map/pane/EditingFixture.h"
#include "map/pane/ShapeMenu.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/SMenu.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// The application laid out in a temporary place, with badge folders filled as a test says.
struct Badges : EditingTest {
    testsupport::StFakeApplication app;
    std::string UserFolder() const { return app.Home().Home() + "/.local/share/Wisp/badges"; }
    std::string AppFolder() const { return app.Bundle() + "/Resources/badges"; }
    void Put(const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(folder);
        testsupport::WriteFile(folder + "/" + name,
                               testsupport::ReadFile(std::string(QF_FIXTURES) + "/quarters.png"));
    }
    static Texts Items(const SMenu& menu) {
        Texts items;
        for (int i = 1; i <= menu.GetCount(); ++i)
            items.push_back(menu.GetUTF8String(i));
        return items;
    }
    // A missing menu or item answers false, the same as an item without an icon.
    static bool HasIcon(const SMenu& menu, int item) {
        const LMenu* mac = menu.GetMac();
        return mac && mac->GetItem(SInt16(item)) && mac->GetItem(SInt16(item))->icon;
    }
    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }
};

} // namespace

// The user's badges come first, closed by a separator only when there are some, then the
// application's that no user's badge of the same name hides. With flag in both folders and star in
// the application's, flag is listed once, above the separator.
TEST_F(Badges, ListTheUsersBadgesThenTheApplicationsThatTheyDoNotShadow) {
    const struct {
        const char* name;
        Texts user;
        Texts application;
        Texts items;
    } cases[] = {
        {"no user's folder", {}, {"star.png", "flag.png"}, {"none", "normal", "-", "flag", "star"}},
        {"a user's badge shadows the application's",
         {"flag.png"},
         {"flag.png", "star.png"},
         {"none", "normal", "-", "flag", "-", "star"}},
        {"named up to the first dot",
         {"check.mark.png"},
         {},
         {"none", "normal", "-", "check", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one application, so both folders go first. An empty list then leaves its
        // folder missing altogether, as Put is what creates it.
        std::filesystem::remove_all(UserFolder());
        std::filesystem::remove_all(AppFolder());
        for (const std::string& f : c.user)
            Put(UserFolder(), f);
        for (const std::string& f : c.application)
            Put(AppFolder(), f);
        std::unique_ptr<SMenu> menu = SMenu::Create(BadgeMenu::kMenuID);
        BadgeMenu chooser(menu.get());
        chooser.Build();
        EXPECT_EQ(Items(*menu), c.items);
        EXPECT_EQ(chooser.GetCount(), int(c.items.size()));
        // A badge shows the thumbnail of the picture its name finds; "check" finds none.
        for (int i = 4; i <= menu->GetCount(); ++i) {
            const std::string& item = c.items[std::size_t(i - 1)];
            EXPECT_EQ(HasIcon(*menu, i), item == "flag" || item == "star") << item;
        }
        // Built once.
        chooser.Build();
        EXPECT_EQ(chooser.GetCount(), int(c.items.size()));
    }
}

TEST_F(Badges, AChoiceSetsTheSelectedNotesBadgeAsOneUndoableStep) {
    Put(AppFolder(), "flag.png");
    // Both notes start with a badge no case chooses, so each change and each undo shows.
    a->Set("Badge", std::string("star"));
    b->Set("Badge", std::string("star"));
    std::unique_ptr<SMenu> menu = SMenu::Create(BadgeMenu::kMenuID);
    NodeVector notes;
    notes.Add(a);
    notes.Add(b);
    BadgeMenu chooser(menu.get(), notes);
    chooser.Build();
    const struct {
        const char* name;
        int item;
        const char* badge;
        bool own; // the notes hold a value of their own
        size_t actions;
    } cases[] = {
        {"nothing chosen", 0, "star", true, 0},
        {"the separator", 3, "star", true, 0},
        {"none", 1, "", true, 1},
        {"normal", 2, "", false, 1},
        {"a badge", 4, "flag", true, 1},
        {"past the end", 9, "star", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        posted->clear();
        chooser.Do(c.item);
        EXPECT_EQ(posted->size(), c.actions);
        for (const Node* n : {a, b}) {
            EXPECT_EQ(n->GetString("Badge"), c.badge);
            // None and normal both read as an empty badge; only this tells them apart. None stores
            // an empty value in the note, normal drops the note's own value and lets the default
            // show.
            EXPECT_EQ(!n->UsesDefault("Badge"), c.own);
        }
        // One Undo must bring both notes back, which shows that the choice was a single step; it
        // also restores star for the next case.
        if (c.actions) {
            Undo();
            EXPECT_EQ(a->GetString("Badge"), "star");
            EXPECT_EQ(b->GetString("Badge"), "star");
        }
    }
    // No notes, no action.
    posted->clear();
    BadgeMenu(menu.get()).SetBadge(NodeVector(), "flag");
    EXPECT_TRUE(posted->empty());
}

TEST_F(Badges, TheBadgePartsMenuIsTheChooserForTheSelection) {
    Put(AppFolder(), "flag.png");
    pane->Select(b, false, false);
    // Queued before the menu opens, since the display answers the pop-up with it. Item 4 is the
    // first badge, found at index 3 of the items shown.
    toolbox::HeadlessDisplay::Get().QueuePopUpChoice(4);
    pane->DoBadgeMenu(Info(b)->rect.Center(), Info(b));
    ASSERT_EQ(toolbox::HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    EXPECT_EQ(toolbox::HeadlessDisplay::Get().ShownPopUps()[0].items[3], "flag");
    EXPECT_EQ(b->GetString("Badge"), "flag");
    EXPECT_EQ(a->GetString("Badge"), "");
}

TEST_F(Badges, ShapeItemsShowTheirPictureAndKeepTheirNames) {
    const std::string elements = app.Bundle() + "/Resources/elements";
    std::filesystem::create_directories(elements);
    testsupport::WriteFile(
        elements + "/oval.png",
        testsupport::ReadFile(std::string(QF_RESOURCES) + "/Resources/elements/oval.png"));
    // Only oval has a picture on disk, so rectangle keeps its text while oval shows the picture
    // with an empty text. Choice must still give the name, as the item's text no longer can.
    ShapeMenu::Install();
    const SMenu* menu = ShapeMenu::Get();
    EXPECT_EQ(menu->GetUTF8String(1), "rectangle");
    EXPECT_FALSE(HasIcon(*menu, 1));
    EXPECT_EQ(menu->GetUTF8String(2), "");
    EXPECT_TRUE(HasIcon(*menu, 2));
    EXPECT_EQ(ShapeMenu::Choice(2), "oval");
    ShapeMenu::Remove();
}
