// Update pings against the tests' own XML-RPC service: what is sent and what each kind of
// answer leaves in the result code and text.

#include "exchange/Ping.h"
#include "exchange/LoopbackServer.h"
#include "exchange/XmlRpc.h"
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests' service answers the two methods differently: the plain ping with the number of
// parameters it received, the extended one with the values joined by "|". That makes unsent and
// empty parameters visible in the result text.
const std::string kMethod = "weblogUpdates.ping";
const std::string kExtended = "weblogUpdates.extendedPing";

TEST(Pinging, LeavesTheServicesCodeAndText) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    // Nothing listens on this port, so the call fails before there is any answer to read.
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/RPC2";
    const struct {
        const char* name;
        // The table is const, but the pointer's target is not, so the loop can still run each
        // ping.
        std::unique_ptr<Ping> ping;
        SInt32 code;
        std::string text;
    } cases[] = {
        {"both extras empty", std::make_unique<Ping>(server.URL("/RPC2"), kMethod, "W", "U"), 0,
         "Thanks for 2 parameters"},
        {"only extra 2", std::make_unique<Ping>(server.URL("/RPC2"), kMethod, "W", "U", "", "feed"),
         0, "Thanks for 4 parameters"}, // the empty third keeps its place
        {"both extras",
         std::make_unique<Ping>(server.URL("/RPC2"), kMethod, "W", "U", "one", "two"), 0,
         "Thanks for 4 parameters"},
        {"flerror true", std::make_unique<Ping>(server.URL("/RPC2?refuse"), kMethod, "W", "U"), 1,
         "Refused with 2 parameters"},
        {"fault", std::make_unique<Ping>(server.URL("/RPC2?fault"), kMethod, "W", "U"), 4,
         "Pinged too often"},
        {"no flerror", std::make_unique<Ping>(server.URL("/RPC2?bare"), kMethod, "W", "U"), 0,
         "Bare answer"},
        // An extended ping's values each keep their place; empty ones at the end stay unsent.
        {"extended, the third empty",
         std::make_unique<Ping>(server.URL("/RPC2"), kExtended, "W", "U", "", "feed"), 0,
         "W|U||feed"},
        {"extended, the fourth empty",
         std::make_unique<Ping>(server.URL("/RPC2"), kExtended, "W", "U", "page", ""), 0,
         "W|U|page"},
        {"extended, both empty",
         std::make_unique<Ping>(server.URL("/RPC2"), kExtended, "W", "U", "", ""), 0, "W|U"},
        {"no service", std::make_unique<Ping>(refused, kMethod, "W", "U"), -1, "is busy."},
        {"no XML-RPC answer", std::make_unique<Ping>(server.URL("/notxml"), kMethod, "W", "U"), -1,
         "is busy."},
    };
    for (const auto& c : cases) {
        // Called directly instead of starting a thread, so the result can be read on the next
        // line.
        c.ping->Run();
        EXPECT_EQ(c.ping->ResultCode(), c.code) << c.name;
        EXPECT_EQ(c.ping->ResultString(), c.text) << c.name;
        // Zero for the failed calls too: a failure shows in the result code, -1 without a usable
        // answer or the fault's own code, such as 4.
        EXPECT_EQ(c.ping->Status(), 0) << c.name;
    }
    EXPECT_EQ(LThread::Count(), 0u);
}

// A ping whose runs go to the addresses given, one after another.
class WanderingPing : public Ping {
public:
    // The base gets no address, since MakeCall below supplies one for each run.
    explicit WanderingPing(std::vector<std::string> servers)
        : Ping("", kMethod, "W", "U"), mServers(std::move(servers)) {}

protected:
    // Const in the base, hence the mutable counter. A run beyond the last address throws from
    // at().
    std::unique_ptr<XmlRpc> MakeCall() const override {
        return std::make_unique<XmlRpc>(mServers.at(mRun++));
    }

private:
    std::vector<std::string> mServers;
    mutable std::size_t mRun = 0;
};

// The first run sets the code to 1, so the second can show that it is kept and not put back to 0.
// The text is replaced all the same.
TEST(Pinging, AFlerrorThatIsNoNumberLeavesTheCodeAsItWas) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    WanderingPing ping({server.URL("/RPC2?refuse"), server.URL("/RPC2?word")});
    ping.Run();
    EXPECT_EQ(ping.ResultCode(), 1);
    ping.Run();
    EXPECT_EQ(ping.ResultCode(), 1);
    EXPECT_EQ(ping.ResultString(), "Odd");
}

} // namespace
