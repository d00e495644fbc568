// The application's document object: making documents, their names, and opening files of
// every kind into them.

#include "document/LarchDoc.h"
#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "document/LarchWriter.h"
#include "document/StampMenu.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/XMLItem.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "hypertext/Views.h"
#include "hypertext/WispViews.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "model/Props.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/FileManager.h"
#include "views/HypertextView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sys/stat.h>

namespace {

using testsupport::WriteFile;
using toolbox::DialogAnswer;

// Makes, writes and opens documents under a temporary home and checks what becomes of them.
// WriteDocument produces a file with the program's own writer, Open reads it back as an
// application document and records it, and TearDown closes the recorded ones. Dialogs go to a
// headless display that tests question afterwards and feed with answers beforehand. An answer has
// to be queued before the call that asks for it.
struct LarchDocTest : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    // Built from `home`, so it must be declared after it: members are initialised in the order of
    // their declaration.
    std::string folder = home.Root() / "documents";
    // Documents created under this commander are treated as real ones; with a null commander they
    // report Testing and are not counted.
    LCommander app{nullptr};

    void SetUp() override {
        LoadApplicationResourcesForTests();
        display().Reset();
        std::filesystem::create_directories(folder);
        // Static, and the source of the numbers in untitled names. Without the reset, "untitled 2"
        // would depend on the tests that ran before.
        HypertextDoc::sDocumentCount = 0;
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the documents are gone while their commander
        // still exists.
        for (LarchDoc* doc : open)
            doc->Close();
        display().Reset();
    }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    static SFile File(const std::string& native) { return SFile(FSSpec::FromPath(native)); }
    // The texts of every dialog shown, one after another.
    static std::string Shown() {
        // The bar after each text keeps the end of one from joining the start of the next into a
        // false match.
        std::string all;
        for (const auto& shown : display().Shown())
            for (const auto& text : shown.texts)
                all += text + "|";
        return all;
    }
    static bool ShownDialog(ResIDT id) {
        for (const auto& shown : display().Shown())
            if (shown.id == id)
                return true;
        return false;
    }

    // A document written by the program, with a note "Alpha" whose rule is given, read back
    // from `name` in the documents folder.
    std::string WriteDocument(const std::string& name, const std::string& rule = {},
                              bool readOnly = false, bool withNote = true) {
        // A null commander keeps this helper document out of the document count, so it does not
        // shift the untitled names.
        LarchDoc* source = LarchDoc::Create(nullptr);
        Hypertext* model = source->GetHypertext();
        // Defined here so that it is stored in the file, where a rule can assign to $Status when
        // the document is opened.
        model->Attributes()->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
        Node* alpha =
            withNote ? CNode::Create("Alpha", model->Root(), nullptr, 0, 0, true) : nullptr;
        if (alpha && !rule.empty())
            alpha->Set("Rule", rule);
        // Gives the file a setting of its own, by which a test can tell that the stored
        // preferences were read.
        source->GetPreferences()->mMapShowLinks = 1;
        // Stored only; it takes effect when the file is opened, and the resulting document answers
        // false to CanEdit.
        source->GetPreferences()->mBecomeReadOnly = readOnly ? 1 : 0;
        std::ostringstream out;
        LarchWriter(model).Write(out);
        // The text is complete in `out` by now; the model goes away with its document, so nothing
        // may use it or alpha after this.
        source->Close();
        const std::string path = folder + "/" + name;
        WriteFile(path, out.str());
        return path;
    }
    LarchDoc* Open(const std::string& path) {
        SFile file = File(path);
        // A refused file gives null, which is not recorded, so tests of failures have nothing to
        // close.
        LarchDoc* doc = LarchDoc::Create(&app, file, false);
        if (doc)
            open.push_back(doc);
        return doc;
    }
    static int Children(Node* parent, const std::string& name) {
        int count = 0;
        // A null parent simply counts as having no children. The comparison adds 0 or 1, so a
        // duplicate shows as 2.
        for (Node* n = parent ? parent->Son() : nullptr; n; n = n->Brother())
            count += n->Name() == name;
        return count;
    }

    std::vector<LarchDoc*> open;
};

