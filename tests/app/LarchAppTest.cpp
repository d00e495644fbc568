// The application object: construction and initialisation in their order, the classes it
// registers, its recent files and favourites, its commands and the lite edition's choices.

#include "app/LarchApp.h"
#include "app/AppClasses.h"
#include "app/CHelpMenuAttachment.h"
#include "app/Config.h"
#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "app/RecordingApp.h"
#include "app/WispApp.h"
#include "app/WispPrefs.h"
#include "app/assistant/Wizard.h"
#include "app/tutorial/Tutorial.h"
#include "document/LarchDoc.h"
#include "foundation/FileList.h"
#include "foundation/RandomIndex.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "support/RecordingLauncher.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPane.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Clock.h"
#include "views/Toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {


// Drives a recording application through start-up, menus, recent files, commands and quitting, and
// checks what it leaves in its step list, the menu bar, the alerts, the shown dialogs and the
// files on disk. Most tests call Begin first, because it builds the bar, reads the preferences and
// fills the recent files menu that the later calls work on; some run a single step instead. A
// setUp function has to be assigned before Begin, as it changes the preferences that start-up goes
// by. The configuration, the pane registry, the toolbar and the current target are shared by the
// process, so several tests put them back at their end.
struct Application : AppFixture {};

// The status of a command as the menus ask a commander for it: its attachments (an undoer)
// first.
struct Status {
    bool enabled = false;
    // Ticked needs two answers to agree: the commander says the item uses a mark, and the mark is
    // not zero.
    bool ticked = false;
};
// The name a commander may give back is collected only because the call wants it; these tests look
// at the two flags. The commander must not be null.
Status StatusOf(LCommander* commander, CommandT command) {
    Status status;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
    commander->DispatchCommandStatus(command, status.enabled, usesMark, mark, name);
    status.ticked = usesMark && mark != 0;
    return status;
}

