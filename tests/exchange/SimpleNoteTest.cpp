// The web note service's client: its login token, its reading of the index, and its requests
// against the loopback service.

#include "exchange/SimpleNote.h"
#include "document/Base64.h"
#include "exchange/NoteService.h"
#include "support/TimeEnvironment.h"
#include "toolbox/sys/DateTime.h"

#include <gtest/gtest.h>

namespace {

// ParseIndex says whether the text was an array, and IsValid whether its entries are complete. An
// object without brackets, an array without its end and one that begins with a space all give
// false and no entries. The last case is read yet not valid, because its object has a key but no
// "modify".
TEST(SimpleNoteIndex, ReadsAnArrayOfObjects) {
    struct Case {
        const char* text;
        bool read;
        std::vector<std::string> keys;
        std::vector<bool> deleted; // empty: the index is not valid
    };
    const Case cases[] = {
        {"[]", true, {}, {}},
        {"", false, {}, {}},
        {" []", false, {}, {}},
        {"{\"key\": \"a\"}", false, {}, {}},
        {"[{\"key\": \"a\", \"modify\": \"m\", \"deleted\": false}", false, {}, {}},
        {"[{\"key\": \"a\", \"modify\": \"2024-03-15 10:00:00.5\", \"deleted\": false}, "
         "{\"deleted\": true, \"modify\": \"m\", \"key\": \"b\"}]",
         true,
         {"a", "b"},
         {false, true}},
        // White space after the commas between objects, and a flag that is neither.
        {"[{\"modify\":\"m\",\"key\":\"a\",\"deleted\":\"yes\"},\n\t {\"key\":\"b\","
         "\"deleted\":false,\"modify\":\"m\"}]",
         true,
         {"a", "b"},
         {false, false}},
        // Other members, nested ones too, are passed over; an empty object is no entry.
        {"[{}, {\"tags\": [\"x\", \"y\"], \"key\": \"a\", \"meta\": {\"key\": \"z\"}, "
         "\"modify\": \"m\", \"deleted\": true}]",
         true,
         {"a"},
         {true}},
        {"[{\"key\": \"a\", \"deleted\": false}]", true, {"a"}, {}},
    };
    for (const Case& c : cases) {
        SimpleNote client("", "", "");
        EXPECT_EQ(client.ParseIndex(c.text), c.read) << c.text;
        ASSERT_EQ(client.GetCount(), int(c.keys.size())) << c.text;
        // An index without entries counts as valid, also after a text that was not read: " []"
        // gives false from ParseIndex and true from IsValid.
        EXPECT_EQ(client.IsValid(), c.keys.empty() || !c.deleted.empty()) << c.text;
        for (int i = 0; i < client.GetCount(); ++i) {
            EXPECT_EQ(client.Key(i), c.keys[std::size_t(i)]) << c.text;
            if (!c.deleted.empty()) {
                EXPECT_EQ(client.Deleted(i), c.deleted[std::size_t(i)]) << c.text;
            }
        }
    }
}

TEST(SimpleNoteIndex, ATimeSentInGMTComesBackInLocalTime) {
    // A POSIX zone name counts westward, so -2 is two hours east of GMT: 10:00:07 sent becomes
    // 12:00:07 here. The fraction of a second is dropped.
    TimeEnvironment zone("QFT-2", "en_US");
    SimpleNote client("", "", "");
    ASSERT_TRUE(client.ParseIndex("[{\"key\": \"a\", \"modify\": \"2024-03-15 10:00:07.443210\", "
                                  "\"deleted\": false}, {\"key\": \"b\", \"modify\": \"soon\", "
                                  "\"deleted\": false}]"));
    EXPECT_EQ(client.Modified(0).GetNew(), toolbox::SecondsFromFields(2024, 3, 15, 12, 0, 7));
    // A time that can't be read spoils neither the entry nor the index: ParseIndex still returns
    // true, and the time is never.
    EXPECT_TRUE(client.Modified(1).IsNever());
}

// The reading in place against the argument-list tokenizers that a text with escapes goes
// through: entry for entry the same, keys, flags and times.
class TokenizedIndex : public SimpleNote {
public:
    TokenizedIndex() : SimpleNote("", "", "") {}
    using SimpleNote::ParseIndexThroughTokenizer;
    using SimpleNote::ParseNoteThroughTokenizer;
};

// Writes an index out as one string, so that a difference shows whole in the failure. A deleted
// entry with key a gives "read [a]D" and its time in seconds; in an invalid index it gives "read
// invalid [a]".
std::string Entries(const SimpleNote& index, bool read) {
    std::string out = std::string(read ? "read" : "not read") + (index.IsValid() ? "" : " invalid");
    for (int i = 0; i < index.GetCount(); ++i) {
        out += " [" + index.Key(i) + "]";
        // Flags and times are asked only of a valid index, since in an invalid one a key may stand
        // without them.
        if (index.IsValid())
            out += (index.Deleted(i) ? "D" : "-") + std::to_string(index.Modified(i).GetNew());
    }
    return out;
}

TEST(SimpleNoteIndex, ReadsInPlaceAsTheTokenizersRead) {
    TimeEnvironment zone("UTC", "en_US");
    const char* m = "\"modify\": \"2024-03-15 10:00:07\"";
    const std::string texts[] = {
        // Quotes: separators inside them, a quote left open, one that does not begin an item.
        std::string("[{\"key\": \"a,b:c\", ") + m + ", \"deleted\": true}]",
        std::string("[{") + m + ", \"deleted\": false, \"key\": \"open}]",
        std::string("[{") + m + ", \"deleted\": false, \"key\": x\"y}]",
        std::string("[{") + m + ", \"deleted\": false, key: \"k\" \"l\"}]",
        std::string("[{") + m + ", \"deleted\": false, \"key\" : \" spaced \" }]",
        // Empty items and parts, white space of every kind, a value with more colons.
        std::string("[{,,") + m + ",\v\"deleted\":\tfalse\f, :\"key\": \"k\": \"j\",}]",
        std::string("[{") + m + ", \"deleted\": \"true\", \"key\": \"\"}, {\"key\"}]",
        // Braces: nested, quoted, left open; objects with nothing or no comma between them.
        std::string("[{\"meta\": {\"key\": \"in\"}, \"key\": \"{x}\", ") + m +
            ", \"deleted\": false}{\"key\": \"skipped\"}, { }, {\"key\": \"c\"]",
        std::string("[{\"key\": \"q\", ") + m + ", \"deleted\": false, \"x\": \"}\"]",
        // What the tokenizers rewrite: escapes, parenthesised groups, single quotes.
        std::string("[{\"key\": \"a\\\"b\", ") + m + ", \"deleted\": false}]",
        std::string("[{\"key\": (a, b), ") + m + ", \"deleted\": false}]",
        std::string("[{'key': 'k', ") + m + ", \"deleted\": false}]",
        std::string("[{\"key\": \"z\", ") + m + ", \"deleted\": false}, {\"key\": \"\\\\}\"}]",
    };
    for (const std::string& text : texts) {
        TokenizedIndex inPlace, tokenized;
        const bool read = inPlace.ParseIndex(text);
        EXPECT_EQ(Entries(inPlace, read),
                  Entries(tokenized, tokenized.ParseIndexThroughTokenizer(text)))
            << text;
        // The same inside as one object.
        const std::string object = text.substr(2, text.size() - 4);
        // Cutting two characters from each end takes off the "[{", but a text of several objects
        // keeps the braces between them, so ParseNote also meets input that is not a single
        // object.
        TokenizedIndex one, oneTokenized;
        one.ParseNote(object);
        oneTokenized.ParseNoteThroughTokenizer(object);
        EXPECT_EQ(Entries(one, true), Entries(oneTokenized, true)) << object;
    }
}

// Runs a client against a loopback service on a frozen clock, so that a token grows older only
// when a test advances the time.
class SimpleNoteService : public ::testing::Test {
protected:
    TimeEnvironment time{"UTC", "en_US"};
    NoteService service;
    // Must stay below the service: members are initialised in the order they are declared, and the
    // client takes its address from service.Base().
    SimpleNote client{service.Base(), NoteService::kEmail, NoteService::kPassword};
    void SetUp() override {
        ASSERT_TRUE(service.Running());
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
    }
};

TEST_F(SimpleNoteService, ALoginIsKeptForAnHour) {
    EXPECT_FALSE(client.TokenIsCached());
    EXPECT_EQ(client.GetToken(), NoteService::kToken);
    EXPECT_TRUE(client.TokenIsCached());
    // The body is the form, its values escaped, in one line of Base64.
    const std::vector<std::string> log = service.Log();
    ASSERT_EQ(log.size(), 1u);
    const std::string prefix = "POST /api/login ";
    ASSERT_EQ(log[0].substr(0, prefix.size()), prefix);
    // The log holds the body in Base64, so this decoding yields what was sent and the next one the
    // form.
    const std::string sent = Base64::Decode(log[0].substr(prefix.size()));
    // %2B is "+", %40 is "@", %26 is "&" and %3D is "=". An unescaped "&" would end the password
    // and begin another field.
    const std::string form = "email=me%2Bnotes%40example.org&password=p%26ss%3Dword";
    EXPECT_EQ(Base64::Decode(sent), form);
    EXPECT_EQ(sent, Base64::EncodeUnbroken(form));

    // One second short of the hour the token still serves and the count stays 1; at 3600 seconds
    // it has run out and GetToken logs in again.
    toolbox::Clock::Advance(3599 * toolbox::Clock::kTicksPerSecond);
    EXPECT_EQ(client.GetToken(), NoteService::kToken);
    EXPECT_EQ(service.Count(), 1);
    toolbox::Clock::Advance(toolbox::Clock::kTicksPerSecond);
    EXPECT_FALSE(client.TokenIsCached());
    EXPECT_EQ(client.GetToken(), NoteService::kToken);
    EXPECT_EQ(service.Count(), 2);
}

TEST_F(SimpleNoteService, AFailedLoginIsAskedAgain) {
    SimpleNote wrong(service.Base(), NoteService::kEmail, "guess");
    EXPECT_EQ(wrong.GetToken(), "");
    EXPECT_FALSE(wrong.TokenIsCached());
    for (const char* mode : {"500", "nothing"}) {
        // The last argument limits the failure to one request, so the login after the loop
        // succeeds without a reset.
        service.Fail("/api/login", mode, 1);
        EXPECT_EQ(client.GetToken(), "") << mode;
        EXPECT_FALSE(client.TokenIsCached()) << mode;
    }
    EXPECT_EQ(client.GetToken(), NoteService::kToken);
    // One login with the wrong password, two that failed and one that succeeded: no failure was
    // kept in place of a token.
    EXPECT_EQ(service.Count(), 4);

    // Without an address nothing is asked of anyone.
    SimpleNote nowhere("", NoteService::kEmail, NoteService::kPassword);
    EXPECT_EQ(nowhere.GetToken(), "");
    EXPECT_EQ(nowhere.GetIndex(), 0);
}

TEST_F(SimpleNoteService, TheRequestsCarryTheTokenAndTellAFailureFromAnEmptyText) {
    service.Put("k1", "caf\xC3\xA9\nnext", NoteService::kNoon);
    service.Put("k2", "", NoteService::kNoon, true);
    // GetIndex gets its own token, so the log holds the login at 0 and the index request at 1.
    ASSERT_EQ(client.GetIndex(), 2);
    EXPECT_TRUE(client.IsValid());
    EXPECT_EQ(client.Key(0), "k1");
    EXPECT_TRUE(client.Deleted(1));
    EXPECT_EQ(client.Modified(0).GetNew(), NoteService::kNoon + toolbox::kSecondsFrom1904To1970);
    // The token's "+", "/", "=", "&" and "?" reach the service whole.
    EXPECT_NE(service.Log().at(1).find("auth=t%2Bk%2Fn%3D%26%3F&email=me%2Bnotes%40example.org"),
              std::string::npos);

    EXPECT_EQ(client.GetNote("k1").UTF8(), "caf\xC3\xA9\nnext");
    // An empty note and one that could not be fetched both give ""; LastRequestFailed tells them
    // apart, and must be asked before another request is made.
    EXPECT_EQ(client.GetNote("k2").UTF8(), "");
    EXPECT_FALSE(client.LastRequestFailed());
    service.Fail("/api/note", "500", 1);
    EXPECT_EQ(client.GetNote("k1").UTF8(), "");
    EXPECT_TRUE(client.LastRequestFailed());

    const std::string key = client.CreateNote("new\ntext");
    EXPECT_EQ(service.Find(key).text, "new\ntext");
    // Upload takes the entry's place in the index read above, where 0 is k1, while Delete takes a
    // key.
    EXPECT_TRUE(client.Upload(0, "changed"));
    EXPECT_EQ(service.Find("k1").text, "changed");
    EXPECT_TRUE(client.Delete(key));
    EXPECT_TRUE(service.Find(key).deleted);
    service.Fail("any", "nothing", 1);
    EXPECT_FALSE(client.Upload(0, "lost"));
    EXPECT_EQ(service.Find("k1").text, "changed");
    // The one failure was used up by the upload, so this false comes from the unknown key.
    EXPECT_FALSE(client.Delete("no such key"));
}

} // namespace
