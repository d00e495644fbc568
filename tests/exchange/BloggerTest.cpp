// The two weblog clients against the tests' weblog: which client a kind makes, what each
// operation sends and in what order, and how posts, faults and odd answers are read.

#include "exchange/Blogger.h"
#include "app/Config.h"
#include "exchange/MovableType.h"
#include "exchange/WeblogDate.h"
#include "exchange/WeblogInfo.h"
#include "exchange/WeblogPost.h"
#include "exchange/WeblogService.h"
#include "foundation/STime.h"
#include "support/TempFolder.h"
#include "support/TimeEnvironment.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A value that is easy to find again: the tests search whole requests for it to see which calls
// carry the key.
const std::string kKey = "0123456789ABCDEF0123456789ABCDEF01234567";

struct WeblogClients : ::testing::Test {
    testsupport::TempFolder folder;
    // Must stay below folder: members are built in the order they are declared, and the service is
    // given the folder's path.
    WeblogService weblog{folder.Path()};

    void SetUp() override {
        ASSERT_TRUE(weblog.Started());
        Config config;
        config.WeblogAppKey = kKey;
        Blogger::SetUp(config);
    }
    // The application key is set through a static call and would carry over to later tests, so an
    // empty configuration is put back.
    void TearDown() override { Blogger::SetUp(Config()); }
    // The mode becomes part of the URL, which is how a test picks the way the weblog answers:
    // "plain", "fault" or "nomt" below, or the normal answers when it is empty.
    std::unique_ptr<Blogger> Client(int kind, const std::string& mode = {}) const {
        return Blogger::CreateWeblog(kind, weblog.URL(mode), "ann", "s3cret");
    }
};

// Kinds 0, 3 and 7 stand for values with no client of their own: they must still give a client
// that can be used, but not a MovableType.
TEST_F(WeblogClients, OnlyKindTwoSpeaksTheMetaWeblogInterface) {
    for (int kind : {0, 1, 2, 3, 7})
        EXPECT_EQ(dynamic_cast<MovableType*>(Client(kind).get()) != nullptr, kind == 2) << kind;
}

