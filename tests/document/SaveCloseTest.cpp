// Saving, Save As, reverting and closing documents, and the questions they ask.

#include "document/DocumentFixture.h"
#include "document/LarchWriter.h"
#include "hypertext/History.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDialogHandler.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Tests of what a document does with its file and its changes when it is saved, closed or
// reverted. A test queues the answers to the coming dialogs first, makes one call on the document,
// then compares the dialogs shown, the document's state and the files in the folder. A close that
// goes through destroys the document and sets gone, so doc may be used only while gone is false.
struct SaveClose : DocumentFixture {
    // A fresh document in place of the fixture's.
    void Fresh() {
        // A document that an earlier close destroyed must not be touched again. For a living one
        // the fixture's windows leave the view list first: windows owns them and frees them below,
        // so Close must not find them among its views.
        if (!gone) {
            for (auto& w : windows)
                doc->Views()->Remove(w.get());
            doc->Close();
        }
        windows.clear();
        made.clear();
        // Cleared before the new document is given the flag's address; a value left from the last
        // document would make the new one look closed already.
        gone = false;
        display().Reset();
        doc = new TrackedDoc(&app, &gone);
    }
    // A file that does not exist counts as one without the text: the cases that expect no save
    // look for files removed beforehand.
    bool OnDisk(const std::string& path, const std::string& text) const {
        return ReadFile(path).find(text) != std::string::npos;
    }
};

// Each row starts a modified document in one of four states, queues the answers and closes it. The
// root alone is not worth a question, even with the modified flag set, but text typed into that
// root is.
TEST_F(SaveClose, ClosingAsksAndActsOnEachAnswer) {
    enum class Start { Specified, Untitled, RootOnly, RootWithText };
    const struct {
        const char* name;
        Start start;
        std::function<void()> answer;
        bool closed;
        bool asked;
        // Beta is added after the first save, so finding it on disk proves that the close itself
        // wrote the file; Alpha would prove nothing.
        bool savedBeta; // on disk after the close
    } cases[] = {
        {"save", Start::Specified, [] { AnswerSave(); }, true, true, true},
        {"cancel", Start::Specified, [] { AnswerCancel(); }, false, true, false},
        {"don't save", Start::Specified, [] { AnswerDontSave(); }, true, true, false},
        {"save untitled, dialog cancelled", Start::Untitled,
         [] {
             // Saving an untitled document takes two answers, first to the alert and then to the
             // file dialog. Cancelling the second calls off the close as well: the document stays
             // open and modified.
             AnswerSave();
             display().QueueFileCancel();
         },
         false, true, false},
        {"save untitled into a file", Start::Untitled,
         [this] {
             AnswerSave();
             display().QueueFileChoice(folder + "/new.wisp");
         },
         true, true, true},
        {"only the root", Start::RootOnly, [] {}, true, false, false},
        {"text typed into the root", Start::RootWithText, [] { AnswerCancel(); }, false, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::string path = folder + "/notes.wisp";
        // The cases share one folder, and a Beta written by an earlier case could otherwise pass
        // for one written by this case.
        std::filesystem::remove(path);
        std::filesystem::remove(folder + "/new.wisp");
        if (c.start == Start::Specified || c.start == Start::Untitled)
            NewNote("Alpha");
        if (c.start == Start::Specified)
            SaveAt(path);
        if (c.start == Start::RootWithText)
            Model()->Root()->SetText("typed into the main window");
        if (c.start == Start::Specified || c.start == Start::Untitled)
            NewNote("Beta");
        // Set by hand in all four states, so that the root-only case shows the flag by itself does
        // not bring the alert.
        doc->SetModified(true);
        // Forgets what the preparations showed, so the count below covers this close alone. It
        // comes before the answers are queued for the close.
        display().Reset();
        c.answer();
        doc->AttemptClose(false);
        EXPECT_EQ(gone, c.closed);
        EXPECT_EQ(Shown(UNavServicesDialogs::kSaveChangesAlert), c.asked ? 1 : 0);
        // Untitled cases can save only to new.wisp, the name queued in the file dialog. The two
        // root cases look at notes.wisp, which was removed above and must still lack Beta.
        const std::string saved = c.start == Start::Untitled ? folder + "/new.wisp" : path;
        EXPECT_EQ(OnDisk(saved, "Beta"), c.savedBeta);
        if (!c.closed) {
            EXPECT_TRUE(doc->IsModified());
            // The document stays in sight.
            EXPECT_EQ(made, std::vector<int>{Views::kWispNote});
        }
    }
}

// Choosing the document's own file in Save As must work as a plain save: Beta reaches the file,
// the specifier stays and the folder gains no second entry.
TEST_F(SaveClose, SaveAsOntoItsOwnFileSavesInPlace) {
    const std::string path = folder + "/notes.wisp";
    NewNote("Alpha");
    SaveAt(path);
    NewNote("Beta");
    display().QueueFileChoice(path);
    FSSpec spec;
    EXPECT_TRUE(doc->SaveAs(spec, false));
    EXPECT_TRUE(OnDisk(path, "Beta"));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetHypertextFile().GetSpecifier().Path(), path);
    // Nothing else was made beside it, not even a header file: its name says its type and
    // creator, which it still has.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name, "notes.wisp");
    }
    FInfo info;
    // Type and creator are read through a new SFile made from the path, so the answer does not
    // come from anything the document remembers.
    ASSERT_EQ(SFile(FSSpec::FromPath(path)).GetFInfo(info), noErr);
    EXPECT_EQ(info.fdType, HypertextDoc::kFileType);
    EXPECT_EQ(info.fdCreator, HypertextDoc::kCreator);
    // The dialog must have been a save dialog that proposed the file's present name, not a blank
    // or default one.
    const toolbox::FileRequest& request = display().FileRequests().back();
    EXPECT_EQ(request.kind, toolbox::FileRequest::Kind::SaveFile);
    EXPECT_EQ(request.proposedName, "notes.wisp");
    EXPECT_EQ(request.fileType, HypertextDoc::kFileType);
}

