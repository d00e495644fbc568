#include "document/LarchWriter.h"

#include "app/Prefs.h"
#include "document/Base64.h"
#include "document/ClippingTrust.h"
#include "document/Colors.h"
#include "document/HypertextDoc.h"
#include "document/LinkTypes.h"
#include "document/Stamp.h"
#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "hypertext/MacroList.h"
#include "hypertext/ViewFactory.h"
#include "model/Adornment.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeID.h"
#include "model/NodeVector.h"
#include "model/PreferenceAttribute.h"
#include "model/Props.h"
#include "model/ScriptingPolicy.h"
#include "model/TextSpan.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "platform/SRect.h"
#include "platform/StPlacard.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/DateTime.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/ScrpSTElement.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t kWriteBuffer = std::size_t(1) << 20;

// The names written for every note, made once.
const std::string kAttributeTag = "attribute";
const std::string kNameKey = "name";
const std::string kIDKey = "ID";
const std::string kCreatorKey = "Creator";
const std::string kTextTag = "text";

// Whether the bytes are well-formed UTF-8.
bool IsUTF8(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen bytes of ASCII at a time, then eight.
        if (i + 16 <= n) {
            const __m128i sixteen =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            if (_mm_movemask_epi8(sixteen) == 0) {
                i += 16;
                continue;
            }
        }
#endif
        if (i + 8 <= n) {
            std::uint64_t eight;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        int more = 0;
        UInt32 code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + std::size_t(more) >= n)
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        static const UInt32 kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

// The text as UTF-8 in the file (text that is not UTF-8 is taken as Mac Roman), written
// without a copy when it is UTF-8 already.
void PutUnicode(XMLWriter& writer, std::ostream& out, const std::string& name,
                const std::string& text) {
    if (IsUTF8(text))
        writer.Put(out, name, text);
    else
        writer.Put(out, name, XMLWriter::ToUnicode(text));
}

void WriteUnicodeXML(std::ostream& out, const std::string& text) {
    if (IsUTF8(text))
        XMLWriter::WriteXML(out, text);
    else
        XMLWriter::WriteXML(out, XMLWriter::ToUnicode(text));
}

// The save's own buffers over the temporary file: the writer hands them millions of small
// pieces, each a copy into the buffer being filled, and each full buffer goes to the file in
// one large write on a thread of its own, which also starts the disk's writing of what it
// wrote, so that the file's writes and the final flush overlap the making of the bytes. The
// thread touches nothing but the buffers it is handed and the file. A failed write fails the
// stream.
class FileSink : public std::streambuf {
public:
    explicit FileSink(std::size_t size) : mSize(size) {}
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;
    ~FileSink() override { Close(); }

    bool Open(const std::string& path) {
        // The buffers first: a failure to make them leaves no file open and no thread to end.
        for (auto& buffer : mBuffers)
            buffer.resize(mSize);
        mFile = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (mFile < 0) {
            mError = errno;
            return false;
        }
        for (std::size_t i = 1; i < kBuffers; ++i)
            mFree.push_back(i);
        Fill(0);
        try {
            mWriter = std::thread([this] { WriteHanded(); });
        } catch (...) {
            ::close(mFile);
            mFile = -1;
            throw;
        }
        return true;
    }
    // Writes what is buffered and closes the file; false when any write failed.
    bool Close() {
        if (mFile < 0)
            return !mFailed;
        HandOver();
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mClosing = true;
        }
        mChanged.notify_all();
        mWriter.join();
        const bool closed = ::close(mFile) == 0;
        if (!closed && mError == 0)
            mError = errno;
        mFile = -1;
        setp(nullptr, nullptr);
        return closed && !mFailed;
    }
    // The system's reason for the first failure; 0 when there was none.
    int Error() const { return mError; }

protected:
    int_type overflow(int_type c) override {
        if (!HandOver())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return HandOver() ? 0 : -1; }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        std::streamsize done = 0;
        while (done < count) {
            if (pptr() == epptr() && !HandOver())
                return done;
            const std::streamsize room = std::min(count - done, std::streamsize(epptr() - pptr()));
            std::memcpy(pptr(), bytes + done, std::size_t(room));
            pbump(int(room));
            done += room;
        }
        return done;
    }

