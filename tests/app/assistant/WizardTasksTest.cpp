// The assistants' tasks, one task element at a time and through the runner, on an assistant
// shipped with a document beside it, with the Documents folder in a home of the test's own.

#include "app/assistant/WizardTasks.h"
#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "document/DocumentFixture.h"
#include "document/DocumentTrust.h"
#include "document/TrustRecord.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/CURLPushButton.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingSpeechChannel.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Locations.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

const std::string kFixture = QF_FIXTURES "/assistant/";

// Gives each test a runner on a fresh copy of the assistant and its document, so a test may change
// either. The test frees the runner unless the runner has already ended itself, which is why
// TearDown asks Alive() before it deletes.
struct AssistantTasks : DocumentFixture {
    testsupport::TempFolder shipped; // the assistant's own folder
    testsupport::StRecordingSpeech speech;
    // Where a task's path with a leading colon ends up: ":Mine.wisp" is read back as documents +
    // "/Mine.wisp". A path without the colon, such as "starter.wisp" or "kit", is looked for
    // beside the assistant instead.
    std::string documents;
    Wizard* wizard = nullptr;

    void SetUp() override {
        DocumentFixture::SetUp();
        for (const char* name : {"new-site.qwiz", "starter.wisp"})
            fs::copy_file(kFixture + name, shipped / name);
        CURLPushButton::RegisterClass();
        Wizard::Register();
        documents = toolbox::Locations::DocumentsFolder();
        wizard = new Wizard(SFile(FSSpec{shipped.Path(), "new-site.qwiz"}), &app);
    }
    void TearDown() override {
        // Clearing the list runs the deleters, which close the documents. Left to the member's own
        // destruction, that would come only after the base TearDown.
        reopenedDocs.clear();
        if (Alive())
            delete wizard;
        LarchToolbar::Delete(); // the one an opened document made lives with the application
        DocumentFixture::TearDown();
    }
    // A runner of its own for an assistant written beside the shipped one.
    void Assistant(const std::string& xml) {
        // Deleted without asking Alive(), so call this only while the runner still stands or the
        // pointer is null.
        delete wizard;
        WriteFile(shipped / "other.qwiz", xml);
        wizard = new Wizard(SFile(FSSpec{shipped.Path(), "other.qwiz"}), &app);
    }
    // The runner has not ended itself.
    bool Alive() const {
        // Only the address is compared with the application's subcommanders, so this may be asked
        // when the runner is already gone. Null is tested separately, for a test that deleted the
        // runner itself.
        const auto& subs = app.GetSubCommanders();
        return wizard != nullptr && std::find(subs.begin(), subs.end(), wizard) != subs.end();
    }
    void Next() const {
        // Goes through the runner's view, so it must not be called once the assistant has ended.
        // After a press that may end it, ask Alive() first.
        wizard->GetView()->Get<LControl>(WizView::kNextButton)->SimulateHotSpotClick(1);
    }
    std::string Title() const { return wizard->GetView()->GetUTF8StaticText(WizView::titleID); }

    // Carries out one task element written as XML.
    bool Run(const std::string& xml) {
        XMLReader reader;
        EXPECT_TRUE(reader.Parse(xml)) << xml;
        // The element is freed here, also when a task throws; the task is not, since
        // WizardTask::For lends the one instance it keeps for that name.
        std::unique_ptr<XMLItem> item(reader.Release());
        WizardTask* task = item ? WizardTask::For(item->Kind()) : nullptr;
        return task != nullptr && task->Do(wizard, item.get());
    }
    bool Open() { return Run("<Open>starter.wisp</Open>"); }
    Node* Note(const std::string& path) const {
        return HTPath(path, false).Get(wizard->GetHypertext()->Root());
    }
    // A document read back from a file, closed again at the end of the test.
    LarchDoc* Reopen(const std::string& path) {
        SFile file(FSSpec::FromPath(path));
        LarchDoc* reopened = LarchDoc::Create(&app, file, false);
        if (reopened != nullptr)
            reopenedDocs.emplace_back(reopened, [](LarchDoc* d) { d->Close(); });
        return reopened;
    }
    std::vector<std::unique_ptr<LarchDoc, void (*)(LarchDoc*)>> reopenedDocs;
};

} // namespace

