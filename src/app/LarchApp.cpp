/*
 * Runs the application from start-up to quit. Initialize sets up classes, configuration,
 * preferences, toolbar and menus; StartUp acts on the start screen's answer, and
 * StartUpEventsHandled falls back to a new document when nothing was opened. The file chooser and
 * the other overloads lead to OpenDocument(SFile&), which sorts a file into an open document, an
 * assistant, a tutorial or an ordinary document. After an event pass, ProcessNextEvent compares
 * the presence of a document window with the pass before to decide on quitting, and
 * AttemptQuitSelf stores the toolbar's place.
 */
#include "app/LarchApp.h"

#include "app/AppClasses.h"
#include "app/CHelpMenuAttachment.h"
#include "app/Config.h"
#include "app/HypertextTips.h"
#include "app/LarchPrefs.h"
#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "app/StartupWizard.h"
#include "app/TipWindow.h"
#include "app/UpdateCheck.h"
#include "app/WindowClearance.h"
#include "app/assistant/Wizard.h"
#include "app/assistant/WizView.h"
#include "app/tutorial/Tutorial.h"
#include "document/LarchDoc.h"
#include "document/ViewManager.h"
#include "foundation/FileList.h"
#include "foundation/RandomIndex.h"
#include "foundation/SFile.h"
#include "hypertext/BuiltInPrototypes.h"
#include "map/pane/BadgeMenu.h"
#include "map/pane/MapPane.h"
#include "map/pane/ShapeMenu.h"
#include "platform/Browser.h"
#include "platform/PDialog.h"
#include "platform/SMenu.h"
#include "platform/WindowMenu.h"
#include "text/FontWindow.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Gestalt.h"
#include "views/Toolbar.h"

#include <memory>

LarchApp* LarchApp::TheApplication = nullptr;

namespace {

std::unique_ptr<Config>& Configuration() {
    static std::unique_ptr<Config> config;
    return config;
}

} // namespace

Config* LarchApp::GetConfiguration() {
    if (!Configuration())
        Configuration() = std::make_unique<Config>();
    return Configuration().get();
}

LarchApp::LarchApp() : mRecentFiles(std::make_unique<FileList>()) {
    // The handler holds this object's address, so the destructor has to take it out of the display
    // again.
    toolbox::Display::Get().SetWheelHandler(
        [this](const toolbox::Display::WheelEvent& e) { WheelMoved(e); });
    mFontWindow = FontWindow::Get();
    RandomIndex::Seed(unsigned(TickCount() % 32767));
    mHintTracker.StartIdling();
    mMainThread = std::make_unique<LThread>(true);
    TheApplication = this;
}

// Deleting a commander takes it out of its super commander's list, so the loop runs over a copy;
// for a sub commander that is no tutorial the cast gives null and delete does nothing.
LarchApp::~LarchApp() {
    // A tutorial still playing ends with the program.
    for (LCommander* sub : std::vector<LCommander*>(GetSubCommanders()))
        delete dynamic_cast<Tutorial*>(sub);
    mHintTracker.StopIdling();
    mRecentFiles.reset();
    if (mUpdateCheck)
        mUpdateCheck->StopIdling();
    mUpdateCheck.reset();
    // A wheel event arriving later would otherwise call into a destroyed object. The pointer is
    // tested because there may be no display left to detach from.
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->SetWheelHandler({});
    LarchToolbar::Delete();
    // The Window menu's items live in this application's menu bar, which goes with it.
    mWindowMenu.reset();
    WindowMenu::menu.reset();
    WindowMenu::winlist.clear();
    if (TheApplication == this)
        TheApplication = nullptr;
}

// Start-up.