private:
    static constexpr std::size_t kBuffers = 3;
    struct Handed {
        std::size_t buffer;
        std::size_t count;
    };

    void Fill(std::size_t buffer) {
        mFilling = buffer;
        char* start = mBuffers[buffer].data();
        setp(start, start + mSize);
    }
    // Hands the buffer being filled to the thread and takes a free one, waiting for it when
    // the file is behind; false once a write has failed.
    bool HandOver() {
        if (mFile < 0)
            return false;
        const std::size_t count = std::size_t(pptr() - pbase());
        std::unique_lock<std::mutex> lock(mMutex);
        if (count > 0) {
            mHanded.push_back({mFilling, count});
            mChanged.notify_all();
            mChanged.wait(lock, [this] { return !mFree.empty() || mFailed; });
            if (!mFailed) {
                const std::size_t next = mFree.front();
                mFree.pop_front();
                lock.unlock();
                Fill(next);
                return true;
            }
        }
        return !mFailed;
    }
    void WriteHanded() {
        off_t written = 0;
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mChanged.wait(lock, [this] { return !mHanded.empty() || mClosing; });
            if (mHanded.empty())
                return;
            const Handed handed = mHanded.front();
            mHanded.pop_front();
            const bool failed = mFailed;
            lock.unlock();
            const int error = failed ? 0 : WriteAll(mBuffers[handed.buffer].data(), handed.count);
            const bool ok = !failed && error == 0;
#if defined(SYNC_FILE_RANGE_WRITE)
            // Starts the disk's writing now, so that the final flush finds little left.
            if (ok)
                ::sync_file_range(mFile, written, off_t(handed.count), SYNC_FILE_RANGE_WRITE);
#endif
            written += off_t(handed.count);
            lock.lock();
            if (!ok)
                mFailed = true;
            if (error != 0 && mError == 0)
                mError = error;
            mFree.push_back(handed.buffer);
            mChanged.notify_all();
        }
    }
    // 0, or the system's reason the bytes could not all be written.
    int WriteAll(const char* bytes, std::size_t count) {
        while (count > 0) {
            const ssize_t n = ::write(mFile, bytes, count);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                return ENOSPC;
            bytes += n;
            count -= std::size_t(n);
        }
        return 0;
    }

    const std::size_t mSize;
    std::vector<char> mBuffers[kBuffers];
    std::size_t mFilling = 0;
    int mFile = -1;
    std::thread mWriter;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Handed> mHanded;
    std::deque<std::size_t> mFree;
    bool mClosing = false;
    bool mFailed = false;
    int mError = 0;
};

// Makes the file exclusively, so that no file already there is ever touched; the name takes
// a number when the plain one is taken.
// The result code of a failed file operation, from the system's reason: a folder that is
// gone is told from a file that is.
OSErr SaveErrorFor(int error) {
    return error == ENOENT ? dirNFErr : toolbox::FileManager::FromErrno(error);
}

OSErr CreateTemporary(const std::string& folder, std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        std::string name = LarchWriter::kTempName;
        if (n > 1)
            name += " " + std::to_string(n);
        name += LarchWriter::kTempExtension;
        path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return noErr;
        }
        if (errno != EEXIST)
            return SaveErrorFor(errno);
    }
    return dupFNErr;
}

