#pragma once
// The client of a weblog that speaks the blogger.* interface over XML-RPC: made for one
// endpoint, user and password, it posts, edits and deletes posts and reads the user's
// weblogs and recent posts. Each operation is one call, waited for on the calling thread.

#include "exchange/XmlRpcStruct.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class Config;
class WeblogInfo;
class WeblogPost;
class XMLItem;
class XmlRpc;

class Blogger {
public:
    // The application's key, the first parameter of every blogger.* call; the setting
    // "WeblogAppKey" of the configuration, set up by the first client made unless SetUp ran.
    static std::string appKey;
    static void SetUp(const Config& config);

    // The metaWeblog client for kind 2, the blogger client for any other kind.
    static std::unique_ptr<Blogger> CreateWeblog(int kind, const std::string& url,
                                                 const std::string& user,
                                                 const std::string& password);

    Blogger(const std::string& url, const std::string& user, const std::string& password);
    Blogger(const Blogger&) = delete;
    Blogger& operator=(const Blogger&) = delete;
    virtual ~Blogger();

    // The call's result struct becomes the results.
    virtual bool FetchUserInfo();
    virtual bool GetUsersBlogs(std::vector<WeblogInfo>& weblogs);
    // Appends the weblog's recent posts, as many as the configuration's "RecentPostLimit".
    // An answer without its array raises 'nilP'.
    virtual bool GetRecentPosts(const std::string& weblogID, std::vector<WeblogPost>& posts);
    // The new post's id; empty when it failed.
    virtual std::string NewPost(const std::string& weblogID, const WeblogPost& post, bool publish);
    virtual std::string NewPost(const std::string& weblogID, const std::string& content,
                                bool publish);
    virtual bool DeletePost(const std::string& postID, bool publish);
    virtual bool EditPost(const std::string& postID, const std::string& content, bool publish);
    virtual bool EditPost(const std::string& postID, const WeblogPost& post, bool publish);
    // Members of the last call's fault and results; empty when absent.
    virtual std::string GetFault(const std::string& name) const { return mFaults.Get(name); }
    virtual const XmlRpcStruct& GetFaults() const { return mFaults; }
    virtual const XmlRpcStruct& GetResults() const { return mResults; }
    virtual std::string GetResult(const std::string& name) const { return mResults.Get(name); }
    // Runs a call the client prepared: true when an answer came that is no fault. A password
    // is never sent in the clear: with one, a call to an address that is not https is not
    // made at all.
    virtual bool Post(XmlRpc& call);
    // Prepares and runs the recent-posts call; the answer's root, or none when it failed.
    virtual const XMLItem* DoGetRecentPosts(XmlRpc& call, const std::string& weblogID,
                                            std::vector<WeblogPost>& posts);
    // Fills the fields that a blogger.* post struct holds: the title from the content's
    // <title> element, the content without it and without its <category> elements.
    virtual void GetPostInfo(const XmlRpcStruct& members, WeblogPost& post) const;

    // Why the last call did not succeed, in words for the user; empty after one that did.
    const std::string& GetFailure() const { return mFailure; }
    const std::string& GetURL() const { return mURL; }
    // Whether the client would refuse to send its password to its address.
    bool SendsPasswordInTheClear() const;
    // The number of recent posts asked for.
    static long RecentPostLimit();

protected:
    // The call of one operation, to the client's endpoint.
    virtual std::unique_ptr<XmlRpc> MakeCall() const;
    // The entries of an array answer: the first child of each value of root → params →
    // param → value → array → data. Raises 'nilP' when one of those is missing.
    static std::vector<const XMLItem*> ArrayEntries(const XMLItem* root);
    // The first child of the element, or 'nilP'.
    static const XMLItem* First(const XMLItem* element);
    // Runs a new-post call: the id the server gave, or empty.
    std::string NewPostID(XmlRpc& call);
    // The user and the password, as every call carries them.
    void AddAccount(XmlRpc& call) const;

    std::string mURL;
    std::string mUser;
    std::string mPassword;
    XmlRpcStruct mResults;
    XmlRpcStruct mFaults;
    std::string mFailure;
};
