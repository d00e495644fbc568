/*
 * Turns each weblog operation into an XML-RPC request and keeps its outcome in the client. An
 * operation makes a call with MakeCall, names the method, adds the parameters and hands the call
 * to Post, which refuses it or sends it and judges the answer. Post first clears mResults, mFaults
 * and mFailure, so these describe the latest call alone. Lists come back as XML trees that
 * ArrayEntries walks, and GetPostInfo splits a post's content into title and text. CreateWeblog
 * picks the class, and the virtual methods let a subclass change single steps.
 */
#include "exchange/Blogger.h"

#include "app/Config.h"
#include "exchange/MovableType.h"
#include "exchange/WeblogDate.h"
#include "exchange/WeblogInfo.h"
#include "exchange/WeblogPost.h"
#include "exchange/XmlRpc.h"
#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/URLParts.h"

#include <cctype>
#include <optional>

namespace {

bool gSetUp = false;

// Why a call that ended without a good answer failed, for the user.
std::string Failure(const XmlRpc& call) {
    // A fault is the server's own explanation, so it is preferred to the general texts below; its
    // number stands in when it carries no words.
    if (call.IsFaulted()) {
        std::string text = call.GetFault("faultString");
        if (text.empty())
            text = "the server answered with fault " + call.GetFault("faultCode");
        return text;
    }
    if (call.PeerUntrusted()) {
        std::string host = toolbox::PublicAddress(call.GetEndpoint());
        // ParseURL may throw on a malformed address; host then keeps the public form of the whole
        // address, so the message still names something.
        try {
            host = toolbox::ParseURL(call.GetEndpoint()).host;
        } catch (const LException&) {
        }
        return host + " could not prove who it is";
    }
    switch (call.Status()) {
    case XmlRpc::kAbandoned:
        // An abandoned call has two causes, and only the status message tells them apart.
        return call.StatusMessage() == "offline" ? "the network is offline"
                                                 : "the server did not answer in time";
    case XmlRpc::kNetworkProblem:
        return "the connection to the server broke off";
    case XmlRpc::kBad:
        return "the server's answer is no XML-RPC answer";
    case XmlRpc::kFailed:
    default:
        return "the server could not be reached, or did not answer";
    }
}

// Cuts the first element of the name (lower case, as servers write it) out of the text and
// answers its content; none when the text holds no such element whole.
std::optional<std::string> TakeElement(std::string& text, const std::string& name) {
    const std::size_t open = text.find("<" + name + ">");
    if (open == std::string::npos)
        return std::nullopt;
    // The 2 counts "<" and ">", the 3 further down "</" and ">". With "<title>Hi</title>text",
    // open is 0, start 7 and close 9, so "Hi" is answered, 17 characters are erased and "text"
    // remains.
    const std::size_t start = open + name.size() + 2;
    const std::size_t close = text.find("</" + name + ">", start);
    if (close == std::string::npos)
        return std::nullopt;
    std::string content = text.substr(start, close - start);
    text.erase(open, close + name.size() + 3 - open);
    return content;
}

} // namespace

std::string Blogger::appKey;

void Blogger::SetUp(const Config& config) {
    appKey = config.WeblogAppKey;
    gSetUp = true;
}

std::unique_ptr<Blogger> Blogger::CreateWeblog(int kind, const std::string& url,
                                               const std::string& user,
                                               const std::string& password) {
    if (!gSetUp)
        SetUp(Config());
    if (kind == 2)
        return std::make_unique<MovableType>(url, user, password);
    return std::make_unique<Blogger>(url, user, password);
}

Blogger::Blogger(const std::string& url, const std::string& user, const std::string& password)
    : mURL(url), mUser(user), mPassword(password) {}

Blogger::~Blogger() = default;

long Blogger::RecentPostLimit() { return Config().RecentPostLimit; }

std::unique_ptr<XmlRpc> Blogger::MakeCall() const { return std::make_unique<XmlRpc>(mURL); }

void Blogger::AddAccount(XmlRpc& call) const {
    call.AddParameter(mUser);
    call.AddParameter(mPassword);
}

