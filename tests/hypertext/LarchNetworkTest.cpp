// The model's network hooks with recording services: fetching, mail, weblog, keeping a
// container in step with the web note service, news items pasted, and the trust they ask.

#include "actions/NodeDeleteAction.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "exchange/Fetcher.h"
#include "exchange/Mailer.h"
#include "exchange/NetNewsWireReader.h"
#include "exchange/RemoteWeblog.h"
#include "exchange/SimplenoteImporter.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "model/Value.h"
#include "platform/Clipboard.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Seconds from the start of 1904 to the start of 1970: 66 years with 17 leap days are 24107 days,
// times 86400. Added to a Unix time it gives the scale the date values are written in here.
constexpr long long kUnixTo1904 = 2082844800LL;

// What the services were asked, in order.
using Log = std::vector<std::string>;

// The services below share one log through a plain pointer. The fixture owns that log, which has
// to outlive the document using them.
struct RecordingFetcher : Fetcher {
    Log* log;
    // What the fetch does to the document in place of stamping its note, when set.
    std::function<void(Node*)> during;
    explicit RecordingFetcher(Log* l) : log(l) {}
    void Fetch(Node* note) override {
        log->push_back("fetch " + note->Name());
        // With a callback set, the note gets no LastFetched stamp unless the callback writes one,
        // and so still counts as never fetched.
        if (during) {
            during(note);
            return;
        }
        // As the real fetch does once it delivered.
        note->Set("LastFetched", Value::ForDate(SInt64(toolbox::Clock::UnixNow()) + kUnixTo1904));
    }
};

struct RecordingMailer : Mailer {
    Log* log;
    explicit RecordingMailer(Log* l) : Mailer(nullptr), log(l) {}
    void Fetch() override { log->push_back("mail"); }
};

struct RecordingWeblog : RemoteWeblog {
    Log* log;
    explicit RecordingWeblog(Log* l) : log(l) {}
    // Always agrees, so the tests depend on whether the document asks and not on the answer.
    bool CanPost(const Hypertext*) override {
        log->push_back("can post");
        return true;
    }
    WeblogOutcome PostToWeblog(Hypertext*) override {
        log->push_back("post");
        return {};
    }
    WeblogOutcome GetRecentPosts(Hypertext*) override {
        log->push_back("recent");
        return {};
    }
};

// Plays the remote service with a made-up index: the number of dispositions is the number of
// entries, and the container tells Sync where the local notes are.
struct RecordingImporter : SimplenoteImporter {
    Log* log;
    std::vector<int> dispositions;
    Node* container = nullptr;
    bool authorized = true;
    RecordingImporter(Log* l, std::vector<int> d, Node* c)
        : log(l), dispositions(std::move(d)), container(c) {}
    bool Authorize() override {
        log->push_back("authorize");
        return authorized;
    }
    bool GetIndex() override {
        log->push_back("index");
        return true;
    }
    int GetCount() const override { return int(dispositions.size()); }
    // Reading past the index throws, so a loop running beyond GetCount fails the test.
    int Disposition(int i) const override { return dispositions.at(std::size_t(i)); }
    std::string Synchronize(int i) override {
        log->push_back("sync " + std::to_string(i));
        return "entry";
    }
    Node* Container() const override { return container; }
    void Upload(Node* note) override { log->push_back("upload " + note->Name()); }
    // A note belongs to the service when it has a key. That is what separates "kept" from "fresh"
    // in the sync test.
    bool Imports(const Node* note) const override {
        return !note->GetString("SimplenoteKey").empty();
    }
    void Delete(Node* note) override { log->push_back("delete " + note->Name()); }
};

struct RecordingReader : NetNewsWireReader {
    Log* log;
    std::string list;
    // The base class is initialised before the members, so it reads p while it is still whole;
    // only afterwards is the string moved into list.
    RecordingReader(Log* l, std::string p) : NetNewsWireReader(p), log(l), list(std::move(p)) {}
    void SetNode(OSType flavor, Node* note) override {
        log->push_back(std::string("news ") + (flavor == kItemFlavor ? "item " : "source ") + list);
        note->SetName("From the feed");
    }
};