// Three failures in a row on one document: Save As onto a read-only file, Save As into a missing
// folder, and Save with its own file read-only. After them the document must still be modified and
// its own file must still lack Beta.
TEST_F(SaveClose, AFailingSaveAsLeavesTheOtherFileWholeAndTheDocumentItsOwn) {
    const std::string own = folder + "/notes.wisp";
    const std::string other = folder + "/locked.wisp";
    NewNote("Alpha");
    SaveAt(own);
    NewNote("Beta");
    WriteFile(other, "keep me");
    ::chmod(other.c_str(), 0444);
    display().QueueFileChoice(other);
    FSSpec spec;
    EXPECT_FALSE(doc->SaveAs(spec, false));
    EXPECT_EQ(ReadFile(other), "keep me");
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Unable to save: the file was locked."});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetHypertextFile().GetSpecifier().Path(), own);
    // The root carries the file's name without its extension, notes for notes.wisp. A failed Save
    // As must not leave it renamed to locked.
    EXPECT_EQ(Model()->Root()->Name(), "notes");
    // A file the failed save made goes again; one it did not make stays.
    display().Reset();
    // This test never creates sub, so the save has no folder to write into.
    display().QueueFileChoice(folder + "/sub/missing.wisp");
    EXPECT_FALSE(doc->SaveAs(spec, false));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folder + "/sub/missing.wisp"));
    // The save command fails the same way, without throwing past the menus.
    ::chmod(own.c_str(), 0444);
    EXPECT_NO_THROW(doc->ObeyCommand(cmd_Save, nullptr));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(OnDisk(own, "Beta"));
}

