#include "exchange/NameFetcher.h"

#include "exchange/FetchThread.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/sys/TextConverter.h"

#include <thread>

namespace {

// A page that does not say otherwise is ISO Latin-1, as HTTP has it.
std::string AsUTF8(const std::string& bytes) {
    if (UTF8Text::IsValid(bytes))
        return bytes;
    toolbox::TextConverter latin1(toolbox::TextCharset::Latin1, toolbox::TextCharset::UTF8);
    char scratch[1024];
    std::string converted;
    latin1.Convert(bytes, scratch, sizeof scratch, converted);
    return converted;
}

} // namespace

NameFetcher::NameFetcher(Node* note)
    : mHypertext(note ? note->GetHypertext() : nullptr), mNote(note),
      mNameBefore(note ? note->Name() : std::string()) {
    StartIdling();
}

NameFetcher::~NameFetcher() { Cleanup(); }

std::optional<std::string> NameFetcher::TitleOf(const std::string& text) {
    // An empty answer is a failing page: the name made from the address stays.
    if (text.empty())
        return std::nullopt;
    const std::size_t open = text.find("<title");
    if (open == std::string::npos) {
        // At most four bytes a character: a longer answer is never short enough.
        if (text.size() > 4 * kLongestPlainAnswer)
            return std::nullopt;
        std::string whole = AsUTF8(text);
        if (UTF8Text::Length(whole) > kLongestPlainAnswer)
            return std::nullopt;
        return whole;
    }
    const std::size_t close = text.find("</title", open);
    if (close == std::string::npos)
        return std::nullopt;
    const std::size_t tagEnd = text.find('>', open);
    if (tagEnd == std::string::npos || tagEnd >= close)
        return std::nullopt;
    std::string title = AsUTF8(text.substr(tagEnd + 1, close - tagEnd - 1));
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
    if (std::optional<std::string> title = TitleOf(text))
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
