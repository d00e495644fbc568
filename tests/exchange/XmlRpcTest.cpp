// One XML-RPC call: the request it writes, where it posts it, how it reads each kind of
// answer, and how a run ends however the network behaves.

#include "exchange/XmlRpc.h"
#include "exchange/LoopbackServer.h"
#include "exchange/XmlRpcThread.h"
#include "foundation/XMLWriter.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The fixed frame BuildRequest is expected to put around the params element for the method "m".
// The table in IsWrittenByteForByte lists just the params, so its calls have to Use "m" for these
// two texts to match.
const std::string kHead = "<?xml version=\"1.0\"?><methodCall><methodName>m</methodName>";
const std::string kTail = "</methodCall>";

// A text with everything that is hard to carry in XML: tab, line feed, return, a control,
// non-ASCII, a character XML cannot hold (U+FFFE), an invalid byte and the markup characters.
const std::string kHostile = "a\tb\nc\rd\r\ne\x01"
                             "f \xC3\xA9 \xE4\xB8\xAD \xEF\xBF\xBE \xFF <&>'\"";
// The same as it reads back: what XML cannot hold is U+FFFD, everything else as it was.
const std::string kHostileRead = "a\tb\nc\rd\r\ne\xEF\xBF\xBD"
                                 "f \xC3\xA9 \xE4\xB8\xAD \xEF\xBF\xBD \xEF\xBF\xBD <&>'\"";

// The call's answer as a server would send it.
void Answer(XmlRpc& call, const std::string& body) {
    // The message goes straight into Response, with no thread and no server. It lives until this
    // function returns, while the tests question the call afterwards, so the call may not depend
    // on the message staying alive.
    LHTTPMessage message;
    message.SetMessageBody(body);
    call.Response(&message);
}

// The value is inserted as markup, not escaped: callers bring their own value element and write an
// ampersand as &amp;.
std::string ParamsAnswer(const std::string& value) {
    return "<?xml version=\"1.0\"?><methodResponse><params><param>" + value +
           "</param></params></methodResponse>";
}

// A struct's members in name order, one a name (the one read last), whatever the names share
// at their start or hold past it.
TEST(XmlRpcStruct, OrdersItsMembersByNameKeepingTheLastOfAName) {
    // A name's index becomes its value, which shows which of two equal names was kept: "pre"
    // stands at 2 and 9 and must read 9, "prefix00a" at 1 and 3 must read 3. The empty name is a
    // member like the others.
    const char* names[] = {"prefix00b", "prefix00a", "pre", "prefix00a",  "\xC3\xA9t\xC3\xA9",
                           "prefix00",  "z",         "",    "prefix00ab", "pre"};
    std::string members;
    for (std::size_t i = 0; i < std::size(names); ++i)
        members += "<member><name>" + std::string(names[i]) + "</name><value>" + std::to_string(i) +
                   "</value></member>";
    XmlRpc call("http://127.0.0.1/RPC2");
    Answer(call, ParamsAnswer("<value><struct>" + members + "</struct></value>"));
    std::vector<std::string> read;
    for (const auto& [name, value] : call.GetResults().GetMembers())
        read.push_back(name + "=" + value);
    // The order is by unsigned bytes, with a shorter name before a longer one that begins with it.
    // "prefix00" has exactly eight bytes, so its longer relatives differ from it beyond the
    // eighth. The name starting with byte C3 comes after "z"; comparing signed chars would put it
    // before the ASCII names.
    const std::vector<std::string> expected = {
        "=7",           "pre=9",       "prefix00=5", "prefix00a=3",
        "prefix00ab=8", "prefix00b=0", "z=6",        "\xC3\xA9t\xC3\xA9=4"};
    EXPECT_EQ(read, expected);
}

