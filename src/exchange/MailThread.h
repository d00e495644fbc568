#pragma once
// The check of a mailbox on a cooperative thread: each message is retrieved, decoded and
// handed to the owner's Fetched, and flagged for deletion only once it is filed, so a check
// that breaks off leaves every unfiled message on the server. A message larger than
// kMessageLimit is not retrieved; one with parts its note does not hold (attachments,
// forwarded messages) is filed but stays on the server. Then the owner's Finished.

#include "exchange/AbstractFetchThread.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

class LInternetMessage;
class Node;

class MailThread : public AbstractFetchThread {
public:
    static constexpr std::uint64_t kMessageLimit = 10 * 1024 * 1024;

    MailThread(const std::string& server, const std::string& user, const std::string& password,
               Node* root, AbstractFetcher* owner);
    ~MailThread() override;

    // The header text of a message; empty without one.
    virtual std::string MessageHeaders(LInternetMessage* message) const;
    // The message's (or part's) text for its note; empty without a message.
    virtual std::string MessageBody(LInternetMessage* message) const;
    // Replaces the header map with the header lines of the text: a name up to the first ":"
    // (at most 8191 characters), one character after it skipped and the rest the value;
    // lines that begin with a space or a tab are appended to the value whole. Values trimmed.
    virtual void ExtractHeaders(const std::string& text);
    // Each CR LF pair becomes one CR; lone line feeds and carriage returns stay.
    virtual std::string Linefeeds(const std::string& text) const;

    const std::map<std::string, std::string>& Headers() const { return mHeaders; }
    // The time-out of each command.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    // The most one command may take (LPOP3Connection::kCommandLimit unless set).
    void SetCommandLimit(std::chrono::milliseconds limit) { mCommandLimit = limit; }
    // Why the check did not file every message; empty when it did.
    const std::string& Failure() const { return mFailure; }

protected:
    void* Run() override;

private:
    // The failure's text for the framework's code.
    std::string FailureText(long code, const std::string& host, long message) const;

    std::map<std::string, std::string> mHeaders;
    std::string mServer;
    std::string mUser;
    std::string mPassword;
    Node* mRoot;
    std::chrono::milliseconds mTimeout;
    std::chrono::milliseconds mCommandLimit;
    std::string mFailure;
};
