// Keeping "/Simplenote" in step with the loopback note service: what each index entry needs,
// downloads, uploads, hidden and deleted notes, conflicts that keep both texts, failures that
// lose nothing, and documents that may not reach the service.

#include "exchange/SimplenoteImporter.h"
#include "actions/NodeDeleteAction.h"
#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "document/HypertextDoc.h"
#include "exchange/NoteService.h"
#include "exchange/SimpleNote.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "model/AliasNode.h"
#include "model/CNode.h"
#include "model/Value.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Seconds since 1970 as the model's times (local, since 1904; the zone is GMT here).
long long Local(long long unix) { return unix + toolbox::kSecondsFrom1904To1970; }

constexpr long long kNoon = NoteService::kNoon;

// Joins a larch, its document and a loopback service under a fake home folder. Two clocks are set
// separately: the application's is frozen in SetUp, and the service's stands at kNoon until a test
// moves it with SetClock.
class Sync : public ::testing::Test {
protected:
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    NoteService service;
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch;
    Prefs* prefs = doc.GetPreferences();

    void SetUp() override {
        ASSERT_TRUE(service.Running());
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        service.SetClock(kNoon);
        Configure(service.Base());
        larch = std::make_unique<Larch>(&doc);
        prefs->mCheckSimplenote = 1;
        prefs->mSimplenoteEmail = NoteService::kEmail;
        prefs->mSimplenotePassword = NoteService::kPassword;
    }
    void TearDown() override {
        doc.PostAction(nullptr);
        larch.reset();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // The machine's configuration names the service.
    void Configure(const std::string& server) const {
        // Written under the fake home, so the real configuration isn't touched. Larch::Sync takes
        // the address from here, whereas Importer() below is handed one.
        const std::string folder = home.Home() + "/.local/share/Wisp";
        std::filesystem::create_directories(folder);
        testsupport::WriteFile(folder + "/config.xml", "<config><SimplenoteServer>" + server +
                                                           "</SimplenoteServer></config>");
    }
    Node* Make(const std::string& name, Node* parent = nullptr) {
        // Without a parent the note goes to the root. Placed after the parent's youngest son, it
        // becomes the last child, which the tests rely on when they index Children.
        parent = parent ? parent : larch->Root();
        return CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, true);
    }
    Node* Box() {
        Node* box = larch->Root()->FindChildNamed("Simplenote");
        return box ? box : Make("Simplenote");
    }
    // A note of the container tied to a remote note, changed and exchanged at those times.
    Node* Synced(const std::string& name, const std::string& text, const std::string& key,
                 long long modified, long long exchanged, Node* parent = nullptr) {
        Node* note = Make(name, parent ? parent : Box());
        note->SetText(text);
        note->Set("SimplenoteKey", key);
        note->Set("SimplenoteModified", Value::ForDate(Local(exchanged)));
        // Set last, so that nothing the earlier lines do to the note can replace the time asked
        // for.
        note->Set("Modified", Value::ForDate(Local(modified)));
        return note;
    }
    // Logs in and reads the index at once, so notes put on the service afterwards are not in this
    // importer. The checks are EXPECT because ASSERT can't be used in a function that returns a
    // value.
    std::unique_ptr<SimplenoteImporter> Importer() {
        auto importer = std::make_unique<SimplenoteImporter>(
            larch.get(), service.Base(), NoteService::kEmail, NoteService::kPassword);
        EXPECT_TRUE(importer->Authorize());
        EXPECT_TRUE(importer->GetIndex());
        return importer;
    }
    std::vector<Node*> Children(Node* parent) const {
        std::vector<Node*> children;
        for (Node* child = parent->Son(); child; child = child->Brother())
            children.push_back(child);
        return children;
    }
};

