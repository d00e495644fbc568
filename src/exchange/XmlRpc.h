#pragma once
// One XML-RPC call: the caller names the method, adds the parameters in order, starts the
// call and waits for it, then reads the status and the result, struct, array or fault by
// name. The transfer runs on its own cooperative thread, which reports back by calling the
// call's operations while the main thread waits at its yield.

#include "exchange/XmlRpcStruct.h"
#include "foundation/XMLReader.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/MacTypes.h"

#include <chrono>
#include <string>
#include <vector>

class LHTTPMessage;
class LThread;
class XMLItem;
class XmlRpcThread;

class XmlRpc : public LPeriodical {
public:
    enum CallStatus : SInt32 {
        kNew = 0,
        kBusy = 1,
        kFailed = 2,
        kDone = 3,
        kBad = 4,
        kNetworkProblem = 5,
        kAbandoned = 6
    };
    // How long WaitForCompletion waits, in ticks (45 seconds).
    static constexpr UInt32 kWaitLimit = 2700;

    explicit XmlRpc(const std::string& url);
    ~XmlRpc() override;

    // Lends the running call's thread time.
    void SpendTime(const EventRecord& event) override;

    virtual void Use(const std::string& method);
    // A "string" value is kept escaped for XML (double quotes as they are); another type's
    // value as given.
    virtual void AddParameter(const std::string& type, const std::string& value);
    virtual void AddBoolean(bool value);
    virtual void AddInt(long value);
    virtual void AddDouble(double value);
    // The struct's members as the caller wrote them.
    virtual void AddStruct(const std::string& members);
    virtual void AddParameter(const std::string& value);

    // Reports of the transport thread, called on it.
    virtual void Finished(LThread* thread);
    virtual void Offline(LThread* thread);
    virtual void TimedOut(LThread* thread);
    virtual void ConnectionError(LThread* thread, int code);
    // The answer was larger than a call reads: nothing of it is read.
    virtual void AnswerTooLarge(LThread* thread);
    // The server's certificate did not show it to be the host called.
    virtual void UntrustedPeer(LThread* thread);
    // An answer arrived; none: nothing to read.
    virtual void Response(const LHTTPMessage* answer);

    // Starts a new call first; returns once the call has ended or the wait limit passed, the
    // thread then deleted.
    virtual void WaitForCompletion();
    // Nothing without a method name.
    virtual void Start();

    virtual SInt32 Status() const { return mStatus; }
    // The endpoint (without its user part or query) while the call runs; "offline" once it
    // was abandoned for that.
    virtual const std::string& StatusMessage() const { return mStatusMessage; }
    virtual bool IsBusy() const { return mStatus == kBusy; }
    virtual bool IsFailed() const { return mStatus == kFailed || mStatus == kAbandoned; }
    virtual bool IsFaulted() const { return mFaulted; }
    virtual bool HasNetworkProblem() const { return mStatus == kNetworkProblem; }
    virtual bool IsDone() const { return mStatus == kDone; }
    // Whether the last run failed because the host could not prove who it is.
    bool PeerUntrusted() const { return mUntrusted; }
    virtual bool IsBad() const { return mStatus == kBad; }
    // The answer's body as it came.
    virtual const std::string& XMLResult() const { return mBody; }
    // A plain (neither struct nor array) result.
    virtual const std::string& Result() const { return mResult; }
    // Empty unless the call is faulted.
    virtual std::string GetFault(const std::string& name) const;
    virtual const XmlRpcStruct& GetFaults() const { return mFaults; }
    virtual const XmlRpcStruct& GetResults() const { return mResults; }
    // Empty when faulted; the struct's member when the result was a struct; else the plain
    // result, whatever the name.
    virtual std::string GetResult(const std::string& name) const;
    // The values of an array result, in order.
    virtual const std::vector<std::string>& GetArray() const { return mArray; }
    virtual UInt32 GetElapsedTime() const { return mElapsed; }
    // The root of the parsed answer, owned by the call; none before or when it did not parse.
    virtual XMLItem* GetResponse() const { return mResponseRoot; }

    // What is sent.
    virtual std::string RequestParameters() const;
    virtual std::string BuildRequest() const;

    const std::string& GetEndpoint() const { return mEndpoint; }
    const std::string& GetMethod() const { return mMethod; }
    LThread* GetThread() const;
    void SetWaitLimit(UInt32 ticks) { mWaitLimit = ticks; }
    // The time-out of each network operation.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }

protected:
    virtual void ExtractResults(XmlRpcStruct& into, const XMLItem* element);
    virtual std::string MessageBody(const LHTTPMessage* message) const;
    // Stops idling and deletes a thread still running: the call is then abandoned.
    virtual void Cleanup();
    // The hook for a call that ended without an answer.
    virtual void ReportFailure();
    virtual void ProcessValue(const XMLItem* params);
    virtual void ProcessFault(const XMLItem* fault);
    virtual void ExtractArray(std::vector<std::string>& into, const XMLItem* element);
    // The transport thread of one run.
    virtual XmlRpcThread* MakeThread(const std::string& url, const std::string& request);

private:
    friend class XmlRpcThread;

    std::string mEndpoint;
    std::string mMethod;
    std::vector<std::string> mValues;
    std::vector<std::string> mTypes;
    SInt32 mStatus = kNew;
    bool mFaulted = false;
    XmlRpcThread* mThread = nullptr;
    std::string mStatusMessage;
    SInt32 mOfflineCount = 0;
    bool mUntrusted = false;
    std::string mBody;
    XMLReader mReader;
    XmlRpcStruct mFaults;
    XmlRpcStruct mResults;
    std::vector<std::string> mArray;
    std::string mResult;
    XMLItem* mResponseRoot = nullptr;
    UInt32 mStartTick = 0;
    UInt32 mElapsed = 0;
    UInt32 mWaitLimit = kWaitLimit;
    std::chrono::milliseconds mTimeout;
};
