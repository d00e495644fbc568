// A document tied to the tests' weblog by its preferences: posting its selected notes,
// bringing the recent posts into notes, and what the user is told when that fails.

#include "exchange/RemoteWeblog.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "exchange/LoopbackServer.h"
#include "exchange/MovableType.h"
#include "exchange/WeblogPost.h"
#include "exchange/WeblogService.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Keychain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// Calls that give up quickly, so that a server that never answers does not hold a test.
struct QuickBlogger : MovableType {
    using MovableType::MovableType;
    // Takes the call as the base class sets it up and changes nothing but the time limit.
    std::unique_ptr<XmlRpc> MakeCall() const override {
        auto call = MovableType::MakeCall();
        call->SetTimeout(std::chrono::milliseconds(400));
        return call;
    }
};

struct QuickWeblog : RemoteWeblog {
    // Kind 2 gets the client with the short time limit; any other kind, such as the blogger
    // interface's 1, gets the usual one.
    std::unique_ptr<Blogger> MakeClient(const Prefs& prefs) const override {
        if (prefs.mWeblogKind != 2)
            return RemoteWeblog::MakeClient(prefs);
        return std::make_unique<QuickBlogger>(prefs.mWeblogServer, prefs.mWeblogUser,
                                              prefs.WeblogPassword());
    }
};

// The way in for the quick client: PostToWeblog and GetRecentPosts on this Larch work through a
// QuickWeblog, which makes a QuickBlogger, which shortens each call.
struct QuickLarch : Larch {
    using Larch::Larch;
    std::unique_ptr<RemoteWeblog> MakeWeblog() const override {
        return std::make_unique<QuickWeblog>();
    }
};

// The order of the members matters. The weblog service is built from the folder's path and prefs
// is read from doc, so folder and doc have to be declared before them.
struct WeblogDocument : ::testing::Test {
    TimeEnvironment time{"Europe/Berlin", "en_US"};
    testsupport::StFakeHome home;
    testsupport::TempFolder folder;
    WeblogService weblog{folder.Path()};
    HypertextDoc doc{nullptr};
    std::unique_ptr<Larch> larch;
    Prefs* prefs = doc.GetPreferences();

