/*
 * Turns weblog posts into XML-RPC calls and the answers back into posts. A call is built in a
 * fixed order, because its parameters count by position: the method's name, the weblog's or post's
 * id, the account, then the post's struct and the publish flag, or the limit for lists. Recent
 * posts take two stages: one call lists ids and titles, then GetPost fetches each entry and
 * GetPostInfo copies its members. The overloads that take plain content go straight to Blogger.
 */
#include "exchange/MovableType.h"

#include "exchange/WeblogDate.h"
#include "exchange/WeblogPost.h"
#include "exchange/XmlRpc.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLWriter.h"
#include "platform/StPlacard.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

// The fault XML-RPC servers answer for a method they do not have.
const std::string kNoSuchMethod = "-32601";

} // namespace

SInt32 MovableType::toint(const std::string& text) {
    if (text.empty())
        return 0;
    // The end pointer tells "no digits" from a real 0: "12abc" gives 12, while "abc" leaves end at
    // begin and gives 0.
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old ERANGE would make a good number
    // look too large.
    errno = 0;
    const long n = std::strtol(begin, &end, 10);
    if (end == begin)
        return 0;
    // A long may be wider than 32 bits, so both the errno and the range are tested. On overflow
    // strtol returns the limit with the right sign, so the sign of n picks the end: "3000000000"
    // gives 2147483647.
    if (errno == ERANGE || n > INT32_MAX || n < INT32_MIN)
        return n < 0 ? INT32_MIN : INT32_MAX;
    return SInt32(n);
}

void MovableType::AddMember(std::ostream& out, const std::string& name, const std::string& type,
                            const std::string& value) {
    // Any type but "string" goes out unescaped, so the caller must pass text that is already fit
    // for XML, as AddWeblogPostStruct does with the date.
    out << "<member><name>" << XMLWriter::ToXML(name, true) << "</name><value><" << type << ">"
        << (type == "string" ? XMLWriter::ToXML(value, true) : value) << "</" << type
        << "></value></member>";
}

void MovableType::AddWeblogPostStruct(XmlRpc& call, const WeblogPost& post) {
    // The members are gathered in a stream of their own so that the call receives them as one
    // struct parameter. The user, post id, link and permalink that GetPostInfo reads are not sent
    // back.
    std::ostringstream members;
    AddMember(members, "title", "string", post.mTitle);
    AddMember(members, "description", "string", post.mDescription);
    // A post without a date gets the time of posting.
    if (!post.mDateCreated.empty())
        AddMember(members, "dateCreated", "dateTime.iso8601",
                  XMLWriter::ToXML(post.mDateCreated, true));
    AddMember(members, "mt_allow_comments", "int", tostring(post.mAllowComments));
    AddMember(members, "mt_allow_pings", "int", tostring(post.mAllowPings));
    AddMember(members, "mt_convert_breaks", "string", post.mConvertBreaks);
    AddMember(members, "mt_text_more", "string", post.mMoreText);
    AddMember(members, "mt_excerpt", "string", post.mExcerpt);
    AddMember(members, "mt_keywords", "string", post.mKeywords);
    call.AddStruct(members.str());
}

std::string MovableType::NewPost(const std::string& weblogID, const WeblogPost& post,
                                 bool publish) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("metaWeblog.newPost");
    call->AddParameter(weblogID);
    AddAccount(*call);
    AddWeblogPostStruct(*call, post);
    call->AddBoolean(publish);
    // No Post here, unlike EditPost: the finished call is handed to NewPostID, and what that
    // returns is the result.
    return NewPostID(*call);
}

std::string MovableType::NewPost(const std::string& weblogID, const std::string& content,
                                 bool publish) {
    // The qualified name is needed: a plain NewPost with these arguments would choose this same
    // override and recurse without end.
    return Blogger::NewPost(weblogID, content, publish);
}

bool MovableType::EditPost(const std::string& postID, const std::string& content, bool publish) {
    return Blogger::EditPost(postID, content, publish);
}

