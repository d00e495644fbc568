#pragma once
// The client of a weblog that speaks the metaWeblog.* interface: posts go as structs with
// the mt_* members, and recent posts are read one by one after their titles.

#include "exchange/Blogger.h"

#include <iosfwd>

class MovableType : public Blogger {
public:
    using Blogger::Blogger;

    // Shows a placard while the titles (mt.getRecentPostTitles) and then each post are
    // fetched; a server that has no such method (fault -32601) gives the posts whole
    // (metaWeblog.getRecentPosts).
    bool GetRecentPosts(const std::string& weblogID, std::vector<WeblogPost>& posts) override;
    std::string NewPost(const std::string& weblogID, const WeblogPost& post, bool publish) override;
    // The blogger.* form.
    std::string NewPost(const std::string& weblogID, const std::string& content,
                        bool publish) override;
    bool EditPost(const std::string& postID, const std::string& content, bool publish) override;
    bool EditPost(const std::string& postID, const WeblogPost& post, bool publish) override;
    const XMLItem* DoGetRecentPosts(XmlRpc& call, const std::string& weblogID,
                                    std::vector<WeblogPost>& posts) override;
    // Every field; an absent member gives the empty text, or 0 for the two numbers.
    void GetPostInfo(const XmlRpcStruct& members, WeblogPost& post) const override;

    // Reads one post; an answer without its struct raises 'nilP'.
    virtual bool GetPost(const std::string& postID, WeblogPost& post);
    // Prepares and runs the call for the recent posts' ids and titles; the answer's root or
    // none.
    virtual const XMLItem* DoGetRecentPostTitles(XmlRpc& call, const std::string& weblogID,
                                                 std::vector<WeblogPost>& posts);
    // Answers true and does nothing else.
    virtual bool GetOnePost(const std::string& postID, WeblogPost& post);
    // The post's nine members as one struct parameter.
    virtual void AddWeblogPostStruct(XmlRpc& call, const WeblogPost& post);
    // One member: a "string" value escaped for XML, another type's as it is.
    virtual void AddMember(std::ostream& out, const std::string& name, const std::string& type,
                           const std::string& value);

    static std::string tostring(long n) { return std::to_string(n); }
    // The whole number at the start of the text; 0 when there is none.
    static SInt32 toint(const std::string& text);
};