    void SetUp() override {
        ASSERT_TRUE(weblog.Started());
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        // Ten o'clock in Berlin, which is 09:00 in UTC on that day. The date checks below rely on
        // that hour of difference.
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        larch = std::make_unique<QuickLarch>(&doc);
        Account(weblog.URL(), 2);
    }
    void TearDown() override {
        // The document's action is cleared while the Larch still exists, and only then does the
        // Larch go.
        doc.PostAction(nullptr);
        larch.reset();
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // The account's password is in the credential store, under its server and user.
    void Account(const std::string& server, int kind, const std::string& password = "s3cret") {
        prefs->mWeblogServer = server;
        prefs->mWeblogUser = "ann";
        prefs->mWeblogID = "b1";
        prefs->mWeblogKind = SInt16(kind);
        // The entry is found by server and user together, so a test that only changes
        // mWeblogServer ends up without a password.
        toolbox::Keychain::Store({"WeblogPassword", server, "ann"}, password);
    }
    Node* Make(const char* name, Node* parent = nullptr, const std::string& postID = {}) {
        parent = parent ? parent : larch->Root();
        // Goes in after the last child, so notes stand in the order the test makes them and
        // Brother() leads to the next one.
        Node* note = CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
        if (!postID.empty())
            note->Set("WeblogPostID", postID);
        return note;
    }
    void Post(Node* note) {
        // With false the note replaces the selection, so exactly this one is posted; true, used
        // further down, adds to it.
        larch->Selection()->SetSelection(note, false);
        larch->PostToWeblog();
    }
    const std::vector<toolbox::ShownDialog>& Shown() const {
        return toolbox::HeadlessDisplay::Get().Shown();
    }
};

TEST_F(WeblogDocument, PostsOnlyForANamedUser) {
    RemoteWeblog remote;
    EXPECT_TRUE(remote.CanPost(larch.get()));
    prefs->mWeblogUser.clear();
    EXPECT_FALSE(remote.CanPost(larch.get()));
    EXPECT_FALSE(larch->CanPostToWeblog());
    // No document or no note is the framework's 'asrt'.
    const std::function<void()> misuses[] = {
        [&] { remote.CanPost(nullptr); },
        [&] { remote.PostToWeblog(static_cast<Hypertext*>(nullptr)); },
        [&] { remote.PostToWeblog(static_cast<Node*>(nullptr)); },
        [&] { remote.GetRecentPosts(nullptr); },
    };
    for (const auto& misuse : misuses) {
        try {
            misuse();
            // Reached only when the misuse went through without an exception. One of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
        }
    }
}

// The post ID decides between the two calls: the first posting finds none, makes a new post and
// stores the ID it gets, and the second finds it and edits that post.
TEST_F(WeblogDocument, ANotePostedOnceIsEditedAfterwards) {
    Node* note = Make("Spring");
    note->SetText("Tom & Jerry <3 'quotes'");
    // With markup off the text goes out as typed, so the ampersand, the angle bracket and the
    // quotes have to survive the XML unchanged.
    note->SetBoolean("HTMLMarkupText", false);
    note->SetLong("mt_allow_pings", 0);
    note->Set("mt_keywords", std::string("garden"));
    const std::string created = STime(note->Created()).ISO8601DateString();
    EXPECT_TRUE(created.starts_with("2024-03-15T")) << created;
    EXPECT_TRUE(created.ends_with("+01:00")) << created;
    // Moves the clock to 18 March before posting. A dateCreated taken from the time of posting
    // would then differ from the note's creation on the 15th.
    toolbox::Clock::Advance(3 * 86400);

    Post(note);
    EXPECT_EQ(note->GetString("WeblogPostID"), "1001");
    note->SetName("Spring, again");
    Post(note);
    // Two calls but one post: the edit has not made a second.
    EXPECT_EQ(weblog.Posts(), 1);
    EXPECT_EQ(weblog.Calls(), (std::vector<std::string>{
                                  "metaWeblog.newPost string string string struct boolean",
                                  "metaWeblog.editPost string string string struct boolean"}));
    // Parameters are named by position from p0, and members of a struct after a dot, so "p3.title"
    // is the title in the fourth parameter.
    const XmlRpcStruct made = weblog.Call(0);
    EXPECT_EQ(made.Get("p0"), "b1");
    EXPECT_EQ(made.Get("p3.description"), "Tom & Jerry <3 'quotes'");
    EXPECT_EQ(made.Get("p3.title"), "Spring");
    // The note's creation, not the time of posting, in XML-RPC's form and in UTC: the only
    // form the server keeps.
    EXPECT_EQ(made.Get("p3.dateCreated"), "20240315T09:00:00");
    // Never set on this note, yet sent as 1, while the pings set to 0 above go out as 0.
    EXPECT_EQ(made.Get("p3.mt_allow_comments"), "1");
    EXPECT_EQ(made.Get("p3.mt_allow_pings"), "0");
    EXPECT_EQ(made.Get("p3.mt_keywords"), "garden");
    EXPECT_EQ(made.Get("p4"), "1");
    const XmlRpcStruct edited = weblog.Call(1);
    // The first parameter changes its meaning: the weblog's ID for a new post, the post's own ID
    // for an edit.
    EXPECT_EQ(edited.Get("p0"), "1001");
    EXPECT_EQ(edited.Get("p3.title"), "Spring, again");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(WeblogDocument, MarkedUpTextGoesAsHTML) {
    Node* note = Make("Marked");
    note->SetText("One\rTwo & three");
    note->SetBoolean("HTMLMarkupText", true);
    // The expected text comes from the exporter itself, so the test holds the posting to whatever
    // HTML the exporter makes of this note.
    std::string html = HTMLMarkup(note, note, nullptr, 0).ToString();
    // Makes sure the markup changes the text at all; otherwise plain text sent by mistake would
    // pass.
    ASSERT_NE(html, note->GetText());
    // A line break reaches the weblog as XML reads one: a line feed.
    std::replace(html.begin(), html.end(), '\r', '\n');
    EXPECT_NE(html.find("&amp;"), std::string::npos);
    Post(note);
    EXPECT_EQ(weblog.Call(0).Get("p3.description"), html);
    // The blogger interface sends the same text as the post's content.
    Account(weblog.URL(), 1);
    // Without its ID the note counts as unposted, so the other interface makes a new post, 1002,
    // instead of editing 1001.
    note->Set("WeblogPostID", std::string());
    Post(note);
    EXPECT_EQ(weblog.Call(1).Get("p4"), html);
    EXPECT_EQ(note->GetString("WeblogPostID"), "1002");
}

TEST_F(WeblogDocument, RecentPostsFindTheirNotesAnywhere) {
    // An adornment with the ID of post 5. It must not be taken for that post's note: its text
    // stays empty and a new note is made.
    Node* stray = Adornment::Create(larch->Root(), nullptr, 0, 0, true);
    stray->Set("WeblogPostID", std::string("5"));
    Node* box = Make("Weblog");
    Node* old = Make("Old", box, "1");
    // A place away from the origin, so that the positions worked out from it below can be told
    // from default ones.
    old->SetPosition(4, 6);
    Node* elsewhere = Make("Elsewhere", Make("Deep", Make("Other")), "2");
    // An alias of a posted note stands in the document as well; post 1 still has to reach the
    // original.
    AliasNode::CreateFor(old, larch->Root(), larch->Root()->YoungestSon(), 0, 0, true);
    // Counted after the last note of the setup, so the two notes added later are exactly those of
    // posts 5 and 6.
    const std::size_t notes = larch->GetAllNodes().size();

    // Without a weblog id nothing is asked.
    prefs->mWeblogID.clear();
    larch->GetRecentPosts();
    EXPECT_TRUE(weblog.Calls().empty());
    prefs->mWeblogID = "b1";

    // Posts 1 and 2 belong to notes at different depths. Posts 5 and 6 have none, and 6 has no
    // title, so its note is named from the first line of its text.
    weblog.Add("1", {{"title", "Old, renamed"},
                     {"description", "line one\nline two"},
                     {"link", "https://example.org/1"},
                     {"mt_allow_comments", "0"}});
    weblog.Add("2", {{"title", "Elsewhere"}, {"description", "far"}, {"mt_keywords", "k"}});
    weblog.Add("5", {{"title", "Fresh"}, {"description", "new"}, {"mt_allow_pings", "1"}});
    weblog.Add("6", {{"title", ""}, {"description", "Named from its text\rmore"}});
    // Switched on so that the check below can see the fetch switch it off: text that comes back is
    // plain.
    old->SetBoolean("HTMLMarkupText", true);
    larch->GetRecentPosts();
    EXPECT_TRUE(Shown().empty());

    EXPECT_EQ(old->Name(), "Old, renamed");
    // The line feed of the post becomes the carriage return that notes use for a line break.
    EXPECT_EQ(old->GetText(), "line one\rline two");
    EXPECT_EQ(old->GetString("URL"), "https://example.org/1");
    EXPECT_EQ(old->GetLong("mt_allow_comments"), 0);
    EXPECT_FALSE(old->GetBoolean("HTMLMarkupText"));
    EXPECT_EQ(elsewhere->GetText(), "far");
    EXPECT_EQ(elsewhere->GetString("mt_keywords"), "k");
    EXPECT_EQ(stray->GetText(), "");
    // Posts of no note: in the box of the first posted note, each after the last child.
    EXPECT_EQ(larch->GetAllNodes().size(), notes + 2);
    // Newest first: post 6, then 5.
    Node* named = old->Brother();
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "Named from its text");
    double x = 0, y = 0;
    named->GetPosition(x, y);
    // New notes go in a row, each starting where the one before it ends: post 6 at 4 plus the
    // width of Old, post 5 at that x plus the width of post 6's note, all at y 6.
    EXPECT_EQ(x, 4 + old->GetWidth());
    EXPECT_EQ(y, 6);
    Node* fresh = named->Brother();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(box->YoungestSon(), fresh);
    EXPECT_EQ(fresh->Name(), "Fresh");
    EXPECT_EQ(fresh->GetString("WeblogPostID"), "5");
    EXPECT_EQ(fresh->GetLong("mt_allow_pings"), 1);
    EXPECT_FALSE(fresh->GetBoolean("HTMLMarkupText"));
    double fx = 0, fy = 0;
    fresh->GetPosition(fx, fy);
    EXPECT_EQ(fx, x + named->GetWidth());
    EXPECT_EQ(fy, 6);

    // Fetched again, every post finds the note it went into.
    larch->GetRecentPosts();
    EXPECT_EQ(larch->GetAllNodes().size(), notes + 2);
}

// Two posted notes are fetched together: one whose post still matches what the note would send,
// and one whose post holds other content.
TEST_F(WeblogDocument, AReadBackKeepsTheUsersOwnPostAndReadsOthersAsText) {
    Node* own = Make("Spring");
    own->SetText("Tom & Jerry\r<3 'quotes'");
    own->SetBoolean("HTMLMarkupText", true);
    own->Set("URL", std::string("https://example.org/own"));
    // Puts the note's HTML on the server. Taken back as text it would lose the markup setting,
    // which the checks below rule out.
    Post(own);
    ASSERT_EQ(own->GetString("WeblogPostID"), "1001");
    Node* changed = Make("Old", nullptr, "7");
    changed->Set("URL", std::string("https://example.org/kept"));
    weblog.Add("7", {{"title", "Fish &amp; chips"},
                     {"description", "<p>Caf&eacute; &amp; <b>more</b></p>\n<p>Second</p>"}});
    larch->GetRecentPosts();
    EXPECT_TRUE(Shown().empty());
    // Sent as HTML, the post holds what the note would send now: the note stays as it is.
    EXPECT_EQ(own->Name(), "Spring");
    EXPECT_EQ(own->GetText(), "Tom & Jerry\r<3 'quotes'");
    EXPECT_TRUE(own->GetBoolean("HTMLMarkupText"));
    EXPECT_EQ(own->GetString("URL"), "https://example.org/own");
    // Another comes back as text; without a link the note keeps its address.
    EXPECT_EQ(changed->Name(), "Fish & chips");
    // Tags are dropped and entities decoded, and the end of one paragraph and the start of the
    // next become two line breaks.
    EXPECT_EQ(changed->GetText(), "Caf\xC3\xA9 & more\r\rSecond");
    EXPECT_FALSE(changed->GetBoolean("HTMLMarkupText"));
    EXPECT_EQ(changed->GetString("URL"), "https://example.org/kept");
}

TEST_F(WeblogDocument, WithoutPostedNotesNewPostsGoUnderTheRoot) {
    // Kind 1, the blogger interface, so the titles and numbers below are limited to what that
    // interface carries.
    Account(weblog.URL(), 1);
    weblog.Add("7", {{"title", "T"}, {"description", "first"}});
    weblog.Add("8", {{"title", "T"}, {"description", "second"}});
    // The root is the parent of the only posted note.
    Node* kept = Make("Kept", nullptr, "7");
    // Set to 0 so that a fetch writing a default over it would be noticed.
    kept->SetLong("mt_allow_comments", 0);
    larch->GetRecentPosts();
    Node* made = kept->Brother();
    ASSERT_NE(made, nullptr);
    // Only post 8 makes a note; post 7 went into the one that already had its ID.
    EXPECT_EQ(made->Brother(), nullptr);
    // The blogger interface's title is the <title> element the server writes in front of
    // the content.
    EXPECT_EQ(made->GetString("WeblogPostID"), "8");
    EXPECT_EQ(made->Name(), "T");
    EXPECT_EQ(made->GetText(), "second");
    EXPECT_EQ(kept->Name(), "T");
    EXPECT_EQ(kept->GetText(), "first");
    // Nor numbers: the note keeps its own.
    EXPECT_EQ(kept->GetLong("mt_allow_comments"), 0);

    // A container without children takes the new note at its origin.
    HypertextDoc otherDoc{nullptr};
    // Declared after its document, so it is destroyed before it. UpdateWeblogPost is called
    // directly here and no server takes part.
    Larch empty(&otherDoc);
    RemoteWeblog remote;
    WeblogPost post;
    post.mPostID = "9";
    post.mTitle = "Alone";
    remote.UpdateWeblogPost(&empty, post);
    Node* alone = empty.Root()->Son();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->Name(), "Alone");
    // Started at 1 so that a GetPosition that wrote nothing could not pass for the origin.
    double x = 1, y = 1;
    alone->GetPosition(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // A post without an id is no post.
    post.mPostID.clear();
    remote.UpdateWeblogPost(&empty, post);
    EXPECT_EQ(alone->Brother(), nullptr);
    // TearDown clears only the fixture's document, so this one's action is cleared here, while its
    // Larch still exists.
    otherDoc.PostAction(nullptr);
}

// Two notes are selected in each case, so a single dialog has to name both, along with the reason.
TEST_F(WeblogDocument, EachFailureIsToldInOneWarningNamingTheNote) {
    // Nothing listens on this port, so the connection fails at once. The "/stall" case is the one
    // that waits for the short time limit of QuickBlogger.
    const std::string refused = "https://127.0.0.1:" + std::to_string(UnusedPort()) + "/weblog";
    const struct {
        std::string server;
        std::string reason;
    } cases[] = {
        {weblog.URL("fault"), "The weblog is closed"},
        {refused, "could not be reached"},
        {weblog.Address("/stall"), "could not be reached, or did not answer"},
    };
    for (const auto& c : cases) {
        // Dialogs gather across calls, so the count of one below needs a fresh start in each case.
        toolbox::HeadlessDisplay::Get().Reset();
        Account(c.server, 2);
        Node* note = Make("Unlucky");
        Node* other = Make("Also unlucky");
        // Also drops the notes of the case before, which stay in the document but must not be
        // posted again.
        larch->Selection()->SetSelection(note, false);
        larch->Selection()->SetSelection(other, true);
        larch->PostToWeblog();
        // A failed posting leaves the note without an ID, so it still counts as unposted.
        EXPECT_EQ(note->GetString("WeblogPostID"), "") << c.server;
        ASSERT_EQ(Shown().size(), 1u) << c.server;
        ASSERT_FALSE(Shown()[0].texts.empty());
        const std::string& text = Shown()[0].texts[0];
        EXPECT_NE(text.find("\"Unlucky\" was not posted: "), std::string::npos) << text;
        EXPECT_NE(text.find("\"Also unlucky\" was not posted: "), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }

    // An answer without its array is told the same way.
    toolbox::HeadlessDisplay::Get().Reset();
    Account(weblog.URL("plain"), 2);
    // Fetching reports its failure in a dialog too; no exception may reach the caller.
    EXPECT_NO_THROW(larch->GetRecentPosts());
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].texts[0].find("The recent posts could not be read"), std::string::npos);
}

