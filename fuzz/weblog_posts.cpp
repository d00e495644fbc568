// A weblog's answer to the recent posts comes from any server: whatever its bytes, reading
// it through the weblog client and writing its posts into a small document never crashes,
// hangs or leaks, and an answer without its array is the framework's error alone. The first
// byte chooses the interface (odd: metaWeblog); for metaWeblog the bytes up to the first NUL
// answer the titles call and the rest every call for one post.

#include "app/Prefs.h"
#include "exchange/MovableType.h"
#include "exchange/RemoteWeblog.h"
#include "exchange/XmlRpc.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LHTTPMessage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A call answered at once with the given bytes, never reaching a network.
class CannedCall : public XmlRpc {
public:
    CannedCall(std::string list, std::string post)
        : XmlRpc("https://127.0.0.1/weblog"), mList(std::move(list)), mPost(std::move(post)) {}
    void Start() override {
        LHTTPMessage answer;
        answer.SetMessageBody(GetMethod() == "metaWeblog.getPost" ? mPost : mList);
        Response(&answer);
    }

private:
    std::string mList, mPost;
};

template <class Client> class CannedClient : public Client {
public:
    CannedClient(std::string list, std::string post)
        : Client("https://127.0.0.1/weblog", "fuzz", ""), mList(std::move(list)),
          mPost(std::move(post)) {}

protected:
    std::unique_ptr<XmlRpc> MakeCall() const override {
        return std::make_unique<CannedCall>(mList, mPost);
    }

private:
    std::string mList, mPost;
};

class CannedWeblog : public RemoteWeblog {
public:
    CannedWeblog(bool meta, std::string list, std::string post)
        : mMeta(meta), mList(std::move(list)), mPost(std::move(post)) {}

protected:
    std::unique_ptr<Blogger> MakeClient(const Prefs&) const override {
        if (mMeta)
            return std::make_unique<CannedClient<MovableType>>(mList, mPost);
        return std::make_unique<CannedClient<Blogger>>(mList, mPost);
    }

private:
    bool mMeta;
    std::string mList, mPost;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool meta = (data[0] & 1) != 0;
    std::string list(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string post;
    if (meta) {
        const std::size_t nul = list.find('\0');
        if (nul != std::string::npos) {
            post = list.substr(nul + 1);
            list.resize(nul);
        }
    }
    Larch larch(nullptr);
    Prefs* prefs = larch.GetPreferences();
    prefs->mWeblogID = "b1";
    prefs->mWeblogKind = meta ? 2 : 1;
    Node* box = larch.MakeNode("Weblog", larch.Root(), nullptr, 0, 0);
    Node* held = larch.MakeNode("Held", box, nullptr, 0, 0);
    held->Set("WeblogPostID", std::string("1"));
    larch.MakeNode("Other", larch.Root(), box, 3, 0);
    CannedWeblog weblog(meta, list, post);
    try {
        weblog.GetRecentPosts(&larch);
    } catch (const LException&) {
        // An answer without its array.
    }
    return 0;
}