TEST_F(LarchDocTest, NewDocumentsAreNamedAndCounted) {
    LarchDoc* testing = LarchDoc::Create(nullptr);
    EXPECT_TRUE(testing->Testing());
    // A document without a commander must leave the counter alone, or the names checked below
    // would start at a higher number.
    EXPECT_EQ(HypertextDoc::sDocumentCount, 0);
    EXPECT_EQ(testing->CountViews(), 0);
    EXPECT_TRUE(display().Shown().empty());
    EXPECT_FALSE(testing->IsLocked(testing->GetHypertext()));
    EXPECT_EQ(testing->DefaultNodeName(), "untitled");
    EXPECT_TRUE(testing->CanEdit());
    testing->GetPreferences()->mReadOnly = 1;
    EXPECT_FALSE(testing->CanEdit());
    testing->Close();

    LarchDoc* first = LarchDoc::Create(&app);
    // Recorded at once, so that TearDown closes it however the test ends.
    open.push_back(first);
    EXPECT_FALSE(first->Testing());
    EXPECT_EQ(first->GetDocumentName(), "untitled");
    LarchDoc* second = LarchDoc::Create(&app);
    open.push_back(second);
    // The first document has no number; the counter shows only from the second on.
    EXPECT_EQ(second->GetDocumentName(), "untitled 2");
    EXPECT_EQ(second->GetDescriptor(), "untitled 2.wisp");
    EXPECT_FALSE(second->IsSpecified());
    EXPECT_FALSE(second->IsModified());
}

TEST_F(LarchDocTest, OpensADocumentUnderItsName) {
    LarchDoc* doc = Open(WriteDocument("Plan.wisp"));
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsSpecified());
    // The document name drops the extension, the descriptor keeps it.
    EXPECT_EQ(doc->GetDocumentName(), "Plan");
    EXPECT_EQ(doc->GetDescriptor(), "Plan.wisp");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Children(doc->GetHypertext()->Root(), "Alpha"), 1);
    // The document's stored preferences, not the application's.
    EXPECT_EQ(doc->GetPreferences()->mMapShowLinks, 1);
    // The preferences must point at the model read from the file, not at one the document had
    // before.
    EXPECT_EQ(doc->GetPreferences()->GetHypertext(), doc->GetHypertext());
}

TEST_F(LarchDocTest, StationeryAndLockedDocumentsOpenUntitled) {
    const std::string stationery = WriteDocument("Form.wisp");
    FInfo info{};
    ASSERT_EQ(toolbox::FileManager::GetFInfo(stationery, info), noErr);
    // The flag is added to those read above, so the file's other Finder flags are kept.
    info.fdFlags |= kIsStationery;
    ASSERT_EQ(toolbox::FileManager::SetFInfo(stationery, info), noErr);
    LarchDoc* form = Open(stationery);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsSpecified());
    // Tests only that the name starts with "untitled", since a number may follow it.
    EXPECT_EQ(form->GetDocumentName().rfind("untitled", 0), 0u);
    // Stationery opens untitled without a word, whereas the locked file below is announced by a
    // dialog.
    EXPECT_TRUE(display().Shown().empty());

    const std::string locked = WriteDocument("Plan.wisp");
    ::chmod(locked.c_str(), 0444);
    LarchDoc* plan = Open(locked);
    ASSERT_NE(plan, nullptr);
    // Untied from the locked file, so that a later save does not aim at it.
    EXPECT_FALSE(plan->IsSpecified());
    EXPECT_NE(Shown().find("Plan.wisp is locked. It will be opened as Untitled."),
              std::string::npos);
    ::chmod(locked.c_str(), 0644);
}

TEST_F(LarchDocTest, OldRevisionOpensUntitled) {
    const std::string path = folder + "/Old.wisp";
    // Written by hand, because the fixture's writer would put in its own revision. Version 2 with
    // revision 3 is still read, but the document is not tied to the file; version 3, in the next
    // test, is refused.
    WriteFile(path, "<?xml version=\"1.0\" ?>\n<quillfern version=\"2\" revision=\"3\">\n"
                    "<item ID=\"1\" Creator=\"x\"><attribute name=\"Name\">A</attribute>"
                    "</item>\n</quillfern>\n");
    LarchDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsSpecified());
}