bool MovableType::EditPost(const std::string& postID, const WeblogPost& post, bool publish) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("metaWeblog.editPost");
    call->AddParameter(postID);
    AddAccount(*call);
    AddWeblogPostStruct(*call, post);
    call->AddBoolean(publish);
    return Post(*call);
}

const XMLItem* MovableType::DoGetRecentPosts(XmlRpc& call, const std::string& weblogID,
                                             std::vector<WeblogPost>&) {
    call.Use("metaWeblog.getRecentPosts");
    call.AddParameter(weblogID);
    AddAccount(call);
    call.AddInt(RecentPostLimit());
    // The vector stays untouched here; the caller gets the answer's root, or none when the call
    // fails. The root is reached through the call, so the call must be kept while the root is
    // read.
    return Post(call) ? call.GetResponse() : nullptr;
}

const XMLItem* MovableType::DoGetRecentPostTitles(XmlRpc& call, const std::string& weblogID,
                                                  std::vector<WeblogPost>&) {
    call.Use("mt.getRecentPostTitles");
    call.AddParameter(weblogID);
    AddAccount(call);
    call.AddInt(RecentPostLimit());
    return Post(call) ? call.GetResponse() : nullptr;
}

bool MovableType::GetRecentPosts(const std::string& weblogID, std::vector<WeblogPost>& posts) {
    StPlacard placard("Contacting server...");
    const std::unique_ptr<XmlRpc> call = MakeCall();
    // The call stays in scope until the loop below has finished with the entries of its answer.
    const XMLItem* root = DoGetRecentPostTitles(*call, weblogID, posts);
    // A server without the titles gives the posts whole, in one call.
    if (root == nullptr && GetFault("faultCode") == kNoSuchMethod)
        return Blogger::GetRecentPosts(weblogID, posts);
    if (root == nullptr)
        return false;
    // Ten titles mean eleven calls in all. An entry whose GetPost answers false is left out and
    // the result is still true, so there may be fewer posts than titles. Posts are appended to
    // what the vector already holds.
    for (const XMLItem* entry : ArrayEntries(root)) {
        const XmlRpcStruct titled(entry);
        placard.ChangeTitle(titled.Get("title"));
        WeblogPost post;
        if (GetPost(titled.Get("postid"), post))
            posts.push_back(std::move(post));
    }
    return true;
}

bool MovableType::GetPost(const std::string& postID, WeblogPost& post) {
    const std::unique_ptr<XmlRpc> call = MakeCall();
    call->Use("metaWeblog.getPost");
    call->AddParameter(postID);
    AddAccount(*call);
    // On a failed call the post is left as the caller passed it.
    if (!Post(*call) || call->GetResponse() == nullptr)
        return false;
    // root → params → param → value → struct
    const XMLItem* members = First(First(First(First(call->GetResponse()))));
    GetPostInfo(XmlRpcStruct(members), post);
    return true;
}

bool MovableType::GetOnePost(const std::string&, WeblogPost&) { return true; }

// Each field listed is overwritten, so a member the server leaves out clears the old value instead
// of keeping it.
void MovableType::GetPostInfo(const XmlRpcStruct& members, WeblogPost& post) const {
    post.mUserID = members.Get("userid");
    post.mPostID = members.Get("postid");
    post.mDateCreated = WeblogDate::Normalized(members.Get("dateCreated"));
    post.mDescription = members.Get("description");
    post.mTitle = members.Get("title");
    post.mLink = members.Get("link");
    post.mPermalink = members.Get("permalink");
    post.mExcerpt = members.Get("mt_excerpt");
    post.mMoreText = members.Get("mt_text_more");
    // An absent member reads as the empty text, which toint turns into 0.
    post.mAllowComments = toint(members.Get("mt_allow_comments"));
    post.mAllowPings = toint(members.Get("mt_allow_pings"));
    post.mConvertBreaks = members.Get("mt_convert_breaks");
    post.mKeywords = members.Get("mt_keywords");
}