// The cases share one weblog and run in order, so later ones depend on the posts that earlier ones
// made or deleted. Moving or adding a case can change the calls expected further down.
TEST_F(WeblogClients, EachOperationSendsItsParametersInOrder) {
    WeblogPost post;
    post.mTitle = "T";
    post.mDescription = "D";
    // The post that the edit cases name. With this one, two made by newPost and one deleted, 1 + 2
    // - 1 = 2 posts are left for the kind 2 listing, hence its two getPost calls.
    weblog.Add("900", {{"title", "held"}, {"description", "kept"}});
    std::vector<WeblogInfo> weblogs;
    std::vector<WeblogPost> posts;
    const struct {
        int kind;
        std::function<void(Blogger&)> run;
        std::vector<std::string> sent;
    } cases[] = {
        {1, [](Blogger& b) { b.FetchUserInfo(); }, {"blogger.getUserInfo string string string"}},
        {1,
         [&](Blogger& b) { b.GetUsersBlogs(weblogs); },
         {"blogger.getUsersBlogs string string string"}},
        {1,
         [&](Blogger& b) { b.GetRecentPosts("b1", posts); },
         {"blogger.getRecentPosts string string string string int"}},
        {1,
         [&](Blogger& b) { b.NewPost("b1", post, false); },
         {"blogger.newPost string string string string string boolean"}},
        {1,
         [](Blogger& b) { b.NewPost("b1", "D", true); },
         {"blogger.newPost string string string string string boolean"}},
        {1,
         [&](Blogger& b) { b.EditPost("900", post, true); },
         {"blogger.editPost string string string string string boolean"}},
        {1,
         [](Blogger& b) { b.EditPost("900", "D", true); },
         {"blogger.editPost string string string string string boolean"}},
        {1,
         [](Blogger& b) { b.DeletePost("1002", true); },
         {"blogger.deletePost string string string string boolean"}},
        {2,
         [&](Blogger& b) { b.GetRecentPosts("b1", posts); },
         // Two posts are held by then, each read on its own.
         {"mt.getRecentPostTitles string string string int",
          "metaWeblog.getPost string string string", "metaWeblog.getPost string string string"}},
        {2,
         [&](Blogger& b) {
             // Calls the whole-post listing directly, because GetRecentPosts on this client asks
             // for the titles first and would not reach it here. The cast holds since kind 2 makes
             // a MovableType.
             XmlRpc call(weblog.URL());
             static_cast<MovableType&>(b).DoGetRecentPosts(call, "b1", posts);
         },
         {"metaWeblog.getRecentPosts string string string int"}},
        {2,
         [&](Blogger& b) { b.NewPost("b1", post, true); },
         {"metaWeblog.newPost string string string struct boolean"}},
        {2,
         [](Blogger& b) { b.NewPost("b1", "D", true); },
         {"blogger.newPost string string string string string boolean"}},
        {2,
         [&](Blogger& b) { b.EditPost("900", post, true); },
         {"metaWeblog.editPost string string string struct boolean"}},
        {2,
         [](Blogger& b) { b.EditPost("900", "D", true); },
         {"blogger.editPost string string string string string boolean"}},
    };
    // How many of the weblog's calls earlier cases have accounted for. The log keeps growing, so
    // each case looks at the part from this index on.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        const auto client = Client(c.kind);
        c.run(*client);
        const std::vector<std::string> calls = weblog.Calls();
        // Without this check a shorter log would make the range below start past its end.
        ASSERT_GE(calls.size(), seen);
        const std::vector<std::string> sent(calls.begin() + long(seen), calls.end());
        EXPECT_EQ(sent, c.sent);
        for (std::size_t i = seen; i < calls.size(); ++i) {
            // The same call read in parts: "method", the raw "request", and the parameters as
            // "p0", "p1" and so on.
            const XmlRpcStruct call = weblog.Call(int(i));
            const std::string request = call.Get("request");
            // The key leads every blogger.* call and goes with no metaWeblog.* one; the user
            // and password follow the key, or the id, or lead.
            const bool blogger = call.Get("method").starts_with("blogger.");
            EXPECT_EQ(request.find(kKey) != std::string::npos, blogger) << calls[i];
            EXPECT_EQ(call.Get("p0") == kKey, blogger) << calls[i];
            const bool withID = !call.Get("method").ends_with("UserInfo") &&
                                !call.Get("method").ends_with("UsersBlogs");
            // Index of the user name, with the password right after it. The key and the id each
            // push it back by one: blogger.newPost has key, id, user, so 2; metaWeblog.newPost has
            // id, user, so 1; blogger.getUserInfo has key, user, so also 1.
            const int user = (blogger ? 1 : 0) + (withID ? 1 : 0);
            EXPECT_EQ(call.Get("p" + std::to_string(user)), "ann") << calls[i];
            EXPECT_EQ(call.Get("p" + std::to_string(user + 1)), "s3cret") << calls[i];
        }
        seen = calls.size();
    }
    // The count asked for is the configuration's.
    EXPECT_EQ(weblog.Call(2).Get("p4"), "20");
    // Filled by the getUsersBlogs case through its captured reference. The later cases leave this
    // list alone.
    ASSERT_EQ(weblogs.size(), 1u);
    EXPECT_EQ(weblogs[0].ToString(), "Field notes [https://example.org/] id:b1");
    // Each client is destroyed at the end of its pass, and no thread may be left over from its
    // calls.
    EXPECT_EQ(LThread::Count(), 0u);
}

