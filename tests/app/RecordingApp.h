/*
 * Lets a test watch the application start: a subclass overrides the start-up virtuals, notes the
 * calls as text and passes them on to WispApp, whose behaviour stays unless a test steps in
 * through setUp or startChoice. Apart from StartScreen, the note is made before the call, so
 * nested steps follow the one that caused them. The fixture gives that object a program folder and
 * a temporary folder, and resets the display, menu bar and preferences shared between tests.
 */
#pragma once
// The lite edition's application object, recording the steps of start-up as it takes them.

#include "app/Prefs.h"
#include "app/LarchToolbar.h"
#include "document/HypertextDoc.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "app/WispApp.h"
#include "foundation/SFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::HeadlessDisplay;

// Records the steps of start-up as the application takes them.
class RecordingApp : public WispApp {
public:
    // Grows for the life of the object; a test interested in one stretch clears it first.
    std::vector<std::string> steps;

    void Register() override {
        steps.push_back("Register");
        WispApp::Register();
    }
    bool CheckForConfigFiles() override {
        steps.push_back("CheckForConfigFiles");
        return WispApp::CheckForConfigFiles();
    }
    void InitializePreferences() override {
        steps.push_back("InitializePreferences");
        WispApp::InitializePreferences();
        // Runs after the base method, so the values a test sets here stand over those it left.
        if (setUp)
            setUp(*GetGlobalPrefs());
    }
    // Only the form without arguments is recorded; the one taking a file adds no entry of its own.
    void UpdateRecentFiles() override {
        steps.push_back("UpdateRecentFiles");
        WispApp::UpdateRecentFiles();
    }
    using WispApp::UpdateRecentFiles;
    void ShowToolbar() override {
        steps.push_back("ShowToolbar");
        WispApp::ShowToolbar();
    }
    void RegisterHelp() override {
        steps.push_back("RegisterHelp");
        WispApp::RegisterHelp();
    }
    void ShowDailyTips() override {
        steps.push_back("ShowDailyTips");
        WispApp::ShowDailyTips();
    }
    void MakeMenuBar() override {
        steps.push_back("MakeMenuBar");
        WispApp::MakeMenuBar();
    }
    void Initialize() override {
        steps.push_back("Initialize");
        WispApp::Initialize();
    }
    void StartUp() override {
        steps.push_back("StartUp");
        WispApp::StartUp();
    }
    void OpenDocument(SFile& file) override {
        // Noted before opening, so a file that fails to open still leaves its entry, such as
        // "OpenDocument broken.wisp".
        steps.push_back("OpenDocument " + file.UnicodeName());
        WispApp::OpenDocument(file);
    }
    using WispApp::OpenDocument;
    using WispApp::Initialize;
    using WispApp::MakeMenuBar;

    // Menu bar, then initialisation, as the framework starts the program.
    void Begin() {
        // Waiting events are not handled here; a test that needs them calls HandleStartUpEvents
        // next.
        MakeMenuBar();
        Initialize();
    }

    MessageT StartScreen() override {
        // The optional is tested for presence, not value, so a choice of 0 counts. The answer is
        // needed before the entry: 104 gives "StartScreen 104".
        const MessageT answer = startChoice ? *startChoice : WispApp::StartScreen();
        steps.push_back("StartScreen " + std::to_string(answer));
        return answer;
    }
    LDocument* MakeNewDocument() override {
        steps.push_back("MakeNewDocument");
        return WispApp::MakeNewDocument();
    }
    void ChooseDocument() override {
        steps.push_back("ChooseDocument");
        WispApp::ChooseDocument();
    }
    void OpenLastDocument() override {
        // With no last document to open, "MakeNewDocument" follows this entry.
        steps.push_back("OpenLastDocument");
        WispApp::OpenLastDocument();
    }
    using WispApp::HandleStartUpEvents;

    std::function<void(Prefs&)> setUp;
    // When set, the start screen's answer.
    std::optional<MessageT> startChoice;
};


// A program laid out as shipped, under a home of its own, with the application object.
struct AppFixture : ::testing::Test {
    void SetUp() override {
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        // The queue is shared by the process: an event left by an earlier test would be taken by
        // this one's start.
        AEClearPendingEvents();
        // Each test starts from a fresh menu bar.
        LMenuBar::SetCurrentMenuBar(nullptr);
        std::filesystem::create_directories(program.Bundle() + "/MacOS/config");
        WriteFile(program.Bundle() + "/MacOS/config/colors.xml", "<colors/>");
    }
    void TearDown() override {
        // Moves the target off any document before the documents close; the preferences go only
        // after that.
        LCommander::SwitchTarget(&app);
        CloseDocuments();
        toolbox::Clock::Thaw();
        Prefs::SetGlobalPrefs(nullptr);
        HeadlessDisplay::Get().Reset();
        LMenuBar::SetCurrentMenuBar(nullptr);
    }

    void CloseDocuments() {
        // Walks a copy, because closing a document can change the application's own list.
        for (LCommander* sub : std::vector<LCommander*>(app.GetSubCommanders()))
            if (auto* doc = dynamic_cast<HypertextDoc*>(sub); doc && !doc->IsTips())
                doc->Close();
    }
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : HeadlessDisplay::Get().Shown())
            for (const auto& text : shown.texts)
                texts.push_back(text);
        return texts;
    }
    bool Alerted(const std::string& text) const {
        // The match is within one text; words split over two texts are not found.
        for (const auto& t : AlertTexts())
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    }
    // A document file of this program in the temporary folder.
    std::string MakeDocument(const std::string& name) {
        const std::string path = folder / name;
        // Without an overwrite option the copy throws if the file exists, so a name serves once
        // per test.
        std::filesystem::copy_file(QF_FIXTURES "/documents/empty.qfn", path);
        return path;
    }
    std::vector<std::string> MenuItems(ResIDT id) const {
        std::vector<std::string> items;
        LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
        LMenu* menu = bar ? bar->FetchMenu(id) : nullptr;
        // Items count from 1; a missing bar or menu gives an empty list.
        for (SInt16 i = 1; menu && i <= menu->CountItems(); ++i)
            items.push_back(menu->GetItem(i)->text);
        return items;
    }
    bool Enabled(CommandT command) {
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        app.FindCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }

    // Members are built in this order and destroyed in reverse, so both folders exist for as long
    // as app does.
    testsupport::StFakeApplication program;
    testsupport::TempFolder folder;
    RecordingApp app;
};

} // namespace