// TimeDifference is the later of the note's two times less the remote time. From 15 seconds up the
// note is uploaded, from -15 down it is downloaded, and between them it is in step. A download
// becomes a conflict when the note was changed at least 15 seconds after the last exchange:
// changed at -85 and exchanged at -100 gives 15, changed at -86 only 14. A deleted entry is left
// out even where the note is newer.
TEST_F(Sync, TimesWithinFourteenSecondsAreTheSame) {
    using D = SimplenoteImporter;
    struct Case {
        long long modified, exchanged, remote;
        bool deleted;
        int expected;
    };
    const Case cases[] = {
        {kNoon + 14, kNoon, kNoon, false, D::kInStep},
        {kNoon + 15, kNoon, kNoon, false, D::kUpload},
        {kNoon, kNoon + 15, kNoon, false, D::kUpload},
        {kNoon - 14, kNoon - 14, kNoon, false, D::kInStep},
        {kNoon - 15, kNoon - 15, kNoon, false, D::kDownload},
        // Both changed since the exchange.
        {kNoon - 85, kNoon - 100, kNoon, false, D::kConflict},
        {kNoon - 86, kNoon - 100, kNoon, false, D::kDownload},
        {kNoon + 15, kNoon, kNoon, true, D::kLeftOut},
    };
    for (const Case& c : cases) {
        Node* note = Synced("note", "text", "k", c.modified, c.exchanged);
        service.Put("k", "text", c.remote, c.deleted);
        const auto importer = Importer();
        ASSERT_EQ(importer->GetCount(), 1);
        EXPECT_EQ(importer->Disposition(0), c.expected) << c.modified - kNoon;
        EXPECT_EQ(importer->TimeDifference(0), std::max(c.modified, c.exchanged) - c.remote);
        // The note stays in the container, so its key is changed; otherwise the next round's entry
        // would find this note first and not the new one.
        note->Set("SimplenoteKey", std::string("retired"));
    }
    service.Put("new", "text", kNoon);
    const auto importer = Importer();
    EXPECT_EQ(importer->TimeDifference(1), SimplenoteImporter::kNoLocalNote);
    EXPECT_EQ(importer->Disposition(1), D::kDownload);
}

// A line feed ends the title even with a carriage return before it; a carriage return counts only
// where there is no line feed. A text that begins with a line feed is returned whole, since its
// first line is empty. A long line is cut at a sentence end or a space, and kept whole if it has
// neither.
TEST_F(Sync, ATitleIsTheFirstLineOrAShortLine) {
    const std::string eighty(80, 'a');
    // 40 + 10 + 31 makes 81 characters, one more than eighty, and the title ends before the first
    // space, not the last.
    const std::string words = std::string(40, 'w') + " and more " + std::string(31, 'x');
    struct Case {
        std::string text, title;
    };
    const Case cases[] = {
        {eighty, eighty},
        {eighty + "b", eighty + "b"},
        {"Done. " + eighty, "Done"},
        {words, std::string(40, 'w')},
        {"first\nsecond", "first"},
        {"first\rsecond\nthird", "first\rsecond"},
        {"one\rtwo", "one"},
        {"\nleading", "\nleading"},
        {"caf\xC3\xA9 au lait", "caf\xC3\xA9 au lait"},
        {"", ""},
    };
    SimplenoteImporter importer(larch.get(), "", "", "");
    for (const Case& c : cases)
        EXPECT_EQ(importer.MakeTitle(UnicodeString(c.text, true)), c.title) << c.text;
}

