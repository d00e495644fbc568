#pragma once
// The application object: registers every pane and window class, starts the program up,
// opens documents and new ones, answers the application's commands and menus, keeps the
// recent files, and stores the toolbar's place and the preferences at quit.

#include "toolbox/display/Display.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LDocApplication.h"
#include "views/LHintMouseTracker.h"

#include <memory>
#include <string>

class CHelpMenuAttachment;
class Config;
class FileList;
class FontWindow;
class HypertextDoc;
class LThread;
class LarchDoc;
class Prefs;
class SFile;
class UpdateCheck;
class WindowMenu;
struct FSRef;

class LarchApp : public LDocApplication, public LBroadcaster {
public:
    // Broadcast just before a document is made or opened.
    static constexpr MessageT msg_DocumentOpening = 4040;
    // What the start choice answers.
    static constexpr MessageT msg_NewDocument = 100;
    static constexpr MessageT msg_Tutorial = 101;
    static constexpr MessageT msg_OpenDocument = 103;
    static constexpr MessageT msg_OpenLastDocument = 104;
    static constexpr MessageT msg_Quit = 1;

    static constexpr ResIDT kAppleMenu = 128;
    static constexpr ResIDT kFileMenu = 129;
    static constexpr ResIDT kEditMenu = 130;
    static constexpr ResIDT kHelpMenu = 135;
    static constexpr ResIDT kRecentFilesMenu = 201;

    static constexpr CommandT cmd_ToggleToolbar = 1005;
    static constexpr CommandT cmd_EditPreferences = 1058;
    static constexpr CommandT cmd_RecentFiles = 1083;
    static constexpr CommandT cmd_FileSaved = 1224;
    static constexpr CommandT cmd_ConfigFolder = 1247;
    static constexpr CommandT cmd_WayPage = 1554;
    static constexpr CommandT cmd_Manual = 1555;
    static constexpr CommandT cmd_ReleaseNotes = 1556;
    static constexpr CommandT cmd_WikiPage = 1557;
    static constexpr CommandT cmd_ForumPage = 1579;
    // The wheel: up and down, then across, each with Shift or not.
    static constexpr CommandT cmd_WheelVertical = 1223;
    static constexpr CommandT cmd_WheelVerticalShift = 1228;
    static constexpr CommandT cmd_WheelHorizontal = 1234;
    static constexpr CommandT cmd_WheelHorizontalShift = 1235;

    static constexpr const char* kWayPath = "/Quillfern/QuillfernWay/";
    static constexpr const char* kWikiPath = "/wiki2/";
    static constexpr const char* kForumPath = "/Quillfern/forum";
    static constexpr const char* kManualName = "Quillfern User's Manual.pdf";
    // The tutorial the start screen plays.
    static constexpr const char* kTutorialName = "Tutorial";
    static constexpr const char* kReleaseNotesName = "Quillfern release notes.qfn";
    static constexpr const char* kConfigFilesWarning =
        "Quillfern cannot find its configuration files. You may need to reinstall Quillfern.";
    // After the name of a file to open that is not there.
    static constexpr const char* kMissingFileWarning = " cannot be opened: there is no such file.";
    static constexpr const char* kSystemWarning = "Quillfern requires MacOS 9 or later.";
    // The recent files kept when the configuration sets no limit.
    static constexpr int kRecentFileDefault = 7;

    LarchApp();
    ~LarchApp() override;

    // The one application object, from the end of its constructor on.
    static LarchApp* TheApplication;
    // The configuration, made by Initialize when absent.
    static Config* GetConfiguration();