// The message is made from the code and the kept name alone, so the table needs no document or
// failing disk. A code without wording of its own, such as -47, gets the general sentence with the
// code in brackets at its end.
TEST_F(SaveClose, SaveFailuresTellTheirCodeAndKeepTheDocumentModified) {
    const struct {
        ExceptionCode code;
        // Name of a file left behind by the failed save. The one row that fills it expects the
        // name quoted at the end of the message.
        const char* kept;
        std::string message;
    } cases[] = {
        {-45, "", "Unable to save: the file was locked."},
        {-36, "", "Unable to save:  a disk error occurred."},
        {-50, "Wisp temp.qfn",
         "Unable to save:  that volume won't allow writing; a Quillfern Temp file has been "
         "created: \"Wisp temp.qfn\""},
        {-120, "", "Unable to save: the folder that held the file is gone; use SaveAs instead."},
        {-44, "", "Unable to save:  that disk is read-only."},
        {-54, "", "Unable to save:  you don't have permission to write in that folder."},
        {-34, "", "Unable to save:  the disk is full."},
        {-1302, "",
         "Unable to save: a folder now has the file's name; it was left as it is. Use SaveAs "
         "instead."},
        {-47, "", "Unable to save: you may be out of memory or disk space. (-47)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LarchDoc::SaveFailureMessage(c.code, c.kept), c.message) << c.code;
}

// The order of the cases matters, since they share the document and the folder: the first puts a
// folder where the file was, and the second then removes the enclosing folder with everything in
// it.
TEST_F(SaveClose, ASaveOverAFolderOrIntoAFolderThatIsGoneSaysSoAndChangesNothing) {
    const std::string sub = folder + "/sub";
    const std::string own = sub + "/notes.wisp";
    std::filesystem::create_directories(sub);
    NewNote("Alpha");
    SaveAt(own);
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::string warning;
    } cases[] = {
        {"a folder in the file's place",
         [&] {
             // The new folder gets a file of its own, so a save that replaced or emptied the
             // folder would be noticed by the loss of its text.
             std::filesystem::remove(own);
             std::filesystem::create_directory(own);
             WriteFile(own + "/inside.txt", "mine");
         },
         "Unable to save: a folder now has the file's name; it was left as it is. Use SaveAs "
         "instead."},
        {"the file's folder gone", [&] { std::filesystem::remove_all(sub); },
         "Unable to save: the folder that held the file is gone; use SaveAs instead."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        display().Reset();
        NewNote("Beta");
        c.arrange();
        EXPECT_NO_THROW(doc->ObeyCommand(cmd_Save, nullptr));
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        EXPECT_TRUE(doc->IsModified());
        // True after the first case only; the second has removed sub, so there is nothing left to
        // look through.
        if (std::filesystem::exists(sub)) {
            // The folder is as it was, and no copy of the document was left beside it.
            EXPECT_TRUE(std::filesystem::is_directory(own));
            EXPECT_EQ(ReadFile(own + "/inside.txt"), "mine");
            for (const auto& entry : std::filesystem::directory_iterator(sub)) {
                const std::string name = entry.path().filename().string();
                // The companion named with a leading dot and underscore may remain from the
                // earlier good save; any other name would be a leftover of the failed one.
                EXPECT_TRUE(name == "notes.wisp" || name == "._notes.wisp") << name;
            }
        }
    }
}

TEST_F(SaveClose, ASaveIntoAFolderThatMayNotBeWrittenSaysSo) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder may be written by the superuser";
    const std::string sub = folder + "/sub";
    std::filesystem::create_directories(sub);
    NewNote("Alpha");
    SaveAt(sub + "/notes.wisp");
    NewNote("Beta");
    ::chmod(sub.c_str(), 0555);
    // The file keeps its own permissions, so it is the folder that refuses. Its write permission
    // is given back right after the call, before any check, because entries of a folder without it
    // cannot be removed.
    EXPECT_NO_THROW(doc->ObeyCommand(cmd_Save, nullptr));
    ::chmod(sub.c_str(), 0755);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Unable to save:  you don't have permission "
                                                   "to write in that folder."});
    EXPECT_TRUE(doc->IsModified());
}

// A model whose synchronisation fails with something other than the framework's exception.
struct FailingLarch : Larch {
    using Larch::Larch;
    void Sync() override { throw std::runtime_error("no"); }
};

// The constructor sets the model itself because a virtual call made while LarchDoc is being
// constructed cannot reach this override. Here, in FailingDoc's own constructor, CreateHypertext
// gives the FailingLarch.
struct FailingDoc : LarchDoc {
    FailingDoc() : LarchDoc(nullptr) { SetFile(CreateHypertext()); }
    std::unique_ptr<Hypertext> CreateHypertext() override {
        return std::make_unique<FailingLarch>(this);
    }
};