TEST_F(Sync, ANewRemoteNoteComesDownToTheEndAndIsThenInStep) {
    Make("already", Box());
    service.Put("k1", "Shopping\nmilk\r\neggs", kNoon - 600);
    larch->Sync();
    const std::vector<Node*> children = Children(Box());
    ASSERT_EQ(children.size(), 2u);
    Node* note = children[1];
    EXPECT_EQ(note->Name(), "Shopping");
    // Both line endings, "\n" and "\r\n", become the single carriage return of the model's text;
    // an upload turns it into a line feed.
    EXPECT_EQ(note->GetText(), "Shopping\rmilk\reggs");
    EXPECT_EQ(note->GetString("SimplenoteKey"), "k1");
    // Both times take the remote time and not the moment of the sync, so the next sync finds a
    // difference of 0 and moves nothing.
    EXPECT_EQ(note->GetDate("SimplenoteModified"), Local(kNoon - 600));
    EXPECT_EQ(note->GetDate("Modified"), Local(kNoon - 600));
    EXPECT_EQ(note->GetString("KeyAttributes"), "SimplenoteKey;SimplenoteModified");
    // The note without a key went up in the same sync.
    EXPECT_FALSE(children[0]->GetString("SimplenoteKey").empty());

    const int before = service.Count();
    larch->Sync();
    // A login and the index: nothing else moves.
    EXPECT_EQ(service.Count(), before + 2);
    EXPECT_EQ(Children(Box()).size(), 2u);
}

TEST_F(Sync, AnAccountInStepSendsOnlyTheNoteChangedHere) {
    constexpr int kNotes = 500;
    service.Fill(kNotes, kNoon - 600);
    Node* changed = nullptr;
    for (int i = 0; i < kNotes; ++i) {
        // Key and time must match what Fill puts on the service: a note with another key or time
        // would cost a request and break the count of three below.
        Node* note = Synced("note", "note " + std::to_string(i), "k" + std::to_string(i),
                            kNoon - 600, kNoon - 600);
        if (i == kNotes / 2)
            changed = note;
    }
    changed->SetText("changed here");
    changed->Set("Modified", Value::ForDate(Local(kNoon)));
    larch->Sync();
    const std::vector<std::string> log = service.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].substr(0, 16), "POST /api/login ");
    EXPECT_EQ(log[1].substr(0, 15), "GET /api/index?");
    EXPECT_EQ(log[2].substr(0, 23), "POST /api/note?key=k250");
    EXPECT_EQ(service.Find("k250").text, "changed here");
}

TEST_F(Sync, ADeletedEntryHidesItsNoteAndAFreshNoteGoesUp) {
    Node* gone = Synced("gone", "text", "k1", kNoon - 600, kNoon - 600);
    service.Put("k1", "text", kNoon - 10, true);
    Node* fresh = Make("fresh", Box());
    fresh->SetText("line one\rline two");
    larch->Sync();
    EXPECT_TRUE(gone->IsHidden());
    EXPECT_EQ(service.Find("k1").text, "text");
    // Undone, it comes back, and goes up again as a note of its own.
    doc.Undoer()->UndoAction();
    EXPECT_FALSE(gone->IsHidden());
    EXPECT_EQ(gone->Father(), Box());
    // Undoing the hiding doesn't bring the old key back. With it the note would meet the deleted
    // entry again at the next sync instead of going up.
    EXPECT_EQ(gone->GetString("SimplenoteKey"), "");

    const std::string key = fresh->GetString("SimplenoteKey");
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(service.Find(key).text, "line one\nline two");
    EXPECT_EQ(fresh->GetDate("SimplenoteModified"), Local(kNoon));
    larch->Sync();
    EXPECT_FALSE(gone->GetString("SimplenoteKey").empty());
    // The deleted k1 stays in the store, beside fresh and the new copy of gone.
    EXPECT_EQ(service.Store().size(), 3u);
}

