// The application's menus and commands: the menu bar and its keys, the recent files with the
// favourites, the help items, the manual, the release notes, the maker's pages and the
// configuration folder.

#include "app/CHelpMenuAttachment.h"
#include "app/Config.h"
#include "app/LarchApp.h"

#include "app/PreferenceEditor.h"
#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "app/tutorial/Tutorial.h"
#include "document/LarchDoc.h"
#include "foundation/FileList.h"
#include "foundation/SFile.h"
#include "platform/Browser.h"
#include "platform/PDialog.h"
#include "platform/WindowMenu.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/sys/Gestalt.h"
#include "views/Toolbar.h"

namespace {

// The menus of the bar, in order; the help menu comes with its attachment.
constexpr ResIDT kBarMenus[] = {LarchApp::kAppleMenu, LarchApp::kFileMenu, LarchApp::kEditMenu,
                                LarchApp::kRecentFilesMenu, WindowMenu::kMenuID};

// One keyboard shortcut: a command number, the character code of the key and the modifier bits.
// MakeMenuBar copies the three values into the menu item of that command.
struct CommandKey {
    CommandT command;
    UInt16 key;
    UInt8 modifiers;
};

// The classic Mac OS character codes for keys that print nothing. Enter on the keypad (3) and
// Return (13) are different keys and can carry different commands.
constexpr UInt16 kUpArrow = 30, kDownArrow = 31, kRightArrow = 29, kEnter = 3, kReturn = 13,
                 kTab = 9;
// The Command key is implied unless kNoCommand is set, so a modifier value of 0 means Command
// alone.
constexpr UInt8 kShift = LMenuBar::kShiftModifier, kOption = LMenuBar::kOptionModifier,
                kControl = LMenuBar::kControlModifier, kNoCommand = LMenuBar::kNoCommandModifier;

// For example, 1201 is Command with the up arrow, 1242 adds Shift, and 1578 is Shift-Tab without
// Command. A command may stand here even if the bar has no item for it; it is then passed over.
constexpr CommandKey kCommandKeys[] = {
    {1206, kUpArrow, kOption},
    {1201, kUpArrow, 0},
    {1242, kUpArrow, kShift},
    {1202, kDownArrow, 0},
    {1243, kDownArrow, kShift},
    {1042, kEnter, kNoCommand},
    {1520, kRightArrow, kControl},
    {1521, kDownArrow, kControl},
    {1219, kReturn, kOption},
    {1577, kTab, kNoCommand},
    {1578, kTab, UInt8(kShift | kNoCommand)},
    {1232, kUpArrow, UInt8(kOption | kControl)},
    {1246, kReturn, kShift},
};

// Keep this in step with WebPath: a new page needs a line in both, or its command never reaches
// the web page branches below.
bool IsWebPage(CommandT command) {
    return command == LarchApp::cmd_WayPage || command == LarchApp::cmd_WikiPage ||
           command == LarchApp::cmd_ForumPage;
}

// Any command not named here gets the forum's path, so callers test with IsWebPage first.
const char* WebPath(CommandT command) {
    switch (command) {
    case LarchApp::cmd_WayPage:
        return LarchApp::kWayPath;
    case LarchApp::cmd_WikiPage:
        return LarchApp::kWikiPath;
    default:
        return LarchApp::kForumPath;
    }
}

} // namespace

// Runs after the base class has made its bar, adds what is still missing and then overwrites the
// keys of the items in kCommandKeys.
void LarchApp::MakeMenuBar() {
    LDocApplication::MakeMenuBar();
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar == nullptr)
        return;
    // A menu already in the bar is left alone, so none is installed twice.
    for (ResIDT id : kBarMenus)
        if (bar->FetchMenu(id) == nullptr)
            bar->InstallMenuFromResource(id);
    // Starting from 0 makes a Gestalt call that stores nothing count as too old, and the keys then
    // stay as the menus brought them.
    SInt32 carbon = 0;
    Gestalt(gestaltCarbonVersion, &carbon);
    if (carbon < 0x111)
        return;
    for (const CommandKey& k : kCommandKeys) {
        LMenu* menu = nullptr;
        SInt16 index = 0;
        if (!bar->FindMenuItem(k.command, menu, index))
            continue;
        // The same code goes into key and glyph, so 1201 gets 30 in both. Modifiers are replaced,
        // not merged with what the item had.
        if (LMenu::Item* item = menu->GetItem(index)) {
            item->key = k.key;
            item->glyph = SInt16(k.key);
            item->modifiers = k.modifiers;
            item->style = 0;
        }
    }
}