// The inspector, the attribute browser and the explorer are in the Window menu beside the
// note windows, the inspector with a key, each with its document's status; Redo has a key.
TEST_F(Application, TheWindowMenuOpensTheInspectorAttributesAndExplorerAndRedoHasAKey) {
    // Two steps of start-up stand in for the whole of Begin: the test needs the registered classes
    // and the menu bar, not the recent files.
    app.Register();
    app.MakeMenuBar();
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    ASSERT_NE(bar, nullptr);
    LMenu* window = bar->FetchMenu(133);
    ASSERT_NE(window, nullptr);
    // Positions count from 1, so a result above 0 means found. The other three items are checked
    // relative to this one: with 1506 at 6, they must be at 7, 8 and 9. Items added above the
    // group do not disturb the test.
    const SInt16 stamp = window->IndexFromCommand(1506);
    ASSERT_GT(stamp, 0);
    EXPECT_EQ(window->IndexFromCommand(1562), stamp + 1);
    EXPECT_EQ(window->IndexFromCommand(1507), stamp + 2);
    EXPECT_EQ(window->IndexFromCommand(1508), stamp + 3);
    struct Key {
        UInt8 key;
        UInt16 modifiers;
        CommandT command;
    };
    // Redo is looked up with a capital Z because shift is held, so it differs from Undo in both
    // the character and the modifiers.
    for (const Key& k : {Key{'i', cmdKey, 1562}, Key{'z', cmdKey, 11},
                         Key{'Z', UInt16(cmdKey | shiftKey), 28}}) {
        LMenu* menu = nullptr;
        SInt16 index = 0;
        // Asserted, not just expected: on a miss menu would still be null and the next line would
        // go through it.
        ASSERT_TRUE(bar->FindKeyItem(k.key, k.modifiers, menu, index)) << k.key;
        EXPECT_EQ(menu->GetItem(index)->command, k.command) << k.key;
    }

    LDocument* doc = app.MakeNewDocument();
    ASSERT_NE(doc, nullptr);
    // An untouched document has nothing to undo.
    EXPECT_FALSE(StatusOf(doc, 11).enabled);
    // Asking for a status must not count as a change to the document.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(StatusOf(doc, 1562).enabled);
    EXPECT_FALSE(StatusOf(doc, 1562).ticked);
    // Opening the inspector ticks its item, makes the attribute browser available and, as the last
    // check shows, is no edit of the document.
    ASSERT_TRUE(doc->DispatchCommand(1562, nullptr));
    EXPECT_TRUE(StatusOf(doc, 1562).ticked);
    EXPECT_TRUE(StatusOf(doc, 1507).enabled);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(Application, ConstructionSeedsTheGeneratorByTheTicksAndStartsTheHintTracker) {
    EXPECT_EQ(LarchApp::TheApplication, &app);
    EXPECT_TRUE(app.GetHintTracker().IsIdling());
    EXPECT_TRUE(app.IsWisp());
    // Freezes the clock first, since the constructor reads the ticks to seed the shared generator.
    // The draw that follows is the first one from that seed, so equal ticks must give equal draws.
    const auto drawAfterStartAt = [](UInt32 ticks) {
        toolbox::Clock::Freeze(ticks, 0);
        WispApp other;
        return RandomIndex::Draw();
    };
    EXPECT_EQ(drawAfterStartAt(1000), drawAfterStartAt(1000));
    EXPECT_NE(drawAfterStartAt(1000), drawAfterStartAt(2000));
    // The seed is the tick count modulo 32,767.
    EXPECT_EQ(drawAfterStartAt(5), drawAfterStartAt(5 + 32767));
}

TEST_F(Application, InitializeTakesItsStepsInOrderAndAMissingColorsFileOnlyWarns) {
    // Removed before Begin, because the configuration files are checked during start-up; removed
    // afterwards, it would raise no warning.
    std::filesystem::remove(program.Bundle() + "/MacOS/config/colors.xml");
    app.Begin();
    // The whole list is compared, so an added, dropped or swapped step fails the test. MakeMenuBar
    // has to lead, because later steps such as UpdateRecentFiles and RegisterHelp work on the
    // menus of that bar.
    const std::vector<std::string> expected = {
        "MakeMenuBar",       "Initialize",  "Register",     "CheckForConfigFiles",
        "InitializePreferences", "UpdateRecentFiles", "ShowToolbar", "RegisterHelp",
        "ShowDailyTips"};
    EXPECT_EQ(app.steps, expected);
    EXPECT_TRUE(Alerted(LarchApp::kConfigFilesWarning));
    // It went on: the help menu is in the bar, the update check exists, nothing was fetched.
    EXPECT_FALSE(MenuItems(LarchApp::kHelpMenu).empty());
    ASSERT_NE(app.GetUpdateCheck(), nullptr);
    // A missing configuration file must not keep start-up from leaving both user folders in place.
    EXPECT_TRUE(SFile::FavoriteFilesFolder().Exists());
    EXPECT_TRUE(SFile::UserBadgeFolder().Exists());
}

TEST_F(Application, AVisibleToolbarIsShownAtItsStoredPlaceAndAVerticalZeroIsIgnored) {
    // Made only to learn where a fresh toolbar stands, which is the place expected when the stored
    // vertical value is 0.
    LarchToolbar::Create(&app);
    const Point unmoved = Toolbar::Location();
    struct Case {
        SInt16 x, y;
        bool visible;
    };
    // The stored 40, 300 is taken as it is. The 0 in the second case leaves the toolbar at its
    // unmoved place, so its 60 is not used either. The third case checks only that the toolbar
    // stays hidden.
    for (const Case c : {Case{40, 300, true}, Case{60, 0, true}, Case{40, 300, false}}) {
        SCOPED_TRACE(c.y);
        // On the first pass this drops the toolbar made for measuring; on later ones the delete at
        // the end of the loop has done so already. A leftover toolbar could carry its old place
        // into the case that expects the unmoved one.
        LarchToolbar::Delete();
        RecordingApp started;
        // Assigned before Begin, so that start-up finds these values in the preferences when it
        // comes to show the toolbar.
        started.setUp = [&](Prefs& prefs) {
            prefs.mToolbarVisible = c.visible;
            prefs.mToolbarX = c.x;
            prefs.mToolbarY = c.y;
        };
        started.Begin();
        EXPECT_EQ(Toolbar::ToolbarIsVisible(), c.visible);
        if (c.visible) {
            // A Point lists its vertical part first: a stored x of 40 and y of 300 make Point{300,
            // 40}.
            const Point expected = c.y > 0 ? Point{c.y, c.x} : unmoved;
            EXPECT_EQ(Toolbar::Location().h, expected.h);
            EXPECT_EQ(Toolbar::Location().v, expected.v);
        }
        LarchToolbar::Delete();
    }
}

TEST_F(Application, EveryClassOfTheShippedWindowsIsRegistered) {
    app.Register();
    XMLReader reader;
    SFile windows(FSSpec::FromPath(QF_RESOURCES "/Resources/interface/windows.xml"));
    ASSERT_TRUE(reader.Parse(windows));
    // The items still to visit. The pointers belong to the tree inside reader, which therefore has
    // to outlive the loop. The order of the walk does not matter, as each item is checked by
    // itself.
    std::vector<const XMLItem*> pending{reader.GetRoot()};
    int checked = 0;
    while (!pending.empty()) {
        const XMLItem* item = pending.back();
        pending.pop_back();
        // The children are pushed before the class is looked at, so that skipping an item without
        // a usable class does not also skip the panes beneath it.
        for (const auto& child : item->Children())
            pending.push_back(child.get());
        // An item without a class gets an empty id and drops out at the length test, as does one
        // whose class is not exactly four characters.
        const std::string id = item->Has("class") ? item->Get("class") : std::string();
        if (id.size() != 4)
            continue;
        // Packs the four characters into one number with the first in the top byte: "tst1" would
        // give 0x74737431. The casts to UInt8 keep a character above 0x7F from spreading its sign
        // over the other bytes.
        const ClassIDT classID = (ClassIDT(UInt8(id[0])) << 24) | (ClassIDT(UInt8(id[1])) << 16) |
                                 (ClassIDT(UInt8(id[2])) << 8) | ClassIDT(UInt8(id[3]));
        auto& registry = toolbox::PaneRegistry::Get();
        if (item->Kind() == "window")
            EXPECT_TRUE(registry.HasWindowClass(classID)) << "window class " << id;
        else
            EXPECT_TRUE(registry.HasPaneClass(classID)) << "pane class " << id;
        ++checked;
    }
    // Without this, an empty tree, or one whose items were all skipped, would pass with nothing
    // checked.
    EXPECT_GT(checked, 100);
}

TEST_F(Application, ALaterRegistrationOfAClassReplacesAnEarlierOne) {
    auto& registry = toolbox::PaneRegistry::Get();
    const ClassIDT id = FourCC("tst1");
    std::vector<int> made;
    // Two makers go in under one code, each noting its own number when run. Only a 2 may be noted,
    // so the first maker must neither win nor run as well.
    for (int which : {1, 2})
        registry.RegisterPane(id, [&made, which](const toolbox::PaneResource&, LCommander*) {
            made.push_back(which);
            // An empty pointer will do, as the test asks which maker ran and not what it made.
            return std::unique_ptr<LPane>();
        });
    toolbox::PaneResource resource;
    resource.classID = id;
    registry.MakePane(resource, nullptr);
    EXPECT_EQ(made, std::vector<int>{2});
}

// Recent files.

TEST_F(Application, RecentFilesFollowTheRuleOfTheListAndItsCapacity) {
    app.Begin();
    std::vector<std::string> paths;
    // Nine files, two more than the smaller limit, so that a list cut to the limit can be told
    // from an uncut one.
    for (const char* name : {"a.wisp", "b.qfn", "c.wisp", "d.wisp", "e.wisp", "f.wisp", "g.wisp",
                             "h.wisp", "i.wisp"})
        paths.push_back(MakeDocument(name));
    struct Case {
        long limit;
        std::size_t kept;
    };
    // A limit of 7 keeps the last seven of the nine files. A limit of 0 keeps all nine, so zero
    // does not stand for an empty list.
    for (const Case c : {Case{7, 7}, Case{0, 9}}) {
        SCOPED_TRACE(c.limit);
        LarchApp::GetConfiguration()->RecentFileLimit = c.limit;
        // Clearing the stored text does not touch the list already built from it; the call without
        // a file reads the text again and empties the list and the menu.
        app.GetGlobalPrefs()->mRecentFiles.clear();
        app.UpdateRecentFiles();
        for (const std::string& path : paths) {
            SFile file(FSSpec::FromPath(path));
            app.UpdateRecentFiles(file);
        }
        // Opening a listed file again moves it to the top, with no second entry.
        SFile again(FSSpec::FromPath(paths[paths.size() - 3]));
        // Index 9 - 3 = 6 is g.wisp. Under the limit of 7 the list holds c to i, so g is still in
        // it and only changes place; a.wisp, already pushed out, would come in as a new entry.
        app.UpdateRecentFiles(again);
        ASSERT_EQ(std::size_t(app.GetRecentFiles()->GetCount()), c.kept);
        EXPECT_EQ(app.GetRecentFiles()->GetFile(0).UnixPath(), paths[paths.size() - 3]);
        // The former top entry, i.wisp, has moved down by one.
        EXPECT_EQ(app.GetRecentFiles()->GetFile(1).UnixPath(), paths.back());
        // The menu shows the names without the document extensions.
        const auto items = MenuItems(LarchApp::kRecentFilesMenu);
        // At least and not exactly, because favourites, when there are some, follow the recent
        // files in the same menu.
        ASSERT_GE(items.size(), c.kept);
        EXPECT_EQ(items[0], "g");
    }
    // The configuration outlives this test, so the limit goes back to its default for the tests
    // that follow.
    LarchApp::GetConfiguration()->RecentFileLimit = LarchApp::kRecentFileDefault;
}

TEST_F(Application, MenuNamesCutTheExtensionsAndShowSlashesAsSpaces) {
    app.Begin();
    for (const auto& [name, shown] : std::vector<std::pair<std::string, std::string>>{
             {".qfn", ""}, {"x:y.wisp", "x y"}, {"plain.txt", "plain.txt"}}) {
        SCOPED_TRACE(name);
        // The list starts empty for each name, so item 0 of the menu can only be the file just
        // added.
        app.GetGlobalPrefs()->mRecentFiles.clear();
        app.UpdateRecentFiles();
        // A colon in a file's name on disk stands for a slash in the Mac's own naming, which is
        // how "x:y.wisp" tests the slash and shows as "x y". A name that is nothing but an
        // extension ends up empty, and ".txt" is kept because it is no document extension.
        WriteFile(folder / name, "text");
        SFile file(FSSpec::FromPath(folder / name));
        app.UpdateRecentFiles(file);
        ASSERT_FALSE(MenuItems(LarchApp::kRecentFilesMenu).empty());
        EXPECT_EQ(MenuItems(LarchApp::kRecentFilesMenu)[0], shown);
    }
}

TEST_F(Application, FavouritesFollowASeparatorOnlyWhenTheFolderHoldsFiles) {
    app.Begin();
    SFile file(FSSpec::FromPath(MakeDocument("recent.wisp")));
    app.UpdateRecentFiles(file);
    EXPECT_EQ(MenuItems(LarchApp::kRecentFilesMenu), std::vector<std::string>{"recent"});
    const std::string favorites = SFile::FavoriteFilesFolder().UnixPath();
    // A folder among the favourites is not a favourite: the menu must gain neither an item nor a
    // separator from it.
    std::filesystem::create_directories(favorites + "/inner folder");
    app.UpdateRecentFiles();
    EXPECT_EQ(MenuItems(LarchApp::kRecentFilesMenu), std::vector<std::string>{"recent"});
    // A copy of a real document, since it is opened from the menu further down.
    WriteFile(favorites + "/kept.wisp", ReadFile(QF_FIXTURES "/documents/empty.qfn"));
    app.UpdateRecentFiles();
    // Menu positions count from 1 and include the separator, so the first favourite here is item
    // 3.
    const std::vector<std::string> expected = {"recent", "-", "kept"};
    EXPECT_EQ(MenuItems(LarchApp::kRecentFilesMenu), expected);
    // The favourite opens from its item, after the separator.
    app.ObeyCommand(LApplication::ItemCommand(LarchApp::kRecentFilesMenu, 3, 0), nullptr);
    EXPECT_EQ(app.steps.back(), "OpenDocument kept.wisp");

}

TEST_F(Application, NamesBeyondMacRomanOpenFromTheMenuAfterThePreferencesWereWrittenAndRead) {
    app.Begin();
    // The names are spelled as UTF-8 bytes, so the encoding of the source file has no say in what
    // is tested.
    for (const char* name : {"caf\xC3\xA9.wisp", "\xD0\xB7\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x82\xD0\xBA"
                                                 "\xD0\xB8.wisp"}) {
        SCOPED_TRACE(name);
        SFile file(FSSpec::FromPath(MakeDocument(name)));
        app.UpdateRecentFiles(file);
        // Written, then read back as at the next start.
        ASSERT_TRUE(app.GetGlobalPrefs()->ToPreferencesFile());
        // Emptied between writing and reading, so that what the list holds afterwards can only
        // have come from the file.
        app.GetGlobalPrefs()->mRecentFiles.clear();
        ASSERT_TRUE(app.GetGlobalPrefs()->FromPreferencesFile());
        // Reading the file fills only the stored text; this call turns it into the list and the
        // menu.
        app.UpdateRecentFiles();
        // The entry leads back to the very file, and the menu shows its whole name.
        EXPECT_EQ(app.GetRecentFiles()->GetFile(0).UnixPath(), folder / name);
        // The five bytes of ".wisp" are cut from the expected name; the rest must match byte for
        // byte, with no letter replaced.
        EXPECT_EQ(MenuItems(LarchApp::kRecentFilesMenu)[0],
                  std::string(name).substr(0, std::string(name).size() - 5));
        // And it opens from its item.
        app.steps.clear();
        app.ObeyCommand(LApplication::ItemCommand(LarchApp::kRecentFilesMenu, 1, 0), nullptr);
        EXPECT_EQ(app.steps, std::vector<std::string>{std::string("OpenDocument ") + name});
        // The step list shows only that opening was asked for; this shows that the document is
        // really there.
        EXPECT_NE(app.FindDocument(file), nullptr);
    }
}

TEST_F(Application, AnOldPreferencesFileOfColonPathsStillReadsAndADeletedEntryOpensNothing) {
    app.Begin();
    const std::string kept = MakeDocument("kept.wisp");
    const std::string gone = MakeDocument("gone.wisp");
    const std::string colonKept = SFile(FSSpec::FromPath(kept)).FullPath();
    const std::string colonGone = SFile(FSSpec::FromPath(gone)).FullPath();
    // A leading slash would mean that the stored text below no longer tests the old form.
    ASSERT_NE(colonKept.front(), '/');
    // The text is put together by hand, with the file to be deleted first, so that it becomes item
    // 1 and the kept file item 2.
    app.GetGlobalPrefs()->mRecentFiles =
        "<files ><file >" + colonGone + "</file><file >" + colonKept + "</file></files>";
    app.UpdateRecentFiles();
    ASSERT_EQ(app.GetRecentFiles()->GetCount(), 2);
    // Deleted only after the list was built, so the menu still offers it when it is chosen.
    std::filesystem::remove(gone);
    app.steps.clear();
    // The command counts as handled even though its file is gone: no document is opened and no
    // alert is shown.
    EXPECT_TRUE(app.ObeyCommand(LApplication::ItemCommand(LarchApp::kRecentFilesMenu, 1, 0), nullptr));
    EXPECT_TRUE(app.steps.empty());
    EXPECT_TRUE(AlertTexts().empty());
    // The dead entry keeps its place in the menu, so the other file is still item 2.
    app.ObeyCommand(LApplication::ItemCommand(LarchApp::kRecentFilesMenu, 2, 0), nullptr);
    EXPECT_EQ(app.steps, std::vector<std::string>{"OpenDocument kept.wisp"});
}

// Commands.

TEST_F(Application, CommandsAnswerTheirStatusAndActions) {
    // Hidden at the start, so that the toolbar's menu item first offers to show it.
    app.setUp = [](Prefs& prefs) { prefs.mToolbarVisible = 0; };
    app.Begin();
    // Records what the application would open outside itself. It has to stay alive for as long as
    // the commands below run.
    testsupport::StRecordingLauncher launcher;
    // Without a site server the three web commands are disabled, and obeying one all the same is
    // handled but opens nothing.
    LarchApp::GetConfiguration()->SiteServer.clear();
    for (CommandT command :
         {LarchApp::cmd_WayPage, LarchApp::cmd_WikiPage, LarchApp::cmd_ForumPage})
        EXPECT_FALSE(Enabled(command)) << command;
    for (CommandT command :
         {LarchApp::cmd_ToggleToolbar, LarchApp::cmd_RecentFiles, LarchApp::cmd_ConfigFolder,
          cmd_New, cmd_Open, cmd_Quit, cmd_Preferences, LarchApp::cmd_EditPreferences})
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_TRUE(app.ObeyCommand(LarchApp::cmd_WayPage, nullptr));
    EXPECT_TRUE(launcher.opened.empty());

    // The address ends in a slash and the path of each page is joined straight to it, so a single
    // slash stands between them.
    LarchApp::GetConfiguration()->SiteServer = "https://maker.example/";
    EXPECT_TRUE(Enabled(LarchApp::cmd_WikiPage));
    app.ObeyCommand(LarchApp::cmd_WayPage, nullptr);
    app.ObeyCommand(LarchApp::cmd_WikiPage, nullptr);
    app.ObeyCommand(LarchApp::cmd_ForumPage, nullptr);
    app.ObeyCommand(LarchApp::cmd_ConfigFolder, nullptr);
    const std::vector<std::string> opened = {
        "https://maker.example/Quillfern/QuillfernWay/", "https://maker.example/wiki2/",
        "https://maker.example/Quillfern/forum",
        SFile::ConfigFile("").UnixPath()};
    EXPECT_EQ(launcher.opened, opened);
    LarchApp::GetConfiguration()->SiteServer.clear();

    // The toolbar item's text follows the toolbar.
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    app.FindCommandStatus(LarchApp::cmd_ToggleToolbar, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Show Toolbar");
    // The item's text names what choosing it would do, so it reads "Hide Toolbar" once the toolbar
    // is shown. The second toggle hides it again.
    app.ObeyCommand(LarchApp::cmd_ToggleToolbar, nullptr);
    app.FindCommandStatus(LarchApp::cmd_ToggleToolbar, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Hide Toolbar");
    app.ObeyCommand(LarchApp::cmd_ToggleToolbar, nullptr);
    EXPECT_FALSE(Toolbar::ToolbarIsVisible());

    // A saved document's file goes to the top of the recent files.
    SFile saved(FSSpec::FromPath(MakeDocument("saved.wisp")));
    // The command takes the address of the saved SFile as its parameter, so the file must live
    // through the call.
    app.ObeyCommand(LarchApp::cmd_FileSaved, &saved);
    EXPECT_EQ(app.GetRecentFiles()->GetFile(0).UnixPath(), saved.UnixPath());
}

TEST_F(Application, TheMenuBarBindsTheCommandKeysOfTheWindows) {
    app.Begin();
    LMenu* menu = nullptr;
    SInt16 index = 0;
    // The View menu's hoist and expand commands get their arrows once the bar has them.
    LMenu view(132);
    LMenuBar::GetCurrentMenuBar()->InstallMenu(&view);
    // Run a second time because the keys are given to items found in the bar: during Begin, this
    // View menu was not yet installed.
    app.MakeMenuBar();
    ASSERT_TRUE(LMenuBar::GetCurrentMenuBar()->FindMenuItem(1232, menu, index));
    EXPECT_EQ(menu->GetItem(index)->key, 30);
    EXPECT_EQ(menu->GetItem(index)->modifiers,
              LMenuBar::kOptionModifier | LMenuBar::kControlModifier);
    ASSERT_TRUE(LMenuBar::GetCurrentMenuBar()->FindMenuItem(1206, menu, index));
    EXPECT_EQ(menu->GetItem(index)->modifiers, LMenuBar::kOptionModifier);
    // The menu is a local object that the bar knows by its address, so it has to leave the bar
    // before the test ends.
    LMenuBar::GetCurrentMenuBar()->RemoveMenu(&view);
}

// Records the commands that reach the target.
class RecordingTarget : public LCommander {
public:
    explicit RecordingTarget(LCommander* super) : LCommander(super) {}
    bool ObeyCommand(CommandT command, void* param) override {
        commands.push_back(command);
        // A wheel command's parameter points to an SInt32 with the distance turned. A command
        // without one is noted as 0, which keeps the two lists equally long.
        deltas.push_back(param ? *static_cast<SInt32*>(param) : 0);
        // True tells the caller that the command is dealt with, so it need not go on to the
        // commander above.
        return true;
    }
    std::vector<CommandT> commands;
    std::vector<SInt32> deltas;
};

TEST_F(Application, TheWheelSendsItsCommandByAxisAndShift) {
    RecordingTarget target(&app);
    // The application sends the wheel's command to the current target, so the recorder has to be
    // made the target first.
    LCommander::SwitchTarget(&target);
    using Wheel = toolbox::Display::WheelEvent;
    // The axis and the shift key choose the command: vertical gives 1223, or 1228 with shift, and
    // horizontal gives 1234, or 1235 with shift. The distance is handed on with its sign.
    app.WheelMoved(Wheel{0, toolbox::Display::kWheelAxisY, 3});
    app.WheelMoved(Wheel{shiftKey, toolbox::Display::kWheelAxisY, -1});
    app.WheelMoved(Wheel{0, toolbox::Display::kWheelAxisX, 2});
    app.WheelMoved(Wheel{shiftKey, toolbox::Display::kWheelAxisX, -2});
    const std::vector<CommandT> expected = {1223, 1228, 1234, 1235};
    EXPECT_EQ(target.commands, expected);
    EXPECT_EQ(target.deltas, (std::vector<SInt32>{3, -1, 2, -2}));
    // The display's wheel reaches the application too.
    toolbox::Display::Get().WheelMoved(Wheel{0, toolbox::Display::kWheelAxisY, 1});
    EXPECT_EQ(target.commands.size(), 5u);
    // The recorder is about to go out of scope, so the application takes over as target before
    // that.
    LCommander::SwitchTarget(&app);
}

TEST_F(Application, PreferencesEditTheGlobalPreferencesAndAlwaysWriteTheFile) {
    app.setUp = [](Prefs& prefs) { prefs.mToolbarVisible = 0; };
    app.Begin();
    // A document's own preferences are on the File menu.
    LMenu* fileMenu = LMenuBar::GetCurrentMenuBar()->FetchMenu(129);
    ASSERT_NE(fileMenu, nullptr);
    EXPECT_GT(fileMenu->IndexFromCommand(1011), 0);
    const std::string file = SFile::UserPreferenceFile(AbstractPrefs::kFileName).UnixPath();
    for (const CommandT command : {cmd_Preferences, LarchApp::cmd_EditPreferences}) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::to_string(command) + (ok ? " OK" : " Cancel"));
            // Removed before each of the four runs, so that finding it afterwards proves this very
            // run wrote it.
            std::filesystem::remove(file);
            HeadlessDisplay::Get().Reset();
            // The answer is queued before the command, as the dialog is shown and answered while
            // the command is being obeyed.
            HeadlessDisplay::Get().QueueAnswer(ok ? toolbox::DialogAnswer::PressOK()
                                                  : toolbox::DialogAnswer::PressCancel());
            EXPECT_TRUE(app.ObeyCommand(command, nullptr));
            ASSERT_FALSE(HeadlessDisplay::Get().Shown().empty());
            EXPECT_EQ(HeadlessDisplay::Get().Shown().back().title,
                      "Wisp Preferences (for new documents)");
            // Confirmed or cancelled, the file is written.
            EXPECT_TRUE(testsupport::Exists(file));
            // A confirmed dialog leaves the toolbar made and hidden, for the next window.
            EXPECT_FALSE(Toolbar::ToolbarIsVisible());
        }
    }
    LarchToolbar::Delete();
}