TEST_F(SaveClose, AnUnexpectedFailureIsRethrownAsTheFrameworksAndLeavesTheDocumentModified) {
    FailingDoc failing;
    SFile file(FSSpec::FromPath(folder + "/failing.wisp"));
    // With a file already specified, DoSave has no need to ask for one and goes on to the model
    // that fails.
    failing.SetSpecifier(file.GetSpecifier());
    failing.SetModified(true);
    try {
        failing.DoSave();
        // Reached only if DoSave returns normally. ADD_FAILURE records the failure without
        // throwing, so the checks after the handler still run.
        ADD_FAILURE() << "the save did not throw";
    } catch (const LarchWriter::SaveError& e) {
        EXPECT_EQ(e.GetErrorCode(), -1);
        EXPECT_EQ(e.Message(), "\rCouldn't save");
    }
    // The same general sentence as for -47 in the table, but here without a code in brackets.
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{"Unable to save: you may be out of memory or disk space."});
    EXPECT_TRUE(failing.IsModified());
    EXPECT_FALSE(std::filesystem::exists(folder + "/failing.wisp"));
}

// A plain document whose sibling-format write succeeds or fails as the test says.
struct PlainDoc : HypertextDoc {
    PlainDoc() : HypertextDoc(nullptr) {}
    bool fail = true;
    int writes = 0;
    void SaveSiblingFormat() override {
        // Counted before the throw, so a failed attempt counts too.
        ++writes;
        if (fail)
            Throw_(ioErr);
    }
};

TEST_F(SaveClose, APlainSaveThatFailsStaysModified) {
    PlainDoc plain;
    plain.SetModified(true);
    // Unlike the LarchDoc above, this document handles the failure within DoSave: it shows the
    // error dialog and returns. An exception that got out here would fail the test.
    plain.DoSave();
    EXPECT_EQ(plain.writes, 1);
    EXPECT_EQ(Shown(HypertextDoc::kSaveErrorDialog), 1);
    EXPECT_TRUE(plain.IsModified());
    plain.fail = false;
    plain.DoSave();
    EXPECT_FALSE(plain.IsModified());
    EXPECT_TRUE(plain.IsSpecified());
}

TEST_F(SaveClose, ADocumentDeletedWithItsWindowsOpenTakesThemWithIt) {
    // Other windows may exist already, so the checks compare with this count instead of with zero.
    const std::size_t before = LWindow::GetWindowList().size();
    // Windows of the program's own, which closing would destroy, each showing the model.
    for (int kind : {Views::kMap, Views::kOutline}) {
        // Made with plain new and kept out of windows, since deleting the document destroys them;
        // a second owner would free them twice.
        auto* window = new RecordingWindow(kind, Model()->Root());
        window->ForHypertext(Model());
    }
    ASSERT_EQ(doc->CountViews(), 2);
    ASSERT_EQ(LWindow::GetWindowList().size(), before + 2);
    delete doc;
    EXPECT_TRUE(gone);
    EXPECT_EQ(LWindow::GetWindowList().size(), before);
}

// Removing the last view starts a close. Cancel makes RemoveView return false and the document
// opens a new window, whose own removal must ask again instead of remembering the first answer.
TEST_F(SaveClose, CancellingWhenTheLastWindowClosesKeepsTheChangesForTheNextClose) {
    RecordingWindow& window = Open(Views::kWispNote, Model()->Root());
    NewNote("Alpha");
    doc->SetModified(true);
    AnswerCancel();
    EXPECT_FALSE(doc->RemoveView(&window));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(made, std::vector<int>{Views::kWispNote});
    // The reopened window closes too: the question comes again.
    RecordingWindow& reopened = *windows.back();
    AnswerDontSave();
    EXPECT_TRUE(doc->RemoveView(&reopened));
    EXPECT_TRUE(gone);
    EXPECT_EQ(Shown(UNavServicesDialogs::kSaveChangesAlert), 2);
}