void LarchApp::Initialize() {
    Register();
    SInt32 version = 0;
    // The version is binary-coded decimal: 8.6 reads 0x0860 and 9.0 reads 0x0900, so everything up
    // to 0x08FF is refused. The starting 0 is refused as well if Gestalt leaves it unchanged.
    Gestalt(gestaltSystemVersion, &version);
    if (version <= 0x8FF) {
        warn(kSystemWarning);
        Throw_(FourCC("asrt"));
    }
    CheckForConfigFiles();
    GetConfiguration();
    // The preferences are set up before they are read from their file, and both come before the
    // recent files and the toolbar, which take their values from them.
    InitializePreferences();
    GetGlobalPrefs()->FromPreferencesFile();
    if (mRecentFiles)
        UpdateRecentFiles();
    if (GetGlobalPrefs()->mToolbarVisible) {
        ShowToolbar();
        Toolbar::MoveTo(GetGlobalPrefs()->mToolbarX, GetGlobalPrefs()->mToolbarY);
    }
    mWindowMenu = std::make_unique<WindowMenu>();
    RegisterHelp();
    mHelpMenu = new CHelpMenuAttachment(kHelpMenu);
    AddAttachment(mHelpMenu, true);
    BadgeMenu::Initialize();
    ShowDailyTips();
    mUpdateCheck = std::make_unique<UpdateCheck>(GetGlobalPrefs());
    const std::string address = UpdateCheck::AddressFor(GetConfiguration()->SiteServer);
    if (!address.empty())
        mUpdateCheck->Start(address);
    ShapeMenu::Remove();
    ShapeMenu::Install();
    OrderFavorites();
    if (!SFile::UserBadgeFolder().Exists())
        SFile::CreateUserFolder("badges");
}

void LarchApp::Register() { AppClasses::RegisterAll(AppClasses::Larch()); }

bool LarchApp::CheckForConfigFiles() {
    if (SFile::ConfigFile("colors.xml").Exists())
        return true;
    warn(kConfigFilesWarning);
    return false;
}

void LarchApp::InitializePreferences() { LarchPrefs::Initialize(); }

Prefs* LarchApp::GetGlobalPrefs() const { return LarchPrefs::Get(); }

void LarchApp::RegisterHelp() {
    // The help book is the folder "help" of the program's resources; without it the help
    // pages open nothing.
}

void LarchApp::ShowDailyTips() { HypertextTips::ShowDailyTip(this); }

MessageT LarchApp::StartScreen() {
    StartupWizard wizard(this, this);
    return wizard.Do();
}

void LarchApp::StartUp() {
    switch (StartScreen()) {
    case 0:
    case msg_NewDocument:
        MakeNewDocument();
        break;
    case msg_Tutorial:
        Tutorial::Create(kTutorialName, this);
        break;
    case msg_OpenDocument:
        ChooseDocument();
        break;
    case msg_OpenLastDocument:
        OpenLastDocument();
        break;
    case msg_Quit:
        AEPostEvent({kCoreEventClass, kAEQuitApplication, {}});
        break;
    default:
        break;
    }
}

void LarchApp::StartUpEventsHandled() {
    // A file that could not be opened leaves the program with no document: it starts with a
    // new one, so that there is always a window to work in and to quit from.
    if (GetState() != State::Quitting && !HasUserDocument() && !RunsAssistantOrTutorial())
        MakeNewDocument();
    // Taken after the fallback document is made, so that ProcessNextEvent can notice when that
    // window closes.
    mHadDocumentWindow = HasDocumentWindow();
    ClearTheDocumentWindow();
    if (mQuitAfterStartUp) {
        // No one is there to say whether to keep what start-up changed (a tutorial's new
        // document, say), and an unanswered question would stop the quit: each document is
        // left as its file holds it.
        for (LCommander* sub : GetSubCommanders())
            if (auto* doc = dynamic_cast<LDocument*>(sub))
                doc->SetModified(false);
        ObeyCommand(cmd_Quit, nullptr);
    }
}

void LarchApp::ClearTheDocumentWindow() {
    const LWindow* document = nullptr;
    std::vector<LWindow*> beside;
    if (LarchToolbar* toolbar = LarchToolbar::Get())
        beside.push_back(toolbar->GetWindow());
    // The first visible ordinary window in the list that is no tip counts as the document; tips
    // found before or after it still join the windows to move.
    for (LWindow* window : LWindow::GetWindowList()) {
        if (!window->IsVisible() || window->IsFloating() || window->IsModal())
            continue;
        if (dynamic_cast<TipWindow*>(window) != nullptr)
            beside.push_back(window);
        else if (document == nullptr)
            document = window;
    }
    if (document != nullptr)
        WindowClearance::MoveClearOf(*document, beside);
}