// Many members whose names share their first eight or sixteen bytes or more, of every length
// around those, with repeats: the order and the kept values are those of a map filled in
// reading order.
TEST(XmlRpcStruct, ManyMembersSortAsAMapKeepsThem) {
    // Starts of 0, 8, 16 and 23 bytes with up to three letters added give lengths 0 to 3, 8 to 11,
    // 16 to 19 and 23 to 26, so names end on both sides of the eight and sixteen byte marks.
    const std::string starts[] = {"", "abcdefgh", "abcdefghijklmnop", "abcdefghijklmnopqrstuvw"};
    std::map<std::string, std::string> expected;
    std::string members;
    // A fixed seed makes each run build the same members, so a failure can be repeated. It is
    // unsigned because the multiplication below overflows, which wraps for unsigned and would be
    // undefined for a signed int.
    unsigned seed = 7;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The shift binds tighter than the mask, so this takes bits 16 and 17. The low bits of
        // such a generator repeat after short periods, which is why the choices come from bit 16
        // upwards.
        std::string name = starts[seed >> 16 & 3];
        const std::size_t extra = seed >> 20 & 3;
        // Each added letter is one of a to d. That allows 1 + 4 + 16 + 64 = 85 endings for each of
        // the four starts, at most 340 different names, so 3000 members are bound to repeat many
        // of them.
        for (std::size_t k = 0; k < extra; ++k)
            name += char('a' + (seed >> (24 + 2 * k) & 3));
        const std::string value = std::to_string(i);
        // Assignment overwrites an earlier value of the same name, which is the rule the struct is
        // held to; insert or emplace would keep the first one instead.
        expected[name] = value;
        members += "<member><name>" + name + "</name><value>" + value + "</value></member>";
    }
    XmlRpc call("http://127.0.0.1/RPC2");
    Answer(call, ParamsAnswer("<value><struct>" + members + "</struct></value>"));
    const auto& read = call.GetResults().GetMembers();
    // This has to stop the test on a difference: std::equal below gets no end for the map and
    // would run past it if more members were read than expected.
    ASSERT_EQ(read.size(), expected.size());
    EXPECT_TRUE(
        std::equal(read.begin(), read.end(), expected.begin(), [](const auto& a, const auto& b) {
            return a.first == b.first && a.second == b.second;
        }));
}

// Even a call without parameters writes an empty params element. In a string the apostrophe is
// escaped but the quotation mark is not. AddStruct and the AddParameter that takes a type write
// their content as it stands, so whoever calls them must escape it first.
TEST(XmlRpcRequest, IsWrittenByteForByte) {
    const struct {
        const char* name;
        std::function<void(XmlRpc&)> add;
        std::string params;
    } cases[] = {
        {"none", [](XmlRpc&) {}, "<params></params>"},
        {"string", [](XmlRpc& c) { c.AddParameter("1 < 2 & 'x' \"y\""); },
         "<params><param><value><string>1 &lt; 2 &amp; &apos;x&apos; \"y\"</string></value>"
         "</param></params>"},
        {"booleans",
         [](XmlRpc& c) {
             c.AddBoolean(true);
             c.AddBoolean(false);
         },
         "<params><param><value><boolean>1</boolean></value></param>"
         "<param><value><boolean>0</boolean></value></param></params>"},
        {"int", [](XmlRpc& c) { c.AddInt(-5); },
         "<params><param><value><int>-5</int></value></param></params>"},
        {"double", [](XmlRpc& c) { c.AddDouble(0.1); },
         "<params><param><value><double>0.1</double></value></param></params>"},
        {"struct", [](XmlRpc& c) { c.AddStruct("<member><name>a</name></member>"); },
         "<params><param><value><struct><member><name>a</name></member></struct></value>"
         "</param></params>"},
        {"other type", [](XmlRpc& c) { c.AddParameter("base64", "<&>"); },
         "<params><param><value><base64><&></base64></value></param></params>"},
    };
    for (const auto& c : cases) {
        XmlRpc call("http://127.0.0.1/RPC2");
        call.Use("m");
        c.add(call);
        // BuildRequest is asked without starting the call, so no server is needed. The case's name
        // goes into the message because the loop shares one line for all cases.
        EXPECT_EQ(call.BuildRequest(), kHead + c.params + kTail) << c.name;
    }
}

