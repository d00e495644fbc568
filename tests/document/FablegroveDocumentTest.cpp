// Documents of the sibling product's format, opened and saved through the document objects.

#include "document/DocumentFixture.h"
#include "exchange/FgvBytes.h"
#include "exchange/FgvFile.h"
#include "model/Content.h"
#include "model/LinkManager.h"
#include "platform/CPlacard.h"
#include "support/FileSizeLimit.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/SafeSave.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace {

using namespace fgvbytes;
using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::AppleDouble;

// Drives documents from opening to saving: a test puts a file into the folder, opens it through an
// application or plain document, then compares the model, the bytes on disk and the dialogs shown.
// PutFile decides whether the file carries a type header. Documents from OpenPlain belong to
// `plain`, which TearDown deletes; those from OpenApplication are not recorded, so the test closes
// them itself.
struct FablegroveDocument : DocumentFixture {
    void TearDown() override {
        // The hook is static, so one left behind by a test that stopped early would still fire in
        // the next test's save.
        FgvFile::sProgress = nullptr;
        for (HypertextDoc* d : plain)
            delete d;
        DocumentFixture::TearDown();
    }
    // The three-note file, typed as this program's document when `ours`.
    std::string PutFile(const std::string& name, bool ours, Fork fork = ThreeNotes()) {
        const std::string path = folder + "/" + name;
        WriteFile(path, fork.Build());
        // Type and creator go into a separate AppleDouble file, so the data file holds just the
        // bytes the fork built. Without `ours` the file has neither.
        if (ours) {
            AppleDouble header;
            header.SetFInfo({HypertextDoc::kFileType, HypertextDoc::kCreator, 0, {}, 0});
            header.SetResourceFork(AppleDouble::EmptyResourceMap());
            EXPECT_EQ(AppleDouble::WriteFor(path, header), noErr);
        }
        return path;
    }
    LarchDoc* OpenApplication(const std::string& path) {
        SFile file(FSSpec::FromPath(path));
        return LarchDoc::Create(&app, file, false);
    }
    HypertextDoc* OpenPlain(const std::string& path) {
        SFile file(FSSpec::FromPath(path));
        HypertextDoc* d = HypertextDoc::Create(nullptr, file, false);
        if (d)
            plain.push_back(d);
        return d;
    }
    // Looks at the top level only, in sibling order, so a changed order or a doubled note shows in
    // the comparison.
    static std::vector<std::string> Names(Hypertext* h) {
        std::vector<std::string> names;
        for (Node* n = h->Root()->Son(); n; n = n->Brother())
            names.push_back(n->Name());
        return names;
    }
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order; sorting makes two listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<HypertextDoc*> plain;
};

TEST_F(FablegroveDocument, AnApplicationDocumentOpensTheFileUntitled) {
    LarchDoc* opened = OpenApplication(PutFile("notes.fgv", false));
    ASSERT_NE(opened, nullptr);
    Hypertext* model = opened->GetHypertext();
    EXPECT_EQ(Names(model), (std::vector<std::string>{"B", "A"})); // B lies above A
    EXPECT_EQ(model->Links()->All().size(), 1u);
    EXPECT_FALSE(opened->IsSpecified());
    EXPECT_FALSE(opened->IsModified());
    EXPECT_FALSE(model->AllowScripts()); // whatever the preferences say
    opened->Close();
}

TEST_F(FablegroveDocument, APlainDocumentSavesInPlaceAndReopensEqual) {
    const std::string path = PutFile("plain.fgv", true);
    HypertextDoc* d = OpenPlain(path);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsSpecified());
    Hypertext* model = d->GetHypertext();
    // The last son is passed as the note to follow, so C ends up last. The check on the reopened
    // file relies on that when it takes YoungestSon.
    Node* c = model->MakeNode("C", model->Root(), model->Root()->YoungestSon(), 5, 50);
    c->GetContent()->SetText("new text");
    d->SetModified(true);
    d->DoSave();
    EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(Shown(HypertextDoc::kSaveErrorDialog), 0);
    EXPECT_EQ(d->GetHypertextFile().GetSpecifier().Path(), path);
    FInfo info;
    // PutFile set these codes, so a save that replaced the file and dropped its header would fail
    // here.
    ASSERT_EQ(SFile(FSSpec::FromPath(path)).GetFInfo(info), noErr);
    EXPECT_EQ(info.fdType, HypertextDoc::kFileType);
    EXPECT_EQ(info.fdCreator, HypertextDoc::kCreator);

    // A second document reads the file while the first is still open, so what is compared is the
    // written bytes against the model they came from.
    HypertextDoc* again = OpenPlain(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Names(again->GetHypertext()), Names(model));
    Node* c2 = again->GetHypertext()->Root()->YoungestSon();
    EXPECT_EQ(c2->Name(), "C");
    EXPECT_EQ(c2->GetContent()->GetText(), "new text");
    EXPECT_EQ(again->GetHypertext()->Links()->All().size(), 1u);
}