// Replaces the places where the model makes its services, so no test reaches the network. The
// fetcher is handed over on construction, while the others are made when the model asks for them.
struct ServicedLarch : Larch {
    Log* log;
    std::vector<int> dispositions{0};
    Node* syncContainer = nullptr;
    ServicedLarch(HypertextDoc* doc, Log* l) : Larch(doc), log(l) {
        SetFetcher(std::make_unique<RecordingFetcher>(l));
    }
    std::unique_ptr<Mailer> MakeMailer() override {
        log->push_back("made mailer");
        return std::make_unique<RecordingMailer>(log);
    }
    std::unique_ptr<RemoteWeblog> MakeWeblog() const override {
        return std::make_unique<RecordingWeblog>(log);
    }
    std::unique_ptr<SimplenoteImporter> MakeSimplenoteImporter(const std::string& email,
                                                               const std::string&) override {
        log->push_back("made importer for " + email);
        // The importer gets its own copy of the dispositions, so a test must set them, and the
        // container, before it calls Sync.
        return std::make_unique<RecordingImporter>(log, dispositions, syncContainer);
    }
    std::unique_ptr<NetNewsWireReader> MakeNewsReader(const std::string& list) override {
        return std::make_unique<RecordingReader>(log, list);
    }
};

struct Network : ::testing::Test {
    TimeEnvironment time{"UTC", "en_US"};
    testsupport::StFakeHome home;
    // Declared before larch, which keeps a pointer to it. The document stays the same when a test
    // replaces the model.
    HypertextDoc doc{nullptr};
    Log log;
    std::unique_ptr<ServicedLarch> larch;
    Prefs* prefs = doc.GetPreferences();

    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        // Whether a note is due depends on the time of its last fetch, so the clock stands still
        // until a test advances it.
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        larch = std::make_unique<ServicedLarch>(&doc, &log);
        prefs->mSimplenoteEmail = "me@example.org";
    }
    void TearDown() override {
        // The deletions kept for undo go before the model their notes belong to.
        doc.PostAction(nullptr);
        larch.reset();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    Node* Make(const char* name, Node* parent = nullptr) {
        parent = parent ? parent : larch->Root();
        return CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
    }
    // Gives a note the two things an automatic fetch looks for, AutoFetch turned on and an
    // address. Tests that need one of them missing set up the note themselves.
    Node* Fetching(const char* name) {
        Node* note = Make(name);
        note->SetBoolean("AutoFetch", true);
        note->Set("URL", std::string("http://example.org/feed"));
        return note;
    }
    // A document read from a file the user never trusted, who refuses when asked.
    void Untrusted() {
        const std::string path = home.Root() / "elsewhere.wisp";
        testsupport::WriteFile(path, "<quillfern/>");
        SFile file(FSSpec::FromPath(path));
        // Ties the document to a file the user has not approved. The refusal queued next is used
        // by the first service that asks, so this has to be called before any of them.
        doc.CheckTrust(file);
        toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    }
};

TEST_F(Network, FetchesADueNoteOnceUnlessForcedAndNeverAnAlias) {
    Node* feed = Fetching("feed");
    AliasNode::CreateFor(feed, larch->Root(), larch->Root()->YoungestSon(), 0, 0, true);
    larch->UpdateAllFromNetwork(false);
    // The fetch before this one stamped LastFetched, so the note is no longer due and the log does
    // not grow.
    larch->UpdateAllFromNetwork(false);
    EXPECT_EQ(log, Log{"fetch feed"});
    // Just under five hours later the note is still not due; only the forced update that follows
    // fetches it again.
    toolbox::Clock::Advance(299 * 60);
    larch->UpdateAllFromNetwork(false);
    EXPECT_EQ(log, Log{"fetch feed"});
    larch->UpdateAllFromNetwork(true);
    EXPECT_EQ(log, (Log{"fetch feed", "fetch feed"}));
}

TEST_F(Network, UpdatingAllFetchesTheNotesWithAutoFetchOnInDocumentOrder) {
    // The cast holds because the constructor of ServicedLarch installs a RecordingFetcher.
    auto* fetcher = static_cast<RecordingFetcher*>(larch->GetFetcher());
    fetcher->during = [](Node*) {}; // the document stays as it is
    Node* prototype = Make("prototype");
    prototype->SetBoolean("AutoFetch", true); // no URL: nothing to fetch
    Node* first = Fetching("first");
    Node* child = Make("child", first);
    child->SetBoolean("AutoFetch", true);
    child->Set("URL", std::string("http://example.org/child"));
    // Has an address but AutoFetch is off, so even a forced update leaves it alone.
    Make("off")->Set("URL", std::string("http://example.org/off"));
    auto* inherits = static_cast<CNode*>(Make("inherits"));
    inherits->Set("URL", std::string("http://example.org/inherits"));
    // The note never sets AutoFetch itself. It takes it from the prototype, which is not fetched
    // for lack of an address.
    inherits->SetPrototype(prototype, false);
    AliasNode::CreateFor(first, larch->Root(), larch->Root()->YoungestSon(), 0, 0, true);
    larch->UpdateAllFromNetwork(true);
    // A child comes right after its parent and before the parent's next sibling. The alias of
    // "first" adds no second fetch.
    EXPECT_EQ(log, (Log{"fetch first", "fetch child", "fetch inherits"}));
}

