#pragma once
// Reads XML text (a file, a text in memory or a stream) into a tree of XMLItem elements with
// the expat parser, then hands the finished tree to the walk in Finish. A format reader
// derives from it and overrides Finish; others parse with a plain reader and take the root.
//
// Streams are parsed in chunks of 32,768 bytes through one buffer, a chunk growing while the
// input sits inside one long token, so that time stays linear in its length; a stream larger
// than 65,536 bytes shows the progress placard meanwhile. A parse error in a stream or file
// shows the warning alert with the parser's message and line; a text in memory shows none
// and is tried once more with its invalid sequences replaced by U+FFFD.

#include <cstddef>
#include <exception>
#include <iosfwd>
#include <memory>
#include <string>

class LStream;
class SFile;
class StPlacard;
class XMLItem;
struct XML_ParserStruct;

class XMLReader {
public:
    XMLReader();
    XMLReader(const XMLReader&) = delete;
    XMLReader& operator=(const XMLReader&) = delete;
    virtual ~XMLReader();

    // Each answers Finish() on success and false when the parse failed.
    virtual bool Parse(SFile& file);
    virtual bool Parse(LStream& stream, long total);
    virtual bool Parse(std::istream& stream, long total);
    virtual bool Parse(const std::string& text);
    // The root element's local name from the file's first 255 bytes; empty when not seen.
    virtual std::string ProbeXML(SFile& file);

    // Reads the parser's error; with show, tells the user in the warning alert.
    virtual void HandleErrors(bool show);
    // Hands the tree to the caller, who then owns it.
    virtual XMLItem* Release();

    virtual void Initialize();
    virtual void Dispose();
    virtual void Reset();

    // The parser's events; a derived reader may intercept them.
    virtual void StartElement(const char* name, const char** attributes);
    virtual void EndElement(const char* name);
    virtual void CharData(const char* chars, int length);

    // The walk over the finished tree.
    virtual bool Finish();

    // The parser's current byte index.
    virtual long GetPos() const;
    // The text with every invalid UTF-8 sequence, and every character XML cannot hold, as
    // U+FFFD; each valid character stays.
    virtual std::string Zap(const std::string& text) const;
    // Whether the last text read held such sequences: it read only once they were replaced.
    // HandleErrors(true) then tells the user so.
    bool HeldInvalidText() const { return mHeldInvalidText; }
    virtual void DeletePlacard();

    XMLItem* GetRoot() const { return mRoot; }
    // The text of the last parse error read by HandleErrors; empty when none.
    const std::string& GetErrorMessage() const { return mErrorMessage; }

    static constexpr long kChunkSize = 32768;
    static constexpr long kPlacardThreshold = 65536;

protected:
    XMLItem* mCurrent = nullptr;
    XMLItem* mRoot = nullptr;
    bool mOwnsRoot = true;
    long mElementCount = 0;
    std::unique_ptr<StPlacard> mPlacard;

private:
    friend struct XMLReaderCallbacks;
    struct StreamScope;

    // Hands bytes to the parser; false on a parse error. An exception raised in a callback
    // is carried across the parser and raised again here.
    bool Feed(const char* bytes, std::size_t count, bool isFinal);
    void ShowPlacard(long total);

    // Hands the character data gathered so far to the element it belongs to.
    void FlushText();

    XML_ParserStruct* mParser = nullptr;
    // The parser gives an element's text in pieces (at each entity, line end and buffer
    // edge): they are gathered here and handed over whole, so that the element's text is
    // allocated once.
    std::string mPendingText;
    std::exception_ptr mPending;
    // The parser's events so far: a chunk that brings none ended inside a token.
    long mEvents = 0;
    bool mHeldInvalidText = false;
    std::string mErrorMessage;
};