TEST_F(Application, QuittingWritesThePreferencesOnlyWithTheToolbarVisible) {
    app.setUp = [](Prefs& prefs) { prefs.mToolbarVisible = 0; };
    app.Begin();
    const std::string file = SFile::UserPreferenceFile(AbstractPrefs::kFileName).UnixPath();
    std::filesystem::remove(file);
    // Only the application's own part of quitting runs, so the same object can be asked twice:
    // first with the toolbar hidden, then with it shown.
    ASSERT_TRUE(app.AttemptQuitSelf(0));
    EXPECT_FALSE(testsupport::Exists(file));
    app.ShowToolbar();
    Toolbar::MoveTo(77, 88);
    ASSERT_TRUE(app.AttemptQuitSelf(0));
    ASSERT_TRUE(testsupport::Exists(file));
    EXPECT_EQ(app.GetGlobalPrefs()->mToolbarX, 77);
    EXPECT_EQ(app.GetGlobalPrefs()->mToolbarY, 88);
    LarchToolbar::Delete();
}

TEST_F(Application, TheLiteEditionTurnsABlackMapBackgroundPale) {
    app.InitializePreferences();
    WispPrefs::Get()->mMapBackgroundColor = RGBColor{0, 0, 0};
    // Black was set after InitializePreferences had run, so the change to the pale colour has to
    // happen as the application hands out its preferences.
    const RGBColor pale = app.GetGlobalPrefs()->mMapBackgroundColor;
    EXPECT_EQ(pale.red, 0xEC00);
    EXPECT_EQ(pale.green, 0xF200);
    EXPECT_EQ(pale.blue, 0xE600);
    // A red of 0x100 with no green or blue is no longer black and is left as it is.
    WispPrefs::Get()->mMapBackgroundColor = RGBColor{0x100, 0, 0};
    EXPECT_EQ(app.GetGlobalPrefs()->mMapBackgroundColor.red, 0x100);
}

