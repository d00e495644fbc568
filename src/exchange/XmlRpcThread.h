#pragma once
// The transport of one XML-RPC call on a cooperative thread: posts the request text to the
// endpoint and reports the answer, or how the transfer failed, to its call.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/net/LHTTPMessage.h"

#include <chrono>
#include <cstddef>
#include <string>

class XmlRpc;

class XmlRpcThread : public LThread, public LListener {
public:
    // Where a request goes, from the endpoint's address.
    struct Destination {
        std::string host;
        int port = 0;
        std::string target;
        bool secure = false;
    };

    XmlRpcThread(const std::string& url, const std::string& request, XmlRpc* owner);
    ~XmlRpcThread() override;

    // Forgets the owner first, so that a thread deleted from outside reports nothing more.
    void DeleteThread(void* result = nullptr) override;
    void ListenToMessage(MessageT message, void* ioParam) override;
    // An address without "://" is an http one.
    virtual void FixURL();

    // The host, the port (the address's own; else 443 for https, 80 otherwise), the path with
    // "?" and the query, "/" when it has none; every part whole. Raises kNetBadAddress for
    // an address that is no http or https URL with a host.
    static Destination Aim(const std::string& url);

    const std::string& GetURL() const { return mURL; }
    XmlRpc* GetOwner() const { return mOwner; }
    // The transfer's failure code; 0 when there was none.
    long GetFailure() const { return mFailure; }
    // The time-out of each network operation, and the most an answer may hold.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    void SetBodyLimit(std::size_t bytes) { mBodyLimit = bytes; }

protected:
    void* Run() override;
    // Posts the message and reads the answer; raises the network layer's codes.
    virtual void Transmit(const Destination& to, LHTTPMessage& answer);
    // None while the thread is being deleted.
    XmlRpc* Owner() const { return IsUnwinding() ? nullptr : mOwner; }

    std::string mURL;
    std::string mRequest;
    LHTTPMessage mMessage;
    XmlRpc* mOwner;
    std::chrono::milliseconds mTimeout;
    std::size_t mBodyLimit;
    long mFailure = 0;

private:
    void Report(long code);
};
