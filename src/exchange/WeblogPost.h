#pragma once
// One weblog post as the weblog clients send and read it, and the post a note makes.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Node;

class WeblogPost {
public:
    // Every text empty and both numbers 0.
    WeblogPost() = default;
    // The post of a note: its name as the title; its text, as HTML when its "HTMLMarkupText"
    // is set; its "Created" date (as WeblogDate sends it); its weblog attributes; the
    // document's weblog user.
    explicit WeblogPost(const Node* note);
    WeblogPost(const WeblogPost&) = default;
    WeblogPost& operator=(const WeblogPost&) = default;
    virtual ~WeblogPost() = default;

    // "(user id:post id:date created)" and the description.
    virtual std::string ToString() const;

    std::string mDescription;
    std::string mUserID;
    std::string mPostID;
    std::string mDateCreated;
    std::string mTitle;
    std::string mLink;
    std::string mPermalink;
    std::string mExcerpt;
    std::string mMoreText;
    SInt32 mAllowComments = 0;
    SInt32 mAllowPings = 0;
    std::string mConvertBreaks;
    std::string mKeywords;
};
