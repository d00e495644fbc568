// The idle work of an application document: when rules and agents run, and the weblog
// update pings.

#include "document/DocumentFixture.h"
#include "document/RuleManager.h"
#include "exchange/LoopbackServer.h"
#include "exchange/Ping.h"
#include "exchange/XmlRpc.h"
#include "hypertext/AgentManager.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "toolbox/sys/Clock.h"

#include <filesystem>
#include <stdexcept>

namespace {

using toolbox::Clock;

// Counts the agent updates; may throw, or leave the document modified.
struct CountingAgents : AgentManager {
    // Raised before anything can throw, so a failed update counts as well.
    int updates = 0;
    bool throws = false;
    // When set, Update marks this document modified, which shows whether the caller puts the flag
    // back.
    HypertextDoc* modifies = nullptr;
    void Update(HypertextDoc*, bool) override {
        ++updates;
        if (modifies)
            modifies->SetModified(true);
        if (throws)
            throw std::runtime_error("agent failed");
    }
};

// Gives the document sixty notes whose rule adds one to the note's own Runs, so the sum of Runs
// tells how many rules have run. Tests move the clock with Clock::Advance and call Pass for a
// single round of idle work, which lets them check the tick before a limit and the limit itself.
struct Idle : DocumentFixture {
    // SetUp hands this to the document; the fixture keeps the pointer to read the count and set
    // the faults.
    CountingAgents* agents = new CountingAgents;
    std::vector<Node*> ruled;

    void SetUp() override {
        DocumentFixture::SetUp();
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        doc->SetAgentManager(agents);
        doc->GetPreferences()->mAutomaticAgentUpdate = 1;
        // Runs has to exist as a number before the rules are set, so that $Runs+1 adds and
        // GetDouble reads the sum back.
        Model()->Attributes()->CreateBasicAttribute("Runs", "User", true, Attribute::kNumberType);
        for (int i = 0; i < 60; ++i) {
            Node* note = NewNote("ruled " + std::to_string(i));
            note->Set("Rule", std::string("$Runs=$Runs+1"));
            ruled.push_back(note);
        }
        // Comes after the loop, when the notes already carry their rules.
        doc->RestoreRuleManager();
        Clock::Advance(10000);
    }
    // The document is on duty while it is the target commander; giving the target to the
    // application puts it in the background.
    void OnDuty(bool on) { LCommander::SwitchTarget(on ? static_cast<LCommander*>(doc) : &app); }
    // Adds up all the notes, so it does not matter which of them a pass picked.
    int RulesRun() const {
        int runs = 0;
        for (Node* note : ruled)
            runs += int(note->GetDouble("Runs"));
        return runs;
    }
    void Pass() { doc->SpendTime(EventRecord{}); }
    // The user's configuration file with these elements: the ping services tests dial.
    void Configure(const std::string& elements) const {
        // Lies under the fixture's home folder. Each call writes the whole file anew, so elements
        // from an earlier call are gone.
        const std::string edition = home.Home() + "/.local/share/Wisp";
        std::filesystem::create_directories(edition);
        testsupport::WriteFile(edition + "/config.xml", "<config>" + elements + "</config>");
    }
};

TEST_F(Idle, TypingKeepsRulesAndAgentsWaiting) {
    OnDuty(true);
    for (int i = 0; i < 5; ++i) {
        doc->KeyPressed();
        // Five rounds of kKeyPause - 1 add up to far more than one pause, yet nothing may run: the
        // pause is counted from the latest key, and each round presses one.
        Clock::Advance(LarchDoc::kKeyPause - 1);
        Pass();
    }
    EXPECT_EQ(RulesRun(), 0);
    EXPECT_EQ(agents->updates, 0);
    // The pause is long enough for rules, not yet for agents.
    Clock::Advance(1);
    Pass();
    // Exactly kKeyPause after the last key is enough; one pass then runs kRulesOnDuty rules and
    // leaves the others for later passes.
    EXPECT_EQ(RulesRun(), LarchDoc::kRulesOnDuty);
    EXPECT_EQ(agents->updates, 0);
    // kKeyPause has gone by since the last key, so this brings the total to kAgentInterval - 1,
    // one tick too early for agents.
    Clock::Advance(LarchDoc::kAgentInterval - LarchDoc::kKeyPause - 1);
    Pass();
    EXPECT_EQ(agents->updates, 0);
    Clock::Advance(1);
    Pass();
    EXPECT_EQ(agents->updates, 1);
    // The next update waits for the interval after the end of this one.
    Pass();
    EXPECT_EQ(agents->updates, 1);
    Clock::Advance(LarchDoc::kAgentInterval);
    Pass();
    EXPECT_EQ(agents->updates, 2);
}

TEST_F(Idle, ABackgroundDocumentRunsOneRuleAndWaitsThirtyTimesAsLong) {
    OnDuty(false);
    doc->KeyPressed();
    // One tick short of the background wait, which is the normal interval times the factor. That
    // is ample for rules, so the same pass runs kRulesBehind of them but no agents.
    Clock::Advance(LarchDoc::kAgentInterval * LarchDoc::kBackgroundFactor - 1);
    Pass();
    EXPECT_EQ(RulesRun(), LarchDoc::kRulesBehind);
    EXPECT_EQ(agents->updates, 0);
    Clock::Advance(1);
    Pass();
    EXPECT_EQ(agents->updates, 1);
    // Without the preference no update starts, however long the pause.
    doc->GetPreferences()->mAutomaticAgentUpdate = 0;
    Clock::Advance(100000);
    Pass();
    EXPECT_EQ(agents->updates, 1);
}

TEST_F(Idle, AgentUpdatesNeverLeaveTheDocumentModifiedAndAFailedOneNoCurrentAgent) {
    agents->modifies = doc;
    doc->SetModified(false);
    doc->UpdateAgents(true);
    EXPECT_EQ(agents->updates, 1);
    // Update has just set the flag, so false here means that UpdateAgents restored the state from
    // before.
    EXPECT_FALSE(doc->IsModified());

    agents->throws = true;
    // Set by hand so that the check after the failure can see it cleared.
    Model()->CurrentAgent(ruled.front());
    // Starts modified this time: the earlier state has to come back, not simply a cleared flag.
    doc->SetModified(true);
    // The runtime_error thrown by the agents must not get out of this call.
    doc->UpdateAgents(true);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Model()->CurrentAgent(), nullptr);
    // Nothing runs while agents are off for the whole program.
    StDisableAgents off;
    doc->UpdateAgents(true);
    // Two counts the plain and the throwing update; the third call, made while `off` is alive,
    // adds nothing.
    EXPECT_EQ(agents->updates, 2);
}

