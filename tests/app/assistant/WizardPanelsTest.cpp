// The four panel kinds in the assistant window: what each shows, when Next may be pressed,
// the value each keeps, their pictures and the link button.

#include "app/assistant/AssistantFixture.h"

#include "app/assistant/JPEGImage.h"
#include "app/assistant/WizardPanel.h"
#include "support/RecordingLauncher.h"
#include "toolbox/framework/LRadioButton.h"

#include <filesystem>

namespace {

struct Panels : AssistantFixture {
    std::string PicturePath() const {
        JPEGImage* picture = View().GetPicture();
        // Keeps two cases apart: an empty string means that the pane is there but blank, the
        // bracketed text that the panel has no picture pane at all.
        return picture ? picture->GetPath() : "(no picture pane)";
    }
    bool On(PaneIDT id) const { return View().GetCtlValue(id) != 0; }
    bool Shown(PaneIDT id) const { return View().GetPane(id)->IsShown(); }
};

TEST_F(Panels, AStringPanelEnablesNextOnlyForAValueThatPasses) {
    ASSERT_TRUE(Start(R"(<wizard>
      <stringPanel><title>Your name</title><label>Name:</label><detail>as it is</detail>
        <result>Name</result><validate>NotEmpty</validate></stringPanel>
      <textPanel><title>Thanks $Name</title></textPanel></wizard>)"));
    EXPECT_EQ(Text(WizView::titleID), "Your name");
    EXPECT_EQ(Text(WizView::textID), "Name:");
    EXPECT_EQ(Text(WizView::detailID), "as it is");
    // The field opens empty, which NotEmpty refuses, so Next is off before a key is pressed.
    EXPECT_FALSE(Enabled(WizView::kNextButton));
    EXPECT_TRUE(Field().IsTarget());
    Field().TypeUTF8Text("北");
    EXPECT_TRUE(Enabled(WizView::kNextButton));
    // Removes one character before the caret. 北 takes three bytes in UTF-8; removing a single byte
    // would leave a remainder that still passes NotEmpty, and Next would stay on.
    Field().DeleteAroundCaret(1, 0);
    EXPECT_FALSE(Enabled(WizView::kNextButton));
    Next(); // disabled: nothing happens
    EXPECT_EQ(Text(WizView::titleID), "Your name");
    Field().TypeUTF8Text("北京");
    Next();
    // Next stores the field under the name in "result" before the following panel fills in its
    // texts, which is how the title below can already show it.
    EXPECT_EQ(runner->GetVariable("Name"), "北京");
    EXPECT_EQ(Text(WizView::titleID), "Thanks 北京");
}

TEST_F(Panels, AValueKeptFromBeforeWinsOverTheDefault) {
    ASSERT_TRUE(Start(R"(<wizard>
      <stringPanel><result>Name</result><defaultValue>Anon</defaultValue></stringPanel>
      <textPanel/></wizard>)"));
    // No variable "Name" exists yet, so the default fills the field.
    EXPECT_EQ(Field().GetUTF8Text(), "Anon");
    EXPECT_TRUE(Enabled(WizView::kNextButton)); // no test: every value passes
    // Without the selection the typed text would be added to "Anon" instead of replacing it.
    Field().SelectAll();
    Field().TypeUTF8Text("Mia");
    Next();
    Back();
    // The variable "Name" now holds "Mia", and that outranks the default when the panel is shown
    // again.
    EXPECT_EQ(Field().GetUTF8Text(), "Mia");
}

// The default is itself a variable reference, so a test picks the choice that opens on by setting
// "Start"; left unset, it fills in as empty. The second choice has no picture on purpose.
const char* const kChoices = R"(<wizard>
  <choicePanel><title>Pick</title><result>Kind</result><defaultValue>$Start</defaultValue>
    <choice1>Blog</choice1><choice2>Notes</choice2><choice3>Site</choice3>
    <pic1>one.png</pic1><pic3>three.png</pic3></choicePanel>
  <textPanel><title>$Kind</title></textPanel></wizard>)";

TEST_F(Panels, AChoicePanelShowsItsChoicesAndTheirPictures) {
    Write("one.png", "not really a picture");
    Write("three.png", "nor this");
    ASSERT_TRUE(Start(kChoices));
    EXPECT_EQ(View().GetPane(140)->GetUTF8Descriptor(), "Blog");
    // The window has six choice buttons, 140 to 145. Three choices have text, so 140 to 142 show
    // and the rest stay hidden.
    for (PaneIDT id = 140; id <= 145; ++id) {
        EXPECT_EQ(Shown(id), id <= 142) << id;
        // An empty value chooses nothing, not the choices without text.
        EXPECT_FALSE(On(id)) << id;
    }
    EXPECT_EQ(PicturePath(), "");
    Next(); // no choice: the panel stays
    EXPECT_EQ(Text(WizView::titleID), "Pick");
    Press(142);
    EXPECT_EQ(PicturePath(), folder / "three.png");
    Press(141); // no picture of its own
    // The third choice's picture must be cleared here, not left standing beside a choice it does
    // not belong to.
    EXPECT_EQ(PicturePath(), "");
    Next();
    EXPECT_EQ(Text(WizView::titleID), "Notes");
    Back();
    // "Kind" holds "Notes" from the Next above, and the button with that text is switched on
    // again.
    EXPECT_TRUE(On(141));
}

TEST_F(Panels, AChoiceEqualToTheDefaultValueOpensOnWithItsPicture) {
    Write("three.png", "x");
    ASSERT_TRUE(Start(kChoices));
    // "Start" has to be set before Do prepares the first panel, too late for the runner that Start
    // has already run. That one is deleted, and a new one is made from the a.qwiz file it left in
    // the folder.
    delete runner;
    runner = new Wizard(SFile(FSSpec::FromPath(folder / "a.qwiz")), &app);
    runner->SetVariable("Start", "Site");
    ASSERT_TRUE(runner->Do());
    // "$Start" fills in as "Site", the text of the third choice, which is button 142.
    EXPECT_TRUE(On(142));
    EXPECT_FALSE(On(140));
    EXPECT_EQ(PicturePath(), folder / "three.png");
}

TEST_F(Panels, AFolderPanelTakesTheChosenFolderAndEnablesNextOnlyWhenItExists) {
    std::filesystem::create_directory(folder / "Sites");
    ASSERT_TRUE(Start(R"(<wizard><textPanel/>
      <filePanel><label>Where?</label><result>Where</result><defaultValue>nowhere</defaultValue>
      </filePanel><textPanel><title>$Where</title></textPanel></wizard>)"));
    // Next has no test to pass on the opening text panel, so it is switched off by hand to show
    // that the click is ignored, then on again to go forward.
    View().EnablePane(WizView::kNextButton, false);
    Next(); // disabled
    View().EnablePane(WizView::kNextButton, true);
    Next();
    // Shown as the path given; Next stays as it was.
    EXPECT_EQ(View().GetFolderPath(), "nowhere");
    EXPECT_TRUE(Enabled(WizView::kNextButton));
    auto& display = toolbox::HeadlessDisplay::Get();
    // This folder was never created, so choosing it switches Next off.
    display.QueueFileChoice(folder / "gone");
    Press(WizView::chooseFolderID);
    EXPECT_FALSE(Enabled(WizView::kNextButton));
    // Cancelling the file dialog leaves the earlier choice and the state of Next as they were.
    display.QueueFileCancel();
    Press(WizView::chooseFolderID);
    EXPECT_FALSE(Enabled(WizView::kNextButton));
    display.QueueFileChoice(folder / "Sites");
    Press(WizView::chooseFolderID);
    EXPECT_TRUE(Enabled(WizView::kNextButton));
    const std::string chosen = View().GetFolderPath();
    // The path shown is compared by way of SFile, as a Unix path, and not as raw text.
    EXPECT_EQ(SFile(chosen).UnixPath(), folder / "Sites");
    // The variable is set as soon as the folder is chosen, before Next is pressed.
    EXPECT_EQ(runner->GetVariable("Where"), chosen);
    Next();
    EXPECT_EQ(Text(WizView::titleID), chosen);
}

TEST_F(Panels, ATextPanelShowsItsTextsPictureAndLink) {
    Write("logo.png", "x");
    ASSERT_TRUE(Start(R"(<wizard>
      <textPanel><title>Welcome</title><text>Main</text><detail>Small</detail>
        <picture>logo.png</picture><urlLabel>Our site</urlLabel><url>https://example.org/</url>
      </textPanel><textPanel><picture>missing.png</picture></textPanel>
      <textPanel><url>file:///usr/share/applications/x.desktop</url><urlLabel>Open</urlLabel>
      </textPanel></wizard>)"));
    EXPECT_EQ(Text(WizView::textID), "Main");
    EXPECT_EQ(Text(WizView::detailID), "Small");
    EXPECT_EQ(PicturePath(), folder / "logo.png");
    EXPECT_EQ(View().GetPane(WizView::urlID)->GetUTF8Descriptor(), "Our site");
    testsupport::StRecordingLauncher launcher;
    Press(WizView::urlID);
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"https://example.org/"});
    // A picture that is not there leaves the new pane blank; no address opens nothing.
    Next();
    EXPECT_EQ(PicturePath(), "");
    // This panel gives no label, so the button's earlier "Our site" must be wiped.
    EXPECT_EQ(View().GetPane(WizView::urlID)->GetUTF8Descriptor(), "");
    Press(WizView::urlID);
    // A file address is never handed to the desktop.
    Next();
    Press(WizView::urlID);
    EXPECT_EQ(launcher.opened.size(), 1u);
}

TEST(WizardPanel, OnlyWebAndMailAddressesLeaveForTheDesktop) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"http://a.org", true},          {"HTTPS://a.org/x", true}, {"mailto:me@a.org", true},
        {"file:///home/me/run.desktop", false}, {"/usr/bin/xterm", false}, {"", false},
        {"https://", false},             {"-x", false},             {"javascript:alert(1)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WizardPanel::IsWebOrMailAddress(c.url), c.opens) << c.url;
}

TEST_F(Panels, ASplashReplacesThePanelWithItsMessage) {
    Write("logo.png", "x");
    ASSERT_TRUE(Start(R"(<wizard><textPanel><title>T</title><text>Main</text>
      <picture>logo.png</picture></textPanel></wizard>)"));
    // A splash is put up before lengthy work, so it must reach the screen at once; the count of
    // flushes has to rise within the call itself.
    const UInt32 flushed = View().GetFlushCount();
    runner->Splash("Working…");
    EXPECT_EQ(Text(WizView::titleID), "Working…");
    EXPECT_EQ(Text(WizView::textID), "");
    EXPECT_EQ(PicturePath(), "");
    EXPECT_GT(View().GetFlushCount(), flushed);
}

TEST_F(Panels, ALongTitleIsCutAtACharacter) {
    std::string title;
    for (int i = 0; i < 300; ++i)
        title += "é";
    ASSERT_TRUE(Start("<wizard title=\"" + title + "\"><textPanel/></wizard>"));
    // The limit is 255 characters, not bytes. Each é is two bytes in UTF-8, so 510 of the title's
    // 600 bytes remain and no character is split.
    EXPECT_EQ(View().GetUTF8Descriptor(), title.substr(0, 255 * 2));
}

} // namespace