TEST(XmlRpcRequest, EveryValueTypeReadsBackAsWritten) {
    // A request's parameters answered back as a response: what the call writes, it reads.
    auto roundTrip = [](const std::function<void(XmlRpc&)>& add) {
        // No method is set here: RequestParameters gives just the params element, which has the
        // same form in a request and a response, and the call is never started.
        XmlRpc written("http://127.0.0.1/RPC2");
        add(written);
        // Held by pointer so that the call can be handed back and questioned after the lambda has
        // ended.
        auto read = std::make_unique<XmlRpc>("http://127.0.0.1/RPC2");
        Answer(*read, "<?xml version=\"1.0\"?><methodResponse>" + written.RequestParameters() +
                          "</methodResponse>");
        EXPECT_TRUE(read->IsDone());
        return read;
    };
    EXPECT_EQ(roundTrip([](XmlRpc& c) { c.AddParameter(kHostile); })->Result(), kHostileRead);
    // Results are texts whatever type was sent: the int reads "-5" and the true boolean reads "1",
    // the form it has in the XML.
    EXPECT_EQ(roundTrip([](XmlRpc& c) { c.AddInt(-5); })->Result(), "-5");
    EXPECT_EQ(roundTrip([](XmlRpc& c) { c.AddBoolean(true); })->Result(), "1");
    // The exponent is written with two digits, so -2.5e-7 comes back as "-2.5e-07": the same
    // number, though not the same spelling.
    EXPECT_EQ(roundTrip([](XmlRpc& c) { c.AddDouble(-2.5e-7); })->Result(), "-2.5e-07");

    // Name and value are escaped here because AddStruct inserts its text unchanged; the raw markup
    // characters would break the document.
    const std::string member = "<member><name>" + XMLWriter::ToXML(kHostile, true) +
                               "</name><value><string>" + XMLWriter::ToXML(kHostile, true) +
                               "</string></value></member>";
    const auto structured = roundTrip([&](XmlRpc& c) { c.AddStruct(member); });
    // The member is found under its name as read, with U+FFFD in it, not as it was written. A
    // struct leaves the single Result empty.
    EXPECT_EQ(structured->GetResult(kHostileRead), kHostileRead);
    EXPECT_EQ(structured->Result(), "");

    // The typed AddParameter supplies the array element, so the text passed starts at data. The
    // int among the values joins the array as the text "3".
    const auto listed = roundTrip([](XmlRpc& c) {
        c.AddParameter("array", "<data><value><string>" + XMLWriter::ToXML(kHostile, true) +
                                    "</string></value><value><int>3</int></value></data>");
    });
    EXPECT_EQ(listed->GetArray(), (std::vector<std::string>{kHostileRead, "3"}));
}

TEST(XmlRpcEndpoint, NamesHostPortAndTheWholePath) {
    // A path of 301 characters, and in the last case a host of 304, must come through uncut.
    const std::string longPath = "/" + std::string(300, 'p');
    // The cases fix the defaults: port 80 without encryption and 443 with it unless the address
    // names one, "/" when it has no path, and the query kept as part of the target. The scheme
    // counts in upper case too.
    const struct {
        std::string url;
        std::string host;
        int port;
        std::string target;
        bool secure;
    } cases[] = {
        {"127.0.0.1:8080/RPC2", "127.0.0.1", 8080, "/RPC2", false},
        {"http://example.org/RPC2?key=1&b=2", "example.org", 80, "/RPC2?key=1&b=2", false},
        {"http://example.org", "example.org", 80, "/", false},
        {"https://example.org/rpc", "example.org", 443, "/rpc", true},
        {"HTTPS://example.org:8443/rpc", "example.org", 8443, "/rpc", true},
        {"http://example.org" + longPath, "example.org", 80, longPath, false},
        {"http://" + std::string(300, 'h') + ".org/", std::string(300, 'h') + ".org", 80, "/",
         false},
    };
    for (const auto& c : cases) {
        // The thread is never started; it is made for its handling of the URL. GetURL has to be
        // asked before DeleteThread ends the object.
        auto* thread = new XmlRpcThread(c.url, "", nullptr);
        // FixURL works on the thread's own URL, so Aim below gets what GetURL returns afterwards
        // and not c.url, which in the first case has no scheme.
        thread->FixURL();
        const XmlRpcThread::Destination to = XmlRpcThread::Aim(thread->GetURL());
        thread->DeleteThread();
        EXPECT_EQ(to.host, c.host) << c.url;
        EXPECT_EQ(to.port, c.port) << c.url;
        EXPECT_EQ(to.target, c.target) << c.url;
        EXPECT_EQ(to.secure, c.secure) << c.url;
    }
    // Another scheme, a missing host and an address that is no web address all have to end in the
    // same error code.
    for (const char* notHTTP : {"ftp://example.org/rpc", "http://", "mailto:someone@example.org"}) {
        try {
            XmlRpcThread::Aim(notHTTP);
            // Reached when Aim accepts the address. Without this line a missing exception would
            // pass unnoticed.
            ADD_FAILURE() << notHTTP;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), toolbox::kNetBadAddress) << notHTTP;
        }
    }
}