// Quits on the change from some document window to none, not on the mere absence of one: true
// before and false now quits, false both times does not, so a program that has not shown a window
// yet keeps running.
void LarchApp::ProcessNextEvent() {
    LDocApplication::ProcessNextEvent();
    // The pass just handled may itself have begun the quit, hence the state is asked after it.
    if (!mQuitWithLastWindow || GetState() == State::Quitting)
        return;
    const bool has = HasDocumentWindow();
    if (mHadDocumentWindow && !has)
        ObeyCommand(cmd_Quit, nullptr);
    mHadDocumentWindow = has;
}

// Looks at document objects, not windows, so a document counts even while none of its windows
// shows; HasDocumentWindow goes by windows and counts the tip window too.
bool LarchApp::HasUserDocument() const {
    for (LCommander* sub : GetSubCommanders())
        if (auto* doc = dynamic_cast<HypertextDoc*>(sub); doc && !doc->IsTips())
            return true;
    return false;
}

bool LarchApp::RunsAssistantOrTutorial() {
    // Their own windows are the windows to work in and to quit from.
    for (const ResIDT id : {WizView::kWindowID, Tutorial::kWindowID})
        if (LWindow* window = LWindow::FindWindowByID(id); window && window->IsVisible())
            return true;
    return false;
}

bool LarchApp::HasDocumentWindow() {
    for (LWindow* window : LWindow::GetWindowList())
        if (window->IsVisible() && !window->IsFloating() && !window->IsModal() &&
            !Toolbar::IsToolbar(window))
            return true;
    return false;
}

// Documents.

LDocument* LarchApp::MakeNewDocument() {
    BroadcastMessage(msg_DocumentOpening);
    LarchDoc* doc = LarchDoc::Create(this);
    if (GetGlobalPrefs()->mToolbarVisible) {
        Toolbar::MoveTo(GetGlobalPrefs()->mToolbarX, GetGlobalPrefs()->mToolbarY);
        ShowToolbar();
    }
    if (doc && doc->GetHypertext()) {
        BuiltInPrototypes(doc->GetHypertext()).ForWisp();
        // The notes every document starts with are no change of the user's to undo.
        doc->PostAction(nullptr);
        // Comes after the prototypes are added, so that an untouched new document does not count
        // as changed.
        doc->SetModified(false);
    }
    return doc;
}

LarchDoc* LarchApp::Create(SFile& file) { return LarchDoc::Create(this, file, true); }

// An untitled document has no file to compare, so IsSpecified is asked before UsesFileSpec. The
// first match among the sub commanders is returned, and the tips document can be that match.
HypertextDoc* LarchApp::FindDocument(const SFile& file) const {
    for (LCommander* sub : GetSubCommanders())
        if (auto* doc = dynamic_cast<HypertextDoc*>(sub))
            if (doc->IsSpecified() && doc->UsesFileSpec(file.GetSpecifier()))
                return doc;
    return nullptr;
}

void LarchApp::OpenDocument(SFile& file) {
    BroadcastMessage(msg_DocumentOpening);
    // Asked before the existence check, so an open document whose file has since vanished still
    // becomes current instead of giving the warning.
    if (HypertextDoc* open = FindDocument(file)) {
        open->MakeCurrent();
        return;
    }
    if (!file.Exists()) {
        warn("\"" + file.Name() + "\"" + kMissingFileWarning);
        return;
    }
    if (Wizard::IsWizardFile(file)) {
        Wizard::Create(file);
        return;
    }
    // Assistant files have returned above and tutorials go to DoTutorial below, so neither enters
    // the recent files here.
    if (!Tutorial::IsTutorialFile(file)) {
        // Each file's window stands where it was stored; one that would stand on another's
        // place is staggered off it.
        if (LarchDoc* doc = Create(file); doc && doc->Views())
            for (int i = 0; i < doc->Views()->GetCount(); ++i)
                if (auto* window = dynamic_cast<LWindow*>(doc->Views()->GetView(i)))
                    WindowClearance::StaggerFromOthers(*window);
        UpdateRecentFiles(file);
        return;
    }
    DoTutorial(file, this);
}

