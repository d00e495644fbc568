/*
 * Checks how the configuration files for colours, link types and menus reach a new model and the
 * shared menus. Some tests write files under a temporary application and let the Larch
 * constructors find them; others hand text straight to the three readers. Colour table, link types
 * and stamps belong to a model, but the Color, style, border and stamp menus and the global
 * preferences are static and outlive it. The fixture therefore clears them after each test, and a
 * test that adds to them must leave them in a state TearDown can undo.
 */
#include "app/Prefs.h"
#include "document/BorderMenu.h"
#include "document/Colors.h"
#include "document/LarchColorReader.h"
#include "document/LarchLinkTypeReader.h"
#include "document/LarchMenuReader.h"
#include "document/LinkTypes.h"
#include "document/Stamp.h"
#include "document/StampMenu.h"
#include "document/StyleMenu.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "hypertext/Larch.h"
#include "language/Action.h"
#include "model/CNode.h"
#include "platform/SMenu.h"
#include "support/ErrorCode.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TestDocument.h"
#include "toolbox/framework/LMenu.h"
#include "views/ColorMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using testsupport::WriteFile;

namespace {

// The spaces around the font name are deliberate: the reader has to trim them.
constexpr const char* kColors = R"(<?xml version="1.0" encoding="UTF-8" ?>
<colors>
  <color name="red" color="#ff0000" />
  <color name="warm gray" color="#9e958a" />
  <mapfont>  Helvetica Neue  </mapfont>
</colors>)";

constexpr const char* kLinkTypes = R"(<linkTypes>
  <linkType name="prototype" required="true" />
  <linkType name="note" color="#0000ff" />
</linkTypes>)";

constexpr const char* kMenus = R"(<menus>
  <menu kind="color"><item name="red" /><separator name="-" /><item name="blue" /></menu>
  <menu kind="stamps"><item name="Red" action="$Color=red" /></menu>
</menus>)";

// The menu bar of the test program, with the Window menu the Color and style menus go
// before; it lives as long as the shared menus do.
LMenuBar& TheMenuBar() {
    // The initialiser runs once, on the first call, so later tests find the same bar with whatever
    // menus are still installed.
    static LMenuBar* bar = [] {
        auto* b = new LMenuBar;
        LMenuBar::SetCurrentMenuBar(b);
        b->InstallMenu(new LMenu(ColorMenu::kWindowMenuID, "Window"));
        return b;
    }();
    return *bar;
}

// Menu items are numbered from 1, while the vector returned starts at 0: menu item 11 is element
// 10.
std::vector<std::string> Items(const SMenu& menu) {
    std::vector<std::string> items;
    for (int i = 1; i <= menu.GetCount(); ++i)
        items.push_back(menu.GetString(i));
    return items;
}

// The IDs come in bar order, so back() is the last menu.
std::vector<ResIDT> BarMenus() {
    std::vector<ResIDT> ids;
    for (const LMenu* menu : TheMenuBar().GetMenus())
        ids.push_back(menu->GetMenuID());
    return ids;
}

// The application laid out as shipped, under a home of its own, with its menus.
struct Configuration : ::testing::Test {
    // Must stay declared before the two paths, whose initialisers read it.
    testsupport::StFakeApplication app;
    std::string shipped = app.Bundle() + "/MacOS/config/";
    std::string user = app.Home().Home() + "/.local/share/Wisp/";

    void SetUp() override {
        LoadApplicationResourcesForTests();
        // Called for its effect: the bar has to be current before a menu is installed.
        TheMenuBar();
        std::filesystem::create_directories(user);
        StyleMenu::ClearColors();
    }
    void TearDown() override {
        // Install is counted, so one Remove is not enough if a test stopped after two installs.
        while (StyleMenu::InstallCount() > 0)
            StyleMenu::Remove();
        ColorMenu::Remove();
        StyleMenu::ClearColors();
        BorderMenu::ClearColors();
        // A test's models are locals of its body and are gone by now, so the shared stamp menu and
        // the global preferences must not go on pointing at anything of theirs.
        StampMenu::SetStamps(nullptr);
        Prefs::SetGlobalPrefs(nullptr);
    }
};

} // namespace

