#include "document/LarchReaderStream.h"

#include "document/LarchReader.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/LException.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <utility>

namespace {

// The parser copies what it is given into a buffer of its own: given a piece at a time, it
// holds a piece, not a second copy of the whole document.
constexpr std::size_t kPiece = std::size_t(1) << 20;

// The element's local name: the parser gives "namespace*name".
const char* LocalName(const char* name) {
    const char* star = std::strchr(name, '*');
    return star ? star + 1 : name;
}

// The sections of a document in the order the walk takes them: a step that repeats takes
// every fitting section in a row, the others one; making the aliases takes none.
enum class Step {
    Attributes,
    Colors,
    Menus,
    LinkTypes,
    Notes,
    Aliases,
    Links,
    Windows,
    Macros,
    Preferences,
    LateWindows,
    Done
};

bool Repeats(Step step) {
    return step == Step::Attributes || step == Step::Menus || step == Step::LinkTypes ||
           step == Step::Notes;
}

// The work of a section read whole, then the progress.
void MakeSection(LarchReader& reader, Step step, XMLItem* section) {
    switch (step) {
    case Step::Attributes:
        reader.MakeAttribute(section, nullptr);
        break;
    case Step::Colors:
        reader.MakeColors(section);
        break;
    case Step::Menus:
        reader.MakeMenu(section);
        break;
    case Step::LinkTypes:
        reader.MakeLinkTypes(section);
        break;
    case Step::Windows:
    case Step::LateWindows:
        reader.MakeWindows(section);
        break;
    case Step::Macros:
        reader.MakeMacros(section);
        break;
    case Step::Preferences:
        reader.MakePrefs(section);
        break;
    default:
        break;
    }
    reader.Bump();
}

} // namespace

// An open element the walk is inside: the root, a note (its element kept until the note is
// made), or the links section.
struct LarchReaderStream::Frame {
    enum class Kind { Root, Note, Links };
    explicit Frame(Kind kind) : kind(kind) {}

    Kind kind;
    std::unique_ptr<XMLItem> item;
    bool adornment = false;
    bool made = false;
    bool top = false;
    Node* note = nullptr;
    Node* parent = nullptr;
    Node* after = nullptr;
    bool first = false;
    std::size_t mark = 0;
    // The note's values read before it is made: the name each gives, and its text.
    std::vector<std::pair<std::string, std::string>> values;
    // The last note made below this one.
    Node* childAfter = nullptr;
};

namespace {

struct Callbacks {
    static LarchReaderStream& Of(void* data) { return *static_cast<LarchReaderStream*>(data); }
    static void XMLCALL SurveyStart(void* data, const XML_Char* name, const XML_Char**) {
        Of(data).Deliver([&](LarchReaderStream& r) { r.SurveyStart(name); });
    }
    static void XMLCALL SurveyEnd(void* data, const XML_Char*) {
        Of(data).Deliver([](LarchReaderStream& r) { r.SurveyEnd(); });
    }
    static void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
        Of(data).Deliver([&](LarchReaderStream& r) { r.Start(name, attributes); });
    }
    static void XMLCALL End(void* data, const XML_Char*) {
        Of(data).Deliver([](LarchReaderStream& r) { r.End(); });
    }
    static void XMLCALL Chars(void* data, const XML_Char* chars, int length) {
        Of(data).Deliver([&](LarchReaderStream& r) { r.Text(chars, length); });
    }
};

} // namespace

LarchReaderStream::LarchReaderStream(LarchReader& reader) : mReader(reader) {}

template <typename Event> void LarchReaderStream::Deliver(Event event) {
    if (mPending || mStopped)
        return;
    try {
        event(*this);
    } catch (...) {
        mPending = std::current_exception();
        Stop();
    }
}

LarchReaderStream::~LarchReaderStream() {
    if (mParser != nullptr)
        XML_ParserFree(mParser);
    // The batch is delivered before changes are heard again.
    mBatch.reset();
    mIgnore.reset();
}

bool LarchReaderStream::Begin(bool survey) {
    if (mParser != nullptr)
        XML_ParserFree(mParser);
    mParser = XML_ParserCreateNS(nullptr, '*');
    if (mParser == nullptr)
        Throw_(err_NilPointer);
    XML_SetUserData(mParser, this);
    mStopped = false;
    if (survey) {
        XML_SetElementHandler(mParser, Callbacks::SurveyStart, Callbacks::SurveyEnd);
    } else {
        XML_SetElementHandler(mParser, Callbacks::Start, Callbacks::End);
        XML_SetCharacterDataHandler(mParser, Callbacks::Chars);
    }
    return true;
}