// Looks at the request in two ways: the raw text shows the escaping and the order of the members,
// the parsed call shows that the values come back unchanged.
TEST_F(WeblogClients, APostGoesAsItsNineMembersEscaped) {
    WeblogPost post;
    post.mTitle = "Fish & chips";
    post.mDescription = "<p>\"Hot\" & 'salted'</p>";
    post.mDateCreated = "20240315T09:00:00";
    post.mAllowComments = 1;
    // A negative number, to show that the sign survives in the int element.
    post.mAllowPings = -2;
    post.mKeywords = "food";
    const auto client = Client(2);
    const std::string id = client->NewPost("b1", post, true);
    EXPECT_EQ(id, "1001");
    const XmlRpcStruct call = weblog.Call(0);
    const std::string request = call.Get("request");
    EXPECT_NE(request.find("<member><name>title</name><value><string>Fish &amp; "
                           "chips</string></value></member><member><name>description</name>"),
              std::string::npos);
    // In the text of an element the angle brackets, the ampersand and the apostrophe are escaped,
    // while the double quotes go as they are.
    EXPECT_NE(request.find("<value><string>&lt;p&gt;\"Hot\" &amp; &apos;salted&apos;&lt;/p&gt;"),
              std::string::npos);
    EXPECT_NE(request.find("<name>mt_allow_pings</name><value><int>-2</int>"), std::string::npos);
    // "p3.title" is the member title of the struct that is the fourth parameter, and p4 is the
    // publish flag, where true reads as "1". Members that were not set on the post are expected as
    // empty values.
    const std::vector<std::pair<std::string, std::string>> members = {
        {"p3.title", "Fish & chips"},
        {"p3.description", post.mDescription},
        {"p3.dateCreated", post.mDateCreated},
        {"p3.mt_allow_comments", "1"},
        {"p3.mt_allow_pings", "-2"},
        {"p3.mt_convert_breaks", ""},
        {"p3.mt_text_more", ""},
        {"p3.mt_excerpt", ""},
        {"p3.mt_keywords", "food"},
        {"p4", "1"}};
    for (const auto& [name, value] : members)
        EXPECT_EQ(call.Get(name), value) << name;
    // The nine members in their order.
    std::size_t at = 0;
    for (const char* name :
         {"title", "description", "dateCreated", "mt_allow_comments", "mt_allow_pings",
          "mt_convert_breaks", "mt_text_more", "mt_excerpt", "mt_keywords"}) {
        // The search starts where the previous name was found, so a member sent too early is not
        // found and the assertion stops the test.
        const std::size_t found = request.find(std::string("<name>") + name + "</name>", at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
}

TEST_F(WeblogClients, RecentPostsAreReadWhateverTheirArrayHolds) {
    // A weblog without posts is a success with an empty list, not a failure, for both clients.
    for (int kind : {1, 2}) {
        std::vector<WeblogPost> posts;
        EXPECT_TRUE(Client(kind)->GetRecentPosts("b1", posts)) << kind;
        EXPECT_TRUE(posts.empty()) << kind;
        // A plain text where the array belongs.
        EXPECT_THROW(
            {
                try {
                    Client(kind, "plain")->GetRecentPosts("b1", posts);
                } catch (const LException& e) {
                    // EXPECT_THROW checks just the type, so the code is compared here and the
                    // exception is thrown on for the outer check to see.
                    EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
                    throw;
                }
            },
            LException)
            << kind;
    }

    // The three posts cover the ways a number can arrive: left out, empty, not a number, plain,
    // and followed by other text. The first three read as 0, "1" as 1 and "12 ok" as 12.
    weblog.Add("1", {{"title", "absent"}, {"link", "https://example.org/1"}});
    weblog.Add("2", {{"title", "empty"}, {"mt_allow_comments", ""}, {"mt_allow_pings", "x"}});
    weblog.Add("3", {{"title", "one"}, {"mt_allow_comments", "1"}, {"mt_allow_pings", "12 ok"}});
    std::vector<WeblogPost> posts;
    ASSERT_TRUE(Client(2)->GetRecentPosts("b1", posts));
    ASSERT_EQ(posts.size(), 3u);
    // Newest first.
    EXPECT_EQ(posts[0].mTitle, "one");
    // Post "3" was added last and so comes first; index 2 is post "1", which has no number members
    // at all.
    EXPECT_EQ(posts[0].mAllowComments, 1);
    EXPECT_EQ(posts[0].mAllowPings, 12);
    EXPECT_EQ(posts[1].mAllowComments, 0);
    EXPECT_EQ(posts[1].mAllowPings, 0);
    EXPECT_EQ(posts[2].mAllowComments, 0);
    EXPECT_EQ(posts[2].mLink, "https://example.org/1");
    EXPECT_EQ(posts[2].ToString(), "(:1:)");

    // The blogger interface sends the text as "content" and no numbers.
    std::vector<WeblogPost> plain;
    // The three added posts count towards the new id: the first newPost gives 1004 here, where a
    // fresh weblog gives 1001.
    ASSERT_TRUE(Client(1)->NewPost("b1", "Body & soul", true) == "1004");
    ASSERT_TRUE(Client(1)->GetRecentPosts("b1", plain));
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].mDescription, "Body & soul");
    EXPECT_EQ(plain[0].mPostID, "1004");
    // The text holds no title element, so there is nothing to take a title from and it stays
    // empty.
    EXPECT_EQ(plain[0].mTitle, "");
    EXPECT_EQ(plain[0].mAllowComments, 0);
}

