/*
 * Turns queued notes into fetches, one at a time, and writes what each brings into its note. Fetch
 * queues a note and starts a thread when none runs; the thread calls back with Fetched, Finished
 * or Offline, and EndFetch clears the way so that SpendTime can start the next note. Fetched
 * stores a plain page as text and sends a feed through ParseRSS and the import templates. mQueue
 * keeps the order while mQueued says which entries still count. mState carries the outcome from
 * Fetched to Finished: still kFetching there means that nothing was delivered.
 */
#include "exchange/Fetcher.h"

#include "exchange/FetchThread.h"
#include "exchange/ImportMap.h"
#include "exchange/ImportTemplate.h"
#include "exchange/PageText.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/net/LHTTPConnection.h"
#include "toolbox/net/NetErrors.h"
#include "toolbox/net/URLParts.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

namespace {

// lowerWord must be in lower case and not empty; its first character is compared exactly, so it
// should be one without case, as "<" is. For "<rss", the text "<RSS" matches.
bool ContainsIgnoringCase(const std::string& text, const std::string& lowerWord) {
    // Only at each "<" is the rest compared.
    for (std::size_t at = text.find(lowerWord[0]); at != std::string::npos;
         at = text.find(lowerWord[0], at + 1)) {
        // A later start leaves even fewer characters, so the search can end; the check also keeps
        // text[at + i] inside the text.
        if (text.size() - at < lowerWord.size())
            return false;
        std::size_t i = 1;
        while (i < lowerWord.size() &&
               std::tolower(static_cast<unsigned char>(text[at + i])) == lowerWord[i])
            ++i;
        if (i == lowerWord.size())
            return true;
    }
    return false;
}

bool EqualsIgnoringCase(const std::string& text, const char* word) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower == word;
}