TEST_F(AssistantTasks, TheTableHoldsEveryTaskByItsExactName) {
    for (const char* name :
         {"Say", "Set", "CreateFolder", "CopyFolder", "Open", "Save", "SetDefaultTemplate",
          "SetExportFolder", "SetHomePage", "SetDefault", "SetFor", "FolderMustExist",
          "FileMustExist", "Splash", "ExportHTML"}) {
        WizardTask* task = WizardTask::For(name);
        ASSERT_NE(task, nullptr) << name;
        EXPECT_EQ(task->Name(), name);
        EXPECT_EQ(WizardTask::For(name), task) << "one instance of each";
    }
    EXPECT_EQ(WizardTask::For("say"), nullptr);
    EXPECT_EQ(WizardTask::For("Sya"), nullptr);
    EXPECT_FALSE(Run("<Sya>Hello</Sya>"));
}

TEST_F(AssistantTasks, SetStoresTheFilledInTextAndMakesFileNames) {
    EXPECT_TRUE(Run("<Set name=\"Who\">Ann</Set>"));
    // The plus marks where the variable's name stops and is itself dropped: "Hello $Who+!" gives
    // "Hello Ann!". In the Say below a space ends $Greeting, and that space stays.
    EXPECT_TRUE(Run("<Set name=\"Greeting\">Hello $Who+!</Set>"));
    EXPECT_EQ(wizard->GetVariable("Greeting"), "Hello Ann!");
    EXPECT_TRUE(Run("<Set name=\"File\" type=\"file\">My Notes/2024</Set>"));
    EXPECT_EQ(wizard->GetVariable("File"), "MyNotes 2024");
    // An empty name is no failure, but nothing is stored under it.
    EXPECT_TRUE(Run("<Set name=\"\">lost</Set>"));
    EXPECT_TRUE(wizard->GetVariable("").empty());

    EXPECT_TRUE(Run("<Say>$Greeting how are you?</Say>"));
    ASSERT_EQ(speech.shared.said.size(), 1u);
    EXPECT_EQ(speech.shared.said[0].words, "Hello Ann! how are you?");
}

TEST_F(AssistantTasks, SayWithoutASoundDeviceSucceedsSilently) {
    // The channel cannot open, yet the task reports success, so an assistant with speech still
    // runs on a machine that has no sound.
    speech.shared.openError = notEnoughHardwareErr;
    EXPECT_TRUE(Run("<Say>Nobody hears this.</Say>"));
    EXPECT_TRUE(speech.shared.said.empty());
}

// The last slash itself is kept, so a folder's address comes through unchanged. "index.html" has
// no slash at all, and the result is empty rather than the whole text.
TEST_F(AssistantTasks, SetHomePageKeepsTheAddressUpToItsLastSlash) {
    const struct {
        const char* address;
        const char* home;
    } cases[] = {
        {"https://example.org/site/index.html", "https://example.org/site/"},
        {"https://example.org/site/", "https://example.org/site/"},
        {"index.html", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WizardSetHomePageTask::HomePage(c.address), c.home) << c.address;

    EXPECT_FALSE(Run("<SetHomePage>https://example.org/a/b.html</SetHomePage>"));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Run("<SetHomePage>https://example.org/a/b.html</SetHomePage>"));
    EXPECT_EQ(wizard->GetDoc()->GetPreferences()->mExportURL, "https://example.org/a/");
}

TEST_F(AssistantTasks, OpenHoldsTheDocumentBesideTheAssistantWithoutItsWindows) {
    EXPECT_FALSE(Run("<Open></Open>"));
    EXPECT_EQ(wizard->GetDoc(), nullptr);

    ASSERT_TRUE(Open());
    HypertextDoc* opened = wizard->GetDoc();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetSuperCommander(), wizard);
    EXPECT_TRUE(made.empty()) << "no stored windows";
    ASSERT_NE(Note("Projects/Inbox"), nullptr);

    // A document that is not there still closes the one held.
    EXPECT_FALSE(Run("<Open>missing.wisp</Open>"));
    EXPECT_EQ(wizard->GetDoc(), nullptr);
}

