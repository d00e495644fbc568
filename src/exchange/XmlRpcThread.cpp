/*
 * Carries one request to the server on a cooperative thread and tells the owning XmlRpc how it
 * went. Run completes the URL, splits it with Aim, posts through Transmit and passes the answer to
 * the owner's Response. A network failure arrives as an exception, which Report translates into
 * one of the owner's operations. Finished comes last in either case, unless the thread is being
 * unwound.
 */
#include "exchange/XmlRpcThread.h"

#include "exchange/XmlRpc.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/NetErrors.h"
#include "toolbox/net/URLParts.h"

namespace {
// The report a call hears when the name of the host cannot be resolved.
constexpr int kNameNotResolved = 3170;
} // namespace

XmlRpcThread::XmlRpcThread(const std::string& url, const std::string& request, XmlRpc* owner)
    : LThread(false), mURL(url), mRequest(request), mOwner(owner),
      mTimeout(LHTTPConnection::kDefaultTimeout), mBodyLimit(LHTTPConnection::kDefaultBodyLimit) {}

XmlRpcThread::~XmlRpcThread() = default;

void XmlRpcThread::DeleteThread(void* result) {
    // The link is cut on both sides before the thread goes. The owner's pointer is cleared only if
    // it still names this thread, since the owner may have moved on to a newer run.
    if (XmlRpc* owner = std::exchange(mOwner, nullptr))
        if (owner->mThread == this)
            owner->mThread = nullptr;
    LThread::DeleteThread(result);
}

void XmlRpcThread::ListenToMessage(MessageT, void*) {}

void XmlRpcThread::FixURL() {
    if (mURL.find("://") == std::string::npos)
        mURL = "http://" + mURL;
}

XmlRpcThread::Destination XmlRpcThread::Aim(const std::string& url) {
    const toolbox::URLParts parts = toolbox::ParseURL(url);
    // Thrown inside Run, so a foreign scheme ends as a reported failure before any connection is
    // made.
    if (parts.scheme != "http" && parts.scheme != "https")
        Throw_(toolbox::kNetBadAddress);
    Destination to;
    to.host = parts.host;
    to.port = toolbox::PortToDial(parts);
    to.target = toolbox::RequestTarget(parts);
    to.secure = parts.scheme == "https";
    return to;
}

void XmlRpcThread::Transmit(const Destination& to, LHTTPMessage& answer) {
    // Cooperative threads run only when another gives way, so the connection is handed a yield to
    // use.
    LHTTPConnection connection(mTimeout, [] { LThread::Yield(); });
    connection.SetBodyLimit(mBodyLimit);
    // What is meant for an encrypted channel is never sent in the clear.
    connection.SetSecure(to.secure);
    connection.Post(to.host, to.port, to.target, mMessage, answer);
}

void XmlRpcThread::Report(long code) {
    mFailure = code;
    XmlRpc* owner = Owner();
    if (owner == nullptr)
        return;
    // Stands apart from the chain below, so an unresolved name that also counts as offline makes
    // both reports. A code that matches no branch reaches the owner only through Finished.
    if (code == toolbox::kNetNameNotFound)
        owner->ConnectionError(this, kNameNotResolved);
    if (toolbox::IsOfflineCode(code))
        owner->Offline(this);
    else if (code == toolbox::kNetTimedOut || code == toolbox::kNetTransferTooLong)
        owner->TimedOut(this);
    else if (code == toolbox::kNetNoData || code == toolbox::kNetCutOff)
        owner->ConnectionError(this, int(code));
    else if (code == toolbox::kNetReplyTooLarge)
        owner->AnswerTooLarge(this);
    else if (code == toolbox::kNetUntrustedPeer)
        owner->UntrustedPeer(this);
}

void* XmlRpcThread::Run() {
    try {
        FixURL();
        const Destination to = Aim(mURL);
        mMessage.SetMessageBody(mRequest);
        mMessage.SetContentType("text/xml");
        mMessage.SetUserAgent("Quillfern");
        LHTTPMessage answer;
        Transmit(to, answer);
        if (XmlRpc* owner = Owner())
            owner->Response(&answer);
    } catch (const LException& failure) {
        // An exception that unwinds the thread has to travel on; swallowing it would let Run
        // continue and report.
        if (IsUnwinding())
            throw;
        Report(failure.GetErrorCode());
    } catch (...) {
        if (IsUnwinding())
            throw;
    }
    // The owner is asked for again, as the link may have been cut during the transfer or the
    // report.
    if (XmlRpc* owner = Owner())
        owner->Finished(this);
    return nullptr;
}