bool LarchReaderStream::Feed(const char* bytes, std::size_t count, bool last) {
    do {
        const std::size_t piece = std::min(count, kPiece);
        const bool final = last && piece == count;
        const XML_Status status = XML_Parse(mParser, bytes, int(piece), final);
        if (mPending) {
            std::exception_ptr pending = mPending;
            mPending = nullptr;
            std::rethrow_exception(pending);
        }
        if (status != XML_STATUS_OK || mStopped) {
            mParseFailed = status == XML_STATUS_ERROR && !mStopped;
            return false;
        }
        bytes += piece;
        count -= piece;
    } while (count > 0);
    return true;
}

namespace {

// Hands the file's bytes to take a piece at a time, the last piece marked; false when the
// file cannot be read or take answers false.
template <typename Take> bool ReadPieces(SFile& file, Take take) {
    std::ifstream in(file.UnixPath(), std::ios::binary);
    if (!in)
        return false;
    std::vector<char> buffer;
    try {
        buffer.resize(kPiece);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (;;) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        const std::streamsize got = in.gcount();
        if (in.bad() || (in.fail() && !in.eof()))
            return false;
        const bool last = !in.good();
        if (!take(buffer.data(), std::size_t(std::max<std::streamsize>(got, 0)), last))
            return false;
        if (last)
            return true;
    }
}

} // namespace

bool LarchReaderStream::FeedFile(SFile& file) {
    return ReadPieces(file, [this](const char* bytes, std::size_t count, bool last) {
        return Feed(bytes, count, last);
    });
}

bool LarchReaderStream::Scan(SFile& file) {
    const bool read = ReadPieces(file, [this](const char* bytes, std::size_t count, bool) {
        return mSurvey.Take(bytes, count);
    });
    if (read && mSurvey.Sure())
        return true;
    mSurvey = LarchReaderScan();
    return false;
}

void LarchReaderStream::Stop() {
    mStopped = true;
    XML_StopParser(mParser, XML_FALSE);
}

// The survey

bool LarchReaderStream::Survey(const std::string& text) {
    Begin(true);
    const bool parsed = Feed(text.data(), text.size(), true);
    return parsed && mSurvey.Elements() > 0 && mSurvey.AttributesFirst();
}

bool LarchReaderStream::Survey(SFile& file) {
    try {
        file.GetLength(); // throws when there is no such file
        if (Scan(file))
            return mSurvey.AttributesFirst();
        Begin(true);
        const bool parsed = FeedFile(file);
        return parsed && mSurvey.Elements() > 0 && mSurvey.AttributesFirst();
    } catch (...) {
        return false;
    }
}

void LarchReaderStream::SurveyStart(const char* name) { mSurvey.StartElement(LocalName(name)); }

void LarchReaderStream::SurveyEnd() { mSurvey.EndElement(); }

// The read

bool LarchReaderStream::Read(const std::string& text) {
    Begin(false);
    return Finish(Feed(text.data(), text.size(), true));
}

bool LarchReaderStream::Read(SFile& file) {
    Begin(false);
    return Finish(FeedFile(file));
}

bool LarchReaderStream::Finish(bool parsed) {
    if (!parsed || !mAccepted)
        return false;
    for (auto& [step, section] : mDeferred) {
        MakeSection(mReader, Step(step), section.get());
        section.reset();
    }
    mReader.mPlacard.reset();
    mBatch.reset();
    mIgnore.reset();
    return mReader.Finished();
}

void LarchReaderStream::FlushText() {
    if (mPendingText.empty())
        return;
    if (mTreeCursor != nullptr)
        mTreeCursor->AddText(mPendingText.data(), mPendingText.size());
    mPendingText.clear();
}

void LarchReaderStream::Text(const char* chars, int length) {
    // A value's own text, or a text item's, not that of anything within it.
    if (mValueDepth == 1 && length > 0)
        mFrames.back().values.back().second.append(chars, std::size_t(length));
    else if (mTextDepth == 1 && length > 0)
        mGathered.append(chars, std::size_t(length));
    else if (mTreeCursor != nullptr && length > 0)
        mPendingText.append(chars, std::size_t(length));
}

void LarchReaderStream::BuildTree(XMLItem* root, std::unique_ptr<XMLItem> owned, Done done) {
    mTreeRoot = root;
    mTreeCursor = root;
    mTreeOwned = std::move(owned);
    mTreeDone = std::move(done);
}

void LarchReaderStream::Start(const char* name, const char** attributes) {
    FlushText();
    if (mIgnored > 0) {
        ++mIgnored;
    } else if (mValueDepth > 0) {
        ++mValueDepth;
    } else if (mTextDepth > 0) {
        ++mTextDepth;
    } else if (mTreeCursor != nullptr) {
        mTreeCursor = XMLItem::ForParsed(name, attributes, mTreeCursor);
    } else if (!mRootSeen) {
        mRootSeen = true;
        StartRoot(attributes);
    } else if (!mFrames.empty() && mFrames.back().kind == Frame::Kind::Links) {
        // A link is made of its element's attributes alone: what it holds is passed over.
        mIgnored = 1;
        mReader.MakeLink(attributes);
        mReader.Bump();
    } else if (!StartValue(name, attributes)) {
        Frame& frame = mFrames.back();
        auto item = std::unique_ptr<XMLItem>(XMLItem::ForParsed(name, attributes, nullptr));
        if (frame.kind == Frame::Kind::Root) {
            StartSection(item.release());
        } else {
            StartInNote(frame, item.release());
        }
    }
}