std::string ExpandTabs(std::string text) {
    if (text.find('\t') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', from)) {
        out.append(text, from, tab - from);
        out += "    ";
        from = tab + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

} // namespace

Fetcher::Fetcher() = default;

Fetcher::~Fetcher() { Cleanup(); }

void Fetcher::Fetch(Node* note) {
    if (note == nullptr)
        Throw_(err_AssertFailed);
    if (note->IsAlias() || note->IsHidden())
        return;
    // A note already waiting is not queued twice. NextNode takes it out of mQueued before its
    // fetch starts, so the note being fetched can be queued again.
    if (!mQueued.insert(note).second)
        return;
    mQueue.push_back(note);
    if (mThread == nullptr)
        Start(NextNode());
}

// Takes notes from the front until one can be fetched, and gives null when the queue runs out. The
// erase comes before the note is looked into, so a stale entry's pointer is not followed. A note
// unmarked and then queued again has two entries: the first uses up its mark, the second is
// skipped.
Node* Fetcher::NextNode() {
    while (!mQueue.empty()) {
        Node* note = mQueue.front();
        mQueue.pop_front();
        // An entry whose note left the queue meanwhile is stale.
        if (mQueued.erase(note) == 0)
            continue;
        if (!note->GetString("URL").empty() && !note->IsHidden())
            return note;
    }
    return nullptr;
}

LThread* Fetcher::MakeThread(const std::string& url, Node* note) {
    auto* thread = new FetchThread(url, note, this);
    thread->SetTimeout(mSilence);
    thread->SetTransferLimit(mWhole);
    return thread;
}

void Fetcher::Start(Node* note) {
    if (note == nullptr)
        return;
    const std::string url = note->GetString("URL");
    LThread* thread = MakeThread(url, note);
    // mCurrent must be set before the thread resumes, because Fetched drops a text whose note is
    // not the current one.
    mCurrent = note;
    mStatus = url;
    Started(thread);
    Broadcast();
    thread->Resume();
}

void Fetcher::SpendTime(const EventRecord& event) {
    // A fetch that ended starts the next queued note here, on the main thread.
    if (mThread == nullptr && !mQueued.empty() && mState != kStopped) {
        if (Node* next = NextNode()) {
            Start(next);
        } else {
            mStatus = "idle"; // what was left had lost its address
            Broadcast();
        }
        return;
    }
    AbstractFetcher::SpendTime(event);
}

void Fetcher::Fetched(const std::string& text, Node* note) {
    mOfflineCount = 0;
    // Set before the returns below, so that Finished does not report a failure over a message left
    // here.
    mState = kDone;
    // A note that left the document meanwhile is no longer the current note.
    if (note == nullptr || note != mCurrent || note->IsHidden())
        return;
    const auto* thread = dynamic_cast<const FetchThread*>(mThread);
    const std::string contentType = thread ? thread->GetContentType() : std::string();
    // An answer without a byte is no page: the note keeps what it holds.
    if (text.empty()) {
        mLastFailure = "The answer from " + (thread ? thread->GetHost() : std::string()) +
                       " was empty; the note was left as it was.";
        return;
    }
    StChanges batch(note);
    mStored = false;
    const std::string converted = ExpandTabs(MacLineFeeds(text));
    // This is only a first guess: a page that merely mentions "<rss" also goes to ParseRSS, which
    // checks the root element and stores the text as a page when it is no feed.
    if (ContainsIgnoringCase(converted, "<rss"))
        ParseRSS(converted, note);
    else if (ContainsIgnoringCase(converted, "<rdf"))
        ParseRDF(converted, note);
    else
        Store(note, PageText::ToUTF8(converted, contentType));
    // ParseRSS may leave the note alone for want of a template; the date and the read-only mark
    // then stay as they were too.
    if (!mStored)
        return;
    note->Set("LastFetched", std::string("today"));
    note->SetBoolean("ReadOnly", true);
}

void Fetcher::Store(Node* note, const std::string& text) const {
    mStored = true;
    // A note never receives invalid UTF-8; valid text goes in without a copy first.
    if (UTF8Text::IsValid(text))
        note->SetText(text);
    else
        note->SetText(PageText::RepairUTF8(text));
}

void Fetcher::ParseRSS(const std::string& text, Node* note) {
    ReadRSSTemplatesFor(note);
    XMLReader reader;
    reader.HandleErrors(false);
    const XMLItem* root = reader.Parse(text) ? reader.GetRoot() : nullptr;
    // The usual form of the second kind is "rdf:RDF": the name is compared ignoring case.
    if (root == nullptr ||
        !(EqualsIgnoringCase(root->Kind(), "rss") || EqualsIgnoringCase(root->Kind(), "rdf"))) {
        const auto* thread = dynamic_cast<const FetchThread*>(mThread);
        Store(note, PageText::ToUTF8(text, thread ? thread->GetContentType() : std::string()));
        return;
    }
    // Without a template for its items a feed would empty the note: it keeps its text.
    if (!mItemTemplate) {
        mLastFailure = "No template for the feed's items was found; the note was left as it was.";
        return;
    }
    const long limit = note->GetLong("RSSItemLimit");
    // Room for about as much text as the feed's, so that the note's text is not copied as it
    // grows; room never written costs no memory.
    std::string room;
    room.reserve(text.size());
    std::ostringstream out(std::move(room));
    long count = 0;
    // Items are found both inside a channel and beside it. Only those beside it raise count; a
    // channel applies the limit to its own items. With a limit of 5, a channel of 8 gives 5, and
    // items after it may add 5 more.
    for (const XMLItem* child = root->Son(); child != nullptr; child = child->Brother()) {
        if (child->Is("channel")) {
            FormatRSSChannel(out, child, text, static_cast<int>(limit));
        } else if (child->Is("item")) {
            FormatRSSItem(out, child);
            ++count;
        }
        if (limit > 0 && count >= limit)
            break;
    }
    std::string result = std::move(out).str();
    // Line feeds come only from the feed's own texts: each is found without testing every
    // byte.
    for (std::size_t feed = result.find('\n'); feed != std::string::npos;
         feed = result.find('\n', feed + 1))
        result[feed] = '\r';
    Store(note, result);
}

void Fetcher::ParseRDF(const std::string& text, Node* note) { ParseRSS(text, note); }

void Fetcher::FormatRSSChannel(std::ostream& out, const XMLItem* channel, const std::string& text,
                               int limit) const {
    if (mChannelTemplate) {
        ImportMap map(channel->Son());
        // The whole feed, a field of its own, is copied only for a template that writes it.
        if (mChannelTemplate->Writes("xml"))
            map["xml"] = text;
        mChannelTemplate->Import(out, map);
    }
    int count = 0;
    for (const XMLItem* child = channel->Son(); child != nullptr; child = child->Brother()) {
        if (!child->Is("item"))
            continue;
        FormatRSSItem(out, child);
        if (limit > 0 && ++count >= limit)
            break;
    }
}

void Fetcher::FormatRSSItem(std::ostream& out, const XMLItem* item) const {
    mItemFields.Refill(item->Son());
    if (mItemTemplate)
        mItemTemplate->Import(out, mItemFields);
}

bool Fetcher::IsTemplateName(const std::string& name) {
    // The length 3 is given so that the zero character counts as one of the forbidden ones instead
    // of ending the string.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/:\0", 3)) == std::string::npos;
}

std::unique_ptr<ImportTemplate> Fetcher::GetTemplate(const FSSpec& base, const std::string& prefix,
                                                     const std::string& name) const {
    // A name from the document must never reach outside its folder.
    if (!IsTemplateName(name) || base.parent.empty())
        return nullptr;
    FSSpec file{prefix.empty() ? base.parent : base.parent + "/" + prefix, name};
    auto found = std::make_unique<ImportTemplate>(file);
    if (!found->IsValid())
        return nullptr;
    return found;
}

// Loads the channel and item templates for one note's feed. Each is sought under the name in the
// note's attribute, beside the document or else the application, then among the configuration
// files, and at last there under the default name. So a misspelt name ends at the default, and
// either template may still be null.
void Fetcher::ReadRSSTemplatesFor(Node* note) {
    mChannelTemplate.reset();
    mItemTemplate.reset();
    SFile base;
    if (Hypertext* hypertext = note->GetHypertext())
        base = hypertext->GetFile();
    if (!base.IsValid() || !base.Exists())
        base = SFile::ApplicationFile();
    auto find = [&](const std::string& attribute, const std::string& fallback) {
        std::string name = note->GetString(attribute);
        if (name.empty())
            name = fallback;
        std::unique_ptr<ImportTemplate> found;
        if (base.IsValid())
            found = GetTemplate(base.GetSpecifier(), "import", name);
        if (!found && IsTemplateName(name))
            found = GetTemplate(SFile::ConfigFile(name).GetSpecifier(), "", name);
        if (!found)
            found = GetTemplate(SFile::ConfigFile(fallback).GetSpecifier(), "", fallback);
        return found;
    };
    mChannelTemplate = find("RSSChannelTemplate", "RSSChannel");
    mItemTemplate = find("RSSItemTemplate", "RSSItem");
}

// In "a\r\nb\nc" the first line feed is at 2 with a return at 1, so only "a" is copied before the
// new return; the second has "b" before it. The result is "a\rb\rc". A return with no line feed
// after it stays. The test feed > from also keeps feed - 1 from reaching before a text that opens
// with a line feed.
std::string Fetcher::MacLineFeeds(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t feed = text.find('\n'); feed != std::string::npos;
         feed = text.find('\n', from)) {
        // A return before the line feed makes the one return.
        const bool paired = feed > from && text[feed - 1] == '\r';
        out.append(text, from, feed - from - (paired ? 1 : 0));
        out += '\r';
        from = feed + 1;
    }
    out.append(text, from, std::string::npos);
    return out;
}