bool Blogger::SendsPasswordInTheClear() const {
    // Without a password there is nothing to protect, so any address will do.
    if (mPassword.empty())
        return false;
    // An address without a scheme is an http one.
    const std::size_t end = mURL.find("://");
    if (end == std::string::npos)
        return true;
    std::string scheme = mURL.substr(0, end);
    for (char& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme != "https";
}

bool Blogger::Post(XmlRpc& call) {
    // Emptied before anything can fail, so that a refused or broken call does not leave the
    // answers of an earlier one to be read as its own.
    mResults = XmlRpcStruct();
    mFaults = XmlRpcStruct();
    mFailure.clear();
    // Tested before Start, because the prepared call already carries the password.
    if (SendsPasswordInTheClear()) {
        mFailure = "a password is sent only over an encrypted connection, and " +
                   toolbox::PublicAddress(mURL) +
                   " is not one (its address must begin with https://)";
        return false;
    }
    call.Start();
    call.WaitForCompletion();
    // Both tests are needed: a call can stop waiting without being marked failed and still not be
    // done. A fault passes this test and is handled below, since it is a complete answer.
    if (call.IsFailed() || !call.IsDone()) {
        mFailure = Failure(call);
        return false;
    }
    if (!call.IsFaulted())
        return true;
    // Copied into the client because the operations hold their call in a local, which is gone when
    // they return.
    mFaults = call.GetFaults();
    mFailure = Failure(call);
    return false;
}

std::string Blogger::NewPostID(XmlRpc& call) {
    if (!Post(call))
        return std::string();
    // Post succeeded and left mFailure empty, but the caller takes an empty id for failure, so the
    // reason has to be supplied here.
    if (call.Result().empty())
        mFailure = "the server gave the new post no id";
    return call.Result();
}

bool Blogger::FetchUserInfo() {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("blogger.getUserInfo");
    // XML-RPC parameters are told apart by position alone, so the order of the Add calls is part
    // of the interface: here the key, then the user, then the password.
    call->AddParameter(appKey);
    AddAccount(*call);
    if (!Post(*call))
        return false;
    mResults = call->GetResults();
    return true;
}

const XMLItem* Blogger::First(const XMLItem* element) {
    return ThrowIfNil_(ThrowIfNil_(element)->Son());
}

std::vector<const XMLItem*> Blogger::ArrayEntries(const XMLItem* root) {
    // The innermost call yields params and the outermost data. A data element without children is
    // no error and gives an empty list.
    const XMLItem* data = First(First(First(First(First(root)))));
    std::vector<const XMLItem*> entries;
    entries.reserve(data->Children().size());
    for (const auto& value : data->Children())
        entries.push_back(value->Son());
    return entries;
}

bool Blogger::GetUsersBlogs(std::vector<WeblogInfo>& weblogs) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("blogger.getUsersBlogs");
    call->AddParameter(appKey);
    AddAccount(*call);
    if (!Post(*call))
        return false;
    for (const XMLItem* entry : ArrayEntries(call->GetResponse())) {
        const XmlRpcStruct weblog(entry);
        weblogs.emplace_back(weblog.Get("blogName"), weblog.Get("url"), weblog.Get("blogid"));
    }
    return true;
}

// The call belongs to the caller, who must keep it while reading the returned tree. Null means
// that Post failed and has set mFailure.
const XMLItem* Blogger::DoGetRecentPosts(XmlRpc& call, const std::string& weblogID,
                                         std::vector<WeblogPost>&) {
    call.Use("blogger.getRecentPosts");
    call.AddParameter(appKey);
    call.AddParameter(weblogID);
    AddAccount(call);
    call.AddInt(RecentPostLimit());
    return Post(call) ? call.GetResponse() : nullptr;
}

bool Blogger::GetRecentPosts(const std::string& weblogID, std::vector<WeblogPost>& posts) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    const XMLItem* root = DoGetRecentPosts(*call, weblogID, posts);
    if (root == nullptr)
        return false;
    for (const XMLItem* entry : ArrayEntries(root)) {
        WeblogPost post;
        // This call is virtual, so a subclass whose posts have other members can reuse the loop
        // and replace only the reading of one post.
        GetPostInfo(XmlRpcStruct(entry), post);
        posts.push_back(std::move(post));
    }
    return true;
}

void Blogger::GetPostInfo(const XmlRpcStruct& members, WeblogPost& post) const {
    // The interface has no title: servers write it as a <title> element in front of the
    // content, and the post's categories as <category> elements.
    std::string content = members.Get("content");
    if (std::optional<std::string> title = TakeElement(content, "title"))
        post.mTitle = *title;
    // Each round erases one element, so the loop ends. A <category> that is never closed stops it
    // and stays in the text.
    while (TakeElement(content, "category")) {
    }
    // Drops the white space left where the elements stood.
    // "<title>A</title>\n<category>x</category>\nBody" becomes "\n\nBody" and then "Body"; content
    // of white space alone becomes empty.
    const std::size_t text = content.find_first_not_of(" \t\r\n");
    post.mDescription = text == std::string::npos ? std::string() : content.substr(text);
    post.mUserID = members.Get("userid");
    post.mPostID = members.Get("postid");
    post.mDateCreated = WeblogDate::Normalized(members.Get("dateCreated"));
}

std::string Blogger::NewPost(const std::string& weblogID, const std::string& content,
                             bool publish) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("blogger.newPost");
    call->AddParameter(appKey);
    call->AddParameter(weblogID);
    AddAccount(*call);
    call->AddParameter(content);
    call->AddBoolean(publish);
    return NewPostID(*call);
}

std::string Blogger::NewPost(const std::string& weblogID, const WeblogPost& post, bool publish) {
    // Only the description is sent; the post's other fields are not part of this call.
    return NewPost(weblogID, post.mDescription, publish);
}

bool Blogger::EditPost(const std::string& postID, const std::string& content, bool publish) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("blogger.editPost");
    call->AddParameter(appKey);
    call->AddParameter(postID);
    AddAccount(*call);
    call->AddParameter(content);
    call->AddBoolean(publish);
    return Post(*call);
}

bool Blogger::EditPost(const std::string& postID, const WeblogPost& post, bool publish) {
    return EditPost(postID, post.mDescription, publish);
}

bool Blogger::DeletePost(const std::string& postID, bool publish) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("blogger.deletePost");
    call->AddParameter(appKey);
    call->AddParameter(postID);
    AddAccount(*call);
    call->AddBoolean(publish);
    return Post(*call);
}