// An entry asked about again (as the sync asks, counting first) follows every change to its
// note's times, key or place made in between.
TEST_F(Sync, AnEntryAskedAgainFollowsItsNotesChanges) {
    using D = SimplenoteImporter;
    Node* note = Synced("note", "text", "k", kNoon, kNoon);
    Node* twin = Synced("twin", "text", "k", kNoon - 100, kNoon - 100);
    service.Put("k", "text", kNoon);
    const auto importer = Importer();
    ASSERT_EQ(importer->Disposition(0), D::kInStep);
    note->Set("Modified", Value::ForDate(Local(kNoon + 60)));
    EXPECT_EQ(importer->Disposition(0), D::kUpload);
    // The exchange time now stands 60 seconds ahead and the change time doesn't; the later of the
    // two decides, so the entry is still an upload.
    note->Set("SimplenoteModified", Value::ForDate(Local(kNoon + 60)));
    note->Set("Modified", Value::ForDate(Local(kNoon)));
    EXPECT_EQ(importer->Disposition(0), D::kUpload);
    EXPECT_EQ(importer->ExistingNoteFor(0), note);
    // Moved out, the next child with the key answers; rekeyed, none.
    note->DoMoveTo(larch->Root(), larch->Root()->YoungestSon());
    EXPECT_EQ(importer->ExistingNoteFor(0), twin);
    // The twin is 100 seconds behind and unchanged since its exchange, so the answer changes with
    // the note that is matched.
    EXPECT_EQ(importer->Disposition(0), D::kDownload);
    twin->Set("SimplenoteKey", std::string("other"));
    EXPECT_EQ(importer->ExistingNoteFor(0), nullptr);
    EXPECT_EQ(importer->TimeDifference(0), D::kNoLocalNote);
}

TEST_F(Sync, OnlyTheContainersOwnChildrenAreMatched) {
    Node* outside = Synced("outside", "out", "k1", kNoon, kNoon, larch->Root());
    Node* inner = Make("inner", Box());
    Node* deeper = Synced("deeper", "deep", "k1", kNoon, kNoon, inner);
    inner->Set("SimplenoteKey", std::string("inner"));
    // The alias stands in the container and its original has the key k1, but that doesn't make it
    // a match: FindChildWith returns null below.
    Node* alias = AliasNode::CreateFor(outside, Box(), Box()->YoungestSon(), 0, 0, true);
    service.Put("k1", "remote", kNoon);
    service.Put("inner", "inner", kNoon);
    {
        const auto importer = Importer();
        EXPECT_EQ(importer->ExistingNoteFor(0), nullptr);
        EXPECT_EQ(importer->ExistingNoteFor(1), inner);
        EXPECT_EQ(importer->FindChildWith(Box(), "SimplenoteKey", "k1"), nullptr);
        EXPECT_TRUE(importer->Imports(inner));
        EXPECT_FALSE(importer->Imports(outside));
        EXPECT_FALSE(importer->Imports(deeper));
    }
    larch->Sync();
    EXPECT_EQ(outside->GetText(), "out");
    EXPECT_EQ(deeper->GetText(), "deep");
    // The remote text went into a new last child, rather than into the outside note or the deeper
    // one that carry its key.
    Node* made = Box()->YoungestSon();
    ASSERT_NE(made, alias);
    EXPECT_EQ(made->GetText(), "remote");
    EXPECT_EQ(made->GetString("SimplenoteKey"), "k1");
}

