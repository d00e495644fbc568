#pragma once
// One weblog update ping: an XML-RPC call to a service's update method naming the weblog
// that changed, leaving the service's result code and text.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class XmlRpc;

class Ping {
public:
    Ping(const std::string& server, const std::string& method, const std::string& name,
         const std::string& url);
    // The extended form: up to two more texts, each sent only when it is not empty.
    Ping(const std::string& server, const std::string& method, const std::string& name,
         const std::string& url, const std::string& extra1, const std::string& extra2);
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    virtual ~Ping();

    // Sends the ping and waits for the answer. A fault leaves its code and string; an
    // answer its "flerror" and "message" members; no answer -1 and "is busy.".
    virtual void Run();
    virtual std::string ResultString() const { return mResultText; }
    virtual SInt32 ResultCode() const { return mResultCode; }
    // The status of the call while Run runs; 0 outside it.
    virtual SInt32 Status() const;

    const std::string& GetServer() const { return mServer; }

protected:
    // The call of one run.
    virtual std::unique_ptr<XmlRpc> MakeCall() const;

private:
    // The text's leading decimal number into the code; a text without one leaves it.
    void ReadCode(const std::string& text);

    std::string mServer;
    std::string mMethod;
    std::string mName;
    std::string mURL;
    std::string mExtra1;
    std::string mExtra2;
    SInt32 mResultCode = 0;
    std::string mResultText;
    std::unique_ptr<XmlRpc> mCall;
};