// Deletes the file of the old contents. Its blocks are freed when the last descriptor on it
// closes, which for a large file takes a while: one is held across the deletion and closed
// on a thread of its own, so the name is gone when this returns and the freeing goes on
// beside whatever follows the save.
void DeleteOldContents(SFile& old) {
    // Never waits on a special file, never follows a link.
    const int held = ::open(old.UnixPath().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    old.Delete();
    if (held < 0)
        return;
    try {
        std::thread([held] { ::close(held); }).detach();
    } catch (...) {
        ::close(held);
    }
}

[[noreturn]] void Fail(ExceptionCode code, const std::string& text, const std::string& kept = {}) {
    throw LarchWriter::SaveError(code, text, kept);
}

// The notes in outline order: each note's path of sibling positions from the root.
std::vector<int> OutlinePath(const Node* note) {
    std::vector<int> path;
    for (const Node* n = note; n && !n->IsRoot(); n = n->Father())
        path.push_back(n->CountElderSiblings());
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsBelowAny(const Node* note, const std::unordered_set<const Node*>& tops) {
    for (const Node* n = note; n; n = n->IsRoot() ? nullptr : n->Father())
        if (tops.count(n))
            return true;
    return false;
}

} // namespace

LarchWriter::LarchWriter(const Hypertext* document) : mDocument(document) {}

void LarchWriter::NameDocumentExtensions() {
    static const bool named = [] {
        toolbox::FileManager::NameExtensionKind(kExtension, HypertextDoc::kFileType,
                                                HypertextDoc::kCreator);
        return true;
    }();
    (void)named;
}

LarchWriter::~LarchWriter() = default;

std::string LarchWriter::AsUnicode(const std::string& text) {
    return IsUTF8(text) ? text : ToUnicode(text);
}

OSErr LarchWriter::Write(SFile& target) {
    mPlacard = std::make_unique<StPlacard>("Saving " + target.UnicodeName());
    mPlacard->SetRange(0, ThrowIfNil_(mDocument)->CellCount() + 8);
    mCount = 0;
    mProgress = 0;

    std::string tempPath;
    const std::string targetPath = target.UnixPath();
    const std::size_t slash = targetPath.rfind('/');
    if (targetPath.empty() || slash == std::string::npos)
        Fail(-1, "Couldn't open a temporary file for saving");
    // Only a plain file is replaced: a folder that took the document's name stays as it is.
    if (target.Exists() && target.IsDirectory())
        Fail(notAFileErr, "Couldn't save");
    if (const OSErr err = CreateTemporary(targetPath.substr(0, slash), tempPath))
        Fail(err, "Couldn't open a temporary file for saving");
    NameDocumentExtensions();
    SFile temp(FSSpec::FromPath(tempPath));
    // The temporary file's header goes to the target: none is made when the target's name
    // says its type and creator and it has no header of its own.
    const FInfo named = toolbox::FileManager::ExtensionKind(targetPath);
    if (named.fdType != HypertextDoc::kFileType || named.fdCreator != HypertextDoc::kCreator ||
        toolbox::AppleDouble::ReadFor(targetPath)) {
        temp.SetCreator('Wisp');
        temp.SetType('Larc');
    }
    {
        // One large buffer: the file is written in few, large writes.
        FileSink sink(kWriteBuffer);
        if (!sink.Open(tempPath)) {
            temp.Delete();
            Fail(SaveErrorFor(sink.Error()), "Couldn't open a temporary file for saving");
        }
        std::ostream out(&sink);
        try {
            Write(out);
        } catch (...) {
            sink.Close();
            temp.Delete();
            throw;
        }
        const bool written = out.good() && sink.Close();
        if (!written) {
            sink.Close();
            temp.Delete();
            Fail(sink.Error() != 0 ? SaveErrorFor(sink.Error()) : -1, std::string());
        }
    }
    mPlacard.reset();

    // The target keeps its own header (type, creator, resources): it goes with the new data.
    if (target.Exists())
        if (auto header = toolbox::AppleDouble::ReadFor(target.UnixPath()))
            toolbox::AppleDouble::WriteFor(tempPath, *header);
    const OSErr err = temp.ExchangeFiles(target);
    if (err == notAFileErr) {
        // Refused before anything moved: the target is no file, and the new copy goes.
        temp.Delete();
        Fail(err, "Couldn't save");
    }
    if (err != noErr)
        // The temporary file may be the only whole copy now: it stays.
        Fail(err, "Couldn't save", temp.UnicodeName());
    // target now designates the old contents under the temporary name.
    DeleteOldContents(target);
    target = temp;
    return noErr;
}

void LarchWriter::Write(std::ostream& out) {
    // The zone stays as it is while the notes' dates are written.
    toolbox::StSameZone sameZone;
    Begin(out);
    WriteAttributes(out);
    Bump(1);
    WriteColorTable(out);
    Bump(1);
    WriteStamps(out);
    Bump(1);
    WriteLinkTypes(out);
    Bump(1);
    unsigned long counter = 0;
    if (Node* root = mDocument->Root())
        WriteNodes(out, root, counter);
    Bump(1);
    WriteLinks(out);
    Bump(1);
    WriteMacros(out);
    Bump(1);
    WritePreferences(out);
    Bump(1);
    WriteWindows(out);
    Advance(1);
    End(out);
    out.flush();
}

void LarchWriter::Begin(std::ostream& out) {
    OpenRoot(out);
    EndTag(out, false);
}

void LarchWriter::BeginClip(std::ostream& out) {
    OpenRoot(out);
    // What the reader needs to know whether the clipping may carry its code elsewhere.
    if (const std::string seal = ClippingTrust::SealFor(mDocument); !seal.empty())
        Put(out, ClippingTrust::kSealKey, seal);
    if (const std::string name = ClippingTrust::SourceName(mDocument); !name.empty())
        PutUnicode(*this, out, ClippingTrust::kSourceKey, name);
    EndTag(out, false);
}

void LarchWriter::OpenRoot(std::ostream& out) {
    XMLHeader(out);
    Open(out, "quillfern");
    Put(out, "version", "2");
    Put(out, "revision", "8");
}

void LarchWriter::End(std::ostream& out) { Close(out, "quillfern"); }

void LarchWriter::Bump(int n) {
    mCount += n;
    if (mCount >= mStep) {
        mCount = 0;
        Advance(mStep);
    }
}

void LarchWriter::Advance(int n) {
    mProgress += n;
    if (mPlacard)
        mPlacard->SetValue(mProgress);
}

void LarchWriter::ToClip(std::ostream& out, const Node* note) {
    if (note == nullptr)
        return;
    note = note->Original();
    BeginClip(out);
    unsigned long counter = NodeID::last_id;
    NodeID::last_id = UInt32(counter + 1);
    mNumbers.clear();
    WriteNode(out, note, counter);
    WriteLinks(out, note);
    End(out);
}

NodeVector LarchWriter::InOutlineOrder(const NodeVector& notes) {
    std::vector<std::pair<std::vector<int>, Node*>> sorted;
    for (int i = 0; i < notes.size(); ++i)
        if (Node* n = notes[i])
            sorted.emplace_back(OutlinePath(n), n);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    NodeVector result;
    for (const auto& entry : sorted)
        result.push_back(entry.second);
    return result;
}

void LarchWriter::ToClip(std::ostream& out, const NodeVector& notes) {
    const NodeVector sorted = InOutlineOrder(notes);
    std::unordered_set<const Node*> kept;
    std::vector<const Node*> tops;
    for (int i = 0; i < sorted.size(); ++i)
        if (Node* n = sorted[i]; !IsBelowAny(n, kept)) {
            kept.insert(n);
            tops.push_back(n);
        }

    BeginClip(out);
    unsigned long counter = NodeID::last_id;
    mNumbers.clear();
    for (const Node* n : tops) {
        WriteNode(out, n, counter);
        ++counter;
    }
    WriteLinks(out, notes);
    End(out);
}

void LarchWriter::WriteNodes(std::ostream& out, const Node* first, unsigned long& counter) {
    for (const Node* n = first; n; n = n->Brother())
        WriteNode(out, n, counter);
}

// Walks the subtree on a stack of its own: a deep outline is an input like any other.
void LarchWriter::WriteNode(std::ostream& out, const Node* note, unsigned long& counter) {
    if (!OpenNode(out, note, counter))
        return;
    // Each entry is a note whose children are being written and the next child to write.
    std::vector<std::pair<const Node*, const Node*>> stack;
    stack.emplace_back(note, note->Son());
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next == nullptr) {
            CloseNode(out, parent);
            stack.pop_back();
            continue;
        }
        const Node* child = next;
        next = child->Brother();
        if (OpenNode(out, child, counter))
            stack.emplace_back(child, child->Son());
    }
}

