#pragma once
// The document's background fetcher of note URLs and feeds: a queue of notes, fetched one at
// a time, each page's text or feed, formatted through import templates, becoming its note's
// text. It tells its listeners, the document model among them, whenever its status changes.

#include "exchange/AbstractFetcher.h"
#include "exchange/ImportMap.h"

#include <chrono>
#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_set>

class ImportTemplate;
class XMLItem;
struct FSSpec;

class Fetcher : public AbstractFetcher {
public:
    Fetcher();
    ~Fetcher() override;

    // Queues the note, once, and starts it when nothing runs. Aliases and hidden notes are
    // ignored; no note is an internal error.
    virtual void Fetch(Node* note);
    // The URL being fetched, "idle", "offline" or "?????"; empty before the first fetch.
    virtual std::string StatusMessage() const { return mStatus; }
    // The notes still queued; the one being fetched is no longer among them.
    virtual int ToDo() const { return static_cast<int>(mQueued.size()); }
    virtual void ParseRSS(const std::string& text, Node* note);
    virtual void ParseRDF(const std::string& text, Node* note);
    virtual void ReadRSSTemplatesFor(Node* note);
    // The template of the name in the base's folder (prefix "import" for the folder "import"
    // beside it); none when the name is no plain file name or no valid template is there.
    virtual std::unique_ptr<ImportTemplate>
    GetTemplate(const FSSpec& base, const std::string& prefix, const std::string& name) const;
    virtual void FormatRSSItem(std::ostream& out, const XMLItem* item) const;
    virtual void FormatRSSChannel(std::ostream& out, const XMLItem* channel,
                                  const std::string& text, int limit) const;
    // A CR LF pair and a lone LF each become one carriage return.
    virtual std::string MacLineFeeds(const std::string& text) const;
    // Lends the running fetch time for at most 10 seconds, then stops.
    virtual void WaitForCompletion();
    // Keeps the failure's text of a fetch that ended without delivering.
    virtual void ReportFailure();
    virtual Node* NextNode();
    virtual void Start(Node* note);

    void Finished(LThread* thread) override;
    void Offline(LThread* thread) override;
    void Fetched(const std::string& text, Node* note) override;
    void ClosingThread(LThread* thread) override;
    void SpendTime(const EventRecord& event) override;

    // The note leaves the document: out of the queue, and a running fetch for it delivers
    // to no note.
    virtual void NoteLeaving(Node* note);
    // Why the last fetch that failed delivered nothing, for the status palette.
    const std::string& LastFailure() const { return mLastFailure; }
    Node* CurrentNote() const { return mCurrent; }
    // The most a fetch may wait for data, and the most it may take in all.
    void SetLimits(std::chrono::milliseconds silence, std::chrono::milliseconds whole) {
        mSilence = silence;
        mWhole = whole;
    }
    // Whether the name may name a template file: a plain name, no path.
    static bool IsTemplateName(const std::string& name);

    static constexpr int kOfflineLimit = 3;
    static constexpr unsigned long kWaitTicks = 600;

protected:
    // Makes the thread of one fetch; tests put a thread of their own in its place.
    virtual LThread* MakeThread(const std::string& url, Node* note);
    // Forgets the fetch that ended; idle when nothing waits.
    void EndFetch();
    // Sets the note's text as a fetch brings it.
    void Store(Node* note, const std::string& text) const;

    Node* mCurrent = nullptr;
    std::deque<Node*> mQueue;
    // The notes of the queue, so that queueing stays linear; a queue entry not in it is stale.
    std::unordered_set<Node*> mQueued;
    std::string mStatus;
    SInt32 mOfflineCount = 0;
    std::unique_ptr<ImportTemplate> mChannelTemplate;
    std::unique_ptr<ImportTemplate> mItemTemplate;
    // The fields of the item being written, kept from item to item.
    mutable ImportMap mItemFields;
    std::string mLastFailure;
    // Whether the fetch being delivered set its note's text.
    mutable bool mStored = false;
    std::chrono::milliseconds mSilence{20000};
    std::chrono::milliseconds mWhole{120000};
};
