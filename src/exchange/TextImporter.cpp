/*
 * Makes a note from a text file. Import reads the data fork and the style record, asks EncodingOf
 * for the character set, fills a new note by the route that set needs and then moves it into the
 * tree. The reading and the choice of character set are in static methods that take the file, so
 * they can be used without an importer. The virtual readers forward to them, and Import goes
 * through the virtual ones, so a subclass can supply other text or styles.
 */
#include "exchange/TextImporter.h"

#include "exchange/TextFileEncoding.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/CFString.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/ResourceFork.h"

#include <memory>
#include <new>
#include <string>

namespace {

constexpr ResType kStyleType = FourCC("styl");

constexpr OSType kMacTextType = FourCC("TEXT");

// Closes the file it opened when the scope ends.
class StOpenForReading {
public:
    explicit StOpenForReading(SFile& file) : mFile(file), mOpen(file.Open(fsRdPerm) == noErr) {}
    ~StOpenForReading() {
        // A file that did not open here is left alone.
        if (mOpen)
            mFile.Close();
    }
    StOpenForReading(const StOpenForReading&) = delete;
    StOpenForReading& operator=(const StOpenForReading&) = delete;

    bool IsOpen() const { return mOpen; }

private:
    SFile& mFile;
    bool mOpen;
};

} // namespace

TextImporter::TextImporter(SFile& file, Node* parent, Node* after)
    : mFile(file), mParent(parent), mAfter(after) {}

Node* TextImporter::Import() {
    if (mParent == nullptr)
        return nullptr;
    StHandleBlock text(TextFromFile());
    if (text.Get() == nullptr)
        return nullptr;
    // Having no style record is no failure: the null handle is simply carried along, and it also
    // tells EncodingOf that the text is unstyled.
    StHandleBlock styles(StyleFromFile());
    Hypertext* hypertext = mParent->GetHypertext();
    if (hypertext == nullptr)
        return nullptr;
    // Held until it is in the tree, so that a failure on the way leaves no stray note.
    std::unique_ptr<Node> note(hypertext->MakeNode());
    if (!note)
        return nullptr;
    note->SetName(mFile.UnicodeName());
    const std::string bytes = HandleToString(text.Get());
    const TextFileEncoding::Kind kind = EncodingOf(mFile, bytes, styles.Get() != nullptr);
    if (kind == TextFileEncoding::Kind::kMacRoman) {
        // Mac Roman bytes go in as read, together with their style runs, since ToUTF8 would not
        // convert them.
        note->SetText(text.Get(), styles.Get(), nullptr);
    } else {
        note->SetText(TextFileEncoding::ToUTF8(bytes, kind));
        // A styled file of plain ASCII is classed as UTF-8 and still gets its runs here. A style
        // record on UTF-16 text is not applied. Windows-1252 never comes with one, because a style
        // record makes such bytes Mac Roman.
        if (styles.Get() && kind == TextFileEncoding::Kind::kUTF8)
            note->GetContent()->SetStyle(styles.Get(), 1.0, note->TextColor());
    }
    note->GetContent()->UseReturnsForLineBreaks();
    note->DoMoveTo(mParent, mAfter);
    return note.release();
}

Handle TextImporter::TextFromFile() { return TextFromFile(mFile); }

TextFileEncoding::Kind TextImporter::EncodingOf(SFile& file, const std::string& bytes,
                                                bool styled) {
    return TextFileEncoding::Of(bytes, styled || file.GetType() == kMacTextType);
}

Handle TextImporter::StyleFromFile() { return StyleFromFile(mFile); }

Handle TextImporter::TextFromFile(SFile& file) {
    StOpenForReading open(file);
    if (!open.IsOpen())
        return nullptr;
    SInt64 length = 0;
    try {
        length = file.GetLength();
    } catch (const LException&) {
        return nullptr;
    }
    StHandleBlock text;
    try {
        text.Adopt(NewHandle(std::size_t(length)));
    } catch (const std::bad_alloc&) {
        // Lack of memory leaves as an exception, unlike a failed open or read, which answers null.
        Throw_(memFullErr);
    }
    long count = long(length);
    const OSErr err = file.ReadBuffer(count, *text.Get());
    // Reaching the end of the file early is accepted; `count` then says how many bytes were read.
    if (err != noErr && err != eofErr)
        return nullptr;
    // A file that shrank since its length was taken gives what it still holds.
    if (count < length)
        SetHandleSize(text.Get(), std::size_t(count));
    return text.Release();
}

Handle TextImporter::StyleFromFile(SFile& file) {
    try {
        // The resource fork is taken from the AppleDouble companion of the file, not from the file
        // itself.
        const auto sidecar = toolbox::AppleDouble::ReadFor(file.GetSpecifier().Path());
        if (!sidecar || !sidecar->HasResourceFork())
            return nullptr;
        const auto record =
            toolbox::ResourceFork::FindIndexed(sidecar->ResourceFork(), kStyleType, 1);
        return record ? NewHandleFrom(*record) : nullptr;
    } catch (...) {
        // Whatever goes wrong with the styles costs the import only its styles, not its text.
        return nullptr;
    }
}

Handle TextImporter::FilterIllegals(Handle text) {
    // Both a null handle and a handle without a block come back as they are.
    if (text == nullptr || *text == nullptr)
        return text;
    char* bytes = *text;
    for (std::size_t i = 0, n = GetHandleSize(text); i < n; ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative,
        // count as less than 6 and be blanked. Tabs (9) and carriage returns (13) are kept.
        if (static_cast<unsigned char>(bytes[i]) < 6)
            bytes[i] = ' ';
    }
    return text;
}
