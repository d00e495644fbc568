// The idle work of an application document: its rules, its agents once the user pauses,
// and the weblog update pings it sends on command.

#include "document/LarchDoc.h"

#include "app/Config.h"
#include "app/Prefs.h"
#include "document/RuleManager.h"
#include "exchange/Ping.h"
#include "foundation/Change.h"
#include "foundation/STime.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Hypertext.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/net/URLParts.h"

#include <algorithm>

// Rules are tried on each idle call and have their own pause test in DoRules; agents must also
// wait for their interval. A document without a model or in the middle of reverting gets neither.
void LarchDoc::SpendTime(const EventRecord&) {
    Hypertext* model = GetHypertext();
    if (model == nullptr || IsReverting())
        return;
    DoRules();
    const UInt32 now = STime::Ticks();
    // Both ticks wrap together: the later one is the one nearer to now.
    const UInt32 sinceKey = now - mLastKey;
    // Unsigned subtraction stays right when the tick count wraps: with now at 5 and the last tick
    // at 0xFFFFFFFB the distance is 10.
    const UInt32 sinceUpdate = now - mLastAgentUpdate;
    // Taking the smaller distance means both waits must have passed. At 60 ticks a second the
    // default of 180 is three seconds; in the background the division by 30 stretches it to 5400
    // ticks, or 90 seconds.
    UInt32 elapsed = std::min(sinceKey, sinceUpdate);
    if (!IsOnDuty())
        elapsed /= kBackgroundFactor;
    if (elapsed >= mAgentInterval && GetPreferences()->mAutomaticAgentUpdate)
        UpdateAgents(false);
}

void LarchDoc::DoRules() {
    if (!mRules || IsReverting())
        return;
    // Keeps rules from running under the user's typing: by default 120 ticks, two seconds, must
    // have passed since the last key.
    if (STime::Ticks() - mLastKey < mKeyPause)
        return;
    mRules->Run(IsOnDuty() ? kRulesOnDuty : kRulesBehind);
}

// Rules and agents both measure their pause from this tick, so each key puts off both.
void LarchDoc::KeyPressed() { mLastKey = STime::Ticks(); }

void LarchDoc::UpdateAgents(bool force) {
    // The flag is put back, not cleared, so a document with unsaved edits stays modified.
    // Exceptions end in this method, and callers such as SpendTime and Export carry on after a
    // failed update.
    const bool modified = IsModified();
    try {
        DoUpdateAgents(force);
    } catch (...) {
        if (Hypertext* model = GetHypertext())
            model->CurrentAgent(nullptr);
    }
    SetModified(modified);
}

void LarchDoc::DoUpdateAgents(bool force) {
    Hypertext* model = GetHypertext();
    if (!AgentManager::sEnabled || model == nullptr || GetAgentManager() == nullptr)
        return;
    // The batch stays open until the method returns, so the new outline order and what the agents
    // change fall into one group.
    StChanges batch(model);
    model->UpdateOutlineOrder();
    const UInt32 start = STime::Ticks();
    GetAgentManager()->Update(this, force);
    // ChangedNotes copies this list, so emptying it here leaves the next update only the changes
    // noted since this one.
    AgentList().clear();
    const UInt32 end = STime::Ticks();
    // 90 ticks make 1.5 seconds. The member keeps the longest update so far, not the latest, so a
    // quick run does not lower it.
    const double seconds = double(end - start) / 60.0;
    if (seconds > mAgentUpdateDuration)
        mAgentUpdateDuration = seconds;
    // The wait is counted from the end of the update, so a slow run does not use up the pause
    // before the next.
    mLastAgentUpdate = end;
}

// The casts only serve to read the list from a const method. The result is a copy and outlives the
// clearing in DoUpdateAgents.
NodeVector LarchDoc::ChangedNotes() const {
    NodeVector notes;
    for (const Node* note : const_cast<LarchDoc*>(this)->AgentList())
        notes.push_back(const_cast<Node*>(note));
    return notes;
}

void LarchDoc::RestoreRuleManager() { mRules = std::make_unique<RuleManager>(this); }

