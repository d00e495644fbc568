#pragma once
// Names a note made for a dropped web address after the title of the page: the page is
// fetched on a cooperative thread that is lent time at once for a few seconds, and an answer
// that comes later still renames the note when it arrives.

#include "exchange/AbstractFetcher.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

class Hypertext;

class NameFetcher : public AbstractFetcher {
public:
    // Keeps the note and its document model.
    explicit NameFetcher(Node* note);
    ~NameFetcher() override;

    // Holds no thread and stops idling: the fetcher has no more work.
    void Finished(LThread* thread) override;
    // Renames the note after the page's title (TitleOf), when the note is still in its
    // document and still has the name it had when the fetch began.
    void Fetched(const std::string& text, Node* note) override;
    void ClosingThread(LThread* thread) override;

    // Fetches the note's "URL" when the note is still in its document and the document may
    // reach servers; waits until the answer came or the wait is over, whichever is first.
    virtual void Fetch();

    // The note leaves the document: an answer for it changes nothing.
    void NoteLeaving(Node* note);
    // Whether a thread still runs: a finished fetcher may be let go of.
    bool IsRunning() const { return mThread != nullptr; }
    Node* GetNote() const { return mNote; }
    // How long Fetch lends the thread time before it returns.
    void SetWait(std::chrono::milliseconds wait) { mWait = wait; }

    // The name an answer gives: the text between "<title" (up to the first ">" after it) and
    // the first "</title" after that, both found without case, its character references
    // decoded; or, when it holds no "<title", a whole answer of at most 99 characters. The
    // bytes are read in the charset that the Content-Type names, else the page's own
    // declaration (PageText), else as UTF-8, else as Windows-1252. None for an empty answer
    // or title, an unclosed title, or a longer answer without one.
    static std::optional<std::string> TitleOf(const std::string& bytes,
                                              const std::string& contentType = std::string());

    static constexpr std::chrono::seconds kWait{5};
    static constexpr std::size_t kLongestPlainAnswer = 99;

protected:
    // Makes the thread of the fetch; tests put one of their own in its place.
    virtual LThread* MakeThread(const std::string& url);

    Hypertext* mHypertext;
    Node* mNote;
    // The note's name when the fetch began: a name the user gave meanwhile stays.
    std::string mNameBefore;
    std::chrono::milliseconds mWait = kWait;
};
