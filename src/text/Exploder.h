#pragma once
// Splits a note's text into new notes, asking the user how first: fixed-size pieces ending on
// a word boundary, paragraphs, tab-separated fields or a typed delimiter, each new note named
// from its first sentence, two sentences or paragraph. The pieces become the children of a
// copy of the note, "Exploded Text", made inside it. The text subsystem registers the maker
// of its exploder; until one is registered no note can be exploded.

#include <functional>
#include <memory>
#include <string>

class HypertextView;
class Node;
class TextDisplay;

class Exploder {
public:
    using Maker = std::function<std::unique_ptr<Exploder>(HypertextView*)>;
    class Chunker;

    // The explode dialog and its panes.
    static constexpr short kDialogID = 232;
    static constexpr long kSizeField = 100;
    static constexpr long kDelimiterField = 101;
    static constexpr long kSkipDelimiter = 102;
    static constexpr long kFixedSize = 90;
    static constexpr long kTypedDelimiter = 91;
    static constexpr long kParagraphs = 92;
    static constexpr long kTabs = 93;
    static constexpr long kNaming = 110;
    static constexpr long kCut = 111;
    static constexpr long kDefaultChunkSize = 500;

    explicit Exploder(HypertextView* view = nullptr) : mView(view) {}
    Exploder(const Exploder&) = delete;
    Exploder& operator=(const Exploder&) = delete;
    virtual ~Exploder() = default;

    // Asks how to split the note's text and, when confirmed, makes the new notes.
    virtual void DoExplode(Node* note);
    // Makes the pieces; the user's clipboard is put back afterwards, also on failure.
    virtual void Do(Node* note, long chunkSize, const std::string& delimiter, bool skipDelimiter,
                    long nameMode, bool cut);
    // The last dot of the run of dots that starts at the position.
    virtual std::size_t HandleEllipsis(const std::string& text, std::size_t position) const;
    virtual bool AskToExplode(long& chunkSize, std::string& delimiter, bool& skipDelimiter,
                              long& nameMode, bool& cut) const;
    // White space dropped; "\r" and "\n" a return, "\t" a tab, a backslash before anything
    // else that character.
    virtual std::string ProcessSpecialExplodeChars(const std::string& text) const;
    // The display's selection becomes the note's text.
    virtual void CopySelectedText(TextDisplay* display, Node* note);
    virtual void MakeNameFor(Node* note, long nameMode, bool cut);
    virtual std::string FirstSentenceOf(Node* note, bool cut) const;
    virtual std::string FirstTwoSentencesOf(Node* note, bool cut) const;
    virtual std::string FirstParagraphOf(Node* note, bool cut) const;
    virtual void CutText(Node* note, long start, long length) const;

    HypertextView* GetView() const { return mView; }

    // The exploder for the view; none while no maker is registered.
    static std::unique_ptr<Exploder> For(HypertextView* view);
    // Replaces the registered maker; an empty one unregisters it.
    static void SetMaker(Maker maker);

private:
    static Maker& RegisteredMaker();
    // The name up to and including the end found at `end`, with `cut` removing it and the
    // white space after it from the note.
    std::string NameUpTo(Node* note, const std::string& text, std::size_t end, bool cut) const;

    HypertextView* mView; // not owned
};