bool LarchWriter::OpenNode(std::ostream& out, const Node* note, unsigned long& counter) {
    Bump(1);
    if (note->IsAlias()) {
        const Node* original = note->Original();
        if (original == nullptr || original == note || original->IsHidden() || note->IsHidden())
            return false;
    }
    Open(out, note->XMLKind());
    if (counter == 0) {
        PutUnsigned(out, kIDKey, note->GetID().GetID());
    } else {
        mNumbers[note->GetID().GetID()] = UInt32(counter);
        PutUnsigned(out, kIDKey, counter);
        ++counter;
    }
    // The attribute is looked up by name once for the whole document.
    if (mCreatorAttribute == nullptr)
        mCreatorAttribute = note->GetAttribute(kCreatorKey);
    if (mCreatorAttribute != nullptr) {
        const Value* creator = note->Get(mCreatorAttribute);
        PutUnicode(*this, out, kCreatorKey, creator ? creator->AsString() : std::string());
    } else {
        PutUnicode(*this, out, kCreatorKey, note->GetString(kCreatorKey));
    }
    EndTag(out, false);
    WriteValues(out, note);
    WriteTextItems(out, note);
    return true;
}

void LarchWriter::CloseNode(std::ostream& out, const Node* note) {
    if (const auto* adornment = dynamic_cast<const Adornment*>(note)) {
        if (Handle picture = adornment->GetPicture()) {
            AdaptPicture(&picture);
            Open(out, "picture");
            EndTag(out, true);
            if (*picture != nullptr)
                Base64::Encode(out, *picture, GetHandleSize(picture));
            Close(out, "picture");
            DisposeHandle(picture);
        }
    }
    Close(out, note->XMLKind());
}

