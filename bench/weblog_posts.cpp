// Bringing 20 recent posts into a document of 10,000 and 100,000 notes: each post finds its
// note through one walk of the notes for the whole fetch, so the time may grow with the
// document at most eleven times from 10,000 to 100,000 notes. The client is canned: the
// posts are made in memory, as a weblog's answer would give them.

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "exchange/Blogger.h"
#include "exchange/RemoteWeblog.h"
#include "exchange/WeblogPost.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPosts = 20;

class CannedClient : public Blogger {
public:
    explicit CannedClient(std::vector<WeblogPost> posts)
        : Blogger("https://127.0.0.1/weblog", "bench", ""), mPosts(std::move(posts)) {}
    bool GetRecentPosts(const std::string&, std::vector<WeblogPost>& posts) override {
        posts.insert(posts.end(), mPosts.begin(), mPosts.end());
        return true;
    }

private:
    std::vector<WeblogPost> mPosts;
};

class CannedWeblog : public RemoteWeblog {
public:
    explicit CannedWeblog(std::vector<WeblogPost> posts) : mPosts(std::move(posts)) {}

protected:
    std::unique_ptr<Blogger> MakeClient(const Prefs&) const override {
        return std::make_unique<CannedClient>(mPosts);
    }

private:
    std::vector<WeblogPost> mPosts;
};

// A 10-way tree, as a grown document is; every count/20th note holds a post, spread over the
// document. (A changed note has its containers sorted again, so a root of ever more children
// would be timed instead of the walk.) Answers the posts that name those notes.
std::vector<WeblogPost> Grow(Larch& larch, long count) {
    std::vector<WeblogPost> posts;
    std::vector<Node*> notes;
    notes.reserve(std::size_t(count));
    for (long i = 0; i < count; ++i) {
        Node* parent = i < 10 ? larch.Root() : notes[std::size_t(i / 10 - 1)];
        Node* note = larch.MakeNode("Note " + std::to_string(i), parent, parent->YoungestSon(),
                                    double(i % 10) * 3, 1);
        notes.push_back(note);
        if (i % (count / kPosts) == count / kPosts - 1) {
            const std::string id = std::to_string(i);
            note->Set("WeblogPostID", id);
            WeblogPost post;
            post.mPostID = id;
            post.mTitle = "Post " + id;
            post.mDescription = "The text of post " + id + "\nin two lines";
            posts.push_back(post);
        }
    }
    return posts;
}

void BM_RecentPostsIntoNotes(benchmark::State& state) {
    HypertextDoc doc(nullptr);
    Larch larch(&doc);
    doc.GetPreferences()->mWeblogID = "b1";
    CannedWeblog weblog(Grow(larch, state.range(0)));
    for (auto _ : state) {
        const WeblogOutcome outcome = weblog.GetRecentPosts(&larch);
        benchmark::DoNotOptimize(outcome.IsEmpty());
    }
    state.counters["notes"] = double(larch.GetAllNodes().size());
    doc.PostAction(nullptr);
}

// The bare counterpart: one pass over the same notes reading each one's post id.
void BM_WalkOnly(benchmark::State& state) {
    HypertextDoc doc(nullptr);
    Larch larch(&doc);
    Grow(larch, state.range(0));
    for (auto _ : state) {
        std::size_t held = 0;
        for (const Node* note : larch.GetAllNodes())
            held += note->GetString("WeblogPostID").empty() ? 0 : 1;
        benchmark::DoNotOptimize(held);
    }
    doc.PostAction(nullptr);
}

} // namespace

BENCHMARK(BM_RecentPostsIntoNotes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
