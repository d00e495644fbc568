#include "exchange/RemoteWeblog.h"

#include "app/Prefs.h"
#include "exchange/Blogger.h"
#include "exchange/MarkupText.h"
#include "exchange/WeblogPost.h"
#include "foundation/Change.h"
#include "foundation/LineBreaks.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/BasicAttribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Prefetch.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace {

// The interface kind whose posts carry the two mt_* numbers.
constexpr int kMetaWeblogKind = 2;

// 'asrt' for none.
template <typename T> T* Given(T* object) {
    ThrowIf_(object == nullptr);
    return object;
}

const Prefs& PreferencesOf(const Hypertext* hypertext) {
    return *Given(Given(hypertext)->GetPreferences());
}

// How many notes ahead a walk of every note asks for their memory, and the lines it asks for.
constexpr std::size_t kAhead = 16;
constexpr std::size_t kLine = 64;

std::string Text(const Value* value) {
    return value != nullptr ? value->AsString() : std::string();
}

} // namespace

// The notes that hold a post, by post id (the first in the document's order for an id),
// and where the notes of new posts go: the parent of the first note holding a post.
class RemoteWeblog::PostIndex {
public:
    explicit PostIndex(const Hypertext* hypertext) {
        const Node* root = hypertext->Root();
        // Found once: the walk reads one attribute of every note.
        const Attribute* postID = root ? root->GetAttribute("WeblogPostID") : nullptr;
        if (postID == nullptr)
            return;
        // A plain stored attribute gives a note its own value, else its prototype's, else the
        // default: while no note has a prototype and the default is empty, a note holds an
        // id only in its own table.
        const bool inherits = typeid(*postID) != typeid(BasicAttribute) ||
                              hypertext->UsingPrototypes() ||
                              !Text(postID->GetDefaultValue(root)).empty();
        const NodeVector& notes = hypertext->GetAllNodes();
        const auto first = notes.begin();
        const std::size_t count = std::size_t(notes.end() - first);
        for (std::size_t i = 0; i < count; ++i) {
            // The walk waits on memory, not on work: the notes a few steps on are fetched
            // meanwhile, each note before its table of values.
            if (i + 2 * kAhead < count)
                prefetch::Span(first[std::ptrdiff_t(i + 2 * kAhead)], 2 * kLine);
            if (i + kAhead < count)
                prefetch::ValuesOf(*first[std::ptrdiff_t(i + kAhead)]);
            Node* note = first[std::ptrdiff_t(i)];
            const auto own = note->Properties().find(postID);
            const bool held = own != note->Properties().end() && own->second != nullptr;
            if (!held && !inherits)
                continue;
            // A deleted note waiting for undo is no longer in the document.
            if (note->IsAlias() || note->IsAdornment() || note->IsHidden())
                continue;
            const std::string id = held ? own->second->AsString() : Text(note->Get(postID));
            if (id.empty())
                continue;
            if (mContainer == nullptr)
                mContainer = note->Father();
            mNotes.emplace(id, note);
        }
    }

    Node* Find(const std::string& id) const {
        const auto found = mNotes.find(id);
        return found == mNotes.end() ? nullptr : found->second;
    }
    void Add(const std::string& id, Node* note) { mNotes.emplace(id, note); }
    Node* Container() const { return mContainer; }

private:
    std::unordered_map<std::string, Node*> mNotes;
    Node* mContainer = nullptr;
};

RemoteWeblog::RemoteWeblog() = default;

RemoteWeblog::~RemoteWeblog() = default;

bool RemoteWeblog::CanPost(const Hypertext* hypertext) {
    return !PreferencesOf(hypertext).mWeblogUser.empty();
}

std::unique_ptr<Blogger> RemoteWeblog::MakeClient(const Prefs& prefs) const {
    return Blogger::CreateWeblog(prefs.mWeblogKind, prefs.mWeblogServer, prefs.mWeblogUser,
                                 prefs.WeblogPassword());
}

WeblogOutcome RemoteWeblog::PostToWeblog(Hypertext* hypertext) {
    Given(hypertext);
    WeblogOutcome outcome;
    const SelectionPolicy* selection = hypertext->Selection();
    if (selection == nullptr)
        return outcome;
    for (Node* note : selection->GetSelectedCells()) {
        if (note == nullptr)
            continue;
        const std::string reason = PostToWeblog(note);
        if (!reason.empty())
            outcome.NotPosted(note->Name(), reason);
    }
    return outcome;
}