TEST_F(WeblogDocument, APasswordIsNeverSentInTheClear) {
    // A second service, started without TLS, next to the fixture's own.
    WeblogService plain(folder.Path(), false);
    ASSERT_TRUE(plain.Started());
    Account(plain.URL(), 2);
    Node* note = Make("Secret");
    Post(note);
    larch->GetRecentPosts();
    // The refusal comes before any request: the service has seen no call at all, not merely none
    // with a password.
    EXPECT_TRUE(plain.Calls().empty());
    ASSERT_EQ(Shown().size(), 2u);
    for (const auto& shown : Shown()) {
        EXPECT_NE(shown.texts[0].find("https://"), std::string::npos);
        EXPECT_EQ(shown.texts[0].find("s3cret"), std::string::npos);
    }
    EXPECT_NE(Shown()[0].texts[0].find("\"Secret\" was not posted"), std::string::npos);
    // The password is the one kept for the document's own server and user.
    prefs->mWeblogServer = weblog.URL();
    // SetUp stored this entry for the fixture's server, and the entry for the plain server has not
    // replaced it.
    EXPECT_EQ(prefs->WeblogPassword(), "s3cret");
    prefs->mWeblogServer = weblog.URL() + "/elsewhere";
    // A different path on the same host is a different server here: no entry matches and the
    // password is empty.
    EXPECT_EQ(prefs->WeblogPassword(), "");
}

TEST_F(WeblogDocument, AnUntrustedDocumentReachesNoWeblog) {
    Node* note = Make("Private");
    note->SetText("as it was");
    // A post is waiting on the server, so a fetch that went through would show as a new note.
    weblog.Add("1", {{"title", "Intruder"}});
    const std::string path = home.Root() / "elsewhere.wisp";
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    // Checks the document against a file the test has just written, which leaves it untrusted for
    // the two actions below.
    doc.CheckTrust(file);
    // Queued before the actions, so that the user's answer to the question of trust is Cancel.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    Post(note);
    larch->GetRecentPosts();
    EXPECT_TRUE(weblog.Calls().empty());
    EXPECT_EQ(note->GetString("WeblogPostID"), "");
    EXPECT_EQ(note->GetText(), "as it was");
    // No note was made for the waiting post, and the text above is untouched: the document neither
    // sent nor received anything.
    EXPECT_EQ(note->Brother(), nullptr);
}

} // namespace
