#pragma once
// The application's configuration: the update-ping services and three list limits, from
// "config.xml" (a copy in the user's folder wins) over built-in defaults. Each field bears
// the name of the element that sets it.

#include "foundation/XMLReader.h"

#include <string>

class XMLItem;

class Config {
public:
    // The defaults, then "config.xml".
    Config();
    virtual ~Config() = default;

    // Reads "config.xml" when it exists; what it sets overrides the fields.
    virtual void Initialize();

    long RecentPostLimit = 20;
    long RecentFileLimit = 7;
    long UniqueValueLimit = 20;
    std::string TechnoratiServer = "http://rpc.technorati.com/rpc/ping";
    std::string TechnoratiMethod = "weblogUpdates.ping";
    std::string WeblogsComServer = "http://rpc.weblogs.com/RPC2";
    std::string WeblogsComMethod = "weblogUpdates.ping";
    std::string FeedsterServer = "http://api.feedster.com/ping";
    std::string FeedsterMethod = "weblogUpdates.ping";
    std::string GoogleServer;
    std::string GoogleMethod;
    // The maker's web server (scheme and host), for the update check and the web pages;
    // empty: nothing is asked of it.
    std::string SiteServer;
    // The web page the update notice's download button opens (an http or https address);
    // empty: the button is disabled.
    std::string DownloadPage;
    // The page the preferences open for the Simplenote service; empty: no such button works.
    std::string SimplenoteHomePage = "https://app.simplenote.com/";
    // The base address of the web note service that documents keep in step with (an https
    // address); empty: nothing is sent.
    std::string SimplenoteServer;
    // The key the weblog clients send first on every blogger.* call; empty unless set.
    std::string WeblogAppKey;
};

class ConfigReader : public XMLReader {
public:
    explicit ConfigReader(Config& config) : mConfig(config) {}

    // Each child of the root whose name is a key sets its field; later ones win.
    bool Finish() override;
    // The element's text as a decimal integer; 0 when it does not begin with one.
    long GetInt(XMLItem* item) const;

private:
    Config& mConfig;
};