TEST_F(Application, AssistantAndTutorialFilesAreToldByTheirRootElement) {
    struct Case {
        const char* name;
        const char* bytes;
        bool wizard, tutorial;
    };
    // The root element decides, with or without an XML declaration before it. The words "wizard
    // tutorial" as plain text are no element, and an empty file has none, so both are neither
    // kind.
    const Case cases[] = {
        {"a.qwiz", "<?xml version=\"1.0\"?><wizard version=\"1\"><panel/></wizard>", true, false},
        {"t.xml", "<tutorial><scene/></tutorial>", false, true},
        {"doc.wisp", "<?xml version=\"1.0\"?><quillfern version=\"2\"/>", false, false},
        {"plain.txt", "wizard tutorial", false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / c.name, c.bytes);
        SFile file(FSSpec::FromPath(folder / c.name));
        EXPECT_EQ(Wizard::IsWizardFile(file), c.wizard);
        EXPECT_EQ(Tutorial::IsTutorialFile(file), c.tutorial);
    }
    // A folder is an assistant when its assistant item is.
    std::filesystem::create_directories(folder / "Helper/Contents/MacOS");
    // This place inside the folder, laid out as in a Mac bundle, is where the assistant item is
    // looked for.
    WriteFile(folder / "Helper/Contents/MacOS/wizard.qwiz", "<wizard/>");
    SFile bundle(FSSpec::FromPath(folder / "Helper"));
    EXPECT_TRUE(Wizard::IsWizardFile(bundle));
    SFile missing(FSSpec::FromPath(folder / "none.qwiz"));
    // A missing file gives a plain false, even with an assistant's extension on its name.
    EXPECT_FALSE(Wizard::IsWizardFile(missing));
}

} // namespace