    virtual void OpenDocument(SFile& file);
    // The document read from the file, or none when it could not be opened.
    virtual LarchDoc* Create(SFile& file);
    virtual void ShowDailyTips();
    virtual Prefs* GetGlobalPrefs() const;
    // Binds every pane and window class to its class id.
    virtual void Register();
    virtual void ShowToolbar();
    virtual void ToggleToolbar();
    // Whether "colors.xml" is there.
    virtual bool CheckForConfigFiles();
    // The file goes to the top of the recent files, which are saved and shown again.
    virtual void UpdateRecentFiles(SFile& file);
    // Plays the tutorial file.
    virtual void DoTutorial(SFile& file, LCommander* commander);
    // The recent-files menu from the preferences, with the favourites after a separator.
    virtual void UpdateRecentFiles();
    virtual void ShowManual();
    virtual void ShowReleaseNotes();
    virtual void OpenLastDocument();
    virtual void InitializePreferences();
    virtual void RegisterHelp();
    // The start choice: a message of the start screen.
    virtual MessageT StartScreen();
    virtual bool IsWisp() const { return false; }

    bool ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark, UInt16& outMark,
                           std::string& outName) override;
    bool AttemptQuitSelf(SInt32 saveOption) override;
    void ShowAboutBox() override;
    void StartUp() override;
    void DoPreferences() override;
    LDocument* MakeNewDocument() override;
    void OpenDocument(FSSpec* spec) override;
    void ChooseDocument() override;
    virtual void OpenDocument(const FSRef& ref);

    // The command a turn of the wheel is, by its axis and whether Shift is held.
    static CommandT WheelCommand(UInt16 axis, bool shift);
    // Sends the wheel's command, with the delta, to the target.
    void WheelMoved(const toolbox::Display::WheelEvent& wheel);

    // The open document of that file, or none.
    HypertextDoc* FindDocument(const SFile& file) const;
    FileList* GetRecentFiles() const { return mRecentFiles.get(); }
    UpdateCheck* GetUpdateCheck() const { return mUpdateCheck.get(); }
    const LHintMouseTracker& GetHintTracker() const { return mHintTracker; }
    // The maker's web page of that path, or the empty text while no server is configured.
    static std::string SitePage(const std::string& path);
    // The folder the configuration command opens.
    static SFile ConfigurationFolder();

    // Once set, the program quits when its last document or tip window closes (with no
    // menu bar of its own, nothing else could quit it).
    void QuitWithLastWindow(bool on) { mQuitWithLastWindow = on; }
    // After each pass, quits once the last document or tip window has closed, when asked to.
    void ProcessNextEvent() override;
    // Once set, the program quits as soon as start-up's events are handled, saving nothing.
    void QuitAfterStartUp(bool on) { mQuitAfterStartUp = on; }

protected:
    // Opens the document of the program's ":doc:" folder read-only; none when it cannot.
    LarchDoc* OpenReadOnly(const std::string& name);
    void MakeMenuBar() override;
    void Initialize() override;
    void StartUpEventsHandled() override;
    // Moves the toolbar and the tip off the front document window, so that its menu bar, its
    // tabs and its first row show.
    void ClearTheDocumentWindow();
    // Whether a document of the user's (not the tips) is open.
    bool HasUserDocument() const;
    // Whether an assistant or a tutorial shows its window.
    static bool RunsAssistantOrTutorial();
    // Whether a document or tip window (no floating one) is shown.
    static bool HasDocumentWindow();

private:
    // Renames "Favorites" to "favorites" and makes the favourites folder when missing.
    static void OrderFavorites();
    void AddFavoritesToMenu();
    // Opens entry item - 1 of the recent files when its file is still there.
    void OpenRecentFile(SInt16 item);
    // A help item without a command of its own names a tutorial.
    void OpenHelpItem(SInt16 item);

    LHintMouseTracker mHintTracker;
    std::unique_ptr<WindowMenu> mWindowMenu;
    std::unique_ptr<FileList> mRecentFiles;
    CHelpMenuAttachment* mHelpMenu = nullptr; // owned through the attachments
    std::unique_ptr<UpdateCheck> mUpdateCheck;
    FontWindow* mFontWindow = nullptr;
    std::unique_ptr<LThread> mMainThread;
    bool mQuitWithLastWindow = false;
    bool mQuitAfterStartUp = false;
    bool mHadDocumentWindow = false;
};
