#include "foundation/XMLReader.h"

#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "foundation/XMLItem.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <istream>
#include <new>
#include <vector>

namespace {

constexpr const char* kInvalidTextWarning =
    "This file held invalid text: bytes that are not UTF-8, or characters an XML file cannot "
    "hold. Each was read as the replacement character; everything else was read as it "
    "stands.";

constexpr const char* kParseWarning =
    "Quillfern was unable to parse this file. It may be damaged, or you may need a newer "
    "version of Quillfern.  ";

// Room for a chunk and the byte after it.
void MakeRoom(std::vector<char>& buffer, std::size_t chunk) {
    try {
        if (buffer.size() < chunk + 1)
            buffer.resize(chunk + 1);
    } catch (const std::bad_alloc&) {
        Throw_(memFullErr);
    }
}

// The parser reads an unfinished token again from its start with each chunk, so a long one
// (a value of megabytes) read in fixed chunks costs its length squared. A chunk that
// brought no event ended inside such a token: the next one is twice as long, which keeps the
// cost linear, and a chunk that did bring one goes back to the usual size.
constexpr std::size_t kLargestChunk = std::size_t(1) << 30;
std::size_t NextChunk(std::size_t chunk, std::size_t usual, bool progressed) {
    if (progressed)
        return usual;
    return std::min(std::max(chunk, std::size_t(XMLReader::kChunkSize)) * 2, kLargestChunk);
}

} // namespace

// One stream parse: a ready parser, the chunk buffer, and the placard for as long as the
// parse runs, however it ends.
struct XMLReader::StreamScope {
    StreamScope(XMLReader& reader, bool showPlacard, long total) : reader(reader) {
        reader.Initialize();
        MakeRoom(buffer, std::size_t(kChunkSize));
        if (showPlacard)
            reader.ShowPlacard(total);
    }
    ~StreamScope() { reader.DeletePlacard(); }
    StreamScope(const StreamScope&) = delete;
    StreamScope& operator=(const StreamScope&) = delete;

    XMLReader& reader;
    std::vector<char> buffer;
};

// The parser's events go to the reader through its virtual operations. Exceptions may not
// cross the parser, so one is kept, the parse stopped, and the exception raised again once
// the parser has returned.
struct XMLReaderCallbacks {
    template <typename Call> static void Deliver(void* data, Call call) {
        auto* reader = static_cast<XMLReader*>(data);
        if (reader == nullptr || reader->mPending)
            return;
        ++reader->mEvents;
        try {
            call(*reader);
        } catch (...) {
            reader->mPending = std::current_exception();
            XML_StopParser(reader->mParser, XML_FALSE);
        }
    }

    static void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
        Deliver(data, [&](XMLReader& r) { r.StartElement(name, attributes); });
    }
    static void XMLCALL End(void* data, const XML_Char* name) {
        Deliver(data, [&](XMLReader& r) { r.EndElement(name); });
    }
    static void XMLCALL Chars(void* data, const XML_Char* chars, int length) {
        Deliver(data, [&](XMLReader& r) { r.CharData(chars, length); });
    }
};

XMLReader::XMLReader() = default;

XMLReader::~XMLReader() { Dispose(); }

void XMLReader::Initialize() {
    if (mParser == nullptr) {
        mParser = XML_ParserCreateNS(nullptr, '*');
        if (mParser == nullptr)
            Throw_(err_NilPointer);
        XML_SetElementHandler(mParser, XMLReaderCallbacks::Start, XMLReaderCallbacks::End);
        XML_SetCharacterDataHandler(mParser, XMLReaderCallbacks::Chars);
        XML_SetUserData(mParser, this);
    }
    mElementCount = 0;
}

void XMLReader::Dispose() {
    if (mParser != nullptr) {
        XML_ParserFree(mParser);
        mParser = nullptr;
    }
    DeletePlacard();
    if (mOwnsRoot)
        delete mRoot;
    mRoot = nullptr;
    mCurrent = nullptr;
    mPendingText.clear();
    // A released tree is its taker's; whatever is read next is ours again.
    mOwnsRoot = true;
    mPending = nullptr;
}