TEST_F(Idle, NothingRunsWithoutAModel) {
    // Takes the model away. The long wait that follows would otherwise make an update due.
    doc->SetFile(nullptr);
    Clock::Advance(100000);
    Pass();
    EXPECT_EQ(agents->updates, 0);
}

// A document whose pings are recorded and answer as the test says.
struct PingingDoc : TrackedDoc {
    using TrackedDoc::TrackedDoc;
    // Keeps copies of the arguments, since the ping objects belong to the caller of MakePing and
    // may be gone when the test looks.
    struct Sent {
        std::string server, method, title, url, feed;
        bool withFeed;
    };
    std::vector<Sent> sent;
    int faultCode = 0;
    std::string faultText;

    // Sends nothing, as Run is empty. The results are read from the document when asked for, so a
    // test can change faultCode and faultText between calls. The bare pointer means a ping must
    // not outlive its document.
    struct RecordedPing : Ping {
        PingingDoc* doc;
        explicit RecordedPing(PingingDoc* d) : Ping("", "", "", ""), doc(d) {}
        void Run() override {}
        SInt32 ResultCode() const override { return doc->faultCode; }
        std::string ResultString() const override { return doc->faultText; }
    };
    std::unique_ptr<Ping> MakePing(const std::string& server, const std::string& method,
                                   const std::string& title, const std::string& url,
                                   const std::string& feed, const std::string&,
                                   bool withFeed) override {
        // Noted when the ping is made, whether or not it is run afterwards.
        sent.push_back({server, method, title, url, feed, withFeed});
        return std::make_unique<RecordedPing>(this);
    }
};