namespace {

TEST_F(Application, HelpItemsCarryTheirOwnCommandsAndTheHelpMenuMustExist) {
    app.Begin();
    // Built after Begin, because the constructor throws when its menu is not in the bar, as the
    // last check shows.
    CHelpMenuAttachment help(LarchApp::kHelpMenu);
    struct Case {
        ResIDT menu;
        SInt16 item;
        bool isHelp;
        CommandT becomes;
    };
    // Each row gives a menu, an item and the command it turns into: item 5 of the help menu
    // becomes the wiki command. Item 40 has no help command, and the File menu is not the
    // attachment's, so both are refused.
    const Case cases[] = {
        {LarchApp::kHelpMenu, 1, true, LarchApp::cmd_Manual},
        {LarchApp::kHelpMenu, 5, true, LarchApp::cmd_WikiPage},
        {LarchApp::kHelpMenu, 2, true, LarchApp::cmd_ReleaseNotes},
        {LarchApp::kHelpMenu, 40, false, 0},
        {LarchApp::kFileMenu, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CommandT command = LApplication::ItemCommand(c.menu, c.item, 0);
        // IsHelpCommand writes the item's own command over its argument on a hit. The number asked
        // with is kept, to check that a miss leaves the argument as it was.
        const CommandT asked = command;
        EXPECT_EQ(help.IsHelpCommand(command), c.isHelp);
        EXPECT_EQ(command, c.isHelp ? c.becomes : asked);
    }
    EXPECT_THROW(CHelpMenuAttachment(9999), LException);
}

} // namespace