void XMLReader::Reset() {
    Dispose();
    Initialize();
}

XMLItem* XMLReader::Release() {
    mOwnsRoot = false;
    return mRoot;
}

void XMLReader::DeletePlacard() { mPlacard.reset(); }

void XMLReader::ShowPlacard(long total) {
    mPlacard = std::make_unique<StPlacard>("Reading XML...");
    mPlacard->SetRange(0, SInt32(total / kChunkSize));
}

bool XMLReader::Feed(const char* bytes, std::size_t count, bool isFinal) {
    // The parser copies what it is given into a buffer of its own before parsing it: given a
    // piece at a time, it holds a piece, not a second copy of the whole document. But after
    // every piece short of the last it counts the piece's lines, a second pass over its bytes
    // that costs a tenth of the parse: bytes that end the document, up to a bound, go in one
    // call.
    constexpr std::size_t kLargestCall = std::size_t(1) << 20;
    constexpr std::size_t kLargestLastCall = std::size_t(64) << 20;
    const std::size_t largest = isFinal && count <= kLargestLastCall ? count : kLargestCall;
    do {
        const std::size_t piece = std::min(count, largest);
        const bool last = piece == count;
        const XML_Status status = XML_Parse(mParser, bytes, int(piece), last && isFinal);
        // Whatever the parse came to, the tree holds every text read so far.
        FlushText();
        if (mPending) {
            std::exception_ptr pending = mPending;
            mPending = nullptr;
            std::rethrow_exception(pending);
        }
        if (status == XML_STATUS_ERROR)
            return false;
        bytes += piece;
        count -= piece;
    } while (count > 0);
    return true;
}

bool XMLReader::Parse(std::istream& stream, long total) {
    StreamScope scope(*this, total > kPlacardThreshold, total);
    std::vector<char>& buffer = scope.buffer;

    const std::size_t usual = total <= 32767 ? std::size_t(std::max(total, 0L)) : kChunkSize;
    std::size_t chunk = usual;
    bool parsed = true;
    bool fed = false;
    for (;;) {
        MakeRoom(buffer, chunk);
        stream.read(buffer.data(), std::streamsize(chunk));
        const std::streamsize got = stream.gcount();
        if (mPlacard)
            mPlacard->Bump(SInt32(std::max<std::streamsize>(got / kChunkSize, 1)));
        // A read that fails before the end must not pass for the whole document.
        if (stream.bad() || (stream.fail() && !stream.eof())) {
            DeletePlacard();
            return false;
        }
        if (got <= 0)
            break;
        fed = true;
        const long events = mEvents;
        parsed = Feed(buffer.data(), std::size_t(got), false);
        if (!parsed || !stream.good())
            break;
        chunk = NextChunk(chunk, usual, mEvents != events);
    }
    // The end of the input ends the document: an element still open is an error.
    if (parsed && fed)
        parsed = Feed(nullptr, 0, true);

    DeletePlacard();
    if (!parsed) {
        HandleErrors(true);
        return false;
    }
    if (mElementCount == 0)
        return false;
    return Finish();
}

bool XMLReader::Parse(LStream& stream, long total) {
    StreamScope scope(*this, total != 0, total);
    std::vector<char>& buffer = scope.buffer;

    std::size_t ask = kChunkSize;
    bool parsed = true;
    for (;;) {
        MakeRoom(buffer, ask);
        SInt32 count = SInt32(ask);
        const ExceptionCode err = stream.GetBytes(buffer.data(), count);
        if (mPlacard)
            mPlacard->Bump(std::max<SInt32>(count / SInt32(kChunkSize), 1));
        bool last;
        if (err == noErr)
            last = count <= 0; // a read that brings nothing would bring nothing forever
        else if (err == eofErr || err == readErr)
            last = true;
        else {
            DeletePlacard();
            Throw_(err);
        }
        const long events = mEvents;
        parsed = Feed(buffer.data(), std::size_t(std::max<SInt32>(count, 0)), last);
        if (!parsed || last)
            break;
        // As many bytes as the last read brought, or twice that when they ended inside a
        // token.
        ask = mEvents != events ? std::size_t(count) : NextChunk(std::size_t(count), 0, false);
    }

    DeletePlacard();
    if (!parsed) {
        HandleErrors(true);
        return false;
    }
    return Finish();
}

