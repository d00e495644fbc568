// The assistant runner: which files start, the versions they may require, moving between
// panels with their tasks, the end of a run, and filling variables into texts.

#include "app/assistant/AssistantFixture.h"

#include "app/VersionInfo.h"
#include "app/assistant/JPEGImage.h"
#include "document/HypertextDoc.h"
#include "toolbox/framework/LWindow.h"

#include <filesystem>

namespace {

// Adds nothing to the fixture; the type exists because TEST_F takes its suite name from it.
struct Runner : AssistantFixture {};

// Three panels: texts that name variables, a start panel and a last string panel.
const char* const kThreePanels = R"(<wizard title="Setting up">
  <textPanel><title>Hello $Who</title><nextButton>Go</nextButton>
    <prepare><Record name="Who">Ann</Record></prepare>
    <finalize><Record>left first</Record></finalize></textPanel>
  <textPanel><title>Second</title><isStart>yes</isStart></textPanel>
  <stringPanel><title>Name</title><result>Name</result>
    <finalize><Record>$Name+s</Record></finalize></stringPanel>
</wizard>)";

// Parts are compared as numbers, from the left: "10" refuses 9.15.15, which a comparison of text
// would accept. A part left out accepts any value, and one without digits counts as 0, so "3.x.1"
// asks for 3.0.1 and refuses 3.0.0.
TEST(WizardVersion, RequiredVersionsAcceptTheSameAndLaterVersions) {
    const struct {
        const char* required;
        int major, minor, release;
        bool runs;
    } cases[] = {
        {"3", 3, 0, 0, true},      {"3", 3, 9, 9, true},     {"3", 4, 0, 0, true},
        {"3", 2, 9, 9, false},     {"3.5", 3, 5, 0, true},   {"3.5", 3, 5, 7, true},
        {"3.5", 3, 6, 0, true},    {"3.5", 3, 4, 9, false},  {"3.5", 4, 0, 0, true},
        {"3.5.2", 3, 5, 2, true},  {"3.5.2", 3, 5, 1, false}, {"3.5.2", 3, 5, 3, true},
        {"", 0, 0, 0, true},       {"x", 0, 0, 0, true},     {"3.x", 3, 0, 0, true},
        {"3.x.1", 3, 0, 0, false}, {"10", 9, 15, 15, false}, {"3..2", 3, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        EXPECT_EQ(Wizard::Satisfies(c.required, c.major, c.minor, c.release), c.runs)
            << c.major << "." << c.minor << "." << c.release;
    }
}

TEST_F(Runner, FilesThatAreNoRunnableAssistantShowNothing) {
    // Taken from the running version, so the case stays one major version ahead whatever that
    // version is.
    const std::string later = std::to_string(VersionInfo::MajorVersion() + 1);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"broken.qwiz", "<wizard><textPanel>"},
        {"other.qwiz", "<tutorial><textPanel/></tutorial>"},
        {"later.qwiz", "<wizard requires=\"" + later + "\"><textPanel/></wizard>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts pile up in the display, so each case clears those of the one before.
        toolbox::HeadlessDisplay::Get().Reset();
        EXPECT_FALSE(Wizard::Create(Write(c.name, c.bytes)));
        EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
        // Only the reader's own report of what does not parse.
        for (const std::string& text : AlertTexts())
            EXPECT_EQ(text.find("assistant"), std::string::npos) << text;
        // A file that does not parse may be reported by the reader. The two that parse but cannot
        // run must be turned down without a word.
        if (std::string(c.name) != "broken.qwiz")
            EXPECT_TRUE(AlertTexts().empty());
    }
    EXPECT_FALSE(Wizard::Create(SFile(FSSpec::FromPath(folder / "missing.qwiz"))));
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
    // The running version itself may be required.
    const std::string now = std::to_string(VersionInfo::MajorVersion()) + "." +
                            std::to_string(VersionInfo::MinorVersion()) + "." +
                            std::to_string(VersionInfo::Release());
    // Major, minor and release are all named, so this is the highest requirement the running
    // version can still meet.
    EXPECT_TRUE(Start("<wizard requires=\"" + now + "\"><textPanel/></wizard>"));
}

