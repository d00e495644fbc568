/*
 * Fetches one address over HTTP on its own thread and hands the outcome to the owner. Run first
 * lets FixURL settle the address, then builds the request, gives BuildMessage its chance to change
 * it, dials and judges the answer. The status, content type and failure code are stored in the
 * object before the owner is called, because Fetcher reads them back from inside those calls.
 */
#include "exchange/FetchThread.h"

#include "exchange/AbstractFetcher.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"
#include "toolbox/net/URLParts.h"

#include <algorithm>
#include <cctype>

FetchThread::FetchThread(const std::string& url, Node* note, AbstractFetcher* owner)
    : AbstractFetchThread(owner), mURL(url), mNote(note),
      mTimeout(LHTTPConnection::kDefaultTimeout), mBodyLimit(LHTTPConnection::kDefaultBodyLimit),
      mTransferLimit(LHTTPConnection::kDefaultTransferLimit) {}

FetchThread::~FetchThread() = default;

void FetchThread::BuildMessage() {}

std::string FetchThread::MessageBody(LHTTPMessage* message) const {
    return message == nullptr ? std::string() : message->GetMessageBody();
}

void FetchThread::FixURL() {
    const auto colon = mURL.find(':');
    if (colon == std::string::npos || colon + 4 >= mURL.size()) {
        mURL.clear();
        return;
    }
    if (mURL.find("://") == std::string::npos)
        mURL = "http://" + mURL;
    std::string scheme = mURL.substr(0, mURL.find(':'));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (scheme != "http" && scheme != "https")
        mURL.clear();
}

// An address that does not parse gives an empty host, so that building a failure message does not
// throw here.
std::string FetchThread::GetHost() const {
    try {
        return toolbox::ParseURL(mURL).host;
    } catch (...) {
        return std::string();
    }
}

void* FetchThread::Run() {
    FixURL();
    // The owner hears nothing from here when no address is left; Fetcher ends such a fetch in
    // ClosingThread.
    if (mURL.empty())
        return nullptr;
    try {
        const toolbox::URLParts parts = toolbox::ParseURL(mURL);
        // The address goes out whole: a host or path cut short would fetch another page.
        const std::string target = toolbox::RequestTarget(parts);
        const std::string& host = parts.host;

        mMessage = std::make_unique<LHTTPMessage>();
        mMessage->SetContentType("text/html");
        mMessage->SetUserAgent("Quillfern");
        BuildMessage();

        LHTTPConnection connection(mTimeout, [] { LThread::Yield(); });
        connection.SetBodyLimit(mBodyLimit);
        connection.SetTransferLimit(mTransferLimit);
        // What is meant for an encrypted channel is never sent in the clear.
        const bool secure = parts.scheme == "https";
        connection.SetSecure(secure);
        LHTTPMessage answer;
        connection.Get(host, toolbox::PortToDial(parts), target, *mMessage, answer);
        // An error page is no answer: only a success delivers its text.
        const int status = answer.GetStatusCode();
        mStatus = status;
        mContentType = answer.GetHeaderField("Content-Type");
        if (status >= 200 && status <= 299) {
            const std::string text = MessageBody(&answer);
            if (AbstractFetcher* owner = Owner())
                owner->Fetched(text, mNote);
        }
        // An error status such as 404 also ends here, with mFailure still 0, and that pair is how
        // the owner tells it from a network failure.
        if (AbstractFetcher* owner = Owner())
            owner->Finished(this);
    } catch (const LException& failure) {
        // While the thread is being unwound the exception must travel on, so the owner is not
        // called.
        if (IsUnwinding())
            throw;
        mFailure = failure.GetErrorCode();
        if (AbstractFetcher* owner = Owner()) {
            if (toolbox::IsOfflineCode(failure.GetErrorCode()))
                owner->Offline(this);
            else
                owner->Finished(this);
        }
    } catch (...) {
        if (IsUnwinding())
            throw;
        mFailure = toolbox::kNetFailed;
        if (AbstractFetcher* owner = Owner())
            owner->Finished(this);
    }
    return nullptr;
}