TEST_F(Idle, PingsGoWhereThePreferencesSayAndFaultsAreTold) {
    // Nothing is dialled here; the configuration names a service that takes the extended form.
    Configure("<GoogleServer>http://127.0.0.1:9/google</GoogleServer>"
              "<GoogleMethod>weblogUpdates.extendedPing</GoogleMethod>");
    bool pingerGone = false;
    PingingDoc* pinger = new PingingDoc(&app, &pingerGone);
    Prefs* prefs = pinger->GetPreferences();
    prefs->mPingTitle = "My weblog";
    prefs->mPingURL = "http://example.org/";
    prefs->mPingServer = LarchDoc::kWeblogsEndpoint;
    prefs->mPingTechnorati = prefs->mPingWeblogsCom = prefs->mPingGoogle = 0;
    // The document's own server is kWeblogsEndpoint and all three service flags are 0, which
    // leaves nothing to ping and nothing to warn about.
    pinger->DoPings();
    EXPECT_TRUE(pinger->sent.empty());
    EXPECT_TRUE(Warnings().empty());

    prefs->mPingGoogle = 1;
    prefs->mPingServer = "http://ping.example.net/RPC2";
    prefs->mPingMethod = "weblogUpdates.extendedPing";
    pinger->faultCode = 5;
    pinger->faultText = "Busy";
    pinger->DoPings();
    // The configured service comes first, the document's own server second.
    ASSERT_EQ(pinger->sent.size(), 2u);
    EXPECT_TRUE(pinger->sent[0].withFeed);
    // The expected feed is the address given as mPingURL; the test sets no other.
    EXPECT_EQ(pinger->sent[0].feed, "http://example.org/");
    EXPECT_EQ(pinger->sent[1].server, "http://ping.example.net/RPC2");
    EXPECT_EQ(pinger->sent[1].method, "weblogUpdates.extendedPing");
    EXPECT_EQ(pinger->sent[1].title, "My weblog");
    ASSERT_EQ(Warnings().size(), 1u);
    // A line of the warning is the server, " :", the code, a space, the fault text and a carriage
    // return. DoPing returns the same without the return, or an empty string for code 0.
    EXPECT_NE(Warnings().front().find("http://ping.example.net/RPC2 :5 Busy\r"), std::string::npos);
    EXPECT_EQ(pinger->DoPing("server", "m", "t", "u"), "server :5 Busy");
    pinger->faultCode = 0;
    EXPECT_EQ(pinger->DoPing("server", "m", "t", "u"), "");

    // A document from elsewhere that the user does not trust pings nothing.
    const std::string path = folder + "/elsewhere.wisp";
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    pinger->CheckTrust(file);
    display().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    // Drops the pings recorded above, so an empty list speaks for the declined document alone.
    pinger->sent.clear();
    pinger->DoPings();
    EXPECT_TRUE(pinger->sent.empty());
    pinger->Close();
}

TEST_F(Idle, PingsReachTheServicesAndOneWarningListsThoseThatFailed) {
    LoopbackServer server;
    ASSERT_NE(server.Port(), 0);
    // Nothing listens on this port, so the connection fails and the service is reported with code
    // -1.
    const std::string refused = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/RPC2";
    // The extended service has a method but no address, as shipped: it is not pinged at all.
    Configure("<TechnoratiServer>" + server.URL("/RPC2?fault") + "</TechnoratiServer>" +
              "<WeblogsComServer>" + refused + "</WeblogsComServer>" +
              "<GoogleServer/><GoogleMethod>weblogUpdates.ping</GoogleMethod>");
    Prefs* prefs = doc->GetPreferences();
    prefs->mPingTitle = "My weblog";
    prefs->mPingURL = "http://example.org/";
    prefs->mPingServer = server.URL("/RPC2");
    prefs->mPingMethod = "weblogUpdates.ping";
    prefs->mPingTechnorati = prefs->mPingWeblogsCom = prefs->mPingGoogle = 1;
    doc->DoPings();
    ASSERT_EQ(Warnings().size(), 1u);
    // Three pings are tried. The first answers with fault 4, the second is refused, and the
    // document's own server succeeds and so has no line.
    EXPECT_EQ(Warnings().front(),
              server.URL("/RPC2") + " :4 Pinged too often\r" + refused + " :-1 is busy.\r");
    // Two pings arrived: the faulted one and the document's own service.
    auto count = std::make_unique<XmlRpc>(server.URL("/count"));
    count->Use("m");
    // The result may be read only once the request has finished.
    count->WaitForCompletion();
    EXPECT_EQ(count->XMLResult(), "2");

    // A document from elsewhere that the user does not let run sends nothing.
    LoopbackServer quiet;
    ASSERT_NE(quiet.Port(), 0);
    Configure("<TechnoratiServer>" + quiet.URL("/RPC2") + "</TechnoratiServer><WeblogsComServer>" +
              quiet.URL("/RPC2") + "</WeblogsComServer><GoogleServer>" + quiet.URL("/RPC2") +
              "</GoogleServer><GoogleMethod>weblogUpdates.ping</GoogleMethod>");
    prefs->mPingServer = quiet.URL("/RPC2");
    const std::string path = folder + "/elsewhere.wisp";
    testsupport::WriteFile(path, "<quillfern/>");
    SFile file(FSSpec::FromPath(path));
    doc->CheckTrust(file);
    display().QueueAnswer(toolbox::DialogAnswer::PressCancel());
    doc->ObeyCommand(1519, nullptr);
    count = std::make_unique<XmlRpc>(quiet.URL("/count"));
    count->Use("m");
    count->WaitForCompletion();
    // The three services and the document's own server all point at this one, so a ping to any of
    // them would have been counted.
    EXPECT_EQ(count->XMLResult(), "0");
}

} // namespace
