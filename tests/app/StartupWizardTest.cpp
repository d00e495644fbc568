// The start screen: switched off it answers at once; each button's message ends it or, for
// the check box and the help pages, lets it go on; a document opening from elsewhere and
// Command-Q end it; the check box switches it off for later starts.

#include "app/StartupWizard.h"

#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "support/RecordingLauncher.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

// Every test starts with the preference on and a cleared headless display, and works through
// queued answers: each stands for one turn of the dialog, taken in the order queued.
struct TheStartScreen : ::testing::Test {
    void SetUp() override {
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        // Prefs::Get() hands out one object shared with the tests that run later, so the value
        // found here is kept and TearDown puts it back, even after a test in which the check box
        // switched the screen off.
        wasOn = Prefs::Get()->mQuillfern5Wizard;
        Prefs::Get()->mQuillfern5Wizard = 1;
    }
    void TearDown() override {
        Prefs::Get()->mQuillfern5Wizard = wasOn;
        HeadlessDisplay::Get().Reset();
    }
    static void Queue(DialogAnswer answer) {
        HeadlessDisplay::Get().QueueAnswer(std::move(answer));
    }
    static DialogAnswer Press(MessageT message) { return DialogAnswer().Press(message); }
    // Each call builds a new wizard, so a second Run in one test sees the preference as the first
    // one left it. Answers must be queued before the call, because Do runs the dialog to its end.
    MessageT Run() {
        StartupWizard wizard(&app, &application);
        const MessageT answer = wizard.Do();
        // Asked while the wizard still exists, since the dialog is reached through it. It must be
        // hidden whichever way Do ended, including when it never came up.
        EXPECT_FALSE(wizard.GetDialog()->IsVisible());
        return answer;
    }
    // Puts a help page into the program's help book.
    static void ShipPage(const testsupport::StFakeApplication& program, const std::string& page) {
        // The page constants include a subfolder, as in "elements/WhatsNewinQuillfern5.html", so
        // the folders are made from the full path's parent and not from the help folder alone.
        const std::string path = program.Bundle() + "/Resources/help/" + page;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testsupport::WriteFile(path, "<html></html>");
    }

    unsigned char wasOn = 1;
    LCommander app{nullptr};
    LBroadcaster application;
};

TEST_F(TheStartScreen, SwitchedOffAnswersNothingAndShowsNothing) {
    Prefs::Get()->mQuillfern5Wizard = 0;
    // This answer is meant to stay unused: if the dialog ran in spite of the preference, Run would
    // give msg_NewDocument instead of 0.
    Queue(Press(StartupWizard::msg_NewDocument));
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(HeadlessDisplay::Get().Shown().empty());
    EXPECT_EQ(Prefs::Get()->mQuillfern5Wizard, 0);
}

TEST_F(TheStartScreen, EachButtonEndsItWithItsMessageUnderTheVersion) {
    for (MessageT button : {StartupWizard::msg_NewDocument, StartupWizard::msg_Tutorial,
                            StartupWizard::msg_OpenDocument, StartupWizard::msg_OpenLastDocument,
                            StartupWizard::msg_Quit}) {
        SCOPED_TRACE(button);
        // Shown() gathers one entry for each dialog, so without a reset in each round the count of
        // 1 below would hold for the first button only.
        HeadlessDisplay::Get().Reset();
        Queue(Press(button));
        EXPECT_EQ(Run(), button);
        const auto& shown = HeadlessDisplay::Get().Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].id, StartupWizard::kDialogID);
        // One answer means that the press itself ended the dialog, with no further turn asked for.
        EXPECT_EQ(shown[0].answers.size(), 1u);
        const auto& texts = shown[0].texts;
        EXPECT_NE(std::find(texts.begin(), texts.end(), VersionInfo::VersionString()), texts.end());
        // Leaving by a button with the check box untouched must not change the preference.
        EXPECT_EQ(Prefs::Get()->mQuillfern5Wizard, 1);
    }
}

