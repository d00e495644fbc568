#pragma once
// Reads a whole document into its model as the parser goes through the text, instead of
// holding every element of the file first: a note is made as soon as its values are read,
// a text item, a section or a link once its element ends, and each element is freed once
// used. The reader's own operations do the making, in the order its walk over the element
// tree would, so the notes, values, links and warnings are the same.
//
// A first pass (Survey) says whether the text can be read this way: every element holds its
// "attribute" children before any other child (as every file the writer makes does), and a
// text in memory parses as it stands. A file is surveyed by a quick look at its markup
// (LarchReaderScan) where that is sure, else by a bare parse; so a file may still break off
// while it is read, which ParseFailed then tells. Any other text goes through the element
// tree, which then answers as always. The sections after the links (windows, macros,
// preferences) are made once the whole text has parsed.

#include "document/LarchReaderScan.h"
#include "foundation/Change.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    // Whether the read stopped at text that does not parse; the model then holds part of the
    // document.
    bool ParseFailed() const { return mParseFailed; }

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
    // The quick look over the file; false when it is unsure.
    bool Scan(SFile& file);
    void Stop();
    bool Finish(bool parsed);

    void StartRoot(const char** attributes);
    void StartSection(XMLItem* item);
    void StartInNote(Frame& frame, XMLItem* item);
    // Starts gathering a value of the open note; false when the element is none.
    bool StartValue(const char* name, const char** attributes);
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
    bool mParseFailed = false;

    // The survey: the elements' count, their values' order, the links.
    LarchReaderScan mSurvey;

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
    // The element built whole while its work is done, for work that keeps it.
    std::unique_ptr<XMLItem> mTreeFinished;
    // The sections made once the text has parsed, in order, with their steps.
    std::vector<std::pair<int, std::unique_ptr<XMLItem>>> mDeferred;
    std::string mPendingText;
    // Inside a value being gathered: how deep.
    long mValueDepth = 0;
    // Inside a text item being gathered: how deep, its note and its character data.
    long mTextDepth = 0;
    Node* mTextNote = nullptr;
    std::string mGathered;
};