bool XMLReader::Parse(SFile& file) {
    try {
        const SInt64 length = file.GetLength(); // throws when there is no such file
        std::ifstream in(file.UnixPath(), std::ios::binary);
        return Parse(in, long(length));
    } catch (...) {
        return false;
    }
}

std::string XMLReader::ProbeXML(SFile& file) {
    Initialize();
    std::ifstream in(file.UnixPath(), std::ios::binary);
    std::vector<char> buffer;
    try {
        buffer.resize(256);
    } catch (const std::bad_alloc&) {
        Throw_(memFullErr);
    }
    in.read(buffer.data(), 255);
    bool parsed = false;
    try {
        parsed = Feed(buffer.data(), std::size_t(std::max<std::streamsize>(in.gcount(), 0)), false);
    } catch (...) {
        parsed = false;
    }
    const std::string kind = mRoot != nullptr ? mRoot->Kind() : std::string();
    XML_ParserFree(mParser);
    mParser = nullptr;
    return parsed ? kind : std::string();
}

bool XMLReader::Parse(const std::string& text) {
    mHeldInvalidText = false;
    try {
        Initialize();
        if (!Feed(text.data(), text.size(), true)) {
            HandleErrors(false);
            const std::string repaired = Zap(text);
            Reset();
            if (!Feed(repaired.data(), repaired.size(), true)) {
                HandleErrors(false);
                return false;
            }
            mHeldInvalidText = repaired != text;
        }
    } catch (...) {
        // Whatever was read before the failure is walked.
    }
    return Finish();
}

void XMLReader::HandleErrors(bool show) {
    if (mParser == nullptr)
        return;
    const XML_Error code = XML_GetErrorCode(mParser);
    if (code == XML_ERROR_NONE && mHeldInvalidText) {
        // The text read once its invalid sequences were replaced.
        mErrorMessage = kInvalidTextWarning;
        if (show)
            warn(kInvalidTextWarning);
        return;
    }
    const char* message = XML_ErrorString(code);
    mErrorMessage = message != nullptr ? message : "";
    if (show)
        warn(kParseWarning + std::string("The XML parser said: ") + mErrorMessage + " (line " +
             std::to_string(XML_GetCurrentLineNumber(mParser)) + ")");
}

void XMLReader::FlushText() {
    if (mPendingText.empty())
        return;
    // A long text is moved rather than copied; a short one is copied, so that the buffer
    // keeps its room for the next.
    constexpr std::size_t kMoved = 65536;
    if (mCurrent == nullptr) {
        mPendingText.clear();
    } else if (mPendingText.size() >= kMoved) {
        mCurrent->TakeText(mPendingText);
        mPendingText = std::string();
    } else {
        mCurrent->AddText(mPendingText.data(), mPendingText.size());
        mPendingText.clear();
    }
}

void XMLReader::StartElement(const char* name, const char** attributes) {
    FlushText();
    if (mCurrent == nullptr && mRoot != nullptr) {
        // A reader used again without Dispose starts a new tree.
        if (mOwnsRoot)
            delete mRoot;
        mRoot = nullptr;
        mOwnsRoot = true;
    }
    ++mElementCount;
    XMLItem* item =
        XMLItem::ForParsed(name, attributes, mCurrent); // owned by mCurrent, or the root
    if (mRoot == nullptr)
        mRoot = item;
    mCurrent = item;
}

void XMLReader::EndElement(const char*) {
    FlushText();
    if (mCurrent != nullptr)
        mCurrent = mCurrent->Parent();
}

void XMLReader::CharData(const char* chars, int length) {
    if (mCurrent != nullptr && length > 0)
        mPendingText.append(chars, static_cast<std::size_t>(length));
}

bool XMLReader::Finish() { return true; }

long XMLReader::GetPos() const {
    return mParser != nullptr ? long(XML_GetCurrentByteIndex(mParser)) : 0;
}

std::string XMLReader::Zap(const std::string& text) const { return UTF8Text::ToXMLText(text); }