TEST_F(LarchDocTest, UnreadableDocumentsLeaveNoDocument) {
    // The damaged cases are made from a complete file: one is cut in the middle, the other gets a
    // mismatched pair of tags there. Reading therefore starts well and fails halfway, with part of
    // the model already built.
    const std::string whole = testsupport::ReadFile(WriteDocument("Whole.wisp"));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"malformed",
         whole.substr(0, whole.size() / 2) + "<a></b>" + whole.substr(whole.size() / 2)},
        {"newer", "<?xml version=\"1.0\" ?>\n<quillfern version=\"3\" revision=\"1\"></quillfern>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the count of dialogs would include those of the cases before.
        display().Reset();
        const std::string path = folder + "/" + c.name + ".wisp";
        WriteFile(path, c.bytes);
        EXPECT_EQ(Open(path), nullptr);
        // Only the reader's own warning.
        ASSERT_EQ(display().Shown().size(), 1u);
        // A file that cannot be read must not be reported as a lack of memory, though both end
        // without a document.
        EXPECT_FALSE(ShownDialog(HypertextDoc::kOutOfMemoryDialog));
    }
}

TEST_F(LarchDocTest, OtherKindsOfFileAreRefusedOrImported) {
    const struct {
        const char* name;
        const char* bytes;
        const char* warning; // null: imported as text
    } cases[] = {
        {"Scheme.qfc", "<colors/>", LarchDoc::kColorsFileWarning},
        {"Shopping.txt", "eggs\rmilk\r", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        display().Reset();
        const std::string path = folder + "/" + c.name;
        WriteFile(path, c.bytes);
        LarchDoc* doc = Open(path);
        // A case with a warning text has no document to look at, so it ends with the dialog check.
        if (c.warning) {
            EXPECT_EQ(doc, nullptr);
            EXPECT_NE(Shown().find(c.warning), std::string::npos);
            continue;
        }
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(display().Shown().empty());
        // The document is not tied to the text file it was made from.
        EXPECT_FALSE(doc->IsSpecified());
        Node* root = doc->GetHypertext()->Root();
        // The note may be named with or without the extension, but there must be exactly one.
        EXPECT_EQ(Children(root, "Shopping.txt") + Children(root, "Shopping"), 1);
        // Saving goes to a new file, never over the imported one.
        EXPECT_NE(doc->GetHypertext()->GetFile().UnixPath(), path);
    }
}

TEST_F(LarchDocTest, EveryOpenAddsTheBuiltInPrototypesOnce) {
    const std::string path = WriteDocument("Plan.wisp");
    LarchDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    Node* root = doc->GetHypertext()->Root();
    ASSERT_EQ(Children(root, "Prototypes"), 1);
    EXPECT_EQ(Children(root, "Inbox"), 1);
    // The count asserted above guarantees that the walk finds the container before it runs out of
    // brothers.
    Node* prototypes = root->Son();
    while (prototypes && prototypes->Name() != "Prototypes")
        prototypes = prototypes->Brother();
    for (const char* name : {"Person", "Event", "Task"})
        EXPECT_EQ(Children(prototypes, name), 1) << name;
    // Written with them and opened again: still one of each.
    std::ostringstream out;
    // Written over the same file, which now contains the built-in notes. An open that added them
    // without looking would give 2 in the counts below.
    LarchWriter(doc->GetHypertext()).Write(out);
    WriteFile(path, out.str());
    LarchDoc* again = Open(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Children(again->GetHypertext()->Root(), "Prototypes"), 1);
    EXPECT_EQ(Children(again->GetHypertext()->Root(), "Inbox"), 1);

    // The third argument makes the document read-only once opened. It cannot be edited, so opening
    // adds nothing to it.
    LarchDoc* readOnly = Open(WriteDocument("Read.wisp", {}, true));
    ASSERT_NE(readOnly, nullptr);
    EXPECT_FALSE(readOnly->CanEdit());
    EXPECT_EQ(Children(readOnly->GetHypertext()->Root(), "Prototypes"), 0);
    EXPECT_EQ(Children(readOnly->GetHypertext()->Root(), "Inbox"), 0);
}

TEST_F(LarchDocTest, ADocumentWhoseRuleFormatsMillionsOfDigitsOpens) {
    LarchDoc* doc = Open(WriteDocument("Digits.wisp", "$URL=format(1, 5000000)"));
    ASSERT_NE(doc, nullptr);
    Node* alpha = doc->GetHypertext()->FindNodeNamed("Alpha");
    ASSERT_NE(alpha, nullptr);
    // The number comes out as "1", a point and 5000000 zeros, which makes 5000002 characters. No
    // idle pass is run here, so the rule must have been carried out during opening.
    EXPECT_EQ(alpha->GetString("URL").size(), 5000002u);
}

TEST_F(LarchDocTest, RulesOfAnUntrustedDocumentRunWithoutCommands) {
    // The file exists only if the command was really run, which makes it the evidence for both
    // cases.
    const std::string marker = home.Root() / "ran";
    // The first assignment needs no permission and the second does, so the two results can be told
    // apart. The single quotes keep the path one word for the shell.
    const std::string rule = "$Status=\"set\"; $Text=runCommand(\"touch '" + marker + "'\")";
    for (const bool trust : {false, true}) {
        SCOPED_TRACE(trust ? "trusted" : "untrusted");
        // A marker from an earlier round would otherwise pass for one made by this document.
        std::filesystem::remove(marker);
        const std::string path = WriteDocument(trust ? "T.wisp" : "U.wisp", rule);
        // Only the trusted round has an answer waiting; without one the document stays untrusted.
        if (trust)
            display().QueueAnswer(DialogAnswer::PressOK());
        LarchDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        Node* alpha = doc->GetHypertext()->FindNodeNamed("Alpha");
        ASSERT_NE(alpha, nullptr);
        // Lack of trust restrains what the rule may do but leaves its text as stored.
        EXPECT_EQ(alpha->GetString("Rule"), rule);
        // Holds in both rounds: the rule itself runs, and only its command depends on trust.
        EXPECT_EQ(alpha->GetString("Status"), "set");
        EXPECT_EQ(testsupport::Exists(marker), trust);
    }
}

TEST_F(LarchDocTest, TheDocumentOnDutyShowsItsStamps) {
    LarchDoc* a = LarchDoc::Create(&app);
    LarchDoc* b = LarchDoc::Create(&app);
    // Only `a` is recorded. The test closes `b` itself, and TearDown would otherwise close it a
    // second time.
    open.push_back(a);
    for (LarchDoc* doc : {a, b}) {
        XMLItem item("", "item", nullptr);
        item.AddAttribute("name", doc == a ? "first" : "second");
        item.AddAttribute("action", "$Color=\"red\"");
        // The model is handed out as a Hypertext, while AddStamp is called on Larch, hence the
        // cast.
        static_cast<Larch*>(doc->GetHypertext())->AddStamp(&item);
    }
    LCommander::SwitchTarget(a);
    // Compares the pointers themselves: the menu uses the list of the document on duty, not a copy
    // of it.
    EXPECT_EQ(StampMenu::GetStamps(), a->GetHypertext()->GetStamps());
    LCommander::SwitchTarget(b);
    EXPECT_EQ(StampMenu::GetStamps(), b->GetHypertext()->GetStamps());
    LCommander::SwitchTarget(&app);
    b->Close();
    // The menu last showed b's stamps and must let go of them when that document closes. Document
    // `a` is still open but not on duty, so its list does not step in.
    EXPECT_EQ(StampMenu::GetStamps(), nullptr);
    StampMenu::Build();
    Stamp stamp;
    // The menu can be built without stamps, and an index equal to the count is one past the end
    // and must be refused.
    EXPECT_FALSE(StampMenu::Get(StampMenu::GetCount(), stamp));
}

TEST_F(LarchDocTest, TheReadingHistoryIsReadBackWhenTheUserAgrees) {
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agreed" : "declined");
        display().Reset();
        const std::string path = WriteDocument("Read.wisp");
        {
            LarchDoc* writer = Open(path);
            ASSERT_NE(writer, nullptr);
            Hypertext* model = writer->GetHypertext();
            // The reminders are the document's own setting, stored with it.
            writer->GetPreferences()->mReadingReminders = 1;
            std::ostringstream out;
            LarchWriter(model).Write(out);
            // Replaces the file with one that carries the reminder setting, since the document
            // opened next reads it from there.
            WriteFile(path, out.str());
            model->GetHistory()->Remember(model->FindNodeNamed("Alpha"));
            SFile file = File(path);
            // The history is stored by way of the document's file, so it has to be written for the
            // same path that is opened again below.
            ASSERT_TRUE(model->GetHistory()->ToFile(file));
        }
        // Queued only now, so that the earlier Open in this round cannot use up the answer.
        display().QueueAnswer(agree ? DialogAnswer::PressOK() : DialogAnswer::PressCancel());
        LarchDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(ShownDialog(HypertextDoc::kReadHistoryAlert));
        // One note was remembered, so agreeing brings back one entry. The question is asked in
        // both rounds; declining leaves the list empty.
        EXPECT_EQ(doc->GetHypertext()->GetHistory()->GetHistoryList().size(), agree ? 1u : 0u);
    }
}