TEST(XmlRpcResponse, IsReadIntoResultStructArrayOrFault) {
    const std::string faultBody =
        "<methodResponse><fault><value><struct>"
        "<member><name>faultCode</name><value><int>4</int></value></member>"
        "<member><name>faultString</name><value><string>Too many</string></value></member>"
        "</struct></value></fault></methodResponse>";
    const struct {
        const char* name;
        std::string body;
        // The statuses tell apart answers that look alike: a root with no children ends as 2, a
        // root with an unknown child or text that does not parse as 4, and params without a param
        // still as 3. A fault is also 3, since the call itself completed; IsFaulted makes the
        // difference.
        SInt32 status;
        bool faulted;
        std::string result;               // GetResult of any name but those below
        // Nothing after the equals sign means the name must read as empty. In the last case the
        // member b has no value, so reading stops there: a keeps its 1, c is never reached, and
        // the status is 3 all the same.
        std::vector<std::string> members; // name=value pairs through GetResult
        std::vector<std::string> array;
    } cases[] = {
        {"untyped",
         ParamsAnswer("<value>plain &amp; text</value>"),
         3,
         false,
         "plain & text",
         {},
         {}},
        {"typed, non-ASCII",
         ParamsAnswer("<value>\n <string>caf\xC3\xA9</string>\n</value>"),
         3,
         false,
         "caf\xC3\xA9",
         {},
         {}},
        {"struct",
         ParamsAnswer("<value><struct><member><name>a</name><value><int>1</int></value></member>"
                      "<member><name>b</name><value>two</value></member>"
                      "<member><name>a</name><value>again</value></member></struct></value>"),
         3,
         false,
         "",
         {"a=again", "b=two"},
         {}},
        {"array",
         ParamsAnswer("<value><array><data><value><int>1</int></value><value>two</value>"
                      "</data></array></value>"),
         3,
         false,
         "",
         {},
         {"1", "two"}},
        {"array without data", ParamsAnswer("<value><array/></value>"), 3, false, "", {}, {}},
        {"fault", faultBody, 3, true, "", {}, {}},
        {"not XML", "<methodResponse><params>", 4, false, "", {}, {}},
        {"neither fault nor params",
         "<methodResponse><other/></methodResponse>",
         4,
         false,
         "",
         {},
         {}},
        {"root without children", "<methodResponse/>", 2, false, "", {}, {}},
        {"params without param",
         "<methodResponse><params/></methodResponse>",
         3,
         false,
         "",
         {},
         {}},
        {"any root name",
         "<answer><params><param><value>x</value></param></params></answer>",
         3,
         false,
         "x",
         {},
         {}},
        {"member without value",
         ParamsAnswer("<value><struct><member><name>a</name><value>1</value></member>"
                      "<member><name>b</name></member>"
                      "<member><name>c</name><value>3</value></member></struct></value>"),
         3,
         false,
         "",
         {"a=1", "c="},
         {}},
    };
    for (const auto& c : cases) {
        XmlRpc call("http://127.0.0.1/RPC2");
        Answer(call, c.body);
        EXPECT_EQ(call.Status(), c.status) << c.name;
        EXPECT_EQ(call.IsFaulted(), c.faulted) << c.name;
        // The body is kept as received, also when it could not be parsed.
        EXPECT_EQ(call.XMLResult(), c.body) << c.name;
        // A single value is returned whatever name is asked for, so "anything" gives "x" for the
        // value x. In a struct the name has to exist, and an unknown one gives an empty text.
        EXPECT_EQ(call.GetResult("anything"), c.result) << c.name;
        for (const std::string& pair : c.members) {
            // The pair splits at its first equals sign. For "c=" the second part starts at the
            // very end of the text, which substr allows and answers with an empty string.
            const auto equals = pair.find('=');
            EXPECT_EQ(call.GetResult(pair.substr(0, equals)), pair.substr(equals + 1))
                << c.name << " " << pair;
        }
        EXPECT_EQ(call.GetArray(), c.array) << c.name;
    }

    // A fault's members are reached through GetFault alone; asking GetResult for the same name
    // gives nothing, so a fault cannot be taken for a result.
    XmlRpc faulted("http://127.0.0.1/RPC2");
    Answer(faulted, faultBody);
    EXPECT_TRUE(faulted.IsDone());
    EXPECT_EQ(faulted.GetFault("faultString"), "Too many");
    EXPECT_EQ(faulted.GetFault("faultCode"), "4");
    EXPECT_EQ(faulted.GetResult("faultString"), "");
    EXPECT_NE(faulted.GetResponse(), nullptr);

    // A call that was not faulted tells no fault; an answer without a message reads nothing.
    XmlRpc plain("http://127.0.0.1/RPC2");
    Answer(plain, ParamsAnswer("<value>x</value>"));
    EXPECT_EQ(plain.GetFault("faultString"), "");
    XmlRpc none("http://127.0.0.1/RPC2");
    // A null message still ends the call as done, without a response to look at.
    none.Response(nullptr);
    EXPECT_TRUE(none.IsDone());
    EXPECT_EQ(none.GetResponse(), nullptr);
}