// Keys of every length, one beginning another, one not held as text, matched to their own
// notes whatever order the notes stand in; and keys filed during the sync found again.
TEST_F(Sync, EachKeyFindsItsOwnNote) {
    const std::string longKey(40, 'x');
    const std::vector<std::string> keys = {"k10", "k1", longKey, "k\xc3\xa9", "7"};
    std::vector<Node*> notes;
    // Walks the keys backwards while inserting at the front, so notes[i] still belongs to keys[i],
    // but the children and the service's entries are made in the opposite order.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        notes.insert(notes.begin(), Synced("note " + *key, "text", *key, kNoon, kNoon));
        service.Put(*key, "text", kNoon);
    }
    // The last key is "7", now held as an integer; the entry's key is text, so the value must be
    // matched by its text.
    notes.back()->Set("SimplenoteKey", Value::ForInt(7));
    service.Put("new", "remote", kNoon);
    Node* fresh = Make("fresh", Box());
    {
        const auto importer = Importer();
        ASSERT_EQ(importer->GetCount(), int(keys.size()) + 1);
        for (int i = 0; i < importer->GetCount(); ++i) {
            const std::string& key = importer->Client()->Key(i);
            const auto at = std::find(keys.begin(), keys.end(), key);
            EXPECT_EQ(importer->ExistingNoteFor(i),
                      at == keys.end() ? nullptr : notes[std::size_t(at - keys.begin())])
                << key;
        }
    }
    larch->Sync();
    const std::string freshKey = fresh->GetString("SimplenoteKey");
    ASSERT_FALSE(freshKey.empty());
    const auto importer = Importer();
    for (int i = 0; i < importer->GetCount(); ++i) {
        const std::string& key = importer->Client()->Key(i);
        const Node* note = importer->ExistingNoteFor(i);
        ASSERT_NE(note, nullptr) << key;
        EXPECT_EQ(note->GetString("SimplenoteKey"), key);
        EXPECT_EQ(importer->Disposition(i), SimplenoteImporter::kInStep) << key;
    }
    EXPECT_EQ(Children(Box()).size(), keys.size() + 2);
}

TEST_F(Sync, AskingWhetherANoteIsImportedMakesTheContainer) {
    Node* loose = Make("loose");
    EXPECT_EQ(larch->Root()->FindChildNamed("Simplenote"), nullptr);
    SimplenoteImporter importer(larch.get(), "", "", "");
    // Answers false, but makes the container on the way, so the call is not free of effects on the
    // larch.
    EXPECT_FALSE(importer.Imports(loose));
    Node* box = larch->Root()->FindChildNamed("Simplenote");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(importer.Container(), box);
    EXPECT_FALSE(importer.Imports(box));
}

TEST_F(Sync, AConflictKeepsBothTextsOnBothSides) {
    // Changed 50 seconds after the exchange, while the remote note is 50 seconds newer still: both
    // sides moved, so neither text may replace the other.
    Node* mine = Synced("Plans", "Plans\rmine", "k1", kNoon - 50, kNoon - 100);
    service.Put("k1", "Plans\ntheirs", kNoon);
    service.SetClock(kNoon + 5);
    larch->Sync();

    const std::vector<Node*> children = Children(Box());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], mine);
    EXPECT_EQ(mine->GetText(), "Plans\rmine");
    EXPECT_EQ(mine->GetString("SimplenoteKey"), "k1");
    Node* theirs = children[1];
    EXPECT_EQ(theirs->Name(), "Plans (from Simplenote)");
    EXPECT_EQ(theirs->GetText(), "Plans\rtheirs");

    const std::vector<NoteService::Stored> stored = service.Store();
    ASSERT_EQ(stored.size(), 2u);
    // The local text keeps the key and overwrites the entry; the remote text goes into a new note
    // here, which is uploaded in turn and gets a key of its own.
    EXPECT_EQ(stored[0].text, "Plans\nmine");
    EXPECT_EQ(stored[1].text, "Plans\ntheirs");
    EXPECT_EQ(stored[1].key, theirs->GetString("SimplenoteKey"));

    // Both are now in step.
    const auto importer = Importer();
    for (int i = 0; i < importer->GetCount(); ++i)
        EXPECT_EQ(importer->Disposition(i), SimplenoteImporter::kInStep) << i;
}

