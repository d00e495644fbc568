#include "exchange/NameFetcher.h"

#include "exchange/FetchThread.h"
#include "exchange/MarkupText.h"
#include "exchange/PageText.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LThread.h"

#include <cctype>
#include <string>
#include <thread>

namespace {

// Where the tag begins, its name compared without case; npos when it is not there.
std::size_t FindTag(const std::string& text, const char* lowerTag, std::size_t from) {
    const std::size_t length = std::char_traits<char>::length(lowerTag);
    for (std::size_t at = text.find('<', from); at != std::string::npos;
         at = text.find('<', at + 1)) {
        std::size_t i = 0;
        while (i < length && at + i < text.size() &&
               std::tolower(static_cast<unsigned char>(text[at + i])) == lowerTag[i])
            ++i;
        if (i == length)
            return at;
    }
    return std::string::npos;
}

} // namespace

NameFetcher::NameFetcher(Node* note)
    : mHypertext(note ? note->GetHypertext() : nullptr), mNote(note),
      mNameBefore(note ? note->Name() : std::string()) {
    StartIdling();
}

NameFetcher::~NameFetcher() { Cleanup(); }

std::optional<std::string> NameFetcher::TitleOf(const std::string& bytes,
                                                const std::string& contentType) {
    // An empty answer is a failing page: the name made from the address stays.
    if (bytes.empty())
        return std::nullopt;
    // A page of thousands of characters: its length alone tells it is no plain answer.
    const bool titled = FindTag(bytes, "<title", 0) != std::string::npos;
    if (!titled && bytes.size() > 4 * kLongestPlainAnswer)
        return std::nullopt;
    const std::string text = PageText::ToUTF8(bytes, contentType);
    const std::size_t open = FindTag(text, "<title", 0);
    if (open == std::string::npos) {
        if (UTF8Text::Length(text) > kLongestPlainAnswer)
            return std::nullopt;
        return text;
    }
    const std::size_t close = FindTag(text, "</title", open);
    if (close == std::string::npos)
        return std::nullopt;
    const std::size_t tagEnd = text.find('>', open);
    if (tagEnd == std::string::npos || tagEnd >= close)
        return std::nullopt;
    std::string title = MarkupText::Decoded(text.substr(tagEnd + 1, close - tagEnd - 1));
    if (title.empty())
        return std::nullopt;
    return title;
}

LThread* NameFetcher::MakeThread(const std::string& url) {
    return new FetchThread(url, mNote, this);
}

void NameFetcher::Fetch() {
    if (mHypertext == nullptr || mNote == nullptr || !mHypertext->HasNode(mNote))
        return;
    const std::string url = mNote->GetString("URL");
    if (url.empty())
        return;
    // Every contact with a server passes the document's trust.
    if (!mHypertext->MayRunCommands())
        return;
    Cleanup();
    mState = kIdle;
    mNameBefore = mNote->Name();
    LThread* thread = MakeThread(url);
    mThread = thread;
    mState = kFetching;
    thread->Resume();

    // The user waits no longer than the answer takes. Measured on the steady clock, so that
    // a frozen test clock cannot hold it for ever.
    const auto until = std::chrono::steady_clock::now() + mWait;
    while (mThread != nullptr && std::chrono::steady_clock::now() < until) {
        LThread::Yield();
        if (mThread == nullptr)
            break;
        // The main thread only waits here: it need not spin while the network is quiet.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Threads here get time only where something yields: a later answer comes through the
    // fetcher's own idle time.
    if (mThread != nullptr && !IsIdling())
        StartIdling();
}

void NameFetcher::Fetched(const std::string& text, Node* note) {
    mState = kDone;
    if (note == nullptr || note != mNote || mHypertext == nullptr || !mHypertext->HasNode(note))
        return;
    if (note->Name() != mNameBefore)
        return;
    const auto* fetch = dynamic_cast<const FetchThread*>(mThread);
    if (std::optional<std::string> title =
            TitleOf(text, fetch != nullptr ? fetch->GetContentType() : std::string()))
        note->SetName(*title);
}

void NameFetcher::Finished(LThread*) {
    mState = kDone;
    mThread = nullptr;
    StopIdling();
}

void NameFetcher::ClosingThread(LThread* thread) {
    // A thread that ends without Finished (an address it would not fetch, a network it could
    // not reach) ends the work too.
    if (thread != nullptr && thread == mThread) {
        mThread = nullptr;
        StopIdling();
    }
}

void NameFetcher::NoteLeaving(Node* note) {
    if (note != nullptr && note == mNote)
        mNote = nullptr;
}