TEST(XmlRpcStructReading, StopsAtABrokenMemberKeepingThoseBefore) {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse("<struct><member><name>a</name><value>1</value></member>"
                             "<member><name>b</name></member></struct>"));
    XmlRpcStruct members;
    // FromXml throws at the member without a value but leaves what it had read in the object, so a
    // caller that catches the exception can still use "a".
    EXPECT_THROW(members.FromXml(reader.GetRoot()), LException);
    EXPECT_EQ(members.Get("a"), "1");
    // Given the same element, the constructor lets no exception out and yields an empty struct.
    // Whoever wants the members before the break has to use FromXml.
    EXPECT_TRUE(XmlRpcStruct(reader.GetRoot()).IsEmpty());
    // Null is allowed and clears the object: the "a" from before is gone.
    members.FromXml(nullptr);
    EXPECT_TRUE(members.IsEmpty());

    // Of a name read twice before the break the later stays; one after it is not read.
    ASSERT_TRUE(reader.Parse("<struct><member><name>b</name><value>1</value></member>"
                             "<member><name>a</name><value>1</value></member>"
                             "<member><name>b</name><value>2</value></member>"
                             "<member><value>x</value></member>"
                             "<member><name>a</name><value>3</value></member></struct>"));
    // The fourth member has no name and ends the reading, so "a" stays 1 and never becomes 3,
    // while "b" has already gone from 1 to 2.
    EXPECT_THROW(members.FromXml(reader.GetRoot()), LException);
    // The members are in name order although "b" was read first, so sorting and dropping repeats
    // must happen even when the reading ends in an exception.
    const XmlRpcStruct::Members kept = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(members.GetMembers(), kept);
}