// Joins the configured server and a path. Slashes at the server's end are dropped and none is
// added, so the path must bring its own: "host//" with "/page" gives "host/page".
std::string LarchApp::SitePage(const std::string& path) {
    std::string server = GetConfiguration()->SiteServer;
    // The empty answer means that no site is configured; ObeyCommand then launches nothing.
    if (server.empty())
        return {};
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    return server + path;
}

SFile LarchApp::ConfigurationFolder() { return SFile::ConfigFile(""); }

// The order of the tests matters: generated menu items first, then the application's own commands,
// the web pages, the window menu and last the base class. Each branch that knows the command
// returns at once.
void LarchApp::FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                 UInt16& outMark, std::string& outName) {
    outUsesMark = false;
    ResIDT menuID = 0;
    SInt16 item = 0;
    // A synthetic command stands for a menu and an item position instead of a command number, as
    // in menus filled at run time. Those of other menus go on through the tests below.
    if (IsSyntheticCommand(command, menuID, item) &&
        (menuID == kHelpMenu || menuID == kRecentFilesMenu)) {
        outEnabled = true;
        return;
    }
    switch (command) {
    case cmd_ToggleToolbar:
        outEnabled = true;
        // The name tells what choosing the item will do, so a visible toolbar gives "Hide
        // Toolbar".
        outName = Toolbar::ToolbarIsVisible() ? "Hide Toolbar" : "Show Toolbar";
        return;
    case cmd_Preferences:
    case cmd_EditPreferences:
        // Without global preferences DoPreferences would return at once, so the item is disabled
        // to match.
        outEnabled = GetGlobalPrefs() != nullptr;
        return;
    case cmd_RecentFiles:
        outEnabled = true;
        // Asking for this status is what refills the menu; obeying the same command does nothing
        // more.
        UpdateRecentFiles();
        return;
    case cmd_ConfigFolder:
        outEnabled = true;
        return;
    case cmd_Manual:
        outEnabled = SFile::DocFile(kManualName).Exists();
        return;
    case cmd_ReleaseNotes:
        outEnabled = true;
        return;
    default:
        break;
    }
    if (IsWebPage(command)) {
        // The same condition under which SitePage gives an empty answer.
        outEnabled = !GetConfiguration()->SiteServer.empty();
        return;
    }
    if (mWindowMenu && mWindowMenu->IsWindowMenuCommand(command)) {
        mWindowMenu->FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
        return;
    }
    LDocApplication::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

// Returns true once a command is dealt with, even if there was nothing to do, so that it goes no
// further up the chain.
bool LarchApp::ObeyCommand(CommandT command, void* ioParam) {
    ResIDT menuID = 0;
    SInt16 item = 0;
    // Unlike in FindCommandStatus, a synthetic command of another menu goes straight to the base
    // class and skips the switch and the window menu.
    if (IsSyntheticCommand(command, menuID, item)) {
        if (menuID == kHelpMenu) {
            OpenHelpItem(item);
            return true;
        }
        if (menuID == kRecentFilesMenu) {
            OpenRecentFile(item);
            return true;
        }
        return LDocApplication::ObeyCommand(command, ioParam);
    }
    switch (command) {
    case cmd_ToggleToolbar:
        ToggleToolbar();
        return true;
    case cmd_EditPreferences:
        DoPreferences();
        return true;
    case cmd_RecentFiles:
        return true;
    case cmd_FileSaved:
        // The sender must pass an SFile here, for the cast is unchecked. With null the command
        // counts as handled and the list stays as it was.
        if (ioParam != nullptr)
            UpdateRecentFiles(*static_cast<SFile*>(ioParam));
        return true;
    case cmd_ConfigFolder:
        Browser::Launch("file://" + ConfigurationFolder().UnixPath());
        return true;
    case cmd_Manual:
        ShowManual();
        return true;
    case cmd_ReleaseNotes:
        ShowReleaseNotes();
        return true;
    default:
        break;
    }
    if (IsWebPage(command)) {
        const std::string page = SitePage(WebPath(command));
        if (!page.empty())
            Browser::Launch(page);
        return true;
    }
    if (mWindowMenu && mWindowMenu->ObeyCommand(command, ioParam))
        return true;
    return LDocApplication::ObeyCommand(command, ioParam);
}

// Recent files and favourites.

void LarchApp::UpdateRecentFiles() {
    if (!mRecentFiles)
        return;
    const long limit = GetConfiguration()->RecentFileLimit;
    *mRecentFiles = FileList();
    // The fresh list has lost the old capacity, so it is set again before the entries are loaded.
    mRecentFiles->SetCapacity(int(limit));
    GetGlobalPrefs()->LoadRecentFiles(mRecentFiles.get());
    mRecentFiles->Update(kRecentFilesMenu);
    AddFavoritesToMenu();
}

// Puts the file into the list, the menu and the preferences in one go. Without the save, the next
// rebuild by the other overload, which loads from the preferences, would lose the new entry.
void LarchApp::UpdateRecentFiles(SFile& file) {
    if (!mRecentFiles)
        return;
    mRecentFiles->Insert(file);
    mRecentFiles->Update(kRecentFilesMenu);
    GetGlobalPrefs()->SaveRecentFiles(mRecentFiles.get());
    // SaveRecentFiles must come first, as this call writes out what the preferences hold by then.
    GetGlobalPrefs()->ToPreferencesFile();
    OrderFavorites();
    AddFavoritesToMenu();
}

void LarchApp::OrderFavorites() {
    SFile old = SFile::UserFolder("Favorites");
    // On a volume that ignores case, "Favorites" also finds a folder named "favorites", so
    // existence alone does not show that a rename is due.
    if (old.Exists() && old.Name() == "Favorites")
        old.Rename("favorites");
    // Checked after the rename, so that a renamed folder is used and no second one is made.
    if (!SFile::FavoriteFilesFolder().Exists())
        SFile::CreateUserFolder("favorites");
}

// Needs mRecentFiles, which both callers have tested, and must follow the list's Update so that
// the favourites join a menu already filled.
void LarchApp::AddFavoritesToMenu() {
    const SFile folder = SFile::FavoriteFilesFolder();
    if (!folder.Exists())
        return;
    DirectoryList favorites(folder);
    favorites.ExcludeFolders();
    mRecentFiles->AddToMenu(kRecentFilesMenu, favorites);
}

void LarchApp::OpenRecentFile(SInt16 item) {
    if (!mRecentFiles)
        return;
    // Menu items count from 1 and the list from 0, so item 3 reads entry 2.
    const std::string entry = mRecentFiles->Get(item - 1);
    if (entry.empty())
        return;
    SFile file = FileList::FileFor(entry);
    if (!file.Exists())
        return;
    // The spec lives on the stack and is valid only during the call to OpenDocument.
    FSSpec spec = file.GetSpecifier();
    OpenDocument(&spec);
}

// The text of the menu item is what selects the tutorial, so rewording an item also changes what
// is asked for.
void LarchApp::OpenHelpItem(SInt16 item) {
    LMenu* menu = mHelpMenu ? mHelpMenu->GetMacMenuH() : nullptr;
    if (const LMenu::Item* entry = menu ? menu->GetItem(item) : nullptr)
        Tutorial::Create(entry->text, this);
}

// Help, manual, release notes, about.

void LarchApp::ShowManual() {
    const SFile manual = SFile::DocFile(kManualName);
    if (manual.Exists())
        Browser::Launch("file://" + manual.UnixPath());
}

// Returns null if the file is missing or no document could be made. The read-only mark is set
// after opening, on the preferences the document hands out.
LarchDoc* LarchApp::OpenReadOnly(const std::string& name) {
    SFile notes = SFile::DocFile(name);
    if (!notes.Exists())
        return nullptr;
    LarchDoc* doc = Create(notes);
    if (doc && doc->GetPreferences())
        doc->GetPreferences()->mReadOnly = 1;
    return doc;
}

void LarchApp::ShowReleaseNotes() { OpenReadOnly(kReleaseNotesName); }

void LarchApp::ShowAboutBox() { warn("Quillfern " + VersionInfo::VersionString()); }

void LarchApp::DoPreferences() {
    Prefs* prefs = GetGlobalPrefs();
    if (!prefs)
        return;
    const bool confirmed = PreferenceEditor(this, *prefs, false).Edit(true);
    if (confirmed) {
        // The next document window to come forward shows the toolbar again when its
        // document asks for it.
        ShowToolbar();
        Toolbar::Hide();
    }
    // Reached after a cancelled dialog too, so the file is written either way.
    prefs->ToPreferencesFile();
}