// Files are chosen one by one and not merged: the user's colors.xml hides the shipped one
// entirely, so "red" is missing from the table, while link types and menus still come from the
// shipped directory.
TEST_F(Configuration, BothConstructorsReadTheFilesUnderAConcreteRoot) {
    WriteFile(shipped + "colors.xml", kColors);
    WriteFile(shipped + "linkTypes.xml", kLinkTypes);
    WriteFile(shipped + "menus.xml", kMenus);
    // The user's copy comes first.
    WriteFile(user + "colors.xml", R"(<colors><color name="user" color="#010203" /></colors>)");

    const std::string path = app.Home().Root() / "Journal.qf";
    // Empty on purpose: the second constructor needs a file to exist, and takes the root's name
    // from it, "Journal.qf" becoming "Journal".
    WriteFile(path, "");
    SFile file(FSSpec::FromPath(path));
    Larch fresh(nullptr);
    Larch opened(file, nullptr);
    for (Larch* larch : {&fresh, &opened}) {
        EXPECT_NE(dynamic_cast<CNode*>(larch->Root()), nullptr);
        EXPECT_TRUE(larch->GetColorTable()->Has("user"));
        EXPECT_FALSE(larch->GetColorTable()->Has("red"));
        EXPECT_TRUE(larch->GetLinkTypes()->Has("note"));
        ASSERT_EQ(larch->GetStamps()->size(), 1u);
        EXPECT_EQ(larch->GetStamp("Red").GetAction(), "$Color=red");
    }
    EXPECT_EQ(opened.Root()->Name(), "Journal");
    // Two models have loaded menus.xml by now, yet the shared menu lists its items once.
    EXPECT_EQ(Items(*ColorMenu::GetColorMenu()), (std::vector<std::string>{"red", "-", "blue"}));
}

// Runs on the real resource files, so an edit to them that drops a needed name or breaks a stamp's
// action fails here.
TEST_F(Configuration, TheShippedFilesGiveANewDocumentItsColoursTypesMenusAndStamps) {
    for (const char* name : {"colors.xml", "linkTypes.xml", "menus.xml"})
        std::filesystem::copy_file(std::string(QF_RESOURCES "/config/") + name, shipped + name);
    Larch larch(nullptr);
    for (const char* name : {"cool gray", "warm gray", "black", "red", "green", "blue", "normal"})
        EXPECT_TRUE(larch.GetColorTable()->Has(name)) << name;
    LinkTypes& types = *larch.GetLinkTypes();
    for (const char* name : {"note", "note+"})
        EXPECT_TRUE(types.Has(name)) << name;
    // These two names must be present after a Reset, so a document keeps them whatever else is
    // cleared.
    types.Reset();
    for (const char* name : {"prototype", "*untitled"})
        EXPECT_TRUE(types.Has(name)) << name;
    EXPECT_FALSE(types.Get("*untitled", false).ShowLabel());
    const std::vector<std::string> colours = Items(*ColorMenu::GetColorMenu());
    EXPECT_NE(std::find(colours.begin(), colours.end(), "warm gray"), colours.end());
    // Guards the loop below, which would pass without checking anything if no stamps were read.
    EXPECT_FALSE(larch.GetStamps()->empty());
    for (const Stamp& stamp : *larch.GetStamps())
        EXPECT_TRUE(Action::Create(&larch, stamp.GetAction())->IsValid()) << stamp.GetName();
}

// One good file, one cut off inside a tag and no menus.xml at all: the constructor still succeeds,
// the good file is used, and the other two leave their collections empty.
TEST_F(Configuration, ABrokenOrMissingFileChangesNothing) {
    WriteFile(shipped + "colors.xml", kColors);
    WriteFile(shipped + "linkTypes.xml", "<linkTypes><linkType name=\"note\" ");
    Larch larch(nullptr);
    EXPECT_TRUE(larch.GetColorTable()->Has("red"));
    EXPECT_EQ(larch.GetLinkTypes()->begin(), larch.GetLinkTypes()->end());
    EXPECT_TRUE(larch.GetStamps()->empty());
}

TEST_F(Configuration, TheColourFileSetsColoursFontsAndSizes) {
    Larch larch(nullptr);
    Prefs* prefs = larch.GetPreferences();
    // A starting size other than 14, so that the check below proves the reader changed it.
    prefs->SetTextSize(10);
    {
        LarchColorReader reader(&larch);
        // The root's name does not matter and an unknown element is skipped without failing the
        // parse.
        EXPECT_TRUE(reader.Parse(std::string("<c><textsize>14</textsize><other/></c>")));
    }
    EXPECT_EQ(prefs->GetTextSize(), 14);
    EXPECT_EQ(larch.GetColorTable()->begin(), larch.GetColorTable()->end());
    {
        LarchColorReader reader(&larch);
        EXPECT_TRUE(reader.Parse(std::string(kColors)));
    }
    EXPECT_EQ(prefs->mMapFont, "Helvetica Neue");
    // The two-digit ff widens to the full 16-bit channel, 0xFFFF.
    EXPECT_EQ(larch.TranslateColor("red").Red(), 0xFFFF);
    {
        LarchColorReader reader(&larch);
        // Empty text is not a document, so Parse reports failure.
        EXPECT_FALSE(reader.Parse(std::string()));
    }
    // A model without a colour table reads nothing and still succeeds.
    TestDocument plain;
    LarchColorReader reader(&plain);
    EXPECT_TRUE(reader.Parse(std::string(kColors)));
}

TEST_F(Configuration, TheLinkTypeFileKeepsTheLaterOfTwoAlikeAndAddsToWhatIsThere) {
    Larch larch(nullptr);
    // Passing true adds the type when it is missing, which puts "existing" in the table before the
    // file is read.
    larch.GetLinkTypes()->Get("existing", true);
    // The elements are called a and b: the reader goes by their attributes, not by the element
    // name.
    LarchLinkTypeReader reader(&larch);
    EXPECT_TRUE(reader.Parse(
        std::string(R"(<t><a name="x" label="first" /><b name="x" label="second" /></t>)")));
    EXPECT_EQ(larch.GetLinkTypes()->GetLabel("x"), "second");
    EXPECT_TRUE(larch.GetLinkTypes()->Has("existing"));
    // A reader can be made without a model; the assertion comes when it parses.
    LarchLinkTypeReader none(nullptr);
    EXPECT_EQ(ErrorCodeOf([&] { none.Parse(std::string("<t/>")); }), err_AssertFailed);
}

// The shipped colour menu repeats some of the border menu's fixed items: each colour is
// listed once, and no divider follows another.
TEST_F(Configuration, TheBorderMenuListsEachColourOnce) {
    Larch larch(nullptr);
    LarchMenuReader reader(&larch);
    // Hides the fixture's path of the same name; this is the resource file itself.
    SFile shipped(FSSpec::FromPath(QF_RESOURCES "/config/menus.xml"));
    ASSERT_TRUE(reader.Parse(shipped));
    const std::vector<std::string> border = Items(*BorderMenu::GetBorderMenu());
    // Ten items are fixed, so more than ten means that colours from the file were added.
    ASSERT_GT(border.size(), 10u);
    for (std::size_t i = 0; i < border.size(); ++i) {
        if (border[i] == "-") {
            EXPECT_TRUE(i == 0 || border[i - 1] != "-") << i;
            // Dividers may recur, so they are kept out of the count of one below.
            continue;
        }
        EXPECT_EQ(std::count(border.begin(), border.end(), border[i]), 1) << border[i];
    }
    for (const char* colour : {"normal", "black", "gray", "red", "magenta"})
        EXPECT_NE(std::find(border.begin(), border.end(), colour), border.end()) << colour;
}

TEST_F(Configuration, TheMenuFileFillsTheColourMenusAndTheStamps) {
    Larch larch(nullptr);
    XMLItem old("", "item", nullptr);
    old.AddAttribute("name", "old");
    // Reading a stamps menu replaces the list, so this stamp must be gone afterwards.
    larch.AddStamp(&old);
    LarchMenuReader reader(&larch);
    EXPECT_TRUE(reader.Parse(std::string(R"(<menus>
      <menu kind="color"><item name="red" /><separator name="between" /><other name="x" />
        <item name="blue" /></menu>
      <menu kind="fonts"><item name="Times" /></menu>
      <menu kind="stamps"><item name="Two lines">$Color=red
$Size=2</item><separator name="s" /><item name="Paint" attribute="Color" value="red" /></menu>
    </menus>)")));
    // The separator shows as "-" here, whereas the style and border menus receive its name,
    // "between". The element called other is skipped.
    EXPECT_EQ(Items(*ColorMenu::GetColorMenu()), (std::vector<std::string>{"red", "-", "blue"}));
    EXPECT_EQ(StyleMenu::Colors(), (std::vector<std::string>{"red", "between", "blue"}));
    const std::vector<std::string> border = Items(*BorderMenu::GetBorderMenu());
    // Ten fixed items and the three from the file.
    ASSERT_EQ(border.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(border.begin() + 10, border.end()),
              (std::vector<std::string>{"red", "between", "blue"}));
    // Item 11 counted from 1 is element 10 above, the first colour after the fixed items.
    EXPECT_EQ(BorderMenu::ChosenColorName(11), "red");

    ASSERT_EQ(larch.GetStamps()->size(), 2u);
    // The line feed inside the element's text becomes a carriage return. The second stamp has no
    // text, so its action is joined from attribute and value.
    EXPECT_EQ(larch.GetStamps()->at(0).GetAction(), "$Color=red\r$Size=2");
    EXPECT_EQ(larch.GetStamps()->at(1).GetAction(), "Color=red");

    // Reading again replaces the border menu's colours, not its fixed items.
    LarchMenuReader again(&larch);
    EXPECT_TRUE(
        again.Parse(std::string(R"(<m><menu kind="color"><item name="green" /></menu></m>)")));
    // Ten fixed items and green; adding to the old colours would give 14.
    EXPECT_EQ(Items(*BorderMenu::GetBorderMenu()).size(), 11u);
    LarchMenuReader none(nullptr);
    EXPECT_EQ(ErrorCodeOf([&] { none.Parse(std::string(R"(<m><menu kind="stamps"/></m>)")); }),
              err_AssertFailed);
}

TEST_F(Configuration, TheBorderMenuHangsUnderItsItemOfMenu131) {
    auto* parent = new LMenu(BorderMenu::kParentMenuID, "Note");
    // The item carries the border menu's ID as its command, and Update hangs the submenu under it.
    parent->AppendCommand("Border", BorderMenu::kMenuID);
    TheMenuBar().InstallMenu(parent);
    BorderMenu::Update();
    EXPECT_EQ(parent->GetItem(1)->submenuID, BorderMenu::kMenuID);
    // The test owns this menu, so it leaves the bar before it is deleted. The Update that follows
    // has to cope with a bar that lacks the parent.
    TheMenuBar().RemoveMenu(parent);
    delete parent;
    BorderMenu::Update();
    EXPECT_TRUE(BorderMenu::IsBorderMenuID(202));
}

// The count goes 1, 2, 1, 0. Only the step to 0 takes the menu out, so closing one of two windows
// leaves it for the other.
TEST_F(Configuration, TheStyleMenuStaysInTheBarUntilTheLastWindowRemovesIt) {
    auto installed = [] {
        const std::vector<ResIDT> ids = BarMenus();
        return std::find(ids.begin(), ids.end(), StyleMenu::kMenuID) != ids.end();
    };
    EXPECT_EQ(StyleMenu::InstallCount(), 0);
    StyleMenu::Install();
    EXPECT_EQ(StyleMenu::InstallCount(), 1);
    EXPECT_TRUE(installed());
    // The style menu went in ahead of the Window menu, which stays last.
    EXPECT_EQ(BarMenus().back(), ColorMenu::kWindowMenuID);
    StyleMenu::Install();
    EXPECT_EQ(StyleMenu::InstallCount(), 2);
    StyleMenu::Remove();
    EXPECT_EQ(StyleMenu::InstallCount(), 1);
    EXPECT_TRUE(installed());
    StyleMenu::Remove();
    EXPECT_EQ(StyleMenu::InstallCount(), 0);
    EXPECT_FALSE(installed());
}

TEST_F(Configuration, InstallingTheStyleMenuRefillsTheColourSubmenu) {
    // The Color menu is installed before the names are added, so its submenu can only show them if
    // StyleMenu::Install fills it again.
    ColorMenu::Install();
    for (const char* name : {"Normal", "normal", "red", "-", "warm gray", "amber"})
        StyleMenu::AddColor(name);
    StyleMenu::Install();
    const std::unique_ptr<SMenu> colours = StyleMenu::GetColorMenu();
    ASSERT_TRUE(colours);
    EXPECT_EQ(Items(*colours),
              (std::vector<std::string>{"Normal", "normal", "red", "-", "warm gray", "amber"}));
    // Both spellings give command 1030, but only the lower-case one has a key. The digits do not
    // follow position: red is third with '1', warm gray fifth with '4', and amber sixth with none.
    EXPECT_EQ(colours->GetCommand(1), 1030);
    EXPECT_EQ(colours->GetCommandKey(1), 0);
    EXPECT_EQ(colours->GetCommand(2), 1030);
    EXPECT_EQ(colours->GetCommandKey(2), '0');
    EXPECT_EQ(colours->GetCommandKey(3), '1');
    EXPECT_EQ(colours->GetCommandKey(5), '4');
    EXPECT_EQ(colours->GetCommandKey(6), 0);
    EXPECT_EQ(StyleMenu::ChosenColorName(134, 3), "red");
    ColorMenu::Remove();
    // With the Color menu removed, the same menu and item numbers give an empty name, not a stale
    // one.
    EXPECT_EQ(StyleMenu::ChosenColorName(134, 3), "");
}

// Needs no fixture, since these lookups work on command numbers without an installed menu. Sizes
// 16 and 48 lie outside the run from 1022 to 1028, so the size cannot be computed from the number;
// 0 means the command is not a size.
TEST(StyleMenuCommands, SizesAndColoursOfTheCommands) {
    const std::pair<long, long> sizes[] = {{1022, 9},  {1023, 10}, {1024, 12}, {1025, 14},
                                           {1026, 18}, {1027, 24}, {1028, 36}, {1262, 16},
                                           {1263, 48}, {1029, 0},  {1021, 0}};
    for (const auto& [command, size] : sizes)
        EXPECT_EQ(StyleMenu::ChosenSize(command), size) << command;
    // The first number after the run of sizes is already a colour, which is why it gives size 0
    // above.
    EXPECT_EQ(StyleMenu::ChosenColor(1029), ColorMenu::Black);
    EXPECT_EQ(StyleMenu::ChosenColor(1035), ColorMenu::Red);
    EXPECT_TRUE(StyleMenu::Is(134));
    EXPECT_FALSE(StyleMenu::Is(1009));
}