// A call whose transport raises one code in place of any network, and which writes down the
// reports it hears.
class ScriptedCall : public XmlRpc {
public:
    class Raising : public XmlRpcThread {
    public:
        Raising(const std::string& url, XmlRpc* owner, OSStatus code)
            : XmlRpcThread(url, "", owner), mCode(code) {}

    protected:
        // Throwing from the transport step leaves the turning of a code into a report to
        // XmlRpcThread's own code, which is what the test is about. The destination and the
        // message stay untouched.
        void Transmit(const Destination&, LHTTPMessage&) override { Throw_(mCode); }

    private:
        OSStatus mCode;
    };

    // The method is set at once because a call without one does not start, and the code would then
    // never be raised.
    ScriptedCall(OSStatus code) : XmlRpc("http://127.0.0.1/RPC2"), mCode(code) { Use("m"); }
    std::vector<std::string> heard;

    // Like the three overrides after it, this notes the report first and then passes it on, so
    // that status and message come about as in a plain XmlRpc.
    void Offline(LThread* thread) override {
        heard.push_back("offline");
        XmlRpc::Offline(thread);
    }
    void TimedOut(LThread* thread) override {
        heard.push_back("timed out");
        XmlRpc::TimedOut(thread);
    }
    void ConnectionError(LThread* thread, int code) override {
        heard.push_back("error " + std::to_string(code));
        XmlRpc::ConnectionError(thread, code);
    }
    void AnswerTooLarge(LThread* thread) override {
        heard.push_back("too large");
        XmlRpc::AnswerTooLarge(thread);
    }

protected:
    // The replacement thread gets this call as its owner, which is how its reports reach the
    // overrides above. The second argument is dropped, as Transmit sends nothing.
    XmlRpcThread* MakeThread(const std::string& url, const std::string&) override {
        return new Raising(url, this, mCode);
    }

private:
    OSStatus mCode;
};

TEST(XmlRpcTransport, EachFailureIsReportedAsItsKind) {
    using V = std::vector<std::string>;
    // The order in heard counts: a name that is not found gives an error and then offline. One
    // offline report leaves the status at 2; repeated runs are needed to reach 6, as the refused
    // call in EndsAsTheNetworkLetsIt shows. The last two codes reach none of the four overrides
    // and still end the call as 2.
    const struct {
        OSStatus code;
        V heard;
        SInt32 status;
    } cases[] = {
        {toolbox::kNetNameNotFound, V{"error 3170", "offline"}, 2},
        {toolbox::kNetConnectionRefused, V{"offline"}, 2},
        {toolbox::kNetConnectionReset, V{"offline"}, 2},
        {toolbox::kNetNoRoute, V{"offline"}, 2},
        {toolbox::kNetTimedOut, V{"timed out"}, 2},
        {toolbox::kNetTransferTooLong, V{"timed out"}, 2},
        {toolbox::kNetNoData, V{"error -3162"}, 5},
        {toolbox::kNetCutOff, V{"error -4010"}, 5},
        {toolbox::kNetReplyTooLarge, V{"too large"}, 2},
        {toolbox::kNetUntrustedPeer, V{}, 2},
        {toolbox::kNetFailed, V{}, 2},
    };
    for (const auto& c : cases) {
        ScriptedCall call(c.code);
        call.WaitForCompletion();
        EXPECT_EQ(call.heard, c.heard) << c.code;
        EXPECT_EQ(call.Status(), c.status) << c.code;
        // The call must have let go of its thread by the time waiting ends, or it would hold a
        // pointer to a thread that is gone.
        EXPECT_EQ(call.GetThread(), nullptr) << c.code;
    }
    // Counted after the loop, when all its calls are destroyed: a failing transport may not leave
    // a thread behind.
    EXPECT_EQ(LThread::Count(), 0u);

    ScriptedCall large(toolbox::kNetReplyTooLarge);
    large.WaitForCompletion();
    EXPECT_EQ(large.StatusMessage(),
              "The answer from http://127.0.0.1/RPC2 is larger than 16 MB and was not read.");
}