void LarchApp::DoTutorial(SFile& file, LCommander*) { Tutorial::Create(file, this); }

void LarchApp::OpenDocument(FSSpec* spec) {
    if (spec == nullptr)
        return;
    SFile file(*spec);
    // An alias leads to its target; when the target is not valid the file is kept as given, and
    // the checks in OpenDocument(SFile&) decide what becomes of it.
    SFile target = file.ResolveAliasFile();
    if (target.IsValid())
        file = target;
    OpenDocument(file);
}

void LarchApp::OpenDocument(const FSRef& ref) {
    SFile file(ref);
    OpenDocument(file);
}

void LarchApp::ChooseDocument() {
    SFile file;
    if (file.ChooseTextFile())
        OpenDocument(file);
}

void LarchApp::OpenLastDocument() {
    if (mRecentFiles && !mRecentFiles->empty()) {
        // The newest file stands at index 0. When it is gone the older entries are not tried, and
        // a new document is made instead.
        SFile file = FileList::FileFor(mRecentFiles->Get(0));
        if (file.Exists()) {
            OpenDocument(file);
            return;
        }
    }
    MakeNewDocument();
}

// Toolbar.

void LarchApp::ShowToolbar() {
    LarchToolbar::Create(this);
    if (!Toolbar::ToolbarIsVisible())
        Toolbar::Show();
}

void LarchApp::ToggleToolbar() {
    // Shown for the first time, the toolbar is made first.
    if (Toolbar::ToolbarIsVisible())
        Toolbar::Hide();
    else
        ShowToolbar();
}

// Quit.

bool LarchApp::AttemptQuitSelf(SInt32 saveOption) {
    if (mUpdateCheck)
        mUpdateCheck->StopIdling();
    try {
        // A hidden toolbar leaves the stored place as it was. Exceptions from this block are
        // swallowed, so preferences that cannot be written do not stop the quit.
        if (Prefs* prefs = GetGlobalPrefs(); prefs && Toolbar::ToolbarIsVisible()) {
            const Point where = Toolbar::Location();
            prefs->mToolbarX = where.h;
            prefs->mToolbarY = where.v;
            prefs->ToPreferencesFile();
        }
    } catch (...) {
    }
    return LDocApplication::AttemptQuitSelf(saveOption);
}

// The wheel.

CommandT LarchApp::WheelCommand(UInt16 axis, bool shift) {
    if (axis == toolbox::Display::kWheelAxisY)
        return shift ? cmd_WheelVerticalShift : cmd_WheelVertical;
    return shift ? cmd_WheelHorizontalShift : cmd_WheelHorizontal;
}

void LarchApp::WheelMoved(const toolbox::Display::WheelEvent& wheel) {
    // A copy, because the command takes a pointer it could write through while the event is const.
    SInt32 delta = wheel.delta;
    // Command with the wheel zooms a map, as the screen's programs do.
    if (auto* map = dynamic_cast<MapPane*>(GetTarget());
        map != nullptr && (wheel.modifiers & cmdKey) &&
        wheel.axis == toolbox::Display::kWheelAxisY && delta != 0) {
        // The setting moves one step whatever the size of the turn: deltas of 5 and 1 both add 1,
        // and -5 subtracts 1. A zero delta or the horizontal axis does not get here and goes on as
        // an ordinary wheel command.
        map->ZoomTo(map->GetScaleSetting() + (delta > 0 ? 1 : -1));
        return;
    }
    if (GetTarget() != nullptr)
        ProcessCommand(WheelCommand(wheel.axis, (wheel.modifiers & shiftKey) != 0), &delta);
}