void LarchWriter::WriteValues(std::ostream& out, const Node* note) {
    // Each value by its attribute's name, written in the order of the names. A note keeps its
    // values in that order already: they are sorted only when a renamed attribute has left
    // one out of its place.
    struct Entry {
        const std::string* name;
        const Value* value;
    };
    constexpr std::size_t kKept = 16;
    Entry kept[kKept];
    std::vector<Entry> more;
    std::size_t count = 0;
    bool sorted = true;
    const auto add = [&](const std::string& name, const Value* value) {
        if (count > 0) {
            const Entry& last = count <= kKept ? kept[count - 1] : more.back();
            sorted = sorted && *last.name < name;
        }
        if (count < kKept) {
            kept[count] = {&name, value};
        } else {
            if (count == kKept)
                more.assign(kept, kept + kKept);
            more.push_back({&name, value});
        }
        ++count;
    };
    const bool alias = note->IsAlias();
    static const std::string kAlias = "Alias";
    // An alias carries its original's number, whatever it held when it was made: it takes
    // the place of the alias's own number among the names.
    bool aliasNumber = alias;
    for (const auto& entry : note->Properties()) {
        if (entry.first == nullptr || entry.second == nullptr)
            continue;
        const std::string& name = entry.first->GetName();
        if (aliasNumber && !(name < kAlias)) {
            add(kAlias, nullptr);
            aliasNumber = false;
        }
        // An alias's name is its original's; its number is written in its place.
        if (alias && (name == kAlias || name == "Name"))
            continue;
        if (note->NeedToWrite(entry))
            add(name, entry.second);
    }
    if (aliasNumber)
        add(kAlias, nullptr);
    Entry* begin = count <= kKept ? kept : more.data();
    Entry* end = begin + count;
    if (!sorted)
        std::sort(begin, end, [](const Entry& a, const Entry& b) { return *a.name < *b.name; });
    for (const Entry* e = begin; e != end; ++e) {
        const std::string text =
            e->value ? e->value->AsXML() : std::to_string(note->Original()->GetID().GetID());
        if (IsUTF8(text))
            PutElement(out, kAttributeTag, kNameKey, *e->name, text);
        else
            PutElement(out, kAttributeTag, kNameKey, *e->name, ToUnicode(text));
    }
}

void LarchWriter::WriteTextElement(std::ostream& out, const std::string& tag,
                                   const std::string& text) {
    Open(out, tag);
    EndTag(out, true);
    WriteUnicodeXML(out, text);
    Close(out, tag);
}

void LarchWriter::WriteTextItems(std::ostream& out, const Node* note) {
    if (note->HasText() && !note->IsAlias()) {
        // The text as the content holds it, without a copy.
        const Content* content = note->GetContent();
        WriteTextElement(out, kTextTag, content->GetText());
        if (content->HasStyle())
            WriteStyles(out, content);
        if (content->HasRTF())
            WriteTextElement(out, "rtf", content->GetRTF());
        else
            WritePictures(out, content);
        const std::vector<TextSpan> spans = content->GetStrike();
        if (!spans.empty()) {
            Open(out, "strike");
            EndTag(out, true);
            for (const TextSpan& span : spans)
                out << span.Start() << ' ' << span.Length() << ' ';
            Close(out, "strike");
        }
    }
    // A policy not made yet holds no script.
    const ScriptingPolicy* policy = note->ScriptingPolicyIfMade();
    if (policy && policy->HasScript()) {
        StHandleBlock script(policy->GetScript());
        Open(out, "script");
        EndTag(out, true);
        if (script.Get() && *script.Get())
            Base64::Encode(out, *script.Get(), GetHandleSize(script.Get()));
        Close(out, "script");
    }
}