class XmlRpcCall : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a server
    // that has no port.
    void SetUp() override { ASSERT_NE(server.Port(), 0); }
    // The body's local calls are already destroyed here, so the count covers threads stopped by a
    // call's destructor as well as those that ended by themselves.
    void TearDown() override { EXPECT_EQ(LThread::Count(), 0u); }

    LoopbackServer server;
};

TEST_F(XmlRpcCall, StartsOnlyWithAMethodAndWaitingStartsANewCall) {
    // Without a method Start makes no thread, and waiting has to return at once instead of waiting
    // for one. The status stays 0.
    XmlRpc nameless(server.URL("/RPC2"));
    nameless.Start();
    EXPECT_EQ(nameless.GetThread(), nullptr);
    nameless.WaitForCompletion();
    EXPECT_EQ(nameless.Status(), 0);

    XmlRpc call(server.URL("/RPC2"));
    call.Use("echo.plain");
    call.AddParameter("hello");
    // Start is never called on this object: waiting on an idle call starts it.
    EXPECT_TRUE(call.IsIdling());
    call.WaitForCompletion();
    EXPECT_TRUE(call.IsDone());
    EXPECT_FALSE(call.IsIdling());
    EXPECT_EQ(call.Result(), "hello");
    // An ended call is not run again by waiting.
    call.WaitForCompletion();
    EXPECT_TRUE(call.IsDone());
}

TEST_F(XmlRpcCall, ReadsWhatTheServiceAnswers) {
    auto run = [&](const std::string& method, const std::vector<std::string>& values) {
        auto call = std::make_unique<XmlRpc>(server.URL("/RPC2?session=1"));
        call->Use(method);
        for (const std::string& value : values)
            call->AddParameter(value);
        call->Start();
        // The call has to count as busy as soon as Start returns, before anything waits for it.
        EXPECT_TRUE(call->IsBusy());
        // While it runs, the message is the address without its query: the call was made for
        // /RPC2?session=1 and shows /RPC2.
        EXPECT_EQ(call->StatusMessage(), server.URL("/RPC2"));
        call->WaitForCompletion();
        return call;
    };
    EXPECT_EQ(run("echo.plain", {"caf\xC3\xA9 <&>"})->Result(), "caf\xC3\xA9 <&>");
    const auto structured = run("echo.struct", {"a", "b", "c"});
    EXPECT_EQ(structured->GetResult("name"), "quill");
    EXPECT_EQ(structured->GetResult("count"), "3");
    EXPECT_EQ(structured->GetResult("absent"), "");
    EXPECT_EQ(run("echo.array", {"a", "b"})->GetArray(), (std::vector<std::string>{"a", "b"}));
    const auto faulted = run("echo.fault", {});
    EXPECT_TRUE(faulted->IsDone());
    EXPECT_TRUE(faulted->IsFaulted());
    EXPECT_EQ(faulted->GetFault("faultString"), "no such thing");
    EXPECT_EQ(faulted->GetFault("faultCode"), "7");
}

TEST_F(XmlRpcCall, PostsTheRequestTextWithItsFields) {
    XmlRpc call(server.URL("/echo"));
    call.Use("m");
    call.AddParameter(kHostile);
    call.AddInt(-5);
    call.WaitForCompletion();
    // The server answers the request it received, which is no response.
    EXPECT_TRUE(call.IsBad());
    // A reference into the call, which outlives it here. BuildRequest is asked again after the run
    // and must give the same bytes that were sent.
    const std::string& received = call.XMLResult();
    const std::string request = call.BuildRequest();
    EXPECT_EQ(received.substr(0, received.find("\r\n")), "POST /echo HTTP/1.0");
    // The list's elements must all be std::string for its type to be deduced, hence the wrapped
    // literals. Each field is searched with the line ends around it, so a length of 12 would not
    // be found in 123.
    for (const std::string& field :
         {"Host: 127.0.0.1:" + std::to_string(server.Port()), std::string("Content-Type: text/xml"),
          std::string("User-Agent: Quillfern"),
          "Content-Length: " + std::to_string(request.size())})
        EXPECT_NE(received.find("\r\n" + field + "\r\n"), std::string::npos) << field;
    // The first blank line ends the header, and its four bytes are skipped. The line breaks in
    // kHostile lie in the body, after that point.
    EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4), request);
}

