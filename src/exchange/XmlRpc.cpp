/*
 * Builds an XML-RPC request, runs it on a cooperative thread and sorts the answer into faults, a
 * struct, an array or plain text. Start hands the request to an XmlRpcThread, which calls back
 * with Response or a failure report and then Finished. These share mStatus and mThread: Finished
 * treats a status still busy as a failure, and an empty mThread tells WaitForCompletion that the
 * run is over. Cleanup cuts off a run that has not ended by then.
 */
#include "exchange/XmlRpc.h"

#include "exchange/XmlRpcThread.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLWriter.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/URLParts.h"
#include "toolbox/sys/Clock.h"

#include <locale>
#include <sstream>
#include <thread>
#include <utility>

XmlRpc::XmlRpc(const std::string& url)
    : mEndpoint(url), mTimeout(LHTTPConnection::kDefaultTimeout) {
    StartIdling();
}

// A virtual call in a destructor reaches this class's own Cleanup, not a derived override.
XmlRpc::~XmlRpc() { Cleanup(); }

void XmlRpc::SpendTime(const EventRecord&) {
    if (mThread != nullptr)
        LThread::Yield();
}

LThread* XmlRpc::GetThread() const { return mThread; }

void XmlRpc::Use(const std::string& method) { mMethod = method; }

void XmlRpc::AddParameter(const std::string& type, const std::string& value) {
    mTypes.push_back(type);
    // Types and values share an index, so both lists must grow together. Escaping happens here and
    // not in RequestParameters, which lets a struct's members pass through as markup.
    mValues.push_back(type == "string" ? XMLWriter::ToXML(value, true) : value);
}

void XmlRpc::AddParameter(const std::string& value) { AddParameter("string", value); }

void XmlRpc::AddBoolean(bool value) { AddParameter("boolean", value ? "1" : "0"); }

void XmlRpc::AddInt(long value) { AddParameter("int", std::to_string(value)); }

void XmlRpc::AddDouble(double value) {
    std::ostringstream text;
    // The classic locale keeps the decimal point a full stop, so 0.5 is not sent as "0,5" under
    // another global locale.
    text.imbue(std::locale::classic());
    text << value;
    AddParameter("double", text.str());
}

void XmlRpc::AddStruct(const std::string& members) { AddParameter("struct", members); }

std::string XmlRpc::RequestParameters() const {
    std::string text = "<params>";
    for (std::size_t i = 0; i < mValues.size(); ++i) {
        const std::string& type = mTypes[i];
        text += "<param><value><";
        text += type;
        text += ">";
        text += mValues[i];
        text += "</";
        text += type;
        text += "></value></param>";
    }
    text += "</params>";
    return text;
}

std::string XmlRpc::BuildRequest() const {
    return "<?xml version=\"1.0\"?><methodCall><methodName>" + mMethod + "</methodName>" +
           RequestParameters() + "</methodCall>";
}

XmlRpcThread* XmlRpc::MakeThread(const std::string& url, const std::string& request) {
    auto* thread = new XmlRpcThread(url, request, this);
    thread->SetTimeout(mTimeout);
    return thread;
}

void XmlRpc::Start() {
    if (mMethod.empty())
        return;
    // A run still going belongs to the earlier request: it never reports into this one.
    if (XmlRpcThread* earlier = std::exchange(mThread, nullptr))
        earlier->DeleteThread();
    const std::string request = BuildRequest();
    mStartTick = TickCount();
    mElapsed = 0;
    XmlRpcThread* thread = MakeThread(mEndpoint, request);
    // The thread is recorded and the status set to busy before Resume, so that its reports meet
    // this run's state and Finished recognises the thread as the current one.
    mThread = thread;
    mStatus = kBusy;
    mUntrusted = false;
    mStatusMessage = toolbox::PublicAddress(mEndpoint);
    mBody.clear();
    StartIdling();
    thread->Resume();
}