TEST_F(FablegroveDocument, AFailedSaveLeavesTheFileAsItWasAndTheDocumentModified) {
    // `arrange` runs after the document is open and the snapshots are taken, `undo` right after
    // the failed save. The full disk case needs neither, since the size limit around DoSave causes
    // the failure.
    const struct {
        const char* name;
        std::function<void(const std::string& path)> arrange;
        std::function<void()> undo;
    } cases[] = {
        {"while writing the links",
         [](const std::string&) {
             // Throwing from the progress hook breaks off the writing midway, with part of the
             // output already made.
             FgvFile::sProgress = [](int step) {
                 if (step == 5)
                     Throw_(err_AssertFailed);
             };
         },
         [] { FgvFile::sProgress = nullptr; }},
        {"at the replace", [](const std::string& path) { ::chmod(path.c_str(), 0444); }, [] {}},
        {"on a full disk", [](const std::string&) {}, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so leftovers of one cannot appear in the listing of the
        // next.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Catches a save that would use the plain name "temp" for its own temporary file and so
        // overwrite or remove the user's.
        WriteFile(folder + "/temp", "someone's file");
        const std::string path = PutFile("kept.fgv", true);
        HypertextDoc* d = OpenPlain(path);
        ASSERT_NE(d, nullptr);
        // Enough to pass the size limit below, which the file as it stands does not.
        Hypertext* model = d->GetHypertext();
        Node* big = model->MakeNode("big", model->Root(), nullptr, 0, 0);
        big->GetContent()->SetText(std::string(20000, 'x'));
        d->SetModified(true);
        // Taken before the cause of failure is arranged; a failed save has to leave data, header
        // and folder listing exactly like this.
        const std::string data = ReadFile(path);
        const std::string header = ReadFile(AppleDouble::SidecarPath(path));
        const std::vector<std::string> before = Listing();
        display().Reset();
        c.arrange(path);
        {
            const bool full = std::string(c.name) == "on a full disk";
            // The 20000 characters of the big note alone exceed 8192 bytes, so the write fails.
            // The limit ends with this block, before the later save that has to succeed.
            testsupport::StFileSizeLimit limit(full ? 8192 : RLIM_INFINITY);
            d->DoSave();
        }
        c.undo();
        ::chmod(path.c_str(), 0644);
        EXPECT_TRUE(d->IsModified());
        EXPECT_EQ(Shown(HypertextDoc::kSaveErrorDialog), 1);
        EXPECT_EQ(ReadFile(path), data);
        EXPECT_EQ(ReadFile(AppleDouble::SidecarPath(path)), header);
        EXPECT_EQ(Listing(), before); // no temporary file behind, and "temp" untouched
        EXPECT_EQ(ReadFile(folder + "/temp"), "someone's file");

        // Once the cause is gone, the save goes through and "temp" is still left alone.
        d->DoSave();
        // The failed attempt must leave the model whole, since this second save follows with no
        // new edit.
        EXPECT_FALSE(d->IsModified());
        EXPECT_NE(ReadFile(path), data);
        EXPECT_EQ(Listing(), before);
        EXPECT_EQ(ReadFile(folder + "/temp"), "someone's file");
    }
}

TEST_F(FablegroveDocument, ASaveThatReplacedCharactersSaysSoOnce) {
    const std::string path = PutFile("snow.fgv", true);
    HypertextDoc* d = OpenPlain(path);
    ASSERT_NE(d, nullptr);
    Hypertext* model = d->GetHypertext();
    Node* a = model->Root()->Son();
    // The three bytes are the UTF-8 form of U+2603. A hex escape takes in every hex digit that
    // follows, so the space after \x83 is needed to keep the "a" of "and" out of it.
    a->GetContent()->SetText("a snowman \xE2\x98\x83 and a \xE2\x98\x83");
    a->SetName("\xE2\x98\x83");
    display().Reset();
    d->DoSave();
    EXPECT_FALSE(d->IsModified());
    const std::vector<std::string> warnings = Warnings();
    // Three characters are replaced, two in the text and one in the name, but they share one
    // warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("snow"), std::string::npos);
    // What the file holds is what the program can say.
    display().Reset();
    a->GetContent()->SetText("plain");
    a->SetName("plain");
    d->DoSave();
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(FablegroveDocument, AFileThatFailsToReadLeavesNoDocumentAndNoPlacard) {
    Fork broken = ThreeNotes();
    // Only the link record differs from the three-note file that opens in the other tests, so it
    // is this record, with its 65-character text, that stops the read.
    broken.links = LinkRec(std::string(65, 'x'), 2, 1, 3, 3);
    const std::string path = PutFile("broken.fgv", false, broken);
    // The exception comes out through Create, so there is no pointer to close; cleaning up is left
    // to the opening code.
    EXPECT_THROW(OpenApplication(path), LException);
    EXPECT_EQ(LWindow::FindWindowByID(CPlacard::kWindowID), nullptr);
}

} // namespace