TEST_F(XmlRpcCall, EndsAsTheNetworkLetsIt) {
    const struct {
        // The number for /big is 17 * 1024 * 1024 = 17825792, above the 16 MB that the call's
        // message names as its limit.
        std::string target;
        SInt32 status;
    } cases[] = {
        {"/notxml", XmlRpc::kBad},
        {"/cut", XmlRpc::kNetworkProblem},
        {"/empty", XmlRpc::kNetworkProblem},
        {"/stall", XmlRpc::kFailed},
        {"/big?" + std::to_string(17 * 1024 * 1024), XmlRpc::kFailed},
    };
    for (const auto& c : cases) {
        XmlRpc call(server.URL(c.target));
        // Short, so that /stall ends by time-out quickly.
        call.SetTimeout(std::chrono::milliseconds(300));
        call.Use("m");
        call.WaitForCompletion();
        EXPECT_EQ(call.Status(), c.status) << c.target;
        EXPECT_EQ(call.GetThread(), nullptr) << c.target;
        if (c.target.starts_with("/big")) {
            EXPECT_NE(call.StatusMessage().find("larger than 16 MB"), std::string::npos);
        }
    }

    // What is meant for an encrypted channel is never sent in the clear: a server that cannot
    // answer the handshake gets nothing.
    XmlRpc secure(server.URL("/RPC2", "https"));
    // The handshake may wait for an answer that never comes; this bounds the wait.
    secure.SetTimeout(std::chrono::milliseconds(500));
    secure.Use("echo.plain");
    secure.AddParameter("x");
    secure.WaitForCompletion();
    EXPECT_EQ(secure.Status(), XmlRpc::kFailed);
    EXPECT_EQ(secure.Result(), "");

    // Nothing listens: three failed runs, then the call gives up as offline.
    XmlRpc refused("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/RPC2");
    refused.Use("m");
    std::vector<SInt32> statuses;
    // The same object is started each time, because the failures add up within a call. Start runs
    // an ended call again, which waiting alone does not do; the fourth round turns 2, 2, 2 into 6.
    for (int run = 0; run < 4; ++run) {
        refused.Start();
        refused.WaitForCompletion();
        statuses.push_back(refused.Status());
    }
    EXPECT_EQ(statuses, (std::vector<SInt32>{2, 2, 2, 6}));
    EXPECT_EQ(refused.StatusMessage(), "offline");
}

TEST_F(XmlRpcCall, AnAnswerThatComesTooSlowlyIsAbandonedAtTheWaitLimit) {
    // A byte every tenth of a second keeps each network operation under its time-out.
    XmlRpc call(server.URL("/drip"));
    call.Use("m");
    // The time-out is left as it is, so the limit on the whole wait is what has to end this call.
    call.SetWaitLimit(30);
    call.WaitForCompletion();
    // IsFailed has to hold for an abandoned call too, not just for the status kFailed.
    EXPECT_TRUE(call.IsFailed());
    EXPECT_EQ(call.Status(), XmlRpc::kAbandoned);
    EXPECT_EQ(call.GetThread(), nullptr);

    // A call that goes while its thread runs takes the thread with it.
    auto going = std::make_unique<XmlRpc>(server.URL("/stall"));
    going->Use("m");
    going->Start();
    // Makes sure a thread is really running, since otherwise destroying the call would prove
    // nothing.
    ASSERT_NE(going->GetThread(), nullptr);
    // Nothing is checked after this in the body; TearDown's thread count is the check. A thread
    // that outlived the call would report to an owner that no longer exists.
    going.reset();
}

} // namespace
