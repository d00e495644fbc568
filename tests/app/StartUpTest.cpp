// Starting the program: the order of start-up, the start choice, making and opening
// documents, and what a start after a failed open does.

#include "app/RecordingApp.h"

#include "app/Config.h"
#include "app/LarchApp.h"
#include "app/WispPrefs.h"
#include "app/assistant/WizView.h"
#include "app/tutorial/Tutorial.h"
#include "document/LarchDoc.h"
#include "foundation/FileList.h"
#include "hypertext/BuiltInPrototypes.h"
#include "hypertext/Hypertext.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

struct StartUp : AppFixture {
    // The user's documents now open, by name.
    std::vector<std::string> OpenDocuments() const {
        std::vector<std::string> names;
        for (LCommander* sub : app.GetSubCommanders())
            if (auto* doc = dynamic_cast<HypertextDoc*>(sub); doc && !doc->IsTips())
                names.push_back(doc->GetDescriptor());
        return names;
    }
    // Menu bar, initialisation, then the waiting events, as the framework starts.
    void Start(RecordingApp& started) {
        started.Begin();
        started.HandleStartUpEvents();
    }
    LarchDoc* OnlyDocument() const {
        for (LCommander* sub : app.GetSubCommanders())
            if (auto* doc = dynamic_cast<LarchDoc*>(sub); doc && !doc->IsTips())
                return doc;
        return nullptr;
    }
};

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
    std::vector<MessageT> messages;
};

TEST_F(StartUp, TheOpenApplicationEventOrTheDocumentsComeAfterMenuBarAndInitialisation) {
    Start(app);
    // "AutoOpen" is on by default, and there is no last document yet.
    std::vector<std::string> expected = {"MakeMenuBar", "Initialize", "StartScreen 104",
                                         "OpenLastDocument", "MakeNewDocument"};
    std::erase_if(app.steps, [&](const std::string& s) {
        return std::find(expected.begin(), expected.end(), s) == expected.end();
    });
    EXPECT_EQ(app.steps, expected);
    CloseDocuments();

    // With documents to open, those open instead of the start choice.
    RecordingApp withFiles;
    const std::string path = MakeDocument("given.wisp");
    AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(path)}});
    Start(withFiles);
    std::erase_if(withFiles.steps, [](const std::string& s) {
        return s != "MakeMenuBar" && s != "Initialize" && s.rfind("Open", 0) != 0 &&
               s.rfind("StartScreen", 0) != 0;
    });
    expected = {"MakeMenuBar", "Initialize", "OpenDocument given.wisp"};
    EXPECT_EQ(withFiles.steps, expected);
    for (LCommander* sub : std::vector<LCommander*>(withFiles.GetSubCommanders()))
        if (auto* doc = dynamic_cast<HypertextDoc*>(sub))
            doc->Close();
}