std::string RemoteWeblog::PostToWeblog(Node* note) {
    const Prefs& prefs = *Given(Given(note)->GetPreferences());
    const WeblogPost post(note);
    const std::string postID = note->GetString("WeblogPostID");
    const std::unique_ptr<Blogger> client = MakeClient(prefs);
    if (postID.empty()) {
        const std::string made = client->NewPost(prefs.mWeblogID, post, true);
        if (made.empty())
            return client->GetFailure();
        note->Set("WeblogPostID", made);
        return std::string();
    }
    return client->EditPost(postID, post, true) ? std::string() : client->GetFailure();
}

WeblogOutcome RemoteWeblog::GetRecentPosts(Hypertext* hypertext) {
    const Prefs& prefs = PreferencesOf(hypertext);
    WeblogOutcome outcome;
    if (prefs.mWeblogID.empty())
        return outcome;
    const std::unique_ptr<Blogger> client = MakeClient(prefs);
    std::vector<WeblogPost> posts;
    if (!client->GetRecentPosts(prefs.mWeblogID, posts)) {
        outcome.NotFetched(client->GetFailure());
        return outcome;
    }
    // One walk of the notes for the whole fetch, however many posts came.
    mIndex = std::make_unique<PostIndex>(hypertext);
    mIndexed = hypertext;
    struct StForget {
        RemoteWeblog& weblog;
        ~StForget() {
            weblog.mIndex.reset();
            weblog.mIndexed = nullptr;
        }
    } forget{*this};
    for (const WeblogPost& post : posts)
        UpdateWeblogPost(hypertext, post);
    return outcome;
}

void RemoteWeblog::UpdateWeblogPost(Hypertext* hypertext, const WeblogPost& post) {
    Given(hypertext);
    if (mIndex && mIndexed == hypertext) {
        Update(hypertext, *mIndex, post);
        return;
    }
    PostIndex index(hypertext);
    Update(hypertext, index, post);
}

void RemoteWeblog::Update(Hypertext* hypertext, PostIndex& index, const WeblogPost& post) {
    if (post.mPostID.empty())
        return;
    Node* note = index.Find(post.mPostID);
    // A note the document let go of since the walk is not written into.
    if (note != nullptr && (!hypertext->HasNode(note) || note->IsHidden()))
        note = nullptr;
    StChanges batch(hypertext);
    if (note == nullptr) {
        Node* container = index.Container();
        if (container == nullptr || !hypertext->HasNode(container) || container->IsHidden())
            container = hypertext->Root();
        if (container == nullptr)
            return;
        Node* last = container->YoungestSon();
        double x = 0, y = 0;
        if (last != nullptr) {
            last->GetPosition(x, y);
            x += last->GetWidth();
        }
        note = hypertext->MakeNode(post.mTitle, container, last, x, y);
        if (note == nullptr)
            return;
        index.Add(post.mPostID, note);
    }
    // The user's own post, as the note would send it now, leaves the note's text and name
    // as they are; another comes back as plain text.
    if (!SendsAsPosted(note, post)) {
        note->SetText(LineBreaks::ToReturns(MarkupText::PlainText(post.mDescription)));
        if (post.mTitle.empty())
            note->SetNameFromText();
        else
            note->SetName(MarkupText::Decoded(post.mTitle));
        note->SetBoolean("HTMLMarkupText", false);
    }
    note->Set("WeblogPostID", post.mPostID);
    // A post that carries no link leaves the note's address.
    if (!post.mLink.empty())
        note->Set("URL", post.mLink);
    // The blogger interface sends no numbers: a note keeps its own.
    if (const Prefs* prefs = hypertext->GetPreferences();
        prefs != nullptr && prefs->mWeblogKind == kMetaWeblogKind) {
        note->SetLong("mt_allow_comments", post.mAllowComments);
        note->SetLong("mt_allow_pings", post.mAllowPings);
    }
    note->Set("mt_convert_breaks", post.mConvertBreaks);
    note->Set("mt_keywords", post.mKeywords);
}

bool RemoteWeblog::SendsAsPosted(const Node* note, const WeblogPost& post) {
    // Servers may change line breaks and the blanks at the end.
    const auto same = [](const std::string& one, const std::string& other) {
        const auto trimmed = [](std::string text) {
            text = LineBreaks::ToReturns(text);
            const std::size_t end = text.find_last_not_of(" \t\r");
            text.erase(end == std::string::npos ? 0 : end + 1);
            return text;
        };
        return trimmed(one) == trimmed(other);
    };
    const WeblogPost sent(note);
    // The blogger interface sends no title: a post without one keeps the note's name too.
    return same(post.mDescription, sent.mDescription) &&
           (post.mTitle.empty() || same(post.mTitle, sent.mTitle));
}