void LarchReaderStream::End() {
    FlushText();
    if (mIgnored > 0) {
        --mIgnored;
    } else if (mValueDepth > 0) {
        --mValueDepth;
    } else if (mTextDepth > 0) {
        if (--mTextDepth == 0) {
            mReader.GetText(mGathered, mTextNote);
            mReader.Bump();
            mGathered.clear();
        }
    } else if (mTreeCursor != nullptr) {
        if (mTreeCursor != mTreeRoot) {
            mTreeCursor = mTreeCursor->Parent();
            return;
        }
        XMLItem* root = mTreeRoot;
        mTreeFinished = std::move(mTreeOwned);
        Done done = std::move(mTreeDone);
        mTreeRoot = mTreeCursor = nullptr;
        if (done)
            done(root);
        mTreeFinished.reset();
    } else if (!mFrames.empty()) {
        Frame& frame = mFrames.back();
        if (frame.kind == Frame::Kind::Note) {
            EndNote(frame);
        } else if (frame.kind == Frame::Kind::Root) {
            // The walk goes on past the notes, making the aliases, whatever follows.
            EndNotes();
            mFrames.pop_back();
        } else {
            mFrames.pop_back();
        }
    }
}

void LarchReaderStream::StartRoot(const char** attributes) {
    XMLItem root({}, {}, nullptr);
    root.SetAttributes(attributes);
    if (!mReader.Accept(root)) {
        Stop();
        return;
    }
    mAccepted = true;
    Hypertext* model = mReader.mHypertext;
    mIgnore.emplace(model);
    mBatch.emplace(model);
    // As the walk over the tree shows its progress: by the elements below the root.
    const long total = mSurvey.Elements();
    if (total > 100) {
        mReader.mPlacard = std::make_unique<StPlacard>("Loading...");
        mReader.mPlacard->SetRange(0, SInt32(std::min<long>(total, 0x7FFFFFFF)));
    }
    if (total > 1000)
        mReader.mStep = int(std::min<long>(total / 100, 0x7FFFFFFF));
    mParent = mReader.mParent;
    mAfter = mReader.mAfter;
    mFirst = true;
    mFrames.push_back(Frame(Frame::Kind::Root));
}

void LarchReaderStream::EndNotes() {
    if (mAliasesMade)
        return;
    mAliasesMade = true;
    if (mReader.mPlacard)
        mReader.mPlacard->SetTitle("Resolving aliases");
    mReader.MakeAliases();
}

void LarchReaderStream::StartSection(XMLItem* given) {
    std::unique_ptr<XMLItem> item(given);
    // An element that names no section is passed over wherever it stands.
    if (!LarchReader::IsSectionName(item->Kind())) {
        mIgnored = 1;
        return;
    }
    const std::string& kind = item->Kind();
    const auto fits = [&](Step step) {
        switch (step) {
        case Step::Attributes:
            return kind == "attrib";
        case Step::Colors:
            return kind == "colors";
        case Step::Menus:
            return kind == "menu";
        case Step::LinkTypes:
            return kind == "linkTypes";
        case Step::Notes:
            return mReader.IsItem(item.get());
        case Step::Links:
            return kind == "links";
        case Step::Windows:
        case Step::LateWindows:
            return kind == "windows";
        case Step::Macros:
            return kind == "macros";
        case Step::Preferences:
            return kind == "preferences";
        default:
            return false;
        }
    };
    // A known section out of its place ends the walk.
    Step step = Step(mStep);
    while (step != Step::Done && (step == Step::Aliases || !fits(step))) {
        step = Step(int(step) + 1);
        if (step == Step::Aliases)
            EndNotes();
    }
    mStep = Repeats(step) || step == Step::Done ? int(step) : int(step) + 1;
    if (step == Step::Done) {
        mIgnored = 1;
        return;
    }
    LarchReader& r = mReader;
    XMLItem* section = item.get();
    switch (step) {
    case Step::Notes: {
        Frame frame(Frame::Kind::Note);
        frame.adornment = item->Is("adornment");
        frame.top = true;
        frame.parent = mParent;
        frame.after = mAfter;
        frame.first = mFirst && r.mAsDocument;
        frame.mark = r.mMadeNotes.size();
        frame.item = std::move(item);
        mFrames.push_back(std::move(frame));
        if (mFrames.back().adornment)
            BuildTree(section, nullptr, [this](XMLItem*) { EndNote(mFrames.back()); });
        return;
    }
    case Step::Links: {
        const std::vector<long>& counts = mSurvey.LinkCounts();
        const long count = mLinksSeen < counts.size() ? counts[mLinksSeen] : 0;
        ++mLinksSeen;
        if (r.mPlacard)
            r.mPlacard->SetTitle("Loading " + std::to_string(count) + " links...");
        mFrames.push_back(Frame(Frame::Kind::Links));
        return;
    }
    case Step::Windows:
    case Step::Macros:
    case Step::Preferences:
    case Step::LateWindows:
        // Made once the whole text has parsed: they reach past the model.
        BuildTree(section, std::move(item), [this, step](XMLItem*) {
            mDeferred.emplace_back(int(step), std::move(mTreeFinished));
        });
        return;
    default:
        break;
    }
    BuildTree(section, std::move(item),
              [this, step](XMLItem* done) { MakeSection(mReader, step, done); });
}