TEST_F(StartUp, TheStartChoiceDecidesWhatOpens) {
    app.Begin();
    struct Case {
        MessageT choice;
        std::vector<std::string> steps;
        bool quits;
    };
    const Case cases[] = {
        {0, {"MakeNewDocument"}, false},
        {100, {"MakeNewDocument"}, false},
        {101, {}, false},
        {103, {"ChooseDocument"}, false},
        {104, {"OpenLastDocument", "MakeNewDocument"}, false},
        {1, {}, true},
        {901, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        AEClearPendingEvents();
        HeadlessDisplay::Get().QueueFileCancel();
        app.startChoice = c.choice;
        app.steps.clear();
        app.StartUp();
        std::erase_if(app.steps, [](const std::string& s) {
            return s != "MakeNewDocument" && s != "ChooseDocument" && s != "OpenLastDocument";
        });
        EXPECT_EQ(app.steps, c.steps);
        AppleEvent event;
        EXPECT_EQ(AETakeEvent(event) && event.eventID == kAEQuitApplication, c.quits);
        CloseDocuments();
    }
    // The tutorial plays in its window; this program has none, so the window shows nothing.
    LWindow* tutorial = LWindow::FindWindowByID(Tutorial::kWindowID);
    ASSERT_NE(tutorial, nullptr);
    tutorial->DoClose();
}

TEST_F(StartUp, TheLiteEditionOpensTheLastDocumentWhenAutoOpenIsSet) {
    app.Begin();
    for (const auto& [autoOpen, answer] : {std::pair{1, 104}, std::pair{0, 100}}) {
        app.GetGlobalPrefs()->mAutoOpen = UInt8(autoOpen);
        EXPECT_EQ(app.WispApp::StartScreen(), MessageT(answer));
    }
    EXPECT_TRUE(WispPrefs(nullptr).mAutoOpen) << "on by default";
}

TEST_F(StartUp, WithNoLastDocumentANewOneIsMadeWithTheLitePrototypes) {
    app.Begin();
    Heard heard;
    app.AddListener(&heard);
    const std::string vanished = MakeDocument("vanished.wisp");
    for (const bool withEntry : {false, true}) {
        SCOPED_TRACE(withEntry);
        app.GetGlobalPrefs()->mRecentFiles.clear();
        app.UpdateRecentFiles();
        if (withEntry) {
            SFile file(FSSpec::FromPath(vanished));
            app.UpdateRecentFiles(file);
            std::filesystem::remove(vanished);
        }
        heard.messages.clear();
        app.OpenLastDocument();
        EXPECT_EQ(heard.messages, std::vector<MessageT>{LarchApp::msg_DocumentOpening});
        LarchDoc* doc = OnlyDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_FALSE(doc->IsSpecified());
        EXPECT_FALSE(doc->IsModified());
        BuiltInPrototypes prototypes(doc->GetHypertext());
        EXPECT_NE(prototypes.HasPersonPrototype(), nullptr);
        EXPECT_NE(doc->GetHypertext()->FindNodeNamed("Inbox"), nullptr);
        for (const char* name : {"Event", "Task"})
            EXPECT_NE(doc->GetHypertext()->FindNodeNamed(name), nullptr) << name;
        // It shows in the lite window.
        ASSERT_GE(doc->CountViews(), 1);
        EXPECT_TRUE(doc->GetView(0)->GetWindow() != nullptr);
        CloseDocuments();
    }
    app.RemoveListener(&heard);
}

TEST_F(StartUp, OpeningAFileActsByWhatTheFileIs) {
    app.Begin();
    const std::string document = MakeDocument("notes.wisp");
    WriteFile(folder / "helper.qwiz", "<wizard><panel/></wizard>");
    WriteFile(folder / "lesson.xml", "<tutorial><scene/></tutorial>");
    WriteFile(folder / "broken.wisp", "<?xml version=\"1.0\"?><quillfern version=\"2\"><item");
    WriteFile(folder / "plain.txt", "first line\rsecond line\r");
    struct Case {
        std::string name;
        bool opens;      // a document of the user's opens
        bool recent;     // the file then tops the recent files
        bool alerts;
        bool untitled;   // the document opened is untitled
    };
    const Case cases[] = {
        {"notes.wisp", true, true, false, false},    {"helper.qwiz", false, false, false, false},
        {"lesson.xml", false, false, false, false}, // it plays
        {"broken.wisp", false, true, true, false},   {"plain.txt", true, true, false, true},
        {"missing.wisp", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay::Get().Reset();
        app.GetGlobalPrefs()->mRecentFiles.clear();
        app.UpdateRecentFiles();
        SFile file(FSSpec::FromPath(folder / c.name));
        app.OpenDocument(file);
        EXPECT_EQ(OpenDocuments().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(app.GetRecentFiles()->GetCount() > 0 &&
                      app.GetRecentFiles()->GetFile(0).UnixPath() == folder / c.name,
                  c.recent);
        EXPECT_EQ(!HeadlessDisplay::Get().Shown().empty(), c.alerts);
        // An assistant runs in its own window, which closing ends.
        LWindow* assistant = LWindow::FindWindowByID(WizView::kWindowID);
        EXPECT_EQ(assistant != nullptr, c.name == "helper.qwiz");
        if (assistant)
            assistant->AttemptClose();
        if (c.opens) {
            EXPECT_EQ(OnlyDocument()->IsSpecified(), !c.untitled);
        }
        CloseDocuments();
    }

    ASSERT_NE(LWindow::FindWindowByID(Tutorial::kWindowID), nullptr);
    LWindow::FindWindowByID(Tutorial::kWindowID)->DoClose();

    // A document already open comes to the front, once.
    SFile notes(FSSpec::FromPath(document));
    app.OpenDocument(notes);
    app.OpenDocument(notes);
    EXPECT_EQ(OpenDocuments().size(), 1u);
    EXPECT_EQ(app.FindDocument(notes), OnlyDocument());
}

// What is no document and no kind the program imports is told by name with the reason, and
// nothing opens; the kinds it imports still open as documents of their own.
TEST_F(StartUp, AFileThatIsNoDocumentIsReportedByNameWithTheReason) {
    app.Begin();
    WriteFile(folder / "picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01", 20));
    WriteFile(folder / "empty.wisp", "");
    WriteFile(folder / "drawing.xml",
              "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    WriteFile(folder / "outline.opml",
              "<?xml version=\"1.0\"?><opml version=\"2.0\"><body><outline text=\"a\"/>"
              "</body></opml>");
    WriteFile(folder / "plain.txt", "first line\rsecond line\r");
    WriteFile(folder / "locked.wisp", "<quillfern version=\"2\"/>");
    std::filesystem::create_directory(folder / "folder.wisp");
    std::filesystem::create_symlink("loop.wisp", folder / "loop.wisp");
    std::filesystem::permissions(folder / "locked.wisp", std::filesystem::perms::none);
    // Whoever may read every file reads this one too.
    const bool unreadable = ::access((folder / "locked.wisp").c_str(), R_OK) != 0;
    struct Case {
        std::string name;
        std::string reason; // empty: it opens
    };
    std::vector<Case> cases = {
        {"picture.png", "it is neither a document nor text"},
        {"empty.wisp", "it is empty"},
        {"folder.wisp", "it is a folder"},
        {"drawing.xml", "its root element is \"svg\""},
        {"loop.wisp", "could not be read"},
        {"outline.opml", ""},
        {"plain.txt", ""},
    };
    if (unreadable)
        cases.push_back({"locked.wisp", "you are not allowed to read it"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessDisplay::Get().Reset();
        SFile file(FSSpec::FromPath(folder / c.name));
        app.OpenDocument(file);
        EXPECT_EQ(OpenDocuments().size(), c.reason.empty() ? 1u : 0u);
        const auto& shown = HeadlessDisplay::Get().Shown();
        if (c.reason.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            std::string text;
            for (const std::string& t : shown[0].texts)
                text += t;
            EXPECT_NE(text.find("\"" + c.name + "\" could not be opened: "), std::string::npos)
                << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
        CloseDocuments();
    }
    std::filesystem::permissions(folder / "locked.wisp", std::filesystem::perms::owner_all);
}

// An assistant or a tutorial given to the program runs in its own window, which is the
// window there must be: no untitled document opens beside it.
TEST_F(StartUp, AnAssistantOrTutorialGivenAtTheStartOpensNoUntitledDocument) {
    WriteFile(folder / "helper.qwiz", "<wizard><panel/></wizard>");
    WriteFile(folder / "lesson.xml", "<tutorial><scene><text>one</text></scene></tutorial>");
    for (const char* name : {"helper.qwiz", "lesson.xml"}) {
        SCOPED_TRACE(name);
        RecordingApp started;
        AEPostEvent({kCoreEventClass, kAEOpenDocuments, {FSSpec::FromPath(folder / name)}});
        Start(started);
        int documents = 0;
        for (LCommander* sub : started.GetSubCommanders())
            if (auto* doc = dynamic_cast<HypertextDoc*>(sub); doc && !doc->IsTips())
                ++documents;
        EXPECT_EQ(documents, 0);
        // Closed as the user closes it: the runner that owns the window ends with it.
        for (const ResIDT id : {WizView::kWindowID, Tutorial::kWindowID})
            if (LWindow* window = LWindow::FindWindowByID(id))
                window->AttemptClose();
    }
}

// The release notes open as they were written, on the note that holds their text: a
// document shipped with the program gets no notes added.
TEST_F(StartUp, TheReleaseNotesOpenWithNothingAdded) {
    app.Begin();
    std::filesystem::create_directories(program.Bundle() + "/MacOS/doc");
    std::filesystem::copy_file(QF_RESOURCES "/doc/Wisp release notes.wisp",
                               program.Bundle() + "/MacOS/doc/Wisp release notes.wisp");
    app.ShowReleaseNotes();
    LarchDoc* notes = OnlyDocument();
    ASSERT_NE(notes, nullptr);
    Hypertext* model = notes->GetHypertext();
    Node* text = model->FindNodeNamed("Wisp 5.0.0");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(model->FirstNode(), text);
    EXPECT_NE(text->GetText().find("The first release of Wisp"), std::string::npos);
    EXPECT_EQ(model->FindNodeNamed("Prototypes"), nullptr);
    EXPECT_EQ(model->FindNodeNamed("Inbox"), nullptr);
    EXPECT_TRUE(notes->GetPreferences()->IsReadOnly());
}

TEST_F(StartUp, AStartAfterAFailedOpenStillMakesANewDocument) {
    WriteFile(folder / "broken.wisp", "<?xml version=\"1.0\"?><quillfern version=\"2\"><item");
    {
        // The broken file was opened once: it tops the recent files.
        RecordingApp first;
        first.Begin();
        SFile broken(FSSpec::FromPath(folder / "broken.wisp"));
        first.OpenDocument(broken);
        ASSERT_EQ(first.GetRecentFiles()->GetFile(0).UnixPath(), folder / "broken.wisp");
        first.GetGlobalPrefs()->ToPreferencesFile();
    }
    // The next start opens the last document, which fails: a new document opens instead.
    app.setUp = [](Prefs& prefs) { prefs.mAutoOpen = 1; };
    HypertextDoc::sDocumentCount = 0;
    Start(app);
    EXPECT_NE(std::find(app.steps.begin(), app.steps.end(), "OpenDocument broken.wisp"),
              app.steps.end());
    ASSERT_EQ(OpenDocuments().size(), 1u);
    EXPECT_FALSE(OnlyDocument()->IsSpecified());
    // The failed document took no number: the new one is the first untitled one.
    EXPECT_EQ(OnlyDocument()->GetDocumentName(), "untitled");
}

} // namespace