void LarchWriter::WriteStyles(std::ostream& out, const Content* content) {
    Open(out, "styles");
    EndTag(out, false);
    const int count = content->GetStyleCount();
    for (int i = 0; i < count; ++i) {
        const ScrpSTElement run = content->GetStyle(i);
        out << ' ';
        Open(out, "tstyle");
        PutUnicode(*this, out, "font", toolbox::FontCatalog::Get().FamilyName(run.font));
        PutBoolean(out, "bold", (run.face & 1) != 0);
        PutBoolean(out, "italic", (run.face & 2) != 0);
        PutBoolean(out, "underline", (run.face & 4) != 0);
        Put(out, "start", long(run.start));
        Put(out, "size", long(run.size));
        Put(out, "height", long(run.height));
        Put(out, "ascent", long(run.ascent));
        Put(out, "color", run.color);
        Close(out);
    }
    Close(out, "styles");
}

void LarchWriter::WritePictures(std::ostream& out, const Content* content) {
    Open(out, "pictures");
    EndTag(out, false);
    const int count = content->CountPictures();
    for (int i = 0; i < count; ++i) {
        StHandleBlock picture(content->GetPicture(i));
        if (picture.Get() == nullptr)
            continue;
        ThrowIf_(*picture.Get() == nullptr && GetHandleSize(picture.Get()) != 0);
        Rect frame{};
        content->GetPictureFrame(i, frame);
        Open(out, "picture");
        Put(out, "position", content->GetPicturePosition(i));
        Put(out, "left", long(frame.left));
        Put(out, "top", long(frame.top));
        Put(out, "right", long(frame.right));
        Put(out, "bottom", long(frame.bottom));
        // The bytes stay as they were read: they are never encoded again.
        Put(out, "compressed", "jpeg");
        EndTag(out, true);
        Handle data = picture.Release();
        AdaptPicture(&data);
        picture.Adopt(data);
        const std::size_t size = GetHandleSize(data);
        Base64::Encode(out, size ? *data : "", size);
        Close(out, "picture");
    }
    Close(out, "pictures");
}

void LarchWriter::WriteAttributes(std::ostream& out) {
    if (Props* props = mDocument->Attributes())
        if (const Attribute* root = props->Root())
            if (root->IsValid() && !root->IsHidden()) {
                // The root alone: its siblings, if any, are not the registry's.
                WriteAttribute(out, root);
            }
}

void LarchWriter::WriteAttributes(std::ostream& out, const Attribute* first) {
    for (const Attribute* a = first; a; a = a->Brother())
        if (a->IsValid() && !a->IsHidden())
            WriteAttribute(out, a);
}

// The definition and those below it, on a stack of its own.
void LarchWriter::WriteAttribute(std::ostream& out, const Attribute* attribute) {
    auto open = [&](const Attribute* a) {
        Open(out, "attrib");
        Put(out, "Name", a->GetName());
        if (!a->IsRoot() && a->Father())
            Put(out, "parent", a->Father()->GetName());
        PutBoolean(out, "editable", a->IsEditable());
        PutBoolean(out, "visibleInEditor", a->VisibleInEditor());
        if (dynamic_cast<const PreferenceAttribute*>(a))
            PutUnsigned(out, "kind", unsigned(a->GetKind()));
        if (a->GetType() != 0)
            PutUnsigned(out, "type", unsigned(a->GetType()));
        if (a->IsSequential())
            Put(out, "sequential", "1");
        if (!a->CanInherit())
            Put(out, "canInherit", "0");
        PutUnicode(*this, out, "default", a->GetDefaultValueAsXML(mDocument));
        EndTag(out, false);
    };
    auto nextShown = [](const Attribute* a) {
        while (a && (!a->IsValid() || a->IsHidden()))
            a = a->Brother();
        return a;
    };
    std::vector<std::pair<const Attribute*, const Attribute*>> stack;
    open(attribute);
    stack.emplace_back(attribute, nextShown(attribute->Son()));
    while (!stack.empty()) {
        auto& [parent, next] = stack.back();
        if (next == nullptr) {
            Close(out, "attrib");
            stack.pop_back();
            continue;
        }
        const Attribute* child = next;
        next = nextShown(child->Brother());
        open(child);
        stack.emplace_back(child, nextShown(child->Son()));
    }
}

