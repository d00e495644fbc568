// The fill menu: "none", "normal", the user's fills, a separator only when there are some,
// then the application's fills the user's do not replace; only names that load an image,
// each once, whole whatever their characters; a choice as one undoable step.

#include "windows/secondary/InspectorFixture.h"

#include "support/TempFolder.h"
#include "windows/secondary/FillMenu.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Fills the two folders the menu reads, the user's and the application's, with copies of one
// picture under different names, and compares the items built from them. Built() leaves its items
// in the fixture's menu, where a later FillMenu made over the same menu finds them. Items are
// numbered from 1 and separators count, which matters where a fill is chosen by its number.
const std::string kImage = std::string(QF_FIXTURES) + "/fills/grey.jpg";

struct FillMenuTest : InspectorTest {
    // Stays the first member: the two paths below are made from it, and members are initialized in
    // the order they are declared.
    testsupport::StFakeApplication app;
    const std::string shipped = app.Bundle() + "/Resources/fill";
    const std::string user = app.Home().Home() + "/.local/share/Wisp/fill";
    std::unique_ptr<SMenu> menu;

    void SetUp() override {
        InspectorTest::SetUp();
        menu = SMenu::Create(FillMenu::kMenuID);
        fs::create_directories(shipped);
    }
    // The content is the same picture whatever the name, so a file missing from the menu was
    // refused for its name.
    static void Put(const std::string& folder, const std::string& name) {
        fs::create_directories(folder);
        fs::copy_file(kImage, folder + "/" + name, fs::copy_options::overwrite_existing);
    }
    Texts Built() {
        FillMenu fills(menu.get());
        fills.Build();
        Texts texts;
        for (int i = 1; i <= fills.GetCount(); ++i)
            texts.push_back(menu->GetUTF8String(i));
        return texts;
    }
};

TEST_F(FillMenuTest, TheUsersFillsComeFirstAndReplaceTheApplicationsOfTheSameName) {
    Put(user, "sea.jpg");
    Put(user, "sky.jpg");
    Put(shipped, "field.jpg");
    Put(shipped, "sky.jpg");
    EXPECT_EQ(Built(), (Texts{"none", "normal", "-", "sea", "sky", "-", "field"}));
}

TEST_F(FillMenuTest, OnlyNamesThatLoadAnImageAreListedEachOnceAndWhole) {
    fs::create_directories(user);
    // sky.jpg and sky.png share one item, and a fill called "-" would read the same as a
    // separator.
    for (const char* name : {"a.b.jpg", "notes.txt", "sky.jpg", "sky.png", "日落.jpg", "a:b.jpg",
                             ".hidden.jpg", "-.jpg"})
        Put(shipped, name);
    // An empty user folder adds no separator.
    EXPECT_EQ(Built(), (Texts{"none", "normal", "-", "sky", "日落"}));
}

TEST_F(FillMenuTest, AChoiceSetsOrRemovesTheFillOfEveryNoteAsOneStep) {
    Put(shipped, "日落.jpg");
    Built();
    Node* a = Note("A");
    Node* b = Note("B");
    a->Set("Fill", std::string("old"));
    FillMenu fills(menu.get(), NodeVector({a, b}));
    // Item 3 is the separator, so the one fill is item 4. Choosing "none" leaves two empty values,
    // which join to a single space.
    const struct {
        int item;
        std::string values;
    } cases[] = {{4, "日落 日落"}, {1, " "}, {2, "~ ~"}};
    for (const auto& c : cases) {
        fills.Do(c.item);
        EXPECT_EQ(Values({a, b}, "Fill"), c.values) << c.item;
        // One Undo brings back both notes, so the choice was a single step.
        Undo();
        EXPECT_EQ(a->GetString("Fill"), "old") << c.item;
        EXPECT_EQ(b->GetString("Fill"), "") << c.item;
    }
    // No item, the separator, one past the last item, and a negative number.
    for (int nothing : {0, 3, 5, -1})
        fills.Do(nothing);
    fills.For(NodeVector());
    fills.Do(4);
    // One for each of the three choices above; the calls that chose nothing posted nothing.
    EXPECT_EQ(posted->size(), 3u);
}

TEST_F(FillMenuTest, TheSharedMenuIsMadeOnceAndFilledOnce) {
    EXPECT_TRUE(FillMenu::IsFillMenu(211));
    EXPECT_FALSE(FillMenu::IsFillMenu(210));
    SMenu* shared = FillMenu::GetFillMenu();
    ASSERT_NE(shared, nullptr);
    const int count = shared->GetCount();
    // The items depend on what the folders held when the shared menu was filled, so an exact count
    // cannot be given.
    EXPECT_GE(count, 3);
    Put(shipped, "late.jpg");
    EXPECT_EQ(FillMenu::GetFillMenu(), shared);
    EXPECT_EQ(shared->GetCount(), count);
}

} // namespace