TEST_F(Runner, AFirstPanelThatCannotBePreparedWarnsAndClosesTheWindow) {
    EXPECT_FALSE(Start("<wizard><textPanel><prepare><Record fail=\"1\"/></prepare></textPanel>"
                       "</wizard>"));
    // The failing prepare task stops the panel before it can be used, and the warning is the only
    // alert.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{Wizard::kDamagedWarning});
    EXPECT_EQ(std::string(Wizard::kDamagedWarning),
              "This assistant appears to be damaged; you may need a newer version of "
              "Quillfern to use it.");
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
    // A task name the table lacks fails its list the same way.
    toolbox::HeadlessDisplay::Get().Reset();
    // The failed Start above left no runner behind, so another can be started directly.
    EXPECT_FALSE(Start("<wizard><textPanel><prepare><Sya>hi</Sya></prepare></textPanel>"
                       "</wizard>"));
    EXPECT_EQ(AlertTexts().size(), 1u);
}

TEST_F(Runner, AnAssistantWithoutPanelsShowsAnEmptyWindowThatClosingEnds) {
    ASSERT_TRUE(Start("<wizard/>"));
    EXPECT_EQ(View().GetProgress(), 0);
    // With no panels the bar stands at 0 of 0.
    EXPECT_EQ(View().Get<LControl>(WizView::kProgressBar)->GetMaxValue(), 0);
    // There is no panel to move to or to finish. Next in particular must not take this for the end
    // of a run and close the window.
    runner->Next();
    runner->Previous();
    EXPECT_TRUE(Alive());
    // The file gives no title, so the window uses its own.
    EXPECT_EQ(View().GetUTF8Descriptor(), "Assistant");
    // Closing the window deletes the runner, while the fixture's pointer keeps its old value.
    // Alive only compares that pointer with the commander's list and never follows it, so it can
    // still be asked.
    View().AttemptClose();
    EXPECT_FALSE(Alive());
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
}

TEST_F(Runner, PanelsFollowEachOtherWithTheirButtonsProgressAndTasks) {
    ASSERT_TRUE(Start(kThreePanels));
    EXPECT_EQ(View().GetUTF8Descriptor(), "Setting up");
    // The prepare task's variable reaches the panel's own texts.
    EXPECT_EQ(Text(WizView::titleID), "Hello Ann");
    EXPECT_FALSE(Enabled(WizView::kBackButton));
    EXPECT_EQ(View().GetPane(WizView::kNextButton)->GetUTF8Descriptor(), "Go");
    EXPECT_EQ(View().GetProgress(), 1);
    EXPECT_EQ(View().Get<LControl>(WizView::kProgressBar)->GetMaxValue(), 3);

    Next();
    EXPECT_EQ(Text(WizView::titleID), "Second");
    // "Ann" was recorded when the first panel was prepared, "left first" when Next finished it.
    // The second panel has no tasks and adds nothing.
    EXPECT_EQ(record.texts, (std::vector<std::string>{"Ann", "left first"}));
    EXPECT_FALSE(Enabled(WizView::kBackButton)); // "isStart"
    // The second panel names no button text, so the first panel's stays.
    EXPECT_EQ(View().GetPane(WizView::kNextButton)->GetUTF8Descriptor(), "Go");
    EXPECT_EQ(View().GetProgress(), 2);

    Next();
    EXPECT_TRUE(Enabled(WizView::kBackButton));
    EXPECT_EQ(View().GetProgress(), 3);
    // Back runs the earlier panel's prepare tasks again and finishes nothing.
    Back();
    EXPECT_EQ(Text(WizView::titleID), "Second");
    EXPECT_EQ(View().GetProgress(), 2);
    // Called directly, past the disabled button, it still goes back to the first panel and
    // prepares it again.
    runner->Previous(); // its button is off on a start panel
    EXPECT_EQ(record.texts.back(), "Ann");
    // The three are "Ann", "left first" and "Ann" again. Leaving the string panel by Back did not
    // run its finalize task, or a text made from "$Name+s" would be among them.
    EXPECT_EQ(record.texts.size(), 3u);
}