void LarchWriter::WriteColorTable(std::ostream& out) {
    const Colors* colors = mDocument->GetColorTable();
    if (colors == nullptr)
        return;
    Open(out, "colors");
    EndTag(out, false);
    for (const auto& [name, colour] : *colors) {
        Open(out, "color");
        PutUnicode(*this, out, "name", name);
        Put(out, "color", colour);
        Close(out);
    }
    Close(out, "colors");
}

void LarchWriter::WriteStamps(std::ostream& out) {
    if (!mDocument->IsLarch())
        return;
    const std::vector<Stamp>* stamps = mDocument->GetStamps();
    if (stamps == nullptr)
        return;
    Open(out, "menu");
    Put(out, "name", "Value");
    Put(out, "kind", "stamps");
    EndTag(out, false);
    for (const Stamp& stamp : *stamps) {
        Open(out, "stamp");
        PutUnicode(*this, out, "name", stamp.GetName());
        PutUnicode(*this, out, "attribute", stamp.GetAttribute());
        EndTag(out, true);
        WriteUnicodeXML(out, stamp.GetAction());
        Close(out, "stamp");
    }
    Close(out, "menu");
}

void LarchWriter::WriteLinkTypes(std::ostream& out) {
    const LinkTypes* types = mDocument->GetLinkTypes();
    if (types == nullptr)
        return;
    Open(out, "linkTypes");
    EndTag(out, false);
    for (const auto& [name, type] : *types) {
        Open(out, "linkType");
        PutUnicode(*this, out, "name", type.Name());
        if (type.Label() != type.Name())
            PutUnicode(*this, out, "label", type.Label());
        PutBoolean(out, "visible", type.Visible());
        PutBoolean(out, "showLabel", type.ShowLabel());
        Put(out, "color", type.Color().GetRGBColor());
        PutUnicode(*this, out, "colorString", type.ColorString());
        Put(out, "style", long(type.Style().AsInt()));
        Close(out);
    }
    Close(out, "linkTypes");
}

// A document's own preferences; a model without a document has none, and never writes the
// application's.
void LarchWriter::WritePreferences(std::ostream& out) {
    const HypertextDoc* doc = mDocument->GetDocument();
    if (doc && doc->GetPreferences()) {
        doc->GetPreferences()->ToXML(out);
        return;
    }
    Open(out, "preferences");
    EndTag(out, false);
    Close(out, "preferences");
}

void LarchWriter::WriteWindows(std::ostream& out) {
    Open(out, "windows");
    EndTag(out, false);
    if (HypertextDoc* doc = mDocument->GetDocument())
        for (int i = doc->CountViews() - 1; i >= 0; --i)
            if (HypertextView* view = doc->GetView(i))
                WriteWindow(out, view);
    Close(out, "windows");
}

void LarchWriter::WriteWindow(std::ostream& out, HypertextView* view) {
    const int kind = view->GetType();
    if (kind <= 0)
        return;
    const std::string type = ViewFactory::GetKind(kind);
    if (type.empty())
        return;
    Open(out, "window");
    if (const Node* note = view->Viewing()) {
        PutUnsigned(out, "ID", note->GetID().GetID());
        PutUnicode(*this, out, "Creator", note->GetID().GetCreator());
    }
    Put(out, "type", type);
    SRect bounds;
    if (const Window* window = view->GetWindow())
        window->GlobalFrameRect(bounds);
    Put(out, "bounds", bounds);
    SPoint32 scroll{};
    const MapPolicy* map = view->GetMapPolicy();
    if (map)
        map->GetMapScrollPosition(scroll);
    Put(out, "x", long(scroll.h));
    Put(out, "y", long(scroll.v));
    Put(out, "scale", long(map ? map->GetScale() : 0));
    if (view->HasCheckbox())
        Put(out, "checkbox", std::string("1"));
    if (const std::string columns = view->ColumnString(); !columns.empty())
        Put(out, "columns", columns);
    // The containers the view shows expanded and collapsed, by number.
    const auto numbers = [](const NodeVector& notes) {
        std::string text;
        for (int i = 0; i < notes.size(); ++i)
            text += std::to_string(notes[i]->GetID().GetID()) + ' ';
        return text;
    };
    if (NodeVector notes; map && map->ExpandedNodes(notes) > 0)
        Put(out, "expanded", numbers(notes));
    if (NodeVector notes; map && map->CollapsedNodes(notes) > 0)
        Put(out, "collapsed", numbers(notes));
    Close(out);
}

