#pragma once
// An assistant file written to a fresh folder and run under a commander of the test's, with
// the recording task in the task table and the headless display answering.

#include "app/assistant/RecordingTask.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "foundation/SFile.h"
#include "platform/CURLPushButton.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

struct AssistantFixture : ::testing::Test {
    testsupport::TempFolder folder;
    LCommander app{nullptr};
    RecordingTask record;
    Wizard* runner = nullptr;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        CURLPushButton::RegisterClass();
        Wizard::Register();
    }
    void TearDown() override {
        if (Alive())
            delete runner;
        toolbox::HeadlessDisplay::Get().Reset();
    }

    SFile Write(const std::string& name, const std::string& xml) const {
        testsupport::WriteFile(folder / name, xml);
        return SFile(FSSpec::FromPath(folder / name));
    }
    // Runs the assistant; false, with no runner left, when it does not start.
    bool Start(const std::string& xml) {
        runner = new Wizard(Write("a.qwiz", xml), &app);
        if (runner->Do())
            return true;
        delete runner;
        runner = nullptr;
        return false;
    }
    // The runner has not ended itself.
    bool Alive() const {
        const auto& subs = app.GetSubCommanders();
        return runner != nullptr && std::find(subs.begin(), subs.end(), runner) != subs.end();
    }
    WizView& View() const { return *runner->GetView(); }
    std::string Text(PaneIDT id) const { return View().GetUTF8StaticText(id); }
    bool Enabled(PaneIDT id) const {
        LPane* pane = View().GetPane(id);
        return pane != nullptr && pane->IsEnabled();
    }
    // The user's click on a control of the window.
    void Press(PaneIDT id) const { View().Get<LControl>(id)->SimulateHotSpotClick(1); }
    void Next() const { Press(WizView::kNextButton); }
    void Back() const { Press(WizView::kBackButton); }
    LEditText& Field() const { return *View().Get<LEditText>(WizView::string1ID); }
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : toolbox::HeadlessDisplay::Get().Shown())
            texts.insert(texts.end(), shown.texts.begin(), shown.texts.end());
        return texts;
    }
};