void LarchDoc::DoPings() {
    const Prefs* prefs = GetPreferences();
    if (prefs == nullptr || !MayRunCommands())
        return;
    Config config;
    config.Initialize();
    std::string failures;
    // Each failure ends in a carriage return to stand on its own line of the warning; the empty
    // text of a ping that went through adds nothing.
    auto collect = [&failures](const std::string& failure) {
        if (!failure.empty())
            failures += failure + "\r";
    };
    // A service the configuration names no server or method for is not pinged at all.
    auto named = [](const std::string& server, const std::string& method) {
        return !server.empty() && !method.empty();
    };
    {
        // The enclosing block ends the placard before the warning comes up.
        StPlacard placard("Pinging...");
        if (prefs->mPingTechnorati && named(config.TechnoratiServer, config.TechnoratiMethod)) {
            placard.ChangeTitle("Pinging Technorati");
            collect(DoPing(config.TechnoratiServer, config.TechnoratiMethod, prefs->mPingTitle,
                           prefs->mPingURL));
        }
        if (prefs->mPingWeblogsCom && named(config.WeblogsComServer, config.WeblogsComMethod)) {
            placard.ChangeTitle(std::string("Pinging ") + kWeblogsServiceName);
            collect(DoPing(config.WeblogsComServer, config.WeblogsComMethod, prefs->mPingTitle,
                           prefs->mPingURL));
        }
        // The only service pinged in the extended form: the page's address is passed again as the
        // feed, with an empty extra text.
        if (prefs->mPingGoogle && named(config.GoogleServer, config.GoogleMethod)) {
            placard.ChangeTitle("Pinging Google");
            collect(DoPing(config.GoogleServer, config.GoogleMethod, prefs->mPingTitle,
                           prefs->mPingURL, prefs->mPingURL, std::string()));
        }
        // The two built-in endpoints have switches of their own above, so naming one as the user's
        // server does not ping it from here. The comparison is by exact text.
        if (prefs->mPingServer != kWeblogsEndpoint && prefs->mPingServer != kTechnoratiEndpoint &&
            named(prefs->mPingServer, prefs->mPingMethod)) {
            placard.ChangeTitle(toolbox::PublicAddress(prefs->mPingServer));
            collect(
                DoPing(prefs->mPingServer, prefs->mPingMethod, prefs->mPingTitle, prefs->mPingURL));
        }
    }
    if (!failures.empty())
        warn(failures);
}

namespace {

// The system's watch cursor, shown while a ping waits for its answer.
constexpr ResIDT kWatchCursor = 4;

std::string RunPing(Ping* ping, const std::string& server) {
    if (ping == nullptr)
        return std::string();
    UCursor::SetCursorID(kWatchCursor);
    ping->Run();
    UCursor::SetArrow();
    if (ping->ResultCode() == 0)
        return std::string();
    // A code of 4 with the text "Too many" reads as the server's public address followed by " :4
    // Too many".
    return toolbox::PublicAddress(server) + " :" + std::to_string(ping->ResultCode()) + " " +
           ping->ResultString();
}

} // namespace

std::string LarchDoc::DoPing(const std::string& server, const std::string& method,
                             const std::string& title, const std::string& url) {
    const auto ping = MakePing(server, method, title, url, {}, {}, false);
    return RunPing(ping.get(), server);
}

std::string LarchDoc::DoPing(const std::string& server, const std::string& method,
                             const std::string& title, const std::string& url,
                             const std::string& feedURL, const std::string& extra) {
    const auto ping = MakePing(server, method, title, url, feedURL, extra, true);
    return RunPing(ping.get(), server);
}

std::unique_ptr<Ping> LarchDoc::MakePing(const std::string& server, const std::string& method,
                                         const std::string& title, const std::string& url,
                                         const std::string& feedURL, const std::string& extra,
                                         bool withFeed) {
    // The flag picks the form, not the feed text, so an empty feed can still go out in the
    // extended form. An override may return null, which RunPing answers with the empty text.
    if (withFeed)
        return std::make_unique<Ping>(server, method, title, url, feedURL, extra);
    return std::make_unique<Ping>(server, method, title, url);
}