void LarchReaderStream::StartInNote(Frame& frame, XMLItem* given) {
    std::unique_ptr<XMLItem> item(given);
    if (!frame.made && frame.item == nullptr) {
        // The note could not be made: nothing below it is read.
        mIgnored = 1;
        return;
    }
    if (!frame.made) {
        // The note's values come first (StartValue gathers them): anything else makes it.
        MakeNote(frame);
        if (!frame.made) {
            // The note was not made: nothing below it is read.
            mIgnored = 1;
            return;
        }
    }
    Frame& level = mFrames.back();
    LarchReader& r = mReader;
    if (item->Is("attribute")) {
        mIgnored = 1;
        return;
    }
    const std::string& kind = item->Kind();
    if (kind == "text") {
        // A text item is its character data alone, gathered as it comes.
        mTextNote = level.note;
        mTextDepth = 1;
        return;
    }
    if (kind == "rtf" || kind == "strike" || kind == "styles" || kind == "pictures" ||
        kind == "script") {
        Node* note = level.note;
        XMLItem* root = item.get();
        BuildTree(root, std::move(item), [&r, note](XMLItem* done) { r.ReadItem(done, note); });
        return;
    }
    // Anything else below a note is a note of its own.
    Frame child(Frame::Kind::Note);
    child.adornment = item->Is("adornment");
    child.parent = level.note;
    child.after = level.childAfter;
    child.first = false;
    XMLItem* root = item.get();
    child.item = std::move(item);
    mFrames.push_back(std::move(child));
    if (mFrames.back().adornment)
        BuildTree(root, nullptr, [this](XMLItem*) { EndNote(mFrames.back()); });
}

bool LarchReaderStream::StartValue(const char* name, const char** attributes) {
    if (mFrames.empty() || std::strcmp(LocalName(name), "attribute") != 0)
        return false;
    Frame& frame = mFrames.back();
    // Only a value of a note yet to be made; an adornment's element is built whole.
    if (frame.kind != Frame::Kind::Note || frame.made || frame.item == nullptr)
        return false;
    // The value is named as its element's "name" would give it.
    const char* valueName = "";
    for (const char** a = attributes; a && a[0] != nullptr && a[1] != nullptr; a += 2)
        if (std::strcmp(a[0], "name") == 0)
            valueName = a[1];
    frame.values.emplace_back(valueName, std::string());
    mValueDepth = 1;
    return true;
}

void LarchReaderStream::MakeNote(Frame& frame) {
    LarchReader& r = mReader;
    // An adornment's element holds its values itself.
    Node* made = r.MakeNote(frame.item.get(), frame.parent, frame.after, frame.first,
                            frame.adornment ? nullptr : &frame.values);
    // The values are read: the element has given all it holds.
    frame.item.reset();
    frame.values = {};
    frame.note = made;
    frame.made = made != nullptr;
    if (made == nullptr)
        return;
    if (!frame.top)
        mFrames[mFrames.size() - 2].childAfter = made;
    if (frame.adornment)
        made->ResumeIndexing();
}

void LarchReaderStream::EndNote(Frame& frame) {
    if (!frame.made && frame.item)
        MakeNote(frame);
    // The note is made with all below it.
    if (frame.made && !frame.adornment)
        frame.note->ResumeIndexing();
    if (frame.top) {
        LarchReader& r = mReader;
        // What the walk over the tree takes from the note element at the top.
        Node* made = frame.made ? frame.note : frame.after;
        if (made && frame.mark < r.mMadeNotes.size() && r.mMadeNotes[frame.mark].note == made)
            r.mMadeNotes[frame.mark].top = true;
        if (frame.first) {
            mParent = made ? made : mParent;
            mAfter = nullptr;
        } else if (made) {
            mAfter = made;
        }
        mFirst = false;
    }
    mFrames.pop_back();
}