// Three rounds on one document: the file dialog is cancelled, the save fails on a read-only file,
// the save succeeds. It stays untitled until the last, so each round queues an answer for the file
// dialog besides the one for the alert.
TEST_F(SaveClose, AskToSaveAnswersTheSavesOutcome) {
    NewNote("Alpha");
    doc->SetModified(true);
    AnswerSave();
    display().QueueFileCancel();
    EXPECT_FALSE(doc->AskToSave());
    EXPECT_TRUE(doc->IsModified());
    // A failing save is no better than a cancel.
    const std::string locked = folder + "/locked.wisp";
    WriteFile(locked, "keep me");
    ::chmod(locked.c_str(), 0444);
    AnswerSave();
    display().QueueFileChoice(locked);
    EXPECT_FALSE(doc->AskToSave());
    EXPECT_TRUE(doc->IsModified());
    AnswerSave();
    display().QueueFileChoice(folder + "/saved.wisp");
    EXPECT_TRUE(doc->AskToSave());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->IsSpecified());
}

TEST_F(SaveClose, RevertRereadsTheFileAndDoesNothingForAnUntitledDocument) {
    NewNote("Alpha");
    Hypertext* before = Model();
    // With no file to read from, a revert must keep the very same model object, not build an equal
    // one.
    doc->DoRevert();
    EXPECT_FALSE(gone);
    EXPECT_EQ(Model(), before);
    EXPECT_NE(Model()->FindNodeNamed("Alpha"), nullptr);

    SaveAt(folder + "/notes.wisp");
    NewNote("Beta");
    doc->SetModified(true);
    doc->DoRevert();
    ASSERT_FALSE(gone);
    // The reverting state must end with the revert. Alpha was in the saved file and Beta was added
    // afterwards, so finding the one without the other shows that the contents came from disk.
    EXPECT_FALSE(doc->IsReverting());
    EXPECT_NE(Model()->FindNodeNamed("Alpha"), nullptr);
    EXPECT_EQ(Model()->FindNodeNamed("Beta"), nullptr);
    EXPECT_FALSE(doc->IsModified());
}

// The filter reports a key as taken and names the button it stands for: item 1 is Save, 2 Cancel
// and 3 Don't Save. It also rewrites the button titles while Command is held.
TEST_F(SaveClose, TheAlertsKeysAnswerAndCommandShowsTheirShortcuts) {
    StDialogHandler alert(UNavServicesDialogs::kSaveChangesAlert, nullptr);
    LWindow* dialog = alert.GetDialog();
    auto key = [](char c, UInt16 modifiers) {
        EventRecord event;
        event.what = keyDown;
        // The cast through unsigned char keeps a character above 0x7F from being sign-extended
        // into the upper bytes of the message.
        event.message = UInt32(static_cast<unsigned char>(c));
        event.modifiers = modifiers;
        return event;
    };
    const struct {
        char key;
        UInt16 modifiers;
        bool taken;
        SInt16 item;
    } keys[] = {
        {0x1B, 0, true, 2},      {'.', cmdKey, true, 2}, {'s', cmdKey, true, 1},
        {'d', cmdKey, true, 3},  {'D', cmdKey, true, 3}, {'d', 0, false, 0},
        {'x', cmdKey, false, 0},
    };
    for (const auto& k : keys) {
        // Starts at 0 so that a key not taken can be seen to leave it alone: d without Command
        // gives false and 0, while Command-D gives true and 3 in either case of the letter.
        SInt16 item = 0;
        EXPECT_EQ(HypertextDoc::EventFilter_ModalDialog(dialog, key(k.key, k.modifiers), item),
                  k.taken)
            << k.key;
        EXPECT_EQ(item, k.item) << k.key;
    }
    auto titles = [dialog] {
        std::vector<std::string> all;
        for (PaneIDT id : {1, 2, 3})
            all.push_back(dialog->FindPaneByID(id)->GetDescriptor());
        return all;
    };
    EventRecord idle;
    // The event carries no key, only the modifier. The filter must let it pass, returning false,
    // and still change the titles.
    idle.modifiers = cmdKey;
    SInt16 item = 0;
    EXPECT_FALSE(HypertextDoc::EventFilter_ModalDialog(dialog, idle, item));
    // The last title is split into two literals because a hex escape takes in all the hex digits
    // that follow it, and D is one. S and the full stop are not, so those titles need no split.
    EXPECT_EQ(titles(), (std::vector<std::string>{"\x11S Save", "\x11. Cancel",
                                                  "\x11"
                                                  "D Don't Save"}));
    // Still held: nothing changes.
    HypertextDoc::EventFilter_ModalDialog(dialog, idle, item);
    // Adding the shortcut again on a second event would give a title with two prefixes.
    EXPECT_EQ(titles()[0], "\x11S Save");
    idle.modifiers = 0;
    HypertextDoc::EventFilter_ModalDialog(dialog, idle, item);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Save", "Cancel", "Don't Save"}));
}