TEST_F(AssistantTasks, TheHeldDocumentClosesUnsavedWhenTheAssistantEnds) {
    const std::string before = ReadFile(shipped / "starter.wisp");
    ASSERT_TRUE(Open());
    // An unsaved change is made first, so there is something a close could write or ask about;
    // without it the unchanged file would prove nothing.
    ASSERT_TRUE(Run("<SetFor name=\"Notes\" attribute=\"Color\">red</SetFor>"));
    delete wizard;
    wizard = nullptr;
    EXPECT_EQ(ReadFile(shipped / "starter.wisp"), before);
    EXPECT_TRUE(Warnings().empty()) << "closed without asking";
}

TEST_F(AssistantTasks, TheToolbarIsLeftAsTheAssistantFoundIt) {
    // The shipped document shows the toolbar when it opens.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown) {
            LarchToolbar::Create(&app);
            Toolbar::Show();
        }
        // The toolbar is brought to its starting state before the runner is made anew, so that
        // this state is what the runner finds. In the second round the pointer is still null from
        // the first, and deleting null does nothing.
        delete wizard;
        wizard = new Wizard(SFile(FSSpec{shipped.Path(), "new-site.qwiz"}), &app);
        ASSERT_TRUE(Open());
        EXPECT_TRUE(Toolbar::ToolbarIsVisible());
        delete wizard;
        wizard = nullptr;
        EXPECT_EQ(Toolbar::ToolbarIsVisible(), shown);
        // The toolbar outlasts the runner, hidden or not, and has to hang under the application: a
        // link to the deleted runner would dangle.
        ASSERT_NE(Toolbar::Current(), nullptr);
        EXPECT_EQ(Toolbar::Current()->GetSuperCommander(), &app);
        LarchToolbar::Delete();
    }
}

TEST_F(AssistantTasks, SaveWritesANewFileAndClosesTheDocument) {
    EXPECT_FALSE(Run("<Save>:Mine.wisp</Save>")) << "no document";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Run("<Save>:Mine.wisp</Save>"));
    EXPECT_EQ(wizard->GetDoc(), nullptr);
    const SFile saved(FSSpec{documents, "Mine.wisp"});
    EXPECT_EQ(saved.GetCreator(), FourCC("Wisp"));
    EXPECT_EQ(saved.GetType(), FourCC("Larc"));
    LarchDoc* reopened = Reopen(documents + "/Mine.wisp");
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(HTPath("Projects/Inbox", false).Get(reopened->GetHypertext()->Root()), nullptr);
}

