#pragma once
// An application document under a test application, in a fresh home with a documents
// folder; its windows are recording windows made through the window makers, and the test
// learns when the document object is gone.

#include "app/Prefs.h"
#include "document/LarchDoc.h"
#include "document/ViewManager.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "hypertext/WindowMakers.h"
#include "model/CNode.h"
#include "platform/SMenu.h"
#include "platform/WindowMenu.h"
#include "support/ChangeDoubles.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/UNavServicesDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The application's document, telling the test when it goes.
struct TrackedDoc : LarchDoc {
    TrackedDoc(LCommander* app, bool* goneFlag) : LarchDoc(app), gone(goneFlag) {
        SetFile(CreateHypertext());
        GetHypertext()->BeUntitled();
        SetModified(false);
    }
    ~TrackedDoc() override {
        if (gone)
            *gone = true;
    }
    using HypertextDoc::HoldsWork;
    bool* gone;
};

struct DocumentFixture : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    std::string folder = home.Root() / "documents";
    LCommander app{nullptr};
    bool gone = false;
    TrackedDoc* doc = nullptr;
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    std::vector<std::pair<WindowMakers::Set, int>> registered;
    // The kinds of the windows made, in order.
    std::vector<int> made;

    // The menu bar with the Window menu, which lists the document's windows; it lives as long
    // as the test program, as the menu the Window menu keeps does.
    static LMenuBar& TheMenuBar() {
        static LMenuBar* bar = [] {
            auto* b = new LMenuBar;
            b->InstallMenuFromResource(WindowMenu::kMenuID);
            return b;
        }();
        return *bar;
    }

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        WindowMenu::menu.reset();
        WindowMenu::winlist.clear();
        LMenuBar::SetCurrentMenuBar(&TheMenuBar());
        WindowMenu().Clear();
        std::filesystem::create_directories(folder);
        HypertextDoc::sDocumentCount = 0;
        for (int kind :
             {Views::kMap, Views::kChart, Views::kOutline, Views::kTreemap, Views::kText,
              Views::kFind, Views::kHistory, Views::kLocate, Views::kKeywords, Views::kPaths,
              Views::kAttributePalette, Views::kQuickStamp, Views::kSmoothText, Views::kWispNote,
              Views::kInspector, Views::kWispMap, Views::kWispChart, Views::kWispOutline})
            for (auto set : {WindowMakers::Set::kBase, WindowMakers::Set::kApplication})
                Register(set, kind);
        doc = new TrackedDoc(&app, &gone);
    }
    void TearDown() override {
        if (!gone) {
            for (auto& w : windows)
                doc->Views()->Remove(w.get());
            doc->Close();
        }
        for (const auto& [set, kind] : registered)
            WindowMakers::Remove(set, kind);
        WindowMenu().Clear();
        LMenuBar::SetCurrentMenuBar(nullptr);
        display().Reset();
    }

    void Register(WindowMakers::Set set, int kind) {
        registered.emplace_back(set, kind);
        WindowMakers::Register(set, kind, [this, kind](Hypertext*, Node* note, HypertextDoc* d) {
            made.push_back(kind);
            return &Open(kind, note, d);
        });
    }
    RecordingWindow& Open(int kind, Node* note, HypertextDoc* d = nullptr) {
        windows.push_back(std::make_unique<RecordingWindow>(kind, note));
        RecordingWindow& w = *windows.back();
        w.document = d ? d : doc;
        w.document->AddView(&w);
        return w;
    }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    Hypertext* Model() const { return doc->GetHypertext(); }
    Node* NewNote(const std::string& name, Node* parent = nullptr) {
        return CNode::Create(name.c_str(), parent ? parent : Model()->Root(), nullptr, 0, 0, true);
    }
    // The save-changes alert's answers.
    static void AnswerSave() { display().QueueAnswer(toolbox::DialogAnswer().Press(msg_OK)); }
    static void AnswerCancel() { display().QueueAnswer(toolbox::DialogAnswer().Press(msg_Cancel)); }
    static void AnswerDontSave() {
        display().QueueAnswer(toolbox::DialogAnswer().Press(UNavServicesDialogs::kDontSaveMessage));
    }
    static int Shown(ResIDT id) {
        int n = 0;
        for (const auto& shown : display().Shown())
            n += shown.id == id;
        return n;
    }
    // The texts of the warnings shown, in order.
    static std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (const auto& shown : display().Shown())
            if (shown.id == 1001 && !shown.texts.empty())
                texts.push_back(shown.texts.front());
        return texts;
    }
    // Makes the document's own file at the path by saving into it.
    void SaveAt(const std::string& path) {
        display().QueueFileChoice(path);
        FSSpec spec;
        ASSERT_TRUE(doc->SaveAs(spec, false));
    }
};