TEST_F(Sync, AFailedRequestLosesNothingAndIsTriedAgain) {
    Node* older = Synced("older", "local text", "k1", kNoon - 600, kNoon - 600);
    Node* newer = Synced("newer", "changed here", "k2", kNoon, kNoon - 600);
    service.Put("k1", "remote text", kNoon - 10);
    service.Put("k2", "as it was", kNoon - 600);
    service.Put("k3", "brand new", kNoon - 10);
    // Every note request fails: the downloads, the upload and the creation.
    service.Fail("/api/note", "500");
    Node* fresh = Make("fresh", Box());
    // The login and the index still work, so all four cases are reached: k1 to download, k2 to
    // upload, k3 to create here and fresh to create there.
    larch->Sync();
    EXPECT_EQ(older->GetText(), "local text");
    // The exchange time mustn't move on a failure. If it moved to the remote time, the note would
    // look in step and the next sync would not fetch the text.
    EXPECT_EQ(older->GetDate("SimplenoteModified"), Local(kNoon - 600));
    EXPECT_EQ(newer->GetDate("SimplenoteModified"), Local(kNoon - 600));
    EXPECT_EQ(fresh->GetString("SimplenoteKey"), "");
    EXPECT_EQ(Children(Box()).size(), 3u);
    EXPECT_EQ(service.Find("k2").text, "as it was");

    service.Fail("/api/note", "none");
    service.SetClock(kNoon + 5);
    larch->Sync();
    EXPECT_EQ(older->GetText(), "remote text");
    EXPECT_EQ(service.Find("k2").text, "changed here");
    // The note's own change time, kNoon, is recorded, not the service's clock of kNoon + 5.
    EXPECT_EQ(newer->GetDate("SimplenoteModified"), Local(kNoon));
    EXPECT_FALSE(fresh->GetString("SimplenoteKey").empty());
    EXPECT_EQ(Children(Box()).size(), 4u);
}

TEST_F(Sync, DeletingASyncedNoteDeletesItOnTheService) {
    Node* note = Synced("note", "text", "k1", kNoon, kNoon);
    service.Put("k1", "text", kNoon);
    doc.PostAction(new NodeDeleteAction(note));
    EXPECT_TRUE(service.Find("k1").deleted);
    // The key goes with the remote note, so this note is no longer tied to a deleted entry.
    EXPECT_EQ(note->GetString("SimplenoteKey"), "");
}

TEST_F(Sync, AnUntrustedDocumentReachesNoService) {
    // Changed 100 seconds after the remote time, so that in a trusted document it would be
    // uploaded: the count of 0 then comes from the refusal, not from having nothing to send.
    Node* note = Synced("note", "text", "k1", kNoon + 100, kNoon);
    service.Put("k1", "text", kNoon);
    const std::string path = home.Root() / "elsewhere.wisp";
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    doc.CheckTrust(file);
    // "Don't Run".
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    larch->UpdateAllFromNetwork(true);
    doc.PostAction(new NodeDeleteAction(note));
    EXPECT_EQ(service.Count(), 0);
    // Deleting the note here leaves its key in place, as the service's copy was not deleted.
    EXPECT_EQ(note->GetString("SimplenoteKey"), "k1");
    EXPECT_FALSE(service.Find("k1").deleted);
}

TEST_F(Sync, AnAddressThatIsNotSetOrNotEncryptedIsSaidOnceAndSendsNothing) {
    Make("fresh", Box());
    struct Case {
        std::string server;
        std::string said;
    };
    const Case cases[] = {
        {"", "not set"},
        {"http://127.0.0.1:" + std::to_string(service.Port()), "https://"},
    };
    for (const Case& c : cases) {
        // Clears the messages of the case before: each address must be reported anew, while two
        // syncs with one address report it once.
        toolbox::HeadlessDisplay::Get().Reset();
        Configure(c.server);
        larch->Sync();
        larch->Sync();
        const auto& shown = toolbox::HeadlessDisplay::Get().Shown();
        ASSERT_EQ(shown.size(), 1u) << c.server;
        ASSERT_FALSE(shown[0].texts.empty());
        EXPECT_NE(shown[0].texts[0].find(c.said), std::string::npos) << shown[0].texts[0];
    }
    // The second address leads to the running service, so the count of 0 shows that it was refused
    // and not merely out of reach.
    EXPECT_EQ(service.Count(), 0);
}

} // namespace