TEST_F(Runner, AFailingFinalizeTaskKeepsThePanelAndTheEffectsOfTheTasksBeforeIt) {
    ASSERT_TRUE(Start(R"(<wizard>
      <textPanel><title>One</title><finalize><Record name="Seen">yes</Record>
        <Record fail="1">no</Record><Record>never</Record></finalize></textPanel>
      <textPanel><title>Two</title></textPanel></wizard>)"));
    Next();
    EXPECT_EQ(Text(WizView::titleID), "One");
    EXPECT_EQ(runner->GetVariable("Seen"), "yes");
    // The list stops at the first failure, so "never" is not reached. "no" is there because the
    // recording task notes its text before it reports failing.
    EXPECT_EQ(record.texts, (std::vector<std::string>{"yes", "no"}));
    // Unlike a failed prepare, a failed finalize says nothing; the panel simply stays.
    EXPECT_TRUE(AlertTexts().empty());
    // The next Next runs the whole list again.
    Next();
    // Two texts from each press: nothing remembers that the first task had already succeeded.
    EXPECT_EQ(record.texts.size(), 4u);
}

// A document that tells when it is gone.
struct HeldDocument : HypertextDoc {
    // The flag is kept by reference so that the destructor can set it. It must be declared before
    // the runner is given the document and outlive it.
    HeldDocument(LCommander* super, bool& gone) : HypertextDoc(super), mGone(gone) {}
    ~HeldDocument() override { mGone = true; }
    bool& mGone;
};

TEST_F(Runner, TheLastNextKeepsTheValueTypedRunsItsTasksAndEndsClosingTheDocument) {
    ASSERT_TRUE(Start(kThreePanels));
    bool gone = false;
    // From here the runner is responsible for the document, and the test does not delete it.
    runner->SetDoc(new HeldDocument(runner, gone));
    Next();
    Next();
    Field().TypeUTF8Text("Report");
    Next();
    // The typed value is stored before the finalize tasks run, so "$Name+s" finds "Report". The
    // plus ends the name and disappears, giving "Reports".
    EXPECT_EQ(record.texts.back(), "Reports");
    // Finishing the last panel deletes the runner within the click, so only Alive may be asked
    // about it afterwards.
    EXPECT_FALSE(Alive());
    EXPECT_TRUE(gone);
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
    EXPECT_TRUE(AlertTexts().empty()); // closed unsaved, without asking
}

TEST_F(Runner, AnUnknownKindStopsNextAndALastPanelWhoseTasksFailStays) {
    // A panel of no known kind shows nothing and cannot be finished.
    ASSERT_TRUE(Start("<wizard><panel><title>x</title></panel><textPanel/></wizard>"));
    Next();
    // Still on the first panel, although another follows it.
    EXPECT_EQ(View().GetProgress(), 1);
    // This runner has not ended itself, and Start would overwrite the only pointer to it.
    delete runner;
    ASSERT_TRUE(Start("<wizard><textPanel><finalize><Record fail=\"1\"/></finalize></textPanel>"
                      "</wizard>"));
    Next();
    EXPECT_TRUE(Alive());
    // The finalize task did run, once, and its failure is what kept the last panel open.
    EXPECT_EQ(record.texts.size(), 1u);
}

TEST_F(Runner, APanelThatCannotBePreparedLaterWarnsAndEndsTheAssistant) {
    ASSERT_TRUE(Start(R"(<wizard><textPanel/>
      <textPanel><prepare><Record fail="1"/></prepare></textPanel></wizard>)"));
    Next();
    // The first panel was finished, but the second cannot be shown and there is no going on, so
    // the runner ends itself inside this Next, after the warning.
    EXPECT_FALSE(Alive());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{Wizard::kDamagedWarning});
    EXPECT_EQ(LWindow::FindWindowByID(WizView::kWindowID), nullptr);
}

TEST_F(Runner, AClosedDocumentIsNoLongerHeld) {
    ASSERT_TRUE(Start(kThreePanels));
    bool gone = false;
    auto* doc = new HeldDocument(runner, gone);
    runner->SetDoc(doc);
    EXPECT_EQ(runner->GetDoc(), doc);
    // Closing deletes the document. The runner must let go of it at that moment, or GetDoc would
    // return a dangling pointer.
    doc->Close();
    EXPECT_EQ(runner->GetDoc(), nullptr);
    EXPECT_EQ(runner->GetHypertext(), nullptr);
    runner->ExportHTML(); // nothing to export
    // Holding another closes the one before.
    bool firstGone = false, secondGone = false;
    runner->SetDoc(new HeldDocument(runner, firstGone));
    runner->SetDoc(new HeldDocument(runner, secondGone));
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);
    // Deleting the runner also disposes of the document it still holds.
    delete runner;
    // Cleared so that TearDown has no stale pointer to look up.
    runner = nullptr;
    EXPECT_TRUE(secondGone);
}