// Both extensions go, so Notes.qfn.wisp is shown as Notes. The argument of AskSaveChanges picks
// the wording: true adds the sentence about quitting. The call returns the answer and leaves the
// closing to its caller, so doc can be asked twice.
TEST_F(SaveClose, TheQuestionNamesTheDocumentWithoutItsExtensions) {
    NewNote("Alpha");
    SaveAt(folder + "/Notes.qfn.wisp");
    AnswerDontSave();
    EXPECT_EQ(doc->AskSaveChanges(false), UNavServicesDialogs::kDontSave);
    ASSERT_FALSE(display().Shown().empty());
    EXPECT_EQ(display().Shown().back().texts.front(),
              "Do you want to save the changes you made in the document \"Notes\"?");
    AnswerCancel();
    EXPECT_EQ(doc->AskSaveChanges(true), UNavServicesDialogs::kCancel);
    EXPECT_EQ(display().Shown().back().texts.front(),
              "Quillfern is quitting. Do you want to save the changes you made in the document "
              "\"Notes\"?");
}

} // namespace

namespace {

// Asks through a new document that has no history with the file, so the result comes from what is
// recorded for it and not from the state of the document that saved it.
bool TrustedNow(const std::string& path) {
    HypertextDoc probe(nullptr);
    SFile file(FSSpec::FromPath(path));
    probe.CheckTrust(file);
    return probe.IsTrusted();
}

TEST_F(SaveClose, OnlyATrustedDocumentsSavesAreRecordedAsTrusted) {
    const std::string own = folder + "/own.wisp";
    NewNote("Alpha");
    SaveAt(own);
    EXPECT_TRUE(TrustedNow(own));

    // The same bytes at another place, as if they came from elsewhere.
    const std::string foreign = folder + "/foreign.wisp";
    // Written by the test helper and not by a document's save, so nothing has recorded this place
    // as trusted.
    testsupport::WriteFile(foreign, ReadFile(own));
    SFile file(FSSpec::FromPath(foreign));
    LarchDoc* opened = LarchDoc::Create(&app, file, false);
    ASSERT_NE(opened, nullptr);
    // Answers the question that MayRunCommands puts for a document not yet trusted; Cancel
    // refuses, so the document stays untrusted for the save below.
    display().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    EXPECT_FALSE(opened->MayRunCommands());
    opened->SetModified(true);
    opened->DoSave();
    EXPECT_FALSE(opened->IsModified());
    // The save itself succeeds, but saving must not turn a refused document into a trusted one.
    EXPECT_FALSE(TrustedNow(foreign));
    opened->Close();
}

} // namespace

namespace {

// A reader's copy is an export: the copy holds the unsaved Beta and has the reader type, while the
// document keeps its own path, its modified flag and its missing changes on disk.
TEST_F(SaveClose, AReadersCopyLeavesTheDocumentItsOwnFileAndItsChanges) {
    const std::string own = folder + "/own.wisp";
    NewNote("Alpha");
    SaveAt(own);
    NewNote("Beta");
    doc->SetModified(true);
    const std::string copy = folder + "/reader.wisp";
    display().QueueFileChoice(copy);
    doc->SaveAsReader();
    EXPECT_TRUE(OnDisk(copy, "Beta"));
    SFile saved(FSSpec::FromPath(copy));
    EXPECT_EQ(saved.GetType(), HypertextDoc::kReaderType);
    // The document's own file has not had the changes yet.
    EXPECT_EQ(doc->GetHypertextFile().GetSpecifier().Path(), own);
    EXPECT_FALSE(OnDisk(own, "Beta"));
    EXPECT_TRUE(doc->IsModified());
    // The reader type belongs to the copy alone; the document must still report its ordinary type
    // after writing it.
    EXPECT_EQ(doc->GetFileType(), HypertextDoc::kFileType);
}

} // namespace