unsigned long LarchWriter::Mapped(unsigned long number) const {
    auto it = mNumbers.find(UInt32(number));
    return it == mNumbers.end() ? number : it->second;
}

void LarchWriter::WriteLinks(std::ostream& out) {
    Open(out, "links");
    EndTag(out, false);
    if (const LinkManager* links = mDocument->Links())
        for (const Link* link : links->All())
            if (link && !link->IsHidden())
                WriteLink(out, link);
    Close(out, "links");
}

void LarchWriter::WriteLinksWhere(std::ostream& out, const std::vector<const Node*>& tops) {
    std::unordered_set<const Node*> set(tops.begin(), tops.end());
    Open(out, "links");
    EndTag(out, false);
    if (const LinkManager* links = mDocument->Links())
        for (const Link* link : links->All())
            if (link && !link->IsHidden() && link->SourceNode() &&
                IsBelowAny(link->SourceNode(), set))
                WriteLink(out, link);
    Close(out, "links");
}

void LarchWriter::WriteLinks(std::ostream& out, const Node* note) { WriteLinksWhere(out, {note}); }

void LarchWriter::WriteLinks(std::ostream& out, const NodeVector& notes) {
    std::vector<const Node*> tops;
    for (int i = 0; i < notes.size(); ++i)
        tops.push_back(notes[i]);
    WriteLinksWhere(out, tops);
}

bool LarchWriter::ShouldExport(const Link* link, const NodeVector& notes) const {
    if (link == nullptr || link->SourceNode() == nullptr)
        return false;
    std::unordered_set<const Node*> set;
    for (int i = 0; i < notes.size(); ++i)
        set.insert(notes[i]);
    return IsBelowAny(link->SourceNode(), set);
}

void LarchWriter::WriteLink(std::ostream& out, const Link* link) {
    // Made once: a document has many links.
    static const std::string kLink = "link";
    static const std::string kSourceid = "sourceid";
    static const std::string kSstart = "sstart";
    static const std::string kSlen = "slen";
    static const std::string kStyle = "style";
    static const std::string kDestid = "destid";
    static const std::string kDstart = "dstart";
    static const std::string kDlen = "dlen";
    static const std::string kName = "name";
    static const std::string kSourcecreator = "sourcecreator";
    static const std::string kDestcreator = "destcreator";
    static const std::string kURL = "URL";
    static const std::string kTitle = "title";
    static const std::string kClass = "class";
    static const std::string kTarget = "target";
    const Node* source = link->SourceNode();
    const Node* dest = link->DestNode();
    if (source == nullptr || dest == nullptr)
        return;
    Open(out, kLink);
    PutUnicode(*this, out, kName, link->Name());
    PutUnsigned(out, kSourceid, Mapped(source->GetID().GetID()));
    PutUnicode(*this, out, kSourcecreator, source->GetID().GetCreator());
    Put(out, kSstart, link->GetSourceStart());
    Put(out, kSlen, link->GetSourceLength());
    Put(out, kStyle, long(link->GetStyleImmediate().AsInt()));
    PutUnsigned(out, kDestid, Mapped(dest->GetID().GetID()));
    PutUnicode(*this, out, kDestcreator, dest->GetID().GetCreator());
    if (link->IsWebLink())
        PutUnicode(*this, out, kURL, link->URL());
    if (link->GetDestLength() > 0) {
        Put(out, kDstart, link->GetDestStart());
        Put(out, kDlen, link->GetDestLength());
    }
    if (!link->Title().empty())
        PutUnicode(*this, out, kTitle, link->Title());
    if (!link->GetCSSClass().empty())
        PutUnicode(*this, out, kClass, link->GetCSSClass());
    if (!link->Target().empty())
        PutUnicode(*this, out, kTarget, link->Target());
    Close(out);
}

void LarchWriter::WriteMacros(std::ostream& out) {
    if (!mDocument->IsLarch())
        return;
    Open(out, "macros");
    EndTag(out, false);
    for (const auto& [name, text] : mDocument->GetMacros()) {
        Open(out, "macro");
        PutUnicode(*this, out, "name", name);
        EndTag(out, true);
        WriteUnicodeXML(out, text);
        Close(out, "macro");
    }
    Close(out, "macros");
}