// A fault is reported through return values, an empty id or false, and not by an exception. The
// client keeps its text and code for the caller to ask for afterwards.
TEST_F(WeblogClients, AFaultLeavesNoIdAndItsText) {
    const auto client = Client(1, "fault");
    EXPECT_EQ(client->NewPost("b1", "text", true), "");
    EXPECT_EQ(client->GetFault("faultString"), "The weblog is closed");
    EXPECT_EQ(client->GetFault("faultCode"), "4");
    EXPECT_EQ(client->GetFailure(), "The weblog is closed");
    EXPECT_FALSE(client->EditPost("1", "text", true));
    std::vector<WeblogPost> posts;
    EXPECT_FALSE(client->GetRecentPosts("b1", posts));
    // A call that succeeds clears the fault.
    EXPECT_EQ(Client(1)->NewPost("b1", "text", true), "1001");
    // Kept in a variable because the result and the fault are read from the same client that made
    // the call.
    const auto good = Client(1);
    EXPECT_TRUE(good->FetchUserInfo());
    EXPECT_EQ(good->GetResult("nickname"), "ann");
    EXPECT_EQ(good->GetFault("faultString"), "");
}

TEST_F(WeblogClients, APasswordNeverTravelsOverPlainHTTP) {
    // The second argument turns TLS off, so this service is reached by a plain http URL.
    WeblogService plain(folder.Path(), false);
    ASSERT_TRUE(plain.Started());
    for (const std::string& url : {plain.URL(), plain.URL().substr(7)}) {
        const auto client = Blogger::CreateWeblog(2, url, "ann", "s3cret");
        WeblogPost post;
        EXPECT_EQ(client->NewPost("b1", post, true), "");
        // The message has to name the scheme that is needed, and must not repeat the password,
        // since it may be shown to the user.
        EXPECT_NE(client->GetFailure().find("https://"), std::string::npos);
        EXPECT_EQ(client->GetFailure().find("s3cret"), std::string::npos);
    }
    // An empty log shows that the refusal comes before anything is sent, not after the server has
    // answered.
    EXPECT_TRUE(plain.Calls().empty());
    // Without a password nothing secret goes, and the call is made.
    EXPECT_EQ(Blogger::CreateWeblog(1, plain.URL(), "ann", "")->NewPost("b1", "x", true), "1001");
    EXPECT_EQ(plain.Calls().size(), 1u);
}

