#pragma once
// Reads a whole document into its model as the parser goes through the text, instead of
// holding every element of the file first: a note is made as soon as its values are read,
// a text item, a section or a link once its element ends, and each element is freed once
// used. The reader's own operations do the making, in the order its walk over the element
// tree would, so the notes, values, links and warnings are the same.
//
// A first bare pass (Survey) says whether the text can be read this way: it parses as it
// stands, and every element holds its "attribute" children before any other child (as every
// file the writer makes does). Any other text goes through the element tree, which then
// answers as always.

#include "foundation/Change.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LarchReader;
class Node;
class SFile;
class XMLItem;
struct XML_ParserStruct;

class LarchReaderStream {
public:
    explicit LarchReaderStream(LarchReader& reader);
    LarchReaderStream(const LarchReaderStream&) = delete;
    LarchReaderStream& operator=(const LarchReaderStream&) = delete;
    ~LarchReaderStream();

    // Whether the text or file can be read as it is parsed.
    bool Survey(const std::string& text);
    bool Survey(SFile& file);
    // Reads it into the model, with the reader's answer. An exception raised while making the
    // notes comes through, as from the reader's walk.
    bool Read(const std::string& text);
    bool Read(SFile& file);

    // The parser's events. Each comes through `Deliver`, which holds back what an event raises
    // (an exception must not cross the parser), stops the parse and skips the later events.
    template <typename Event> void Deliver(Event event);
    void SurveyStart(const char* name);
    void SurveyEnd();
    void Start(const char* name, const char** attributes);
    void End();
    void Text(const char* chars, int length);

private:
    struct Frame;
    using Done = std::function<void(XMLItem*)>;

    // Feeds the bytes to the parser in pieces; false on a parse error or a stop.
    bool Feed(const char* bytes, std::size_t count, bool last);
    bool FeedFile(SFile& file);
    bool Begin(bool survey);
    void Stop();
    bool Finish(bool parsed);

    void StartRoot(const char** attributes);
    void StartSection(XMLItem* item);
    void StartInNote(Frame& frame, XMLItem* item);
    // Makes the note of the frame from its element, now that its values are read.
    void MakeNote(Frame& frame);
    void EndNote(Frame& frame);
    void EndNotes();
    void BuildTree(XMLItem* root, std::unique_ptr<XMLItem> owned, Done done);
    void FlushText();

    LarchReader& mReader;
    XML_ParserStruct* mParser = nullptr;
    std::exception_ptr mPending;
    bool mStopped = false;

    // The survey: the elements' count, whether each open element has had a child other than
    // "attribute", and the children of each "links" section in turn.
    long mElements = 0;
    std::vector<bool> mOthers;
    std::vector<long> mLinkCounts;
    bool mSurveyingLinks = false;
    bool mStreamable = true;

    // The read: the root's guards, the walk's place among the sections, the open notes and
    // sections, and the element being built whole.
    std::optional<StIgnoreChanges> mIgnore;
    std::optional<StChanges> mBatch;
    bool mAccepted = false;
    bool mRootSeen = false;
    int mStep = 0;
    bool mAliasesMade = false;
    std::size_t mLinksSeen = 0;
    Node* mParent = nullptr;
    Node* mAfter = nullptr;
    bool mFirst = true;
    std::vector<Frame> mFrames;
    long mIgnored = 0;
    XMLItem* mTreeRoot = nullptr;
    XMLItem* mTreeCursor = nullptr;
    std::unique_ptr<XMLItem> mTreeOwned;
    Done mTreeDone;
    std::string mPendingText;
};
