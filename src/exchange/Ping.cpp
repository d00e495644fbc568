/*
 * Sends one XML-RPC call and reduces its outcome to a code and a text. Run builds the call through
 * MakeCall, adds the parameters in order, waits, and reads either the fault or the answer's
 * members. The call is held in a member, not a local, so that Status can ask it while Run is
 * waiting.
 */
#include "exchange/Ping.h"

#include "exchange/XmlRpc.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

Ping::Ping(const std::string& server, const std::string& method, const std::string& name,
           const std::string& url)
    : Ping(server, method, name, url, std::string(), std::string()) {}

Ping::Ping(const std::string& server, const std::string& method, const std::string& name,
           const std::string& url, const std::string& extra1, const std::string& extra2)
    : mServer(server), mMethod(method), mName(name), mURL(url), mExtra1(extra1), mExtra2(extra2) {}

Ping::~Ping() = default;

SInt32 Ping::Status() const { return mCall ? mCall->Status() : 0; }

std::unique_ptr<XmlRpc> Ping::MakeCall() const { return std::make_unique<XmlRpc>(mServer); }

void Ping::Run() {
    mCall.reset();
    mCall = MakeCall();
    XmlRpc& call = *mCall;
    call.Use(mMethod);
    call.AddParameter(mName);
    call.AddParameter(mURL);
    // Each value keeps its place: an empty one goes as an empty text before a later one,
    // and only those at the end stay unsent.
    if (!mExtra1.empty() || !mExtra2.empty())
        call.AddParameter(mExtra1);
    if (!mExtra2.empty())
        call.AddParameter(mExtra2);
    call.Start();
    call.WaitForCompletion();
    if (call.IsFaulted()) {
        mResultText = call.GetFault("faultString");
        ReadCode(call.GetFault("faultCode"));
    } else if (call.IsDone()) {
        mResultText = call.GetResult("message");
        // A boolean member arrives as the text 1 or 0.
        ReadCode(call.GetResult("flerror"));
    } else {
        // Neither a fault nor a finished answer: no member can be read, so a fixed result is set.
        mResultCode = -1;
        mResultText = "is busy.";
    }
    mCall.reset();
}

void Ping::ReadCode(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise be mistaken for this one.
    errno = 0;
    const long code = std::strtol(begin, &end, 10);
    if (end == begin)
        return;
    // Where long has 64 bits, a number can fit it and still exceed the code, so both tests are
    // needed: "3000000000" becomes INT32_MAX.
    if (errno == ERANGE || code > INT32_MAX || code < INT32_MIN)
        mResultCode = code < 0 ? INT32_MIN : INT32_MAX;
    else
        mResultCode = SInt32(code);
}
