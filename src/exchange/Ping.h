#pragma once
// One weblog update ping: a call to a server's update method naming the weblog that changed.

#include <string>

class Ping {
public:
    Ping() = default;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;
    virtual ~Ping() = default;

    // Sends the ping and waits for the answer.
    virtual void Run() = 0;
    // The server's fault, 0 and empty when there was none.
    virtual int FaultCode() const = 0;
    virtual std::string FaultText() const = 0;
};