TEST_F(AssistantTasks, SaveReplacesAnExistingFileWithItsCodes) {
    WriteFile(documents + "/Mine.wisp", "an older file");
    // A foreign creator code is set beforehand, so the check below shows that the save puts its
    // own codes on the file and does not keep the old ones.
    SFile(FSSpec{documents, "Mine.wisp"}).SetCreator(FourCC("ttxt"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Run("<Save>:Mine.wisp</Save>"));
    EXPECT_NE(ReadFile(documents + "/Mine.wisp").find("Projects"), std::string::npos);
    const SFile saved(FSSpec{documents, "Mine.wisp"});
    EXPECT_EQ(saved.GetCreator(), FourCC("Wisp"));
    EXPECT_EQ(saved.GetType(), FourCC("Larc"));
}

TEST_F(AssistantTasks, ASaveThatCannotReplaceTheTargetKeepsItAndTheDocument) {
    const std::string target = documents + "/Mine.wisp";
    const std::string old = "the old file, whole\n" + std::string(4096, 'x');
    {
        SCOPED_TRACE("locked target");
        WriteFile(target, old);
        ::chmod(target.c_str(), 0444);
        ASSERT_TRUE(Open());
        EXPECT_FALSE(Run("<Save>:Mine.wisp</Save>"));
        EXPECT_NE(wizard->GetDoc(), nullptr);
        EXPECT_EQ(ReadFile(target), old);
        ::chmod(target.c_str(), 0644);
    }
    {
        SCOPED_TRACE("writing fails part way");
        display().Reset();
        bool saved = true;
        {
            // The limit holds only inside this block and is lifted before the files are read back.
            // The document is the one opened in the first block, still held because the failed
            // save kept it.
            testsupport::StFileSizeLimit limit(1024);
            ASSERT_TRUE(limit.IsSet());
            saved = Run("<Save>:Mine.wisp</Save>");
        }
        EXPECT_FALSE(saved);
        EXPECT_NE(wizard->GetDoc(), nullptr);
        EXPECT_EQ(ReadFile(target), old);
        // An old target that is whole after a half-done write means the new text did not go
        // straight into it; the side file used on the way has to be gone too.
        for (const auto& entry : fs::directory_iterator(documents))
            EXPECT_EQ(entry.path().filename().string().find(".qf-save-"), std::string::npos)
                << "nothing left behind";
    }
}

TEST_F(AssistantTasks, DocumentSettingsFailWithoutTheirDocumentOrTheirTarget) {
    // The page and the folder exist from the start, so in the first loop the absent document is
    // the only reason to fail.
    fs::create_directories(documents + "/site");
    WriteFile(documents + "/page.html", "<html>^title^</html>");
    const char* needsDocument[] = {
        "<SetDefault attribute=\"Color\">red</SetDefault>",
        "<SetFor name=\"Notes\" attribute=\"Color\">red</SetFor>",
        "<SetDefaultTemplate>:page.html</SetDefaultTemplate>",
        "<SetExportFolder>:site</SetExportFolder>",
    };
    for (const char* task : needsDocument)
        EXPECT_FALSE(Run(task)) << task;
    ASSERT_TRUE(Open());
    // Now a document is open and each row has one wrong target instead: a name that is unknown, a
    // path that is missing or, in the last, a file where a folder is wanted.
    for (const char* task : {
             "<SetDefault attribute=\"NoSuchAttribute\">red</SetDefault>",
             "<SetFor name=\"NoSuchNote\" attribute=\"Color\">red</SetFor>",
             "<SetDefaultTemplate>:missing.html</SetDefaultTemplate>",
             "<SetExportFolder>:missing</SetExportFolder>",
             "<SetExportFolder>:page.html</SetExportFolder>",
         })
        EXPECT_FALSE(Run(task)) << task;
}

TEST_F(AssistantTasks, DocumentSettingsReadBackAfterASaveAndReopen) {
    fs::create_directories(documents + "/site");
    WriteFile(documents + "/page.html", "<html>^title^</html>");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Run("<SetDefault attribute=\"Color\">warm gray</SetDefault>"));
    ASSERT_TRUE(Run("<SetFor name=\"Projects/Inbox\" attribute=\"Color\">red</SetFor>"));
    ASSERT_TRUE(Run("<SetDefaultTemplate>:page.html</SetDefaultTemplate>"));
    ASSERT_TRUE(Run("<SetExportFolder>:site</SetExportFolder>"));
    ASSERT_TRUE(Run("<SetHomePage>https://example.org/site/index.html</SetHomePage>"));
    // Comes last, because saving closes the document and the settings above need it open.
    ASSERT_TRUE(Run("<Save>:Filled.wisp</Save>"));

    LarchDoc* reopened = Reopen(documents + "/Filled.wisp");
    ASSERT_NE(reopened, nullptr);
    Hypertext* model = reopened->GetHypertext();
    EXPECT_EQ(model->Attributes()->GetAttribute("Color")->GetDefaultValueAsString(), "warm gray");
    Node* inbox = HTPath("Projects/Inbox", false).Get(model->Root());
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->GetString("Color"), "red");
    // Notes was given no color of its own and shows the new default, while Inbox keeps the red set
    // on it.
    EXPECT_EQ(HTPath("Notes", false).Get(model->Root())->GetString("Color"), "warm gray");
    Prefs* prefs = reopened->GetPreferences();
    EXPECT_EQ(prefs->GetExportTemplateFile().UnixPath(), documents + "/page.html");
    EXPECT_EQ(prefs->GetExportFolder().UnixPath(), documents + "/site");
    EXPECT_EQ(prefs->mExportURL, "https://example.org/site/");
}

TEST_F(AssistantTasks, CreateFolderAcceptsAFolderThatIsThere) {
    EXPECT_TRUE(Run("<CreateFolder>:Projects</CreateFolder>"));
    EXPECT_TRUE(fs::is_directory(documents + "/Projects"));
    EXPECT_TRUE(Run("<CreateFolder>:Projects</CreateFolder>"));
    // Colons separate folders, and only the last one is made: Projects is there by now, so a
    // folder inside it works, while ":no:such:place" fails for want of its parents.
    EXPECT_TRUE(Run("<CreateFolder>:Projects:\xe5\x8c\x97\xe4\xba\xac</CreateFolder>"));
    EXPECT_TRUE(fs::is_directory(documents + "/Projects/\xe5\x8c\x97\xe4\xba\xac"));
    WriteFile(documents + "/taken", "a file");
    EXPECT_FALSE(Run("<CreateFolder>:taken</CreateFolder>"));
    EXPECT_FALSE(Run("<CreateFolder>:no:such:place</CreateFolder>"));
}