void XmlRpc::WaitForCompletion() {
    if (mThread == nullptr) {
        // A call that has already ended is not sent a second time; only a new one is started here.
        if (mStatus != kNew)
            return;
        Start();
        if (mThread == nullptr)
            return;
    }
    const UInt32 began = TickCount();
    // The unsigned difference stays right when the tick counter wraps: from 4294967290 to 10 is 16
    // ticks.
    while (TickCount() - began < mWaitLimit) {
        LThread::Yield();
        if (mThread == nullptr || mThread->IsFinished())
            break;
        // The main thread only waits here: it need not spin while the network is quiet.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After a normal end mThread is already empty, so this only stops the idling and keeps the
    // status; a thread still held makes the call abandoned.
    Cleanup();
}

void XmlRpc::Cleanup() {
    StopIdling();
    // mThread is emptied before the deletion, so the call no longer points at the thread while it
    // goes away.
    if (XmlRpcThread* thread = std::exchange(mThread, nullptr)) {
        mStatus = kAbandoned;
        thread->DeleteThread();
    }
}

void XmlRpc::ReportFailure() {}

void XmlRpc::Finished(LThread* thread) {
    // Response has usually set the time already; this measures runs that ended without one.
    if (mElapsed == 0)
        mElapsed = TickCount() - mStartTick;
    // A thread other than the current one must not change the status or clear mThread.
    if (mThread != nullptr && mThread != thread) {
        mStatusMessage = "?????";
        return;
    }
    if (mStatus == kBusy) {
        mStatus = kFailed;
        ReportFailure();
    }
    mThread = nullptr;
}

void XmlRpc::Offline(LThread* thread) {
    ++mOfflineCount;
    // Counts offline reports since the last Response. The first three end as failures through
    // Finished; the fourth goes to Cleanup, which turns the status to abandoned if the thread is
    // still held and leaves the message "offline".
    if (mOfflineCount > 3) {
        mStatus = kDone;
        mStatusMessage = "offline";
        Cleanup();
        return;
    }
    // Busy makes Finished record the failure and call ReportFailure. When Run calls Finished
    // again, the status is no longer busy and the hook is not repeated.
    mStatus = kBusy;
    Finished(thread);
}

void XmlRpc::TimedOut(LThread*) { mStatus = kFailed; }

void XmlRpc::ConnectionError(LThread*, int) { mStatus = kNetworkProblem; }

void XmlRpc::UntrustedPeer(LThread*) {
    mUntrusted = true;
    mStatus = kFailed;
}

// Leaves the status busy, so the Finished that follows turns it into a failure.
void XmlRpc::AnswerTooLarge(LThread*) {
    mStatusMessage = "The answer from " + toolbox::PublicAddress(mEndpoint) + " is larger than " +
                     std::to_string(LHTTPConnection::kDefaultBodyLimit / (1024 * 1024)) +
                     " MB and was not read.";
}

std::string XmlRpc::MessageBody(const LHTTPMessage* message) const {
    return message == nullptr ? std::string() : message->GetMessageBody();
}

void XmlRpc::Response(const LHTTPMessage* answer) {
    mOfflineCount = 0;
    mStatus = kDone;
    mElapsed = TickCount() - mStartTick;
    if (answer == nullptr)
        return;
    mBody = MessageBody(answer);
    // The root belongs to the reader's tree, so the pointer is dropped before that tree is
    // disposed of.
    mResponseRoot = nullptr;
    mReader.Dispose();
    if (!mReader.Parse(mBody)) {
        mStatus = kBad;
        return;
    }
    mResponseRoot = mReader.GetRoot();
    const XMLItem* first = mResponseRoot == nullptr ? nullptr : mResponseRoot->Son();
    if (first == nullptr) {
        mStatus = kFailed;
        return;
    }
    try {
        if (first->Is("fault")) {
            mFaulted = true;
            ProcessFault(first);
        } else if (first->Is("params")) {
            ProcessValue(first);
        } else {
            mStatus = kBad;
        }
    } catch (const LException&) {
        // A broken struct member: the members read before it stay, and the call is done.
    }
}

void XmlRpc::ProcessFault(const XMLItem* fault) {
    const XMLItem* value = fault->Son();
    // A fault without a value passes null, which empties mFaults.
    ExtractResults(mFaults, value == nullptr ? nullptr : value->Son());
}

void XmlRpc::ProcessValue(const XMLItem* params) {
    const XMLItem* param = params->Son();
    const XMLItem* value = param == nullptr ? nullptr : param->Son();
    if (value == nullptr)
        return;
    // An untyped value has no child element, so its own text is the result.
    const XMLItem* typed = value->Son() != nullptr ? value->Son() : value;
    if (typed->Is("struct")) {
        ExtractResults(mResults, typed);
        // GetResult falls back to mResult when the struct is empty, so an older plain result must
        // not remain there.
        mResult.clear();
    } else if (typed->Is("array")) {
        ExtractArray(mArray, typed);
    } else {
        mResult = typed->UnicodeText();
    }
}

void XmlRpc::ExtractResults(XmlRpcStruct& into, const XMLItem* element) { into.FromXml(element); }

void XmlRpc::ExtractArray(std::vector<std::string>& into, const XMLItem* element) {
    if (element == nullptr || !element->Is("array"))
        return;
    const XMLItem* data = element->Son();
    if (data == nullptr)
        return;
    into.reserve(into.size() + data->Children().size());
    for (const auto& value : data->Children()) {
        const XMLItem* typed = value->Son();
        // Typed and untyped entries may be mixed; each adds exactly one text, which keeps the
        // positions of the array.
        into.push_back(typed != nullptr ? typed->UnicodeText() : value->UnicodeText());
    }
}

std::string XmlRpc::GetFault(const std::string& name) const {
    return mFaulted ? mFaults.Get(name) : std::string();
}

std::string XmlRpc::GetResult(const std::string& name) const {
    if (mFaulted)
        return std::string();
    if (!mResults.IsEmpty())
        return mResults.Get(name);
    return mResult;
}