TEST_F(LarchDocTest, IsOurFileGoesByTheFileType) {
    LarchDoc* doc = LarchDoc::Create(nullptr);
    open.push_back(doc);
    const struct {
        const char* type;
        const char* creator;
        bool ours;
        // IsOurFile may change the type of a file it accepts. "FG%*" with creator "Wisp" becomes
        // "Larc", but with another creator the file is refused and keeps its type. "TEXT" is
        // refused even with creator "Wisp", while "FgRd" is accepted whoever made it.
        const char* typeAfter;
    } cases[] = {
        {"Larc", "Wisp", true, "Larc"},  {"FgRd", "Othr", true, "FgRd"},
        {"FG%*", "Wisp", true, "Larc"},  {"FG%*", "Othr", false, "FG%*"},
        {"TEXT", "Wisp", false, "TEXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string path = folder + "/typed";
        // All cases use one path, so the file of the last case has to go before CreateFile can
        // make it anew.
        std::filesystem::remove(path);
        SFile file = File(path);
        // Packs four characters into one number, the first in the highest byte: "TEXT" gives
        // 0x54455854. The casts to UInt8 keep a character above 0x7F from being extended with its
        // sign and spoiling the higher bytes.
        const auto code = [](const char* t) {
            return OSType(UInt8(t[0])) << 24 | OSType(UInt8(t[1])) << 16 |
                   OSType(UInt8(t[2])) << 8 | OSType(UInt8(t[3]));
        };
        ASSERT_EQ(file.CreateFile(code(c.creator), code(c.type)), noErr);
        ASSERT_EQ(file.SetType(code(c.type)), noErr);
        ASSERT_EQ(file.SetCreator(code(c.creator)), noErr);
        EXPECT_EQ(doc->IsOurFile(file), c.ours);
        EXPECT_EQ(file.GetType(), code(c.typeAfter));
    }
    SFile missing = File(folder + "/missing");
    // A file that is not there is an error, not merely a file of another kind.
    EXPECT_THROW(doc->IsOurFile(missing), LException);
    EXPECT_FALSE(doc->UsesFileSpec(missing.GetSpecifier()));
}

// The windows asked for, none made.
struct RecordingViews : WispViews {
    using WispViews::WispViews;
    // Notes the request and returns null, so the code that restores windows has to manage without
    // getting one.
    HypertextView* ViewFactory(int kind, Node* note, bool) override {
        asked.emplace_back(kind, note);
        return nullptr;
    }
    std::vector<std::pair<int, Node*>> asked;
};

TEST_F(LarchDocTest, RestoringWithoutStoredWindowsOpensADefaultWindow) {
    const struct {
        const char* name;
        bool withNote;
        int kind;
    } cases[] = {
        {"Plan.wisp", true, Views::kOutline},
        // Read-only, so no prototypes either: no first note, the main window on the root.
        {"Empty.wisp", false, Views::kWispNote},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without a note is also written read-only; otherwise opening would add
        // prototypes and the document would have a first note after all.
        LarchDoc* doc = Open(WriteDocument(c.name, {}, !c.withNote, c.withNote));
        ASSERT_NE(doc, nullptr);
        Hypertext* model = doc->GetHypertext();
        auto* views = new RecordingViews(model);
        // Installed after opening, so only the requests made by RestoreViews are recorded.
        model->SetViewPolicy(views);
        doc->RestoreViews();
        ASSERT_EQ(views->asked.size(), 1u);
        EXPECT_EQ(views->asked[0].first, c.kind);
        // The window goes to the first note if there is one, else to the root.
        EXPECT_EQ(views->asked[0].second, c.withNote ? model->FirstNode() : model->Root());
    }
}

TEST_F(LarchDocTest, TheUpdateNoticeIsDueForANewerVersionOnceAWeek) {
    Prefs* global = Prefs::Get();
    // These preferences belong to the whole program, so their values are kept here and put back at
    // the end. The test uses only EXPECT checks in between, which do not leave the function early.
    const Version seen = global->mLastVersionSeen;
    const std::string shown = global->mUpdateViewShown;
    // One major version above the running one, so it stays newer whatever version the program has.
    const Version newer(VersionInfo::GetVersion().Major() + 1, 0, 0);
    LarchDoc* doc = LarchDoc::Create(&app);
    open.push_back(doc);
    const struct {
        Version seen;
        double daysAgo;
        bool due;
    } cases[] = {
        {VersionInfo::GetVersion(), 30, false},
        {newer, 30, true},
        {newer, 6, false},
        {newer, 6.5, false},
        {newer, 7, true},
        // Once shown, the notice records the moment, and none is due for a week.
        {newer, 0, false},
        {newer, 3.5, false},
    };
    for (const auto& c : cases) {
        global->mLastVersionSeen = c.seen;
        global->mUpdateViewShown =
            STime(STime::CurrentTime() - static_cast<long long>(c.daysAgo * 86400)).AsString();
        // A week is 604800 seconds and counts from its very end: 6.5 days are 561600 seconds and
        // too few, while 7 days are enough. If the version seen is the running one, even 30 days
        // make no notice due.
        EXPECT_EQ(doc->UpdateNoticeDue(), c.due) << c.daysAgo;
    }
    LarchDoc* testing = LarchDoc::Create(nullptr);
    EXPECT_FALSE(testing->UpdateNoticeDue());
    testing->Close();
    global->mLastVersionSeen = seen;
    global->mUpdateViewShown = shown;
}

// A document whose reading of files fails in a way given by the test.
struct FailingDoc : LarchDoc {
    enum class Fault { None, NoModel, OutOfMemory, Thrown };
    // Opening comes as a separate call on the finished object, so the fault is already set when
    // CreateHypertext asks for it.
    explicit FailingDoc(Fault f) : LarchDoc(nullptr), fault(f) {}
    // Open gets its model from this method, so each fault strikes in the middle of opening, where
    // the document has to clean up after itself.
    std::unique_ptr<Hypertext> CreateHypertext(SFile& file) override {
        switch (fault) {
        case Fault::NoModel:
            return nullptr;
        case Fault::OutOfMemory:
            throw std::bad_alloc();
        case Fault::Thrown:
            // Throws, so control does not fall through to the case below.
            Throw_(ioErr);
        case Fault::None:
            break;
        }
        return LarchDoc::CreateHypertext(file);
    }
    Fault fault;
};

TEST_F(LarchDocTest, FailuresWhileOpeningLeaveNothingBehind) {
    const std::string path = WriteDocument("Plan.wisp");
    SFile file = File(path);
    // Each document deletes itself; ASan reports what would be left.
    EXPECT_FALSE((new FailingDoc(FailingDoc::Fault::NoModel))->Open(file.GetSpecifier(), false));
    // The display is not reset between the faults, so this has to be checked before the next one
    // brings up the dialog.
    EXPECT_FALSE(ShownDialog(HypertextDoc::kOutOfMemoryDialog));
    EXPECT_FALSE(
        (new FailingDoc(FailingDoc::Fault::OutOfMemory))->Open(file.GetSpecifier(), false));
    EXPECT_TRUE(ShownDialog(HypertextDoc::kOutOfMemoryDialog));
    // The faults end in three ways: a null model gives false without the memory dialog, bad_alloc
    // is caught and gives false with it, and any LException passes on to the caller.
    EXPECT_THROW((new FailingDoc(FailingDoc::Fault::Thrown))->Open(file.GetSpecifier(), false),
                 LException);
}

} // namespace