TEST_F(AssistantTasks, CopyFolderCopiesItsItemsToTheGivenDepth) {
    const std::string from = shipped / "kit";
    fs::create_directories(from + "/one/two/three");
    WriteFile(from + "/top.txt", "top");
    WriteFile(from + "/one/a.txt", "a");
    WriteFile(from + "/one/two/b.txt", "b");
    WriteFile(from + "/one/two/three/c.txt", "c");

    // Without a depth, the files at the top are copied and the subfolder is made but left empty.
    ASSERT_TRUE(Run("<CopyFolder from=\"kit\" to=\":Flat\"/>"));
    EXPECT_EQ(ReadFile(documents + "/Flat/top.txt"), "top");
    EXPECT_TRUE(fs::is_directory(documents + "/Flat/one"));
    EXPECT_TRUE(fs::is_empty(documents + "/Flat/one"));

    // The depth counts the levels of subfolders that are filled: with 2, "one" and "one/two" get
    // their files, and "three" is made empty.
    ASSERT_TRUE(Run("<CopyFolder from=\"kit\" to=\":Deep\" depth=\"2\"/>"));
    EXPECT_EQ(ReadFile(documents + "/Deep/one/a.txt"), "a");
    EXPECT_EQ(ReadFile(documents + "/Deep/one/two/b.txt"), "b");
    EXPECT_TRUE(fs::is_empty(documents + "/Deep/one/two/three"));

    // A link that leads back up is copied as a link, and the copy ends.
    fs::create_symlink("..", from + "/one/up");
    // "one/up" leads to "kit", which holds "one" again, so following it would go round until the
    // depth ran out; the large depth makes such a descent show.
    ASSERT_TRUE(Run("<CopyFolder from=\"kit\" to=\":Looped\" depth=\"100000\"/>"));
    EXPECT_TRUE(fs::is_symlink(documents + "/Looped/one/up"));

    EXPECT_FALSE(Run("<CopyFolder from=\"kit\" to=\"\"/>"));
    // A missing source is told apart from the quiet false above by an exception. ADD_FAILURE is
    // reached only if Run returns normally.
    try {
        Run("<CopyFolder from=\"missing\" to=\":Any\"/>");
        ADD_FAILURE() << "a missing source is no quiet failure";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

// Existing is not enough, the kind has to fit: "starter.wisp" passes as a file and fails as a
// folder, and "pictures" the other way round.
TEST_F(AssistantTasks, MustExistTellsFilesFromFolders) {
    fs::create_directories(shipped / "pictures");
    const struct {
        const char* task;
        bool passes;
    } cases[] = {
        {"<FileMustExist>starter.wisp</FileMustExist>", true},
        {"<FileMustExist>pictures</FileMustExist>", false},
        {"<FileMustExist>missing.wisp</FileMustExist>", false},
        {"<FolderMustExist>pictures</FolderMustExist>", true},
        {"<FolderMustExist>starter.wisp</FolderMustExist>", false},
        {"<FolderMustExist>missing</FolderMustExist>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(c.task), c.passes) << c.task;
}

TEST_F(AssistantTasks, TheShippedAssistantFillsInExportsAndSavesADocument) {
    ASSERT_TRUE(wizard->Do());
    EXPECT_EQ(Title(), "A new site");
    ASSERT_NE(wizard->GetDoc(), nullptr);
    ASSERT_EQ(speech.shared.said.size(), 1u);
    EXPECT_EQ(speech.shared.said[0].words, "Welcome. Let us make your site.");
    Next();
    EXPECT_EQ(Title(), "Its name");
    Next(); // the name offered, "Café Notes"
    EXPECT_EQ(Title(), "Ready");
    Next();
    // The pointer may no longer be followed from here on; Alive() only compares it. The results
    // are therefore read from the files.
    EXPECT_FALSE(Alive()) << "the assistant ends with its last panel";
    EXPECT_TRUE(Warnings().empty());

    // The offered "Café Notes" loses its space on becoming a file name, and the document, the
    // export folder and the address all carry that form.
    const std::string name = "Caf\xc3\xa9Notes";
    EXPECT_TRUE(fs::is_directory(documents + "/" + name + " site"));
    LarchDoc* saved = Reopen(documents + "/" + name + ".wisp");
    ASSERT_NE(saved, nullptr);
    Hypertext* model = saved->GetHypertext();
    EXPECT_EQ(HTPath("Projects/Inbox", false).Get(model->Root())->GetString("Color"), "red");
    EXPECT_EQ(HTPath("Notes", false).Get(model->Root())->GetString("Color"), "warm gray");
    EXPECT_EQ(saved->GetPreferences()->mExportURL, "https://example.org/" + name + "/");
    EXPECT_EQ(saved->GetPreferences()->GetExportFolder().UnixPath(),
              documents + "/" + name + " site");
    EXPECT_TRUE(fs::exists(documents + "/" + name + " site/Projects.html")) << "exported";
}

TEST_F(AssistantTasks, AFailingFinalizeTaskKeepsItsPanel) {
    // Save has no document to work on here, so it returns false and Next stays on "One" instead of
    // showing "Two".
    Assistant("<wizard><textPanel><title>One</title><finalize><Save>:x.wisp</Save></finalize>"
              "</textPanel><textPanel><title>Two</title></textPanel></wizard>");
    ASSERT_TRUE(wizard->Do());
    Next();
    EXPECT_EQ(Title(), "One") << "no document to save";
    EXPECT_FALSE(fs::exists(documents + "/x.wisp"));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AssistantTasks, AMissingCopySourceOnTheFirstPanelShowsTheDamagedWarning) {
    // The copy throws here, and the runner turns this into a false from Do() with one warning; the
    // destination must not have been made. In the finalize case above a plain false gave no
    // warning.
    Assistant("<wizard><textPanel><prepare><CopyFolder from=\"kit\" to=\":Kit\"/></prepare>"
              "</textPanel></wizard>");
    EXPECT_FALSE(wizard->Do());
    EXPECT_EQ(Warnings(), std::vector<std::string>{Wizard::kDamagedWarning});
    EXPECT_FALSE(fs::exists(documents + "/Kit"));
}

TEST_F(AssistantTasks, ADocumentAnAssistantOpensHasTheTrustOfTheAssistantFile) {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(std::string("<Open>starter.wisp</Open>")));
    const std::unique_ptr<XMLItem> open(reader.Release());
    // The record knows the document; the assistant beside it comes from elsewhere.
    TrustRecord::Remember(
        TrustRecord::FingerprintOf(SFile(FSSpec{shipped.Path(), "starter.wisp"})));
    ASSERT_TRUE(wizard->PerformAction(open.get()));
    HypertextDoc* opened = wizard->GetDoc();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsTrusted());
    // The answer is queued beforehand, because MayRunCommands() puts its question while it runs;
    // with Cancel it returns false.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    EXPECT_FALSE(opened->MayRunCommands());
    const auto& shown = toolbox::HeadlessDisplay::Get().Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().id, DocumentTrust::kQuestion);
    ASSERT_FALSE(shown.back().texts.empty());
    EXPECT_NE(shown.back().texts[0].find("new-site.qwiz"), std::string::npos);
    wizard->SetDoc(nullptr);

    // The same assistant shipped inside the program's own folder.
    testsupport::StFakeApplication program;
    const std::string own = program.Bundle() + "/MacOS/assistants";
    fs::create_directories(own);
    for (const char* name : {"new-site.qwiz", "starter.wisp"})
        fs::copy_file(kFixture + name, own + "/" + name);
    // A second runner beside the fixture's own. TearDown knows nothing of it, so the test itself
    // lets its document go and deletes it.
    auto* installed = new Wizard(SFile(FSSpec{own, "new-site.qwiz"}), &app);
    ASSERT_TRUE(installed->PerformAction(open.get()));
    ASSERT_NE(installed->GetDoc(), nullptr);
    EXPECT_TRUE(installed->GetDoc()->IsTrusted());
    installed->SetDoc(nullptr);
    delete installed;
}