TEST_F(Network, AFetchThatChangesTheDocumentLeavesTheOtherNotesReadAsTheyAreThen) {
    struct Case {
        const char* change;
        Log fetched;
    };
    // In each case something changes during the fetch of "first". Turning AutoFetch on for
    // "later", or by default for all, gets it fetched in its place in the order. Destroying
    // "doomed" drops it without disturbing "last", and "later" stays off.
    const Case cases[] = {
        {"turn on", {"fetch first", "fetch later", "fetch doomed", "fetch last"}},
        {"destroy", {"fetch first", "fetch last"}},
        {"default", {"fetch first", "fetch later", "fetch doomed", "fetch last"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Actions kept for undo may hold notes of the model about to be replaced, so they go
        // first.
        doc.PostAction(nullptr);
        larch = std::make_unique<ServicedLarch>(&doc, &log);
        // Looked up again in each round, since the fetcher and the attribute belong to the model
        // just made.
        auto* fetcher = static_cast<RecordingFetcher*>(larch->GetFetcher());
        auto* autoFetch = larch->GetAttribute("AutoFetch");
        log.clear();
        Node* first = Fetching("first");
        Node* later = Make("later"); // off when the notes are gathered
        later->Set("URL", std::string("http://example.org/later"));
        Node* doomed = Fetching("doomed");
        Fetching("last");
        const std::string change = c.change;
        // Captures the locals of this round by reference, which is sound because the update runs
        // before the round ends.
        fetcher->during = [&](Node* note) {
            if (note != first)
                return;
            if (change == "turn on") {
                later->SetBoolean("AutoFetch", true);
            } else if (change == "destroy") {
                // The note is taken out of the tree before it is deleted, so that no neighbour
                // keeps a link to it while the update goes on.
                doomed->Unhook();
                delete doomed; // gone, not only hidden
            } else {
                autoFetch->SetDefaultBoolean(true); // no note's own value changes
            }
        };
        larch->UpdateAllFromNetwork(true);
        EXPECT_EQ(log, c.fetched);
        autoFetch->SetDefaultBoolean(false);
    }
}

TEST_F(Network, ACommandBeatsAURL) {
    // The command below assigns to $Status, so that attribute has to exist first.
    larch->Attributes()->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
    Node* both = Fetching("both");
    both->Set("AutoFetchCommand", std::string("$Status=\"fetched by command\""));
    larch->FetchFromNetwork(both);
    // The note has an address too, but the command ran in its place and the fetcher was never
    // asked.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(both->GetString("Status"), "fetched by command");
    // A null note is accepted and passed over, as is a note with neither command nor address.
    larch->FetchFromNetwork(nullptr);
    Node* neither = Make("neither");
    larch->FetchFromNetwork(neither);
    EXPECT_TRUE(log.empty());
}

TEST_F(Network, MailIsCheckedOnlyWhenTheDocumentSaysSo) {
    prefs->mCheckMail = 0;
    larch->CheckForMail();
    EXPECT_TRUE(log.empty());
    // The mailer is made when mail is first checked, so with the preference off there is none.
    EXPECT_EQ(larch->GetMailer(), nullptr);
    prefs->mCheckMail = 1;
    larch->CheckForMail();
    EXPECT_EQ(log, (Log{"made mailer", "mail"}));
    EXPECT_NE(larch->GetMailer(), nullptr);
}

TEST_F(Network, TheWeblogCommandsReachTheService) {
    EXPECT_TRUE(larch->CanPostToWeblog());
    larch->PostToWeblog();
    larch->GetRecentPosts();
    // Posting does not ask again whether it may: "can post" appears once, from the direct
    // question.
    EXPECT_EQ(log, (Log{"can post", "post", "recent"}));
}

TEST_F(Network, SyncingCountsTheIndexAndUploadsNotesWithoutAKey) {
    // 5 counted less 1 leaves 4 to sync; the uploads and downloads are reported as given.
    EXPECT_EQ(Larch::SyncTitle(5, 1, 2, 1), "Simplenote: syncing 4 notes. 2 upload, 1 download.");
    prefs->mCheckSimplenote = 0;
    larch->Sync();
    // With the preference off not even an importer is made.
    EXPECT_TRUE(log.empty());

    prefs->mCheckSimplenote = 1;
    Node* box = Make("box");
    Node* kept = Make("kept", box);
    kept->Set("SimplenoteKey", std::string("k1"));
    Make("fresh", box);
    // An alias and an adornment are put among the notes to show that neither is uploaded.
    AliasNode::CreateFor(kept, box, box->YoungestSon(), 0, 0, true);
    Adornment::Create(box, box->YoungestSon(), 0, 0, true);
    larch->syncContainer = box;
    // Sync goes through all five entries whatever their disposition. Only afterwards does it
    // upload from the container, where "fresh" is the one plain note without a key.
    larch->dispositions = {0, 1, 2, 2, 3};
    larch->Sync();
    EXPECT_EQ(log, (Log{"made importer for me@example.org", "authorize", "index", "sync 0",
                        "sync 1", "sync 2", "sync 3", "sync 4", "upload fresh"}));
}

TEST_F(Network, OnlyAUsersDeleteReachesTheService) {
    prefs->mCheckSimplenote = 1;
    Node* box = Make("box");
    Node* synced = Make("synced", box);
    synced->Set("SimplenoteKey", std::string("k1"));
    Node* other = Make("other");
    log.clear();
    // Renaming, renumbering and moving keep the note where it is on the service.
    synced->SetName("renamed");
    synced->SetID(synced->GetID().GetID() + 1000, synced->GetID().GetCreator());
    // Moves the synced note into "other", so that deleting "other" below takes it along.
    synced->DoMoveToInternal(other, nullptr, 0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(larch->HasNode(synced));

    // The deleted note has no key itself; the log shows that the notes inside it are looked at as
    // well, under their current names.
    doc.PostAction(new NodeDeleteAction(other));
    // Only the note with a remote copy asks the service.
    EXPECT_EQ(log, (Log{"made importer for me@example.org", "authorize", "delete renamed"}));
    // The key goes with the remote copy, so the note no longer counts as one the service knows.
    EXPECT_EQ(synced->GetString("SimplenoteKey"), "");

    // With the preference off the service is not contacted.
    prefs->mCheckSimplenote = 0;
    log.clear();
    Node* again = Make("again");
    again->Set("SimplenoteKey", std::string("k2"));
    doc.PostAction(new NodeDeleteAction(again));
    EXPECT_TRUE(log.empty());
    // Closing the document deletes nothing remotely.
    prefs->mCheckSimplenote = 1;
    Node* last = Make("last");
    last->Set("SimplenoteKey", std::string("k3"));
    // Drops the kept deletions before the log is cleared, so that what follows shows only what
    // closing the model does.
    doc.PostAction(nullptr);
    log.clear();
    // The preference is on and "last" has a key, so this is the case in which a deletion would be
    // sent if closing counted as one.
    larch.reset();
    EXPECT_TRUE(log.empty());
}

TEST_F(Network, ANewsItemPastedAfterTheLastChildIsFilledFromTheClipboard) {
    Node* box = Make("box");
    Make("one", box);
    Node* last = Make("two", box);
    Clipboard clipboard;
    clipboard.Clear();
    // With an empty clipboard the paste answers false and must not leave an empty note behind.
    EXPECT_FALSE(larch->DoNetNewsWirePaste(box, last));
    EXPECT_EQ(last->Brother(), nullptr);

    clipboard.Add(NetNewsWireReader::kItemFlavor, std::string("<plist>item</plist>"));
    EXPECT_TRUE(larch->DoNetNewsWirePaste(box, last));
    Node* pasted = last->Brother();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(box->YoungestSon(), pasted);
    // The name is set by the reader, which shows that the new note was passed to it to be filled.
    EXPECT_EQ(pasted->Name(), "From the feed");
    EXPECT_EQ(log, Log{"news item <plist>item</plist>"});
}

TEST_F(Network, AnUntrustedDocumentContactsNoService) {
    prefs->mCheckMail = 1;
    prefs->mCheckSimplenote = 1;
    Node* feed = Fetching("feed");
    Node* synced = Make("synced");
    synced->Set("SimplenoteKey", std::string("k1"));
    log.clear();
    // Called after the notes were made and the log cleared, with just one refusal queued for all
    // the calls below.
    Untrusted();
    larch->FetchFromNetwork(feed);
    larch->CheckForMail();
    larch->Sync();
    larch->PostToWeblog();
    larch->GetRecentPosts();
    doc.PostAction(new NodeDeleteAction(synced));
    larch->UpdateAllFromNetwork(true);
    EXPECT_TRUE(log.empty());
    // The note was deleted here but not on the service, so it keeps its key.
    EXPECT_EQ(synced->GetString("SimplenoteKey"), "k1");
    // The user was asked once.
    EXPECT_EQ(toolbox::HeadlessDisplay::Get().Shown().size(), 1u);
}

} // namespace