TEST_F(TheStartScreen, TheCheckBoxAndAnIdleTurnGoOnAndTheTickedBoxSwitchesItOff) {
    Queue(DialogAnswer().Click(StartupWizard::kDontShowBox));
    Queue(DialogAnswer()); // a turn in which nothing is worked
    Queue(Press(StartupWizard::msg_Tutorial));
    EXPECT_EQ(Run(), StartupWizard::msg_Tutorial);
    // The turns are recorded in order: 200 from the check box, 0 from the idle turn, 101 from
    // Tutorial. All three belong to a single showing, so neither of the first two closed the
    // screen.
    EXPECT_EQ(HeadlessDisplay::Get().Shown().at(0).answers, (std::vector<MessageT>{200, 0, 101}));
    EXPECT_EQ(Prefs::Get()->mQuillfern5Wizard, 0);

    // Ticked and cleared again, the screen stays on.
    Prefs::Get()->mQuillfern5Wizard = 1;
    // The run above left the preference at 0, and with that value Run would answer 0 at once,
    // which is why it is set to 1 again first. Two clicks then bring the box back to unticked.
    Queue(DialogAnswer().Click(StartupWizard::kDontShowBox));
    Queue(DialogAnswer().Click(StartupWizard::kDontShowBox));
    Queue(Press(StartupWizard::msg_NewDocument));
    EXPECT_EQ(Run(), StartupWizard::msg_NewDocument);
    EXPECT_EQ(Prefs::Get()->mQuillfern5Wizard, 1);
}

TEST_F(TheStartScreen, TheHelpButtonsOpenTheirPagesAndTheScreenStaysUp) {
    testsupport::StFakeApplication program;
    ShipPage(program, StartupWizard::kWhatsNewPage);
    ShipPage(program, StartupWizard::kExperiencedPage);
    testsupport::StRecordingLauncher launcher;
    Queue(Press(StartupWizard::msg_WhatsNew));
    Queue(Press(StartupWizard::msg_ExperiencedUsers));
    // Neither help press ends the dialog, so a third answer is needed for Do to return at all.
    Queue(Press(StartupWizard::msg_OpenDocument));
    EXPECT_EQ(Run(), StartupWizard::msg_OpenDocument);
    // Asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0],
              program.Bundle() + "/Resources/help/elements/WhatsNewinQuillfern5.html");
    EXPECT_EQ(launcher.opened[1],
              program.Bundle() + "/Resources/help/elements/TipsForExperiencedSorrel.html");
}

TEST_F(TheStartScreen, AMissingHelpPageOpensNothing) {
    testsupport::StFakeApplication program;
    testsupport::StRecordingLauncher launcher;
    Queue(Press(StartupWizard::msg_WhatsNew));
    // Run returning this message shows that the press before it was passed over: a page that is
    // not there neither opens nor ends the screen.
    Queue(Press(StartupWizard::msg_NewDocument));
    EXPECT_EQ(Run(), StartupWizard::msg_NewDocument);
    EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(TheStartScreen, ADocumentOpeningFromElsewhereEndsItAsCancelled) {
    // Built here and not through Run, because the listener must be checked before Do. It is the
    // constructor that signs the wizard up with the application.
    StartupWizard wizard(&app, &application);
    EXPECT_TRUE(application.HasListener(&wizard));
    // The application's message arrives while the dialog waits for the user.
    Queue(Press(StartupWizard::msg_DocumentOpening));
    // Used only if the message before it failed to end the dialog; Do would then answer
    // msg_NewDocument and not msg_Cancel.
    Queue(Press(StartupWizard::msg_NewDocument));
    EXPECT_EQ(wizard.Do(), msg_Cancel);
}

TEST_F(TheStartScreen, CommandQAnswersQuitAndOtherKeysGoOn) {
    EventRecord key{};
    key.what = keyDown;
    key.message = 'x';
    HeadlessDisplay::Get().PostEvent(key);
    // The same record is posted again with only the character and modifiers changed. The plain 'x'
    // must be passed over before Command-Q is reached.
    key.message = 'q';
    key.modifiers = cmdKey;
    HeadlessDisplay::Get().PostEvent(key);
    // A fallback: were Command-Q ignored, the run would end with msg_NewDocument and the check
    // below would fail.
    Queue(Press(StartupWizard::msg_NewDocument));
    EXPECT_EQ(Run(), StartupWizard::msg_Quit);
    EXPECT_EQ(Prefs::Get()->mQuillfern5Wizard, 1);
    // Takes out whatever is still posted so that no key reaches a later test.
    HeadlessDisplay::Get().FlushEvents(everyEvent);
}

} // namespace
