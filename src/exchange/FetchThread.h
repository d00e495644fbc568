#pragma once
// The HTTP GET of one address on a cooperative thread: the body of a successful answer goes
// to the owner's Fetched, then Finished; an unreachable network to Offline; any other failure
// to Finished alone.

#include "exchange/AbstractFetchThread.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class LHTTPMessage;
class Node;

class FetchThread : public AbstractFetchThread {
public:
    FetchThread(const std::string& url, Node* note, AbstractFetcher* owner);
    ~FetchThread() override;

    // A hook for subclasses that shape the request; nothing here.
    virtual void BuildMessage();
    // All the bytes of the message's body; empty without a message.
    virtual std::string MessageBody(LHTTPMessage* message) const;
    // No colon, or one within the last four characters: no address. A colon without "://":
    // "http://" in front. Otherwise unchanged. A scheme other than http and https is no
    // address either.
    virtual void FixURL();

    const std::string& GetURL() const { return mURL; }
    Node* GetNote() const { return mNote; }
    // The time-out of each network operation, and the most the body may hold.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    void SetBodyLimit(std::size_t bytes) { mBodyLimit = bytes; }
    void SetTransferLimit(std::chrono::milliseconds limit) { mTransferLimit = limit; }

    // What the last answer said, for the owner while it hears the results: its status, its
    // Content-Type, and the failure's code (0 when there was none).
    int GetStatus() const { return mStatus; }
    const std::string& GetContentType() const { return mContentType; }
    long GetFailure() const { return mFailure; }
    // The host the address names, empty when it names none.
    std::string GetHost() const;

protected:
    void* Run() override;

    std::string mURL;
    std::unique_ptr<LHTTPMessage> mMessage;
    Node* mNote;
    std::chrono::milliseconds mTimeout;
    std::size_t mBodyLimit;
    std::chrono::milliseconds mTransferLimit;
    int mStatus = 0;
    std::string mContentType;
    long mFailure = 0;
};