TEST_F(WeblogClients, RecentPostsAreReadAsRealServersGiveThem) {
    // A date in XML-RPC's form is the one such servers keep.
    WeblogPost post;
    post.mTitle = "Dated";
    post.mDescription = "D";
    // Already in the form that is sent, so the same text is expected back from both ways of
    // reading.
    post.mDateCreated = "20240315T09:00:00";
    ASSERT_EQ(Client(2)->NewPost("b1", post, true), "1001");
    // Without the titles method the posts come whole, after its fault.
    for (const std::string mode : {"", "nomt"}) {
        std::vector<WeblogPost> posts;
        ASSERT_TRUE(Client(2, mode)->GetRecentPosts("b1", posts)) << mode;
        ASSERT_EQ(posts.size(), 1u) << mode;
        EXPECT_EQ(posts[0].mTitle, "Dated") << mode;
        EXPECT_EQ(posts[0].mDateCreated, "20240315T09:00:00") << mode;
    }
    const std::vector<std::string> calls = weblog.Calls();
    // The last four calls are two for each mode: titles and then one getPost for the single post,
    // and with "nomt" the titles call that faults and then the listing of whole posts.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
              (std::vector<std::string>{"mt.getRecentPostTitles string string string int",
                                        "metaWeblog.getPost string string string",
                                        "mt.getRecentPostTitles string string string int",
                                        "metaWeblog.getRecentPosts string string string int"}));

    // The blogger interface: the title from its element, the categories dropped.
    ASSERT_EQ(Client(1)->NewPost("b1", "<title>Named</title>Body", true), "1002");
    std::vector<WeblogPost> plain;
    ASSERT_TRUE(Client(1)->GetRecentPosts("b1", plain));
    // The post named Dated is still held, so there are two, and the newer one comes first.
    ASSERT_EQ(plain.size(), 2u);
    // The title element is taken out of the text, so the body that remains is just what followed
    // it.
    EXPECT_EQ(plain[0].mTitle, "Named");
    EXPECT_EQ(plain[0].mDescription, "Body");
}

TEST_F(WeblogClients, AHostWhoseCertificateDoesNotMatchIsSaidSo) {
    TestAuthority authority(std::filesystem::path(folder.Path()) / "own");
    ASSERT_TRUE(authority.made);
    LoopbackServer impostor(authority.Server("other"));
    ASSERT_NE(impostor.Port(), 0);
    const auto client = Blogger::CreateWeblog(2, impostor.URL("/weblog", "https"), "ann", "s3cret");
    WeblogPost post;
    // The failed handshake shows up like any other failed call, as an empty id, with the reason in
    // GetFailure().
    EXPECT_EQ(client->NewPost("b1", post, true), "");
    EXPECT_EQ(client->GetFailure(), "127.0.0.1 could not prove who it is");
}

TEST(WeblogDate, GoesInXmlRpcsFormInUTCAndIsReadInBoth) {
    // Fixes the local zone, since the times sent are local ones turned into UTC and would
    // otherwise depend on the machine.
    TimeEnvironment time{"Europe/Berlin", "en_US"};
    // Berlin is one hour ahead of UTC in March, so 10:00 becomes 09:00. In July it is two hours
    // ahead, so 00:30 on 1 July becomes 22:30 on 30 June. A zero time gives an empty string.
    EXPECT_EQ(WeblogDate::ForSending(STime(3, 15, 2024).SetTime(10, 0)), "20240315T09:00:00");
    EXPECT_EQ(WeblogDate::ForSending(STime(7, 1, 2024).SetTime(0, 30)), "20240630T22:30:00");
    EXPECT_EQ(WeblogDate::ForSending(STime(0)), "");
    // A time without a zone is kept as UTC; an offset is taken off, so 04:30 at -0430 becomes
    // 09:00, and a fraction of a second is dropped. The offset can cross a day: 00:30 on 1 March
    // 2024 at +01:00 is 23:30 on 29 February. Text that is no full, valid date, such as month 13
    // or a time without seconds, comes back unchanged.
    const struct {
        const char* given;
        const char* read;
    } cases[] = {
        {"20240315T09:00:00", "20240315T09:00:00"},
        {"20240315T09:00:00Z", "20240315T09:00:00"},
        {"2024-03-15T10:00:00+01:00", "20240315T09:00:00"},
        {"2024-03-15T04:30:00.250-0430", "20240315T09:00:00"},
        {"2024-03-15T09:00:00Z", "20240315T09:00:00"},
        {"2024-03-01T00:30:00+01:00", "20240229T23:30:00"},
        {"yesterday", "yesterday"},
        {"2024-13-01T00:00:00", "2024-13-01T00:00:00"},
        {"20240315T09:00", "20240315T09:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeblogDate::Normalized(c.given), c.read) << c.given;
}

} // namespace