TEST_F(Runner, APackageFolderHoldsItsAssistantAndItsNamesResolveBesideIt) {
    const std::string inside = folder / "Helper.qwiz/Contents/MacOS";
    std::filesystem::create_directories(inside);
    testsupport::WriteFile(inside + "/wizard.qwiz", "<wizard title=\"Packaged\"><textPanel>"
                                                    "<picture>logo.png</picture></textPanel></wizard>");
    testsupport::WriteFile(inside + "/logo.png", "x");
    // Given the folder, the runner finds wizard.qwiz under Contents/MacOS itself. It is built here
    // because Start would write and run a plain file.
    runner = new Wizard(SFile(FSSpec::FromPath(folder / "Helper.qwiz")), &app);
    ASSERT_TRUE(runner->Do());
    EXPECT_EQ(View().GetUTF8Descriptor(), "Packaged");
    // GetFile names the file inside, not the package folder, and the picture's relative name is
    // resolved from there.
    EXPECT_EQ(runner->GetFile().UnixPath(), inside + "/wizard.qwiz");
    ASSERT_NE(View().GetPicture(), nullptr);
    EXPECT_EQ(View().GetPicture()->GetPath(), inside + "/logo.png");
}

TEST_F(Runner, TryRunsTasksAsAnAssistantOfTheirOwn) {
    ASSERT_TRUE(Start(kThreePanels));
    // The text is a run of tasks without an enclosing element, and both are carried out. They
    // reach the same recording task, so the record shows them although the runner's variables do
    // not.
    EXPECT_TRUE(runner->Try("<Record name=\"Inner\">one</Record><Record>two</Record>"));
    EXPECT_EQ(record.texts.back(), "two");
    EXPECT_FALSE(runner->Try("<Record fail=\"1\"/>"));
    // Text that does not parse gives false, the same result as a task that fails.
    EXPECT_FALSE(runner->Try("<Record>unclosed"));
    // Its variables were its own; this runner's window and panel are as they were.
    EXPECT_EQ(runner->GetVariable("Inner"), "");
    EXPECT_EQ(Text(WizView::titleID), "Hello Ann");
    // Only this runner's window is open: Try put up none of its own.
    EXPECT_EQ(LWindow::GetWindowList().size(), 1u);
}

