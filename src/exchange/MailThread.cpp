/*
 * Checks a POP3 mailbox in Run: it logs in, lists the messages, and retrieves, decodes and files
 * them one at a time through the owner's Fetched, flagging a message for deletion after that call
 * has returned. Owner() is asked again after each retrieval, since the owner may be gone by then.
 * Failures, skipped messages and messages kept for their left-out parts are gathered into
 * mFailure, which must be complete before the owner's Finished reads it. ExtractHeaders fills a
 * map of its own, which Run does not use.
 */
#include "exchange/MailThread.h"

#include "exchange/AbstractFetcher.h"
#include "exchange/MailText.h"
#include "exchange/RFC2047.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LInternetMessage.h"
#include "toolbox/net/LPOP3Connection.h"
#include "toolbox/net/NetErrors.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestName = 8191;

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Rounds up, so a message one byte over the limit is told as 11 MB, not as 10 MB that is larger
// than 10 MB.
std::string Megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MB";
}

} // namespace

MailThread::MailThread(const std::string& server, const std::string& user,
                       const std::string& password, Node* root, AbstractFetcher* owner)
    : AbstractFetchThread(owner), mServer(server), mUser(user), mPassword(password), mRoot(root),
      mTimeout(LPOP3Connection::kDefaultTimeout), mCommandLimit(LPOP3Connection::kCommandLimit) {}

// Run overwrites the password once Open has returned; this covers a thread that never came so far.
MailThread::~MailThread() { std::fill(mPassword.begin(), mPassword.end(), '\0'); }

std::string MailThread::MessageHeaders(LInternetMessage* message) const {
    return message == nullptr ? std::string() : std::string(message->Header());
}

std::string MailThread::MessageBody(LInternetMessage* message) const {
    return message == nullptr ? std::string() : MailText::BodyOf(*message);
}

void MailThread::ExtractHeaders(const std::string& text) {
    mHeaders.clear();
    std::string name;
    std::string value;
    // A header is filed only when the next one or the end is reached, as continuation lines may
    // still lengthen it. A name met again replaces the earlier value; without a name, the gathered
    // text is dropped.
    auto store = [&] {
        if (!name.empty())
            mHeaders[name] = Trimmed(value);
        name.clear();
        value.clear();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        // On a last line without a line end, end equals the size: compare then sees an empty rest,
        // and at passes the size, which ends the loop.
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (line.empty())
            break;
        if (line[0] == ' ' || line[0] == '\t') {
            value += line;
            continue;
        }
        store();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon > kLongestName)
            continue;
        name = line.substr(0, colon);
        // For "Subject: Hi" the colon is at 7 and the value starts at 9. A bare "Subject:" has 8
        // characters, where substr(9) would throw, hence the test.
        value = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string();
    }
    store();
}

std::string MailThread::Linefeeds(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

std::string MailThread::FailureText(long code, const std::string& host, long message) const {
    const std::string which = "Message " + std::to_string(message) + " from " + host;
    switch (code) {
    case toolbox::kNetBadAddress:
        return "The mail server \"" + mServer.substr(0, 255) +
               "\", the user name or the password cannot be used.";
    case toolbox::kNetNoEncryption:
        return host + " offers no encrypted connection, so the password was not sent.";
    case toolbox::kNetLoginRefused:
        return host + " refused the user name or the password.";
    case toolbox::kNetUntrustedPeer:
        return host + " could not prove who it is.";
    case toolbox::kNetTimedOut:
        return host + " sent nothing for " + std::to_string(mTimeout.count() / 1000) + " seconds.";
    case toolbox::kNetTransferTooLong:
        return host + " took too long over one answer; the check ended, the messages not "
                      "filed stay on the server.";
    case toolbox::kNetReplyTooLarge:
        return which + " is larger than " + Megabytes(kMessageLimit) + "; it stays on the server.";
    // Message 0 means that no listing had been reached, so an offline code tells of a host not
    // reached; later on it is a connection that broke.
    default:
        if (toolbox::IsOfflineCode(code) && message == 0)
            return host + " could not be reached.";
        return "The connection to " + host + " broke off.";
    }
}

void* MailThread::Run() {
    LPOP3Connection pop(mTimeout, [] { LThread::Yield(); });
    pop.SetCommandLimit(mCommandLimit);
    // The name from the settings serves in failure texts until Open has returned and the
    // connection gives its own.
    std::string host = mServer;
    std::string skipped;
    long current = 0;
    long kept = 0;
    try {
        pop.Open(mServer, mUser, mPassword);
        host = pop.Host();
        std::fill(mPassword.begin(), mPassword.end(), '\0');
        mPassword.clear();
        for (const toolbox::POP3Listing& listing : pop.List()) {
            current = listing.number;
            // The size here is the server's claim, so Retrieve is given the limit as well.
            if (listing.size > kMessageLimit) {
                skipped += (skipped.empty() ? "" : " ") + std::string("Message ") +
                           std::to_string(listing.number) + " from " + host + " (" +
                           Megabytes(listing.size) + ") is larger than " +
                           Megabytes(kMessageLimit) + "; it stays on the server.";
                continue;
            }
            LInternetMessage message(pop.Retrieve(listing.number, kMessageLimit, listing.size));
            const std::string subject = RFC2047(message.GetHeaderField("Subject")).Decode();
            const std::string from = RFC2047(message.GetHeaderField("From")).Decode();
            int leftOut = 0;
            const std::string body = Linefeeds(MailText::BodyOf(message, leftOut));
            AbstractFetcher* owner = Owner();
            if (owner == nullptr)
                return nullptr;
            try {
                owner->Fetched(subject, from, body, mRoot);
            } catch (...) {
                // An exception that unwinds the thread itself must go on up; swallowed here, it
                // would be told as a filing failure.
                if (IsUnwinding())
                    throw;
                mFailure = "Message " + std::to_string(listing.number) + " from " + host +
                           " could not be filed; it stays on the server.";
                break;
            }
            // A message whose parts the note does not hold stays on the server whole.
            if (leftOut > 0)
                ++kept;
            else
                pop.Delete(listing.number);
        }
        // POP3 removes flagged messages only after QUIT. The break after a filing failure leads
        // here too, so the messages flagged before it can still go.
        pop.Quit();
    } catch (const LException& failure) {
        if (IsUnwinding())
            throw;
        // A filing failure noted earlier stays the reason told, even when Quit then fails as well.
        if (mFailure.empty())
            mFailure = FailureText(failure.GetErrorCode(), host, current);
    } catch (...) {
        if (IsUnwinding())
            throw;
        if (mFailure.empty())
            mFailure = "The connection to " + host + " broke off.";
    }
    if (kept > 0)
        skipped += (skipped.empty() ? "" : " ") + std::to_string(kept) +
                   (kept == 1 ? " message holds parts that were not filed; it stays"
                              : " messages hold parts that were not filed; they stay") +
                   " on " + host + ".";
    // Notes on skipped or kept messages alone also fill mFailure, so a check that ran to its end
    // may still have something to tell.
    if (mFailure.empty())
        mFailure = skipped;
    else if (!skipped.empty())
        mFailure += " " + skipped;
    if (AbstractFetcher* owner = Owner())
        owner->Finished(this);
    // The work is done: the owner may go before this thread is deleted.
    mOwner = nullptr;
    return nullptr;
}