void Fetcher::Finished(LThread* thread) {
    // A report from a thread other than the running one must not end the running fetch.
    if (mThread != nullptr && mThread != thread) {
        mStatus = "?????";
        Broadcast();
        return;
    }
    if (mState == kFetching)
        ReportFailure();
    EndFetch();
}

void Fetcher::ClosingThread(LThread* thread) {
    // A thread that ends without Finished (an address it would not fetch) ends its fetch.
    if (thread != nullptr && thread == mThread)
        EndFetch();
}

// While notes still wait, mStatus keeps the old URL until SpendTime starts the next one.
void Fetcher::EndFetch() {
    mThread = nullptr;
    mCurrent = nullptr;
    // The next note starts from the idle task, on the main thread.
    if (mQueued.empty()) {
        mStatus = "idle";
        Broadcast();
    }
}

void Fetcher::Offline(LThread* thread) {
    ++mOfflineCount;
    // With kOfflineLimit at 3, the first three unreachable fetches in a row end like other
    // failures and the next note is tried; the fourth empties the queue. A call of Fetched sets
    // the count back to zero.
    if (mOfflineCount > kOfflineLimit) {
        mState = kDone;
        mStatus = "offline";
        if (const auto* fetch = dynamic_cast<const FetchThread*>(thread))
            mLastFailure = fetch->GetHost() + " could not be reached.";
        Broadcast();
        mQueue.clear();
        mQueued.clear();
        mCurrent = nullptr;
        mOfflineCount = 0;
        Cleanup();
        return;
    }
    mState = kFetching;
    Finished(thread);
}

