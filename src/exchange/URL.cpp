/*
 * Builds an address with its query and sends one blocking request to it. Get and Post both go
 * through Perform, which refuses a base that is not HTTPS, sets the limits on a new connection and
 * returns the answer's body. The outcome stays in the failure, code and status fields until the
 * next request overwrites it, so it has to be read before then.
 */
#include "exchange/URL.h"

#include "foundation/ByteEncoder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/LHTTPMessage.h"
#include "toolbox/net/NetErrors.h"
#include "toolbox/net/URLParts.h"

URL::URL(const std::string& base) : mBase(base) {}

URL::~URL() = default;

void URL::Add(const std::string& name, const std::string& value) {
    mNames.push_back(name);
    mValues.push_back(value);
}

std::string URL::Quoted(const std::string& text) const { return "\"" + text + "\""; }

std::string URL::PercentEncode(const std::string& text) {
    return ByteEncoder::QueryComponent(text);
}

std::string URL::URLWithQuery() const {
    // Add keeps the lists equal in length, but they are open to subclasses; unequal lists would
    // make the loop below read past the shorter one.
    if (mNames.empty() || mNames.size() != mValues.size())
        return mBase;
    std::string out = mBase;
    for (std::size_t i = 0; i < mNames.size(); ++i) {
        // Parameters a=1 and b=2 give "?a=1&b=2".
        out += i == 0 ? '?' : '&';
        out += PercentEncode(mNames[i]);
        out += '=';
        out += PercentEncode(mValues[i]);
    }
    return out;
}

// The comparison is exact, so the scheme must be in small letters.
bool URL::IsSecure() const { return mBase.compare(0, 8, "https://") == 0; }

std::string URL::Get() { return Perform(false, std::string()); }

std::string URL::Post(const std::string& body) { return Perform(true, body); }

std::string URL::Perform(bool post, const std::string& body) {
    // Failure is assumed from the start, so each early return below reports it; only a success
    // status clears it.
    mFailed = true;
    mFailure = 0;
    mStatus = 0;
    // The requests carry a password or a token: never over a channel that is not encrypted.
    if (!IsSecure()) {
        mFailure = toolbox::kNetNoEncryption;
        return std::string();
    }
    try {
        const toolbox::URLParts parts = toolbox::ParseURL(URLWithQuery());
        LHTTPMessage request;
        request.SetUserAgent("Quillfern");
        if (post) {
            request.SetContentType("application/x-www-form-urlencoded");
            request.SetMessageBody(body);
        }
        LHTTPConnection connection(mTimeout);
        connection.SetSecure(true);
        connection.SetBodyLimit(mBodyLimit);
        connection.SetTransferLimit(mTransferLimit);
        LHTTPMessage answer;
        const std::string target = toolbox::RequestTarget(parts);
        const int port = toolbox::PortToDial(parts);
        if (post)
            connection.Post(parts.host, port, target, request, answer);
        else
            connection.Get(parts.host, port, target, request, answer);
        mStatus = answer.GetStatusCode();
        // The transfer itself worked, so the failure code stays 0 and the status alone tells what
        // happened; the answer's body is dropped.
        if (mStatus < 200 || mStatus > 299)
            return std::string();
        mFailed = false;
        return answer.GetMessageBody();
    } catch (const LException& failure) {
        mFailure = failure.GetErrorCode();
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as a reply that is too large.
        mFailure = toolbox::kNetReplyTooLarge;
    }
    return std::string();
}
