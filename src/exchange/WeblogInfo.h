#pragma once
// One weblog of a user's account, as the server lists it.

#include <string>
#include <utility>

class WeblogInfo {
public:
    WeblogInfo() = default;
    WeblogInfo(std::string name, std::string url, std::string id)
        : mName(std::move(name)), mURL(std::move(url)), mID(std::move(id)) {}
    virtual ~WeblogInfo() = default;
    WeblogInfo(const WeblogInfo&) = default;
    WeblogInfo& operator=(const WeblogInfo&) = default;

    // The name, " [", the url, "] id:" and the id.
    virtual std::string ToString() const { return mName + " [" + mURL + "] id:" + mID; }

    std::string mName;
    std::string mURL;
    std::string mID;
};