// Reads the thread's results through mThread, so it must run before EndFetch clears that pointer.
void Fetcher::ReportFailure() {
    const auto* thread = dynamic_cast<const FetchThread*>(mThread);
    if (thread == nullptr)
        return;
    const std::string host = thread->GetHost();
    switch (thread->GetFailure()) {
    case 0:
        // No failure code means the exchange itself worked: a status such as 404 gives the host's
        // name and "answered 404."
        mLastFailure = thread->GetStatus() == 0
                           ? "The answer from " + host + " was empty."
                           : host + " answered " + std::to_string(thread->GetStatus()) + ".";
        break;
    case toolbox::kNetReplyTooLarge:
        mLastFailure = "The answer from " + host + " was larger than 16 MB.";
        break;
    case toolbox::kNetTimedOut:
        // Whole division: 20000 ms gives 20 seconds, 1500 would give 1.
        mLastFailure =
            host + " sent nothing for " + std::to_string(mSilence.count() / 1000) + " seconds.";
        break;
    case toolbox::kNetTransferTooLong:
        mLastFailure = "The answer from " + host + " took more than " +
                       std::to_string(mWhole.count() / 60000) + " minutes.";
        break;
    case toolbox::kNetUntrustedPeer:
        mLastFailure = host + " could not prove who it is.";
        break;
    case toolbox::kNetTooManyRedirects:
        mLastFailure = "The page at " + toolbox::PublicAddress(thread->GetURL()) +
                       " redirects more than " + std::to_string(LHTTPConnection::kMostRedirects) +
                       " times.";
        break;
    case toolbox::kNetRedirectRefused:
        mLastFailure = "The page at " + toolbox::PublicAddress(thread->GetURL()) +
                       " redirects to an address that is not followed (not http or https, or "
                       "unencrypted after https).";
        break;
    default:
        mLastFailure = toolbox::IsOfflineCode(thread->GetFailure())
                           ? host + " could not be reached."
                           : "The page at " + thread->GetURL() + " could not be fetched.";
        break;
    }
}

void Fetcher::WaitForCompletion() {
    // Measured on the steady clock: a test's frozen ticks must not hold it for ever.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitTicks * 1000 / 60);
    // kWaitTicks is 600, so the wait is 600 * 1000 / 60 = 10000 ms at most. Yield is what lets the
    // fetch go on meanwhile; Cleanup follows whether it finished or not.
    while (mThread != nullptr && !mThread->IsFinished() && std::chrono::steady_clock::now() < until)
        LThread::Yield();
    Cleanup();
}

void Fetcher::NoteLeaving(Node* note) {
    if (note == nullptr)
        return;
    // The queue's entry stays behind as a stale one, passed over by NextNode.
    mQueued.erase(note);
    // A running fetch goes on, but Fetched then finds no match for its note and stores nothing.
    if (note == mCurrent)
        mCurrent = nullptr;
}