TEST_F(Runner, ParametersAndVariablesReadAsTheyAreNow) {
    ASSERT_TRUE(Start(R"(<wizard><textPanel><title>first</title><title>$Who</title>
      <validate>NotEmpty</validate><result>Who</result></textPanel></wizard>)"));
    // The later of two parameters wins, and is filled in when read.
    EXPECT_EQ(runner->GetParameter("title"), "");
    // A parameter counts as present only if something is left after filling in. "$Who" is still
    // empty here, so "title" reads as missing, and the earlier "first" does not step in for it.
    EXPECT_FALSE(runner->HasParameter("title"));
    // Without an argument, the value tested is the variable that "result" names, here "Who".
    EXPECT_FALSE(runner->Validate());
    runner->SetVariable("Who", "Bo");
    runner->SetVariable("", "dropped");
    EXPECT_EQ(runner->GetParameter("title"), "Bo");
    EXPECT_TRUE(runner->Validate());
    // Given an argument, it tests that text instead, so "Who" holding "Bo" makes no difference.
    EXPECT_FALSE(runner->Validate(""));
    EXPECT_EQ(runner->GetVariable(""), "");
    // Only "Who" was stored; a variable with an empty name is dropped.
    EXPECT_EQ(runner->GetVariables().size(), 1u);
}

TEST_F(Runner, VariablesAreFilledIntoTextsInOnePass) {
    ASSERT_TRUE(Start("<wizard/>"));
    runner->SetVariable("A", "x");
    runner->SetVariable("Name", "Report");
    runner->SetVariable("bc", "never");
    runner->SetVariable("P", "$A and $A");
    // Names itself, and the next two name each other, so following them blindly would never end.
    runner->SetVariable("Self", "[$Self]");
    runner->SetVariable("Ping", "<$Pong>");
    runner->SetVariable("Pong", "($Ping)");
    runner->SetVariable("Wide", "北京");
    runner->SetVariable("Plus", "a+b");
    runner->SetVariable("Dollar", "$");
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"$A$B+c", "xc"},
        {"Cost: $5", "Cost: $5"},
        {"a+b", "ab"},
        {"$Name+s", "Reports"},
        {"$P!", "x and x!"},
        {"$$A", "$x"},
        {"$Self", "[$Self]"},
        {"$Ping", "<($Ping)>"},
        {"$Wide市", "北京市"},
        {"$Plus", "ab"},
        {"$Dollar+A", "$A"},
        {"$", "$"},
        {"", ""},
    };
    // A name is letters only, so "$5" stays as written and "$Wide市" ends before 市. An unset name
    // becomes nothing, so "$A$B+c" gives "xc". A variable still being filled in is left as text:
    // "$Ping" opens into "<$Pong>", that into "<($Ping)>", and there it stops. In "$Dollar+A" the
    // "$" from the value does not join the following "A" to make a new reference.
    for (const auto& c : cases)
        EXPECT_EQ(runner->InterpolateVariables(c.text), c.filled) << c.text;
    // A value's references are its own: "$$A" does not go on to name "bc".
    runner->SetVariable("A", "bc");
    EXPECT_EQ(runner->InterpolateVariables("$$A"), "$bc");
}

// Variable names are letters only.
std::string LetterName(int i) {
    // Writes the number in base 26 with the lowest digit first: 0 gives "Ca", 26 gives "Cab", 27
    // gives "Cbb". Different numbers give different names, and the leading "C" keeps them apart
    // from the "V" names.
    std::string name = "C";
    do {
        name += char('a' + i % 26);
        i /= 26;
    } while (i > 0);
    return name;
}

TEST_F(Runner, ManyReferencesAndValuesThatMultiplyStayBounded) {
    ASSERT_TRUE(Start("<wizard/>"));
    runner->SetVariable("A", "xy");
    std::string text, expected;
    for (int i = 0; i < 10000; ++i) {
        text += "$A ";
        expected += "xy ";
    }
    EXPECT_EQ(runner->InterpolateVariables(text), expected);
    // Each value names the next one twice: 2^24 copies of the last, held to the limit; and
    // as many copies of nothing end as well.
    for (char c = 'a'; c < 'a' + 24; ++c) {
        // The loop sets Va to Vx, each holding its successor's reference twice, so Va is "$Vb$Vb"
        // and Vx leads to Vy.
        const std::string next = std::string("$V") + char(c + 1);
        runner->SetVariable(std::string("V") + c, next + next);
    }
    // With 1,024 letters at the end, the full text would be 2^34 bytes, or 16 GiB. The result has
    // to stop at kMaxInterpolated while it is being built, not be trimmed afterwards.
    runner->SetVariable(std::string("V") + char('a' + 24), std::string(1024, 'z'));
    EXPECT_EQ(runner->InterpolateVariables("$Va"),
              std::string(Wizard::kMaxInterpolated, 'z'));
    // With the last value empty the output never grows, so a limit on its length alone would not
    // cut the 2^24 expansions short.
    runner->SetVariable(std::string("V") + char('a' + 24), "");
    EXPECT_EQ(runner->InterpolateVariables("$Va"), "");
    // A chain of 100,000 values, each naming the next, is followed to its end.
    const int kChain = 100000;
    for (int i = 0; i < kChain; ++i)
        runner->SetVariable(LetterName(i), "$" + LetterName(i + 1) + "+");
    runner->SetVariable(LetterName(kChain), "end");
    // Each value is opened inside the one before, so this goes 100,000 levels deep, and that depth
    // must not use up the call stack.
    EXPECT_EQ(runner->InterpolateVariables("$" + LetterName(0)), "end");
}

} // namespace
