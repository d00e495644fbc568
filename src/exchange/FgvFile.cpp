/*
 * Reads and writes a whole document as one data fork, with its sounds and scripts in a resource
 * fork. The data fork starts with a header of offsets, lengths and counts, which lead to the text,
 * cell, structure, keyword, link and window blocks. DoRead fills a Reader: readCells makes the
 * notes, and later steps find them again by identity. SafeSave calls DoSave, where WriteDataFork
 * gathers the facts of each note in a Writer and the save steps append the blocks in turn. Texts
 * are Mac Roman in the file and UTF-8 in the document, so offsets are mapped both ways.
 */
#include "exchange/FgvFile.h"

#include "app/Fontmap.h"
#include "app/Prefs.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "hypertext/FablegroveColor.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/FgvLink.h"
#include "model/FgvPicDes.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Prefetch.h"
#include "model/Props.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "model/StyleElement.h"
#include "platform/CAppleScript.h"
#include "platform/PColor.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/ResourceMap.h"
#include "toolbox/sys/SafeSave.h"
#include "toolbox/text/ScrpSTElement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

using namespace toolbox;

namespace {

constexpr const char* kKeywordCategory = "Fablegrove";
// A keyword record is 26 bytes of name and 4 of carrier count, 30 fixed in all, followed by 12
// bytes for each carrier: 4 of id and the rest its creator.
constexpr std::size_t kKeywordNameWidth = 26;
constexpr std::size_t kKeywordReference = 12;
constexpr std::size_t kKeywordFixed = 30;
// Written as the offset of a span the note does not have, together with a length of 0.
constexpr SInt32 kNoSpan = -1;

[[noreturn]] void Refuse() { Throw_(err_AssertFailed); }

Node* FindNote(const Hypertext* hypertext, UInt32 id, const std::string& macRomanCreator) {
    return hypertext->FindNode(id, FgvRecord::ToUTF8(macRomanCreator));
}

// A note's anchor span in the file's offsets, clamped to what the 16-bit fields hold.
std::pair<SInt16, SInt16> FileAnchor(const FgvFile::Writer& writer,
                                     const FgvFile::Writer::Entry& note, long start, long length) {
    // A negative start means no anchor and is written as -1 with length 0.
    if (start < 0)
        return {SInt16(std::max(start, -1L)), SInt16(0)};
    // Start and end are mapped separately and then subtracted, since a length alone cannot be
    // mapped. In "é!" the 3 UTF-8 bytes from 0 become 2 bytes in Mac Roman, so a length of 3 is
    // written as 2.
    const long fileStart = writer.FileOffset(note, start);
    const long fileEnd = writer.FileOffset(note, start + std::max(length, 0L));
    return {SInt16(std::min<long>(fileStart, FgvFile::kMaxCount)),
            SInt16(std::min<long>(fileEnd - fileStart, FgvFile::kMaxCount))};
}

// Asks for the notes a few places after the i-th from memory while the i-th is worked on,
// each step through a pointer the step before brought in: the note, then its content and
// its table of values, then the values themselves and, when asked, the start of its text.
void PrefetchAfter(const std::vector<Node*>& notes, std::size_t i, bool text) {
    if (i + 3 < notes.size())
        prefetch::Span(notes[i + 3], sizeof(Node));
    if (i + 2 < notes.size()) {
        const Node& next = *notes[i + 2];
        if (const Content* content = next.GetContent())
            prefetch::Span(content, sizeof(Content));
        prefetch::ValuesOf(next);
    }
    if (i + 1 < notes.size()) {
        const Node& next = *notes[i + 1];
        for (const auto& entry : next.Properties())
            __builtin_prefetch(entry.second);
        if (text)
            if (const Content* content = next.GetContent()) {
                const std::string& bytes = content->GetText();
                prefetch::Span(bytes.data(), std::min<std::size_t>(bytes.size(), 256));
            }
    }
}

} // namespace

FSSpec FgvFile::SpecBeforeSafeSave;
FSSpec FgvFile::SpecAfterSafeSave;
std::function<void(int)> FgvFile::sProgress;

// Counts one step; the placard may be null, while sProgress, when set, gets the number of steps so
// far.
void FgvProgress::Advance() {
    ++mStep;
    if (mPlacard)
        mPlacard->Bump(1);
    if (FgvFile::sProgress)
        FgvFile::sProgress(mStep);
}

FgvView FgvView::Sub(UInt64 offset, UInt64 length) const {
    // The length is compared with what is left after the offset, because offset + length could
    // wrap round for huge values. In a view of 100 bytes, offset 90 with length 20 fails as 20 >
    // 10; offset 100 with length 0 gives an empty view.
    if (offset > mSize || length > mSize - offset)
        Refuse();
    return FgvView(mData == nullptr ? nullptr : mData + offset, std::size_t(length));
}

std::vector<OSType>& FgvFile::ReaderCreators() {
    static std::vector<OSType> creators;
    return creators;
}

// Decides cheaply where it can: the three file types answer without opening the file. The creator
// "dosa" or a name containing ".fgv" or ".FGV" only raises the question, and the header answers
// it. The name test looks anywhere in the name, so "a.fgv.bak" is looked into as well.
bool FgvFile::CouldBeFablegrove(SFile& file) {
    FInfo info;
    if (file.GetFInfo(info) != noErr)
        return false;
    if (info.fdType == FourCC("FgvT") || info.fdType == FourCC("FG%*") ||
        info.fdType == FourCC("FgvR"))
        return true;
    if (info.fdCreator == FourCC("dosa"))
        return IsFablegroveFile(file.GetSpecifier());
    const std::string name = file.Name();
    if (name.rfind(".fgv") != std::string::npos || name.rfind(".FGV") != std::string::npos)
        return IsFablegroveFile(file.GetSpecifier());
    const auto& readers = ReaderCreators();
    return info.fdType == FourCC("APPL") &&
           std::find(readers.begin(), readers.end(), info.fdCreator) != readers.end();
}

bool FgvFile::IsFablegroveFile(const FSSpec& spec) {
    int fd = -1;
    if (FileManager::OpenFork(spec.Path(), fsRdPerm, fd) != noErr)
        return false;
    UInt8 bytes[FgvHeader::kSize];
    long count = long(sizeof bytes);
    // The fork is closed before anything is judged, so no return below leaves it open. A file
    // shorter than the header gives a smaller count and is turned down.
    const OSErr err = FileManager::ReadFork(fd, reinterpret_cast<char*>(bytes), count);
    FileManager::CloseFork(fd);
    SInt64 size = 0;
    if (err != noErr || count != long(sizeof bytes) ||
        FileManager::GetLength(spec.Path(), size) != noErr)
        return false;
    return FgvHeader(bytes, sizeof bytes).IsValid(UInt64(size));
}

// File access.

namespace {

// A negative reference number means the fork is not open, which is refused before a file call uses
// it.
int ForkOf(LFile& file) {
    const int fd = file.GetDataForkRefNum();
    if (fd < 0)
        Refuse();
    return fd;
}

} // namespace

void FgvFile::SetMarker(LFile& file, unsigned long position) {
    if (FileManager::SetForkPosition(ForkOf(file), SInt64(position)) != noErr)
        Refuse();
}

void FgvFile::Read(LFile& file, long& count, void* bytes) {
    // ReadFork changes count to what it read, so the wanted number is kept aside; a short read is
    // refused like an error.
    const long wanted = count;
    if (wanted < 0 ||
        FileManager::ReadFork(ForkOf(file), static_cast<char*>(bytes), count) != noErr ||
        count != wanted)
        Refuse();
}

void FgvFile::Write(LFile& file, long& count, const void* bytes) {
    if (count < 0 || FileManager::WriteFork(ForkOf(file), static_cast<const char*>(bytes),
                                            std::size_t(count)) != noErr)
        Refuse();
}

unsigned long FgvFile::GetFileSize(LFile& file) {
    SInt64 length = 0;
    if (FileManager::GetForkLength(ForkOf(file), length) != noErr)
        Refuse();
    return (unsigned long)length;
}

void FgvFile::Extract(StHandleBlock& destination, char** block, unsigned long offset,
                      unsigned long length) {
    Handle out = destination.Get();
    if (out == nullptr || GetHandleSize(out) == 0 || length == 0)
        return;
    // A null block counts as size 0, so with the length above zero the check refuses it before
    // *block is read.
    const std::size_t size = block == nullptr ? 0 : GetHandleSize(block);
    if (offset > size || length > size - offset || length > GetHandleSize(out))
        Refuse();
    std::memcpy(*out, *block + offset, length);
}

void FgvFile::readHeader(Hypertext* hypertext) {
    ThrowIfNil_(hypertext);
    if (hypertext->GetDataForkRefNum() < 0)
        hypertext->OpenDataFork(fsRdPerm);
    SetMarker(*hypertext, 0);
    FgvHeader::Bytes bytes{};
    long count = long(bytes.size());
    Read(*hypertext, count, bytes.data());
    hypertext->SetFablegroveHeader(bytes);
}

// A fork shorter than kMinimumFork is first filled up with zeros at its end, then the header goes
// over its start; the other bytes the fork held are kept.
void FgvFile::saveHeader(Hypertext& hypertext, LFile& file) {
    const unsigned long size = GetFileSize(file);
    if (size < FgvHeader::kMinimumFork) {
        const std::string zeros(FgvHeader::kMinimumFork - size, '\0');
        SetMarker(file, size);
        long count = long(zeros.size());
        Write(file, count, zeros.data());
    }
    SetMarker(file, 0);
    long count = long(FgvHeader::kSize);
    Write(file, count, hypertext.GetFablegroveHeader().data());
}

void FgvFile::ReadDataFork(Hypertext* hypertext, FgvProgress* progress) {
    ThrowIfNil_(hypertext);
    // The fork is closed again whatever happens.
    struct Closing {
        Hypertext* file;
        ~Closing() { file->CloseDataFork(); }
    } closing{hypertext};
    readHeader(hypertext);
    const unsigned long size = GetFileSize(*hypertext);
    if (!FgvHeader(hypertext->GetFablegroveHeader()).IsValid(size))
        Refuse();
    // The bytes are read straight into memory that nothing fills first.
    const std::unique_ptr<UInt8[]> fork(new UInt8[size]);
    // Back to the start, since the blocks' offsets count from the fork's first byte, header
    // included.
    SetMarker(*hypertext, 0);
    long count = long(size);
    Read(*hypertext, count, fork.get());
    // Closed before the parsing starts; Closing calls CloseDataFork once more on the way out.
    hypertext->CloseDataFork();
    ReadDataFork(hypertext, FgvView(fork.get(), size), progress);
}

// Reading.

FgvView FgvFile::Reader::Block(std::size_t offsetAt, std::size_t lengthAt) const {
    // A negative length is widened with its sign, so -1 becomes the largest UInt64 and Sub refuses
    // it. The offset is taken as unsigned.
    return fork.Sub(UInt32(header.Long(offsetAt)), UInt64(SInt64(header.Long(lengthAt))));
}

const FgvFile::Reader::Made* FgvFile::Reader::FactsOf(const Node* note) const {
    // The pointer leads into facts and holds only while that vector does not grow; readCells
    // reserves it for its full count.
    const UInt32* place = places.Find(note);
    return place ? &facts[*place] : nullptr;
}

// Turns an offset in the file's Mac Roman text into one in the note's UTF-8 text. A map exists
// only for texts whose offsets changed; others are clamped to the text's length. In "é!" file
// offset 1 becomes 2, as "é" takes one byte there and two here.
long FgvFile::Reader::ModelOffset(const Node* note, const Made* made, long fileOffset) const {
    if (made)
        return made->text >= 0 ? texts[std::size_t(made->text)].Map(fileOffset)
                               : std::clamp(fileOffset, 0L, made->textSize);
    return std::clamp(fileOffset, 0L, note->GetContent() ? note->GetContent()->TextSize() : 0L);
}

FgvFile::Reader::Found FgvFile::Reader::Locate(UInt32 id,
                                               const std::string& macRomanCreator) const {
    // A note made here is the only one of its identity in the document: the cells' check
    // refuses a second.
    if (const UInt32 place = identities.Find(id, macRomanCreator); place != FgvFileIndex::kNone)
        return Found{made[place], &facts[place]};
    // Notes the index does not know are sought in the document itself, and have no facts when they
    // were not made by this read.
    Node* note = FindNote(hypertext, id, macRomanCreator);
    return Found{note, note ? FactsOf(note) : nullptr};
}

void FgvFile::ReadDataFork(Hypertext* hypertext, const std::string& bytes, FgvProgress* progress) {
    ReadDataFork(hypertext, FgvView(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size()),
                 progress);
}

void FgvFile::ReadDataFork(Hypertext* hypertext, FgvView bytes, FgvProgress* progress) {
    ThrowIfNil_(hypertext);
    if (bytes.size() < FgvHeader::kSize)
        Refuse();
    Reader reader;
    reader.hypertext = hypertext;
    reader.progress = progress;
    reader.fork = bytes;
    reader.header = FgvHeader(reader.fork.At(0, FgvHeader::kSize), FgvHeader::kSize);
    if (!reader.header.IsValid(bytes.size()))
        Refuse();
    // The document's own root steps aside, so that no identity of the file meets it.
    Node* former = hypertext->Root();
    if (former)
        hypertext->RemoveNode(former);
    // The order of the steps matters: the links, the structure and the keywords look notes up in
    // what readCells built, and readStructure finds the root that is set at the end. An exception
    // from a step lands in the handler below, which takes the new notes away again.
    try {
        // A document read whole reports no change of its notes, as the native reader's.
        StIgnoreChanges ignoring(hypertext);
        StChanges batch(hypertext);
        // The text block is taken in place, where the cells find their spans.
        const auto advance = [&] {
            if (progress)
                progress->Advance();
        };
        advance();
        readCells(reader);
        advance();
        readLinks(reader);
        advance();
        readStructure(reader);
        advance();
        readKeywords(reader);
        advance();
        readWindowData(reader);
        advance();
    } catch (...) {
        // Nothing read stays: the notes come out of the tree first, then go one by one.
        for (Node* note : reader.made)
            note->Unhook();
        for (Node* note : reader.made)
            delete note;
        if (former)
            hypertext->AddNode(former);
        throw;
    }
    // Reached only when the blocks were all read; until here the former root was kept so that a
    // refused file could give it back.
    hypertext->SetRoot(reader.root);
    delete former;
    hypertext->SetFablegroveHeader(reader.header.GetBytes());
}

// Makes a note from each cell and records it by place, its index in the cell block. made, facts,
// identities and places share that number, so they must be filled in step.
void FgvFile::readCells(Reader& reader) {
    Hypertext* hypertext = reader.hypertext;
    const int count = reader.header.Count(FgvHeader::kCellCount);
    const FgvView cells = reader.Block(FgvHeader::kCellOffset, FgvHeader::kCellLength);
    const FgvView text = reader.Block(FgvHeader::kTextOffset, FgvHeader::kTextLength);
    // A document has at least its root; the records must lie inside their block.
    if (count <= 0 || UInt64(count) * FgvCellStruct::kSize > cells.size())
        Refuse();
    // count has been checked against the block's size, so a damaged count cannot ask for memory
    // out of proportion. Reserving also keeps the facts from moving while pointers into them are
    // in use.
    reader.made.reserve(std::size_t(count));
    reader.identities.Reserve(std::size_t(count));
    reader.places.Reserve(std::size_t(count));
    reader.facts.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        FgvCellStruct cell;
        cell.Read(cells.At(UInt64(i) * FgvCellStruct::kSize, FgvCellStruct::kSize));
        // MakeNode gets the creator in UTF-8; cell keeps the Mac Roman form, which is the key of
        // the identity index.
        FgvCellStruct made = cell;
        made.creator = FgvRecord::ToUTF8(cell.creator);
        // Two cells of one identity would make every reference to either ambiguous.
        if (hypertext->FindNode(cell.id, made.creator) != nullptr)
            Refuse();
        Node* note = hypertext->MakeNode(&made);
        reader.made.push_back(note);
        hypertext->AddNode(note);
        if (note == nullptr)
            Refuse();
        const UInt32 place = UInt32(i);
        Reader::Made& facts = reader.facts.emplace_back();
        // Indexed only when the note took the cell's identity unchanged; otherwise Locate has to
        // ask the document.
        if (note->GetFablegroveID() == cell.id && note->GetFablegroveCreator() == made.creator)
            reader.identities.Add(cell.id, cell.creator, place);
        UnpackText(reader, note, facts, cell, text);
        note->GetPosition(facts.x, facts.y);
        reader.places[note] = place;
    }
    // Called once the last identity is in and before the later blocks start to look them up.
    reader.identities.Settle();
}

// Fills the note from the spans its cell names: text, style runs, pictures and descriptors, each
// an offset and a length within the text block. The text must come first, because the style
// offsets are mapped against it.
void FgvFile::UnpackText(Reader& reader, Node* note, Reader::Made& facts, const FgvCellStruct& cell,
                         FgvView text) {
    if (note == nullptr)
        Refuse();
    Content* content = note->GetContent();
    if (content == nullptr)
        Refuse();
    note->SetWindowPosition(cell.windowPlace);
    const auto span = [&](UInt32 offset, UInt32 length) {
        return text.Sub(offset, SInt32(length) < 0 ? UInt64(-1) : UInt64(length));
    };
    // Sizes are read as signed, so zero and negative ones both mean that the span is absent.
    const bool hasText = SInt32(cell.textSize) > 0;
    if (hasText) {
        const FgvView bytes = span(cell.textPosition, cell.textSize);
        FgvText converted = FgvText::FromMacRoman(
            std::string(reinterpret_cast<const char*>(bytes.At(0, bytes.size())), bytes.size()));
        content->SetText(converted.Text());
        // Kept only when the conversion shifted offsets. Plain ASCII text needs no map, and its
        // note goes without an index into texts.
        if (!converted.Identity()) {
            facts.text = int(reader.texts.size());
            reader.texts.push_back(std::move(converted));
        }
    }
    // The style runs below and the links later map their offsets against it.
    facts.textSize = content->TextSize();
    if (SInt32(cell.styleSize) > 0) {
        const FgvView scrap = span(cell.stylePosition, cell.styleSize);
        if (!hasText) {
            content->SetStyle(nullptr, 1.0, RGBColor{});
        } else {
            // The span holds a 2-byte run count and then the runs, each of kSize bytes: the fourth
            // run starts at 2 + 3 * kSize. A negative count reads no runs, and std::max keeps it
            // from becoming a huge reserve.
            const SInt16 runs = GetSInt16BE(scrap.At(0, 2));
            std::vector<StyleElement> elements;
            elements.reserve(std::size_t(std::max<SInt16>(runs, 0)));
            for (SInt16 i = 0; i < runs; ++i) {
                ScrpSTElement element = ScrpSTElement::Read(
                    scrap.At(2 + UInt64(i) * ScrpSTElement::kSize, ScrpSTElement::kSize));
                element.start = SInt32(reader.ModelOffset(note, element.start));
                elements.emplace_back(element);
            }
            content->SetStyle(elements, 1.0, RGBColor{});
        }
    }
    // One of the two spans is enough: the missing one is passed on as an empty handle.
    if (SInt32(cell.pictureSize) > 0 || SInt32(cell.descriptorSize) > 0) {
        const auto handle = [&](UInt32 offset, UInt32 length) {
            if (SInt32(length) <= 0)
                return StHandleBlock(NewHandle(0));
            const FgvView bytes = span(offset, length);
            return StHandleBlock(NewHandleFrom(bytes.At(0, bytes.size()), bytes.size()));
        };
        StHandleBlock pictures = handle(cell.picturePosition, cell.pictureSize);
        StHandleBlock descriptors = handle(cell.descriptorPosition, cell.descriptorSize);
        ThrowIfNil_(pictures.Get());
        ThrowIfNil_(descriptors.Get());
        content->SetFablegrovePictureData(pictures.Get(), descriptors.Get());
    }
}

namespace {

// A length-prefixed string of at most 64 characters padded to an even length; `at`
// steps past it.
std::string ReadLinkString(const FgvView& block, UInt64& at) {
    const std::size_t length = *block.At(at, 1);
    if (length > FgvFile::kMaxLinkString)
        Refuse();
    // The length byte and the text together are rounded up to an even number: length 3 gives 5 &
    // ~1 = 4, with no filler, and length 4 gives 6 & ~1 = 6, with one filler byte. An empty string
    // still takes 2.
    const std::size_t part = (length + 2) & ~std::size_t(1);
    const UInt8* bytes = block.At(at, part);
    at += part;
    return FgvRecord::ToUTF8(std::string(reinterpret_cast<const char*>(bytes + 1), length));
}

} // namespace

// Reads the link records, each a name, a fixed part and a guard, and makes a link for those whose
// two notes are found. A record that fails does not stop the earlier ones from being made; its
// exception waits in refused and is thrown at the end.
void FgvFile::readLinks(Reader& reader) {
    Hypertext* hypertext = reader.hypertext;
    const FgvView block = reader.Block(FgvHeader::kLinkOffset, FgvHeader::kLinkLength);
    const int count = reader.header.Count(FgvHeader::kLinkCount);
    if (count < 0)
        Refuse();
    hypertext->Links()->Clear();
    // The records are read first and the links made after, in the same order, so that the
    // notes of the links a few places on can be asked for from memory while one is made.
    // Links read before a record that does not read are made before it is refused.
    std::vector<LinkRecord> records;
    records.reserve(std::size_t(count));
    std::exception_ptr refused;
    try {
        UInt64 at = 0;
        for (int i = 0; i < count; ++i) {
            LinkRecord record;
            record.mName = ReadLinkString(block, at);
            FgvLinkStruct fixed;
            fixed.Read(block.At(at, FgvLinkStruct::kSize));
            at += FgvLinkStruct::kSize;
            record.mGuard = ReadLinkString(block, at);
            const Reader::Found source = reader.Locate(fixed.sourceID, fixed.sourceCreator);
            const Reader::Found dest = reader.Locate(fixed.destID, fixed.destCreator);
            // The guard has been read by now, so a link skipped for a missing end still leaves at
            // on the next record.
            if (source.note == nullptr || dest.note == nullptr)
                continue;
            const auto anchor = [&](const Reader::Found& end, long start, long length,
                                    long& outStart, long& outLength) {
                if (start < 0) {
                    outStart = -1;
                    outLength = 0;
                    return;
                }
                outStart = reader.ModelOffset(end.note, end.made, start);
                // The end is mapped by itself, so the length comes out in UTF-8 bytes: start 0 and
                // length 1 on "é!" give 0 and 2.
                outLength = reader.ModelOffset(end.note, end.made, start + std::max(length, 0L)) -
                            outStart;
            };
            record.mSource = source.note;
            record.mDest = dest.note;
            anchor(source, fixed.sourceStart, fixed.sourceLength, record.mSourceStart,
                   record.mSourceLength);
            anchor(dest, fixed.destStart, fixed.destLength, record.mDestStart,
                   record.mDestLength);
            record.mRect = SRect(fixed.graphicRect);
            records.push_back(std::move(record));
        }
    } catch (...) {
        refused = std::current_exception();
    }
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i + kAhead < records.size()) {
            prefetch::Span(records[i + kAhead].mSource, sizeof(Linked));
            prefetch::Span(records[i + kAhead].mDest, sizeof(Linked));
        }
        new FgvLink(records[i]); // the document's link list owns it
    }
    if (refused)
        std::rethrow_exception(refused);
}

// Builds the tree from pairs of parent and child, then puts siblings in map order and checks that
// the walk from the root meets as many notes as were made.
void FgvFile::readStructure(Reader& reader) {
    const FgvView block = reader.Block(FgvHeader::kStructureOffset, FgvHeader::kStructureLength);
    // Bytes after the last full pair are left out by the whole division.
    const std::size_t records = block.size() / FgvPair::kSize;
    for (std::size_t i = 0; i < records; ++i) {
        FgvPair pair;
        pair.Read(block.At(UInt64(i) * FgvPair::kSize, FgvPair::kSize));
        Node* parent = reader.Find(pair.parentID, pair.parentCreator);
        Node* note = reader.Find(pair.childID, pair.childCreator);
        if (parent == nullptr || note == nullptr)
            Throw_(err_NilPointer);
        // The first record's parent becomes the root. saveStructure writes the root's record first
        // and names it as its own parent, so in such a file AddSon is called there with one note
        // as both parent and son.
        if (reader.root == nullptr)
            reader.root = parent;
        parent->AddSon(note);
    }
    // An empty block leaves no root, and a later record may have put the root under another note;
    // both are refused.
    if (reader.root == nullptr || reader.root->Father() != nullptr)
        Refuse();
    // Siblings stand in map order: each parent's children sorted once, stably.
    struct Child {
        Node* note;
        double x, y;
    };
    // Smaller y first, then smaller x: a note at x 5, y 1 stands before one at x 2, y 3, and at
    // equal y the x decides.
    const auto before = [](const Child& a, const Child& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    };
    std::vector<Child> children;
    std::size_t reached = 0;
    // Next is asked after a note's children are in order, so the walk goes on into them in the new
    // order.
    for (Node* n = reader.root; n != nullptr; n = n->Next()) {
        ++reached;
        children.clear();
        for (Node* child = n->Son(); child != nullptr; child = child->Brother()) {
            Child c{child, 0, 0};
            if (const Reader::Made* made = reader.FactsOf(child)) {
                c.x = made->x;
                c.y = made->y;
            } else {
                child->GetPosition(c.x, c.y);
            }
            children.push_back(c);
        }
        if (std::is_sorted(children.begin(), children.end(), before))
            continue;
        std::stable_sort(children.begin(), children.end(), before);
        // The children all come out before the first goes back, so that AddSon meets them only in
        // sorted order.
        for (const Child& c : children)
            c.note->Unhook();
        for (const Child& c : children)
            n->AddSon(c.note);
    }
    // A note no record brings under the root would be lost at the next save.
    if (reached != reader.made.size())
        Refuse();
}

void FgvFile::readKeywords(Reader& reader) {
    Hypertext* hypertext = reader.hypertext;
    const FgvView block = reader.Block(FgvHeader::kKeywordOffset, FgvHeader::kKeywordLength);
    const int count = reader.header.Count(FgvHeader::kKeywordCount);
    if (count < 0)
        Refuse();
    if (count == 0)
        return;
    Props* props = hypertext->Attributes();
    const Attribute* category = props->GetAttribute(kKeywordCategory);
    if (category == nullptr || !category->IsValid())
        category = props->CreateBasicAttribute(kKeywordCategory);
    // Every mark of the block is gathered first, in the block's order, then each note gets
    // all of its own at once rather than once for each keyword's pass.
    struct Mark {
        Node* note;
        UInt32 place; // kNone for a note made elsewhere
        const Attribute* keyword;
    };
    std::vector<Mark> marks;
    // A keyword the file shares with another of the document's attributes may do more than
    // mark its note: those keep the block's order.
    bool plain = true;
    UInt64 at = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = FgvRecord::ToUTF8(
            FgvRecord::GetShortString(block.At(at, kKeywordNameWidth), kKeywordNameWidth));
        const SInt32 carriers = GetSInt32BE(block.At(at + kKeywordNameWidth, 4));
        if (carriers < 0)
            Refuse();
        // The product is taken in 64 bits, since a carrier count near the top of SInt32 times 12
        // would not fit in 32.
        const UInt8* references =
            block.At(at + kKeywordFixed, UInt64(carriers) * kKeywordReference);
        // at moves past the references before the name is judged, so a keyword that cannot be made
        // is skipped whole. With 3 carriers the record takes 30 + 36 = 66 bytes.
        at += kKeywordFixed + UInt64(carriers) * kKeywordReference;
        Attribute* keyword = Attribute::IsValidAttributeName(name)
                                 ? props->CreateBasicAttribute(name, kKeywordCategory, false, 0)
                                 : nullptr;
        if (keyword == nullptr || !keyword->IsValid())
            continue;
        plain = plain && keyword->Father() == category;
        for (SInt32 r = 0; r < carriers; ++r) {
            const UInt8* reference = references + std::size_t(r) * kKeywordReference;
            const std::string creator =
                FgvRecord::GetShortString(reference + 4, FgvCellStruct::kCreatorWidth);
            const UInt32 id = GetUInt32BE(reference);
            if (const UInt32 place = reader.identities.Find(id, creator);
                place != FgvFileIndex::kNone)
                marks.push_back(Mark{reader.made[place], place, keyword});
            else if (Node* note = reader.Find(id, creator))
                marks.push_back(Mark{note, FgvFileIndex::kNone, keyword});
        }
    }
    if (!plain) {
        for (const Mark& mark : marks)
            mark.note->SetLong(mark.keyword->GetName(), 1);
        return;
    }
    // Ordered by note, each note's marks in the block's order, notes made elsewhere last.
    const std::size_t notes = reader.made.size();
    // A counting sort. For three notes and marks at places 2, 0, 2, the counts are {0, 1, 0, 2, 0}
    // and the sums {0, 1, 1, 3, 3}, so the mark of place 0 goes to index 0 and the two of place 2
    // to 1 and 2, in their first order. The slot after the last note takes the marks of notes made
    // elsewhere.
    std::vector<std::size_t> starts(notes + 2, 0);
    const auto slot = [&](const Mark& m) {
        return m.place == FgvFileIndex::kNone ? notes : std::size_t(m.place);
    };
    for (const Mark& mark : marks)
        ++starts[slot(mark) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i)
        starts[i] += starts[i - 1];
    std::vector<const Mark*> ordered(marks.size());
    for (const Mark& mark : marks)
        ordered[starts[slot(mark)]++] = &mark;
    // The notes a few marks on, and then their tables of values, are asked for from memory
    // while one is marked.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i + kAhead < ordered.size())
            prefetch::Span(ordered[i + kAhead]->note, sizeof(Node));
        if (i + kAhead / 2 < ordered.size())
            prefetch::ValuesOf(std::as_const(*ordered[i + kAhead / 2]->note));
        ordered[i]->note->SetLong(ordered[i]->keyword->GetName(), 1);
    }
}

void FgvFile::readWindowData(Reader& reader) {
    const FgvView block = reader.Block(FgvHeader::kWindowOffset, FgvHeader::kWindowLength);
    StHandleBlock data(NewHandleFrom(block.At(0, block.size()), block.size()));
    ThrowIfNil_(data.Get());
    reader.hypertext->SetWindowData(data.Get());
}

// Writing.

long FgvFile::Writer::FileOffset(const Entry& entry, long modelOffset) const {
    // Depends on entry.text and entry.textSize, which saveCells fills, so it gives right offsets
    // only after the note's text has been put.
    if (entry.text >= 0)
        return texts[std::size_t(entry.text)].Map(modelOffset);
    return std::clamp(modelOffset, 0L, entry.textSize);
}

std::string FgvFile::Writer::Creator(const Entry& entry) const {
    return FgvRecord::GetShortString(entry.creator, sizeof entry.creator);
}

void FgvFile::Writer::PutPadded(const std::string& bytes) {
    out += bytes;
    // There is at least one zero after the bytes, and the total is even: 3 bytes become 4, 4
    // become 6, and an empty string becomes 2.
    out.append(bytes.size() % 2 == 1 ? 1 : 2, '\0');
}

std::string FgvFile::Writer::MacRoman(const std::string& utf8, std::size_t width) {
    FgvText text = FgvText::FromUTF8(utf8);
    // Once a character is lost the mark stays for the whole save. Cutting to the width does not
    // set it.
    lossy = lossy || text.Lossy();
    std::string bytes = text.Text();
    // One byte of the width is the length byte, so a width of 26 leaves 25 for the text; a width
    // of 0 means no cut.
    if (width > 0 && bytes.size() > width - 1)
        bytes.resize(width - 1);
    return bytes;
}

void FgvFile::PrepareToSave(Node* note) {
    if (note == nullptr)
        return;
    Rect r = note->GetWindowPosition();
    const Rect original = r;
    // A rectangle at -1, -1 counts as not set and gets a standard place. Then a width or height of
    // 99 or less is raised to 100: left 10 and right 60 give right 110.
    if (r.top == -1 && r.left == -1)
        r = Rect{20, 2, 360, 508};
    if (r.right - r.left <= 99)
        r.right = SInt16(r.left + 100);
    if (r.bottom - r.top <= 99)
        r.bottom = SInt16(r.top + 100);
    if (std::memcmp(&r, &original, sizeof r) != 0)
        note->SetWindowPosition(r);
}

// Lays out the data fork in one string. A walk of the tree gathers the facts, the numbers of notes
// and links are checked against the format's limits, and then the save steps append their blocks.
// Header fields are collected in writer.header and copied in at the end. The document may be
// changed on the way: PrepareToSave can set window rectangles, and saving sounds can set entry
// scripts.
FgvFile::Written FgvFile::WriteDataFork(Hypertext& hypertext, toolbox::ResourceMap* resources,
                                        FgvProgress* progress) {
    Writer writer;
    writer.hypertext = &hypertext;
    writer.resources = resources;
    writer.progress = progress;
    // Starting from the header the document kept carries over the fields that no step sets.
    writer.header = FgvHeader(hypertext.GetFablegroveHeader());
    // The keywords written are those of their category.
    if (const Attribute* category = hypertext.Attributes()->GetAttribute(kKeywordCategory);
        category != nullptr && category->IsValid())
        for (Attribute* a = category->Son(); a != nullptr; a = a->Brother())
            writer.keywords.push_back(a);
    // The keywords' attributes are looked up once, through the root; keywords, keywordValues and
    // carriers run parallel by index k. Without a root, keywordValues and carriers stay empty.
    if (!writer.keywords.empty() && hypertext.Root() != nullptr)
        for (const Attribute* keyword : writer.keywords)
            writer.keywordValues.push_back(hypertext.Root()->GetAttribute(keyword->GetName()));
    writer.carriers.resize(writer.keywordValues.size());
    // One walk of the tree keeps what the blocks ask of each note: its identity as the file
    // spells it (identities must stay apart once creators are cut to fit), its parent's
    // place, the keywords it carries, and a bound on what its spans take, so that the fork
    // is laid out in one piece of memory.
    FgvFileIndex identities;
    bool apart = true;
    std::size_t bound = 0;
    // The walk is in pre-order: a note's parent is one of the notes on the path down to it.
    std::vector<std::pair<const Node*, UInt32>> path;
    for (Node* n = hypertext.Root(); n != nullptr; n = n->Next()) {
        const auto place = UInt32(writer.notes.size());
        writer.notes.push_back(n);
        Writer::Entry& entry = writer.entries.emplace_back();
        entry.id = UInt32(n->GetFablegroveID());
        const std::string creator =
            FgvRecord::FromUTF8(n->GetFablegroveCreator(), FgvCellStruct::kCreatorWidth);
        FgvRecord::PutShortString(entry.creator, sizeof entry.creator, creator);
        const Node* father = n->Father();
        // The path is cut back to the note's father. After the root, its son A and A's son B, a
        // second son of the root drops B and A, and the root's place is left at the back. The root
        // itself finds an empty path and becomes its own parent.
        while (!path.empty() && path.back().first != father)
            path.pop_back();
        entry.parent = father != nullptr && !path.empty() ? path.back().second : place;
        path.emplace_back(n, place);
        // Add stands first in the condition so that it runs for each note, also after a clash was
        // found.
        apart = identities.Add(entry.id, creator, place) && apart;
        // The root carries no keyword in the file.
        if (place > 0)
            for (std::size_t k = 0; k < writer.keywordValues.size(); ++k)
                if (n->GetLong(writer.keywordValues[k]) != 0)
                    writer.carriers[k].push_back(place);
        // A Mac Roman text is never longer than its UTF-8 form; each span is padded by 2 at
        // most. Pictures are left to grow the fork.
        if (const Content* content = n->GetContent()) {
            bound += std::size_t(content->TextSize()) + 2;
            if (content->HasStyle())
                bound += 4 + std::size_t(content->GetStyleCount()) * ScrpSTElement::kSize;
        }
    }
    const auto limit = [](std::size_t count, const char* what) {
        if (count > std::size_t(kMaxCount))
            Throw_(err_AssertFailed,
                   std::string("The file format holds at most 32,767 ") + what + ".");
    };
    limit(writer.notes.size(), "notes");
    writer.places.Reserve(writer.notes.size());
    for (std::size_t i = 0; i < writer.notes.size(); ++i)
        writer.places[writer.notes[i]] = UInt32(i);
    limit(hypertext.Links()->size(), "links");
    if (!apart)
        Throw_(err_AssertFailed, "Two notes have one identity in the file format.");
    // A text offset inside the header cannot be kept; the text then starts at kMinimumFork.
    // Otherwise the document's earlier offset stays, and the bytes before it are zeros until the
    // header goes in.
    UInt32 textOffset = UInt32(writer.header.Long(FgvHeader::kTextOffset));
    if (textOffset < FgvHeader::kSize)
        textOffset = FgvHeader::kMinimumFork;
    writer.header.SetLong(FgvHeader::kTextOffset, SInt32(textOffset));
    writer.out.assign(textOffset, '\0');
    hypertext.GetWindowData(writer.windowData);
    {
        const std::size_t notes = writer.notes.size();
        bound += 4 + notes * (FgvCellStruct::kSize + FgvPair::kSize);
        for (const auto& list : writer.carriers)
            if (!list.empty())
                bound += kKeywordFixed + list.size() * kKeywordReference;
        // A name and a guard take at most kMaxLinkString + 2 bytes each: the length byte, the text
        // and one filler.
        bound += hypertext.Links()->size() * (2 * (kMaxLinkString + 2) + FgvLinkStruct::kSize);
        bound += writer.windowData.Get() ? GetHandleSize(writer.windowData.Get()) : 0;
        writer.out.reserve(textOffset + bound);
    }
    const auto advance = [&] {
        if (progress)
            progress->Advance();
    };
    // saveCells must come first: it fills the texts and sizes that saveLinks needs to map its
    // anchors.
    advance();
    saveCells(writer);
    advance();
    saveStructure(writer);
    advance();
    saveKeywords(writer);
    advance();
    saveLinks(writer);
    advance();
    saveWindowData(writer);
    advance();
    if (writer.out.size() < FgvHeader::kMinimumFork)
        writer.out.resize(FgvHeader::kMinimumFork, '\0');
    // The header goes in last, when the steps have set their offsets, lengths and counts.
    writer.header.SetCount(FgvHeader::kCellCount, int(writer.notes.size()));
    std::memcpy(writer.out.data(), writer.header.GetBytes().data(), FgvHeader::kSize);
    return Written{std::move(writer.out), writer.lossy};
}

void FgvFile::saveCells(Writer& writer) {
    const std::size_t textOffset = writer.out.size();
    // Each note is visited once: its spans go into the text block, its cell into a block of
    // its own put after the text.
    std::string cells(writer.notes.size() * FgvCellStruct::kSize, '\0');
    SInt32 offset[4];
    SInt32 length[4];
    // Offsets count from the start of the text block, and the length leaves out the padding.
    const auto put = [&](int which, const std::string& bytes) {
        offset[which] = SInt32(writer.out.size() - textOffset);
        length[which] = SInt32(bytes.size());
        writer.PutPadded(bytes);
    };
    // The file's old sounds go: each note's is written anew.
    if (writer.resources)
        writer.resources->RemoveAll(kSound);
    const std::size_t notes = writer.notes.size();
    for (std::size_t i = 0; i < notes; ++i) {
        PrefetchAfter(writer.notes, i, true);
        Node* note = writer.notes[i];
        Writer::Entry& entry = writer.entries[i];
        // Reset for each note, so a span it lacks is not written with the numbers of the note
        // before.
        std::fill(std::begin(offset), std::end(offset), kNoSpan);
        std::fill(std::begin(length), std::end(length), 0);
        // The sound may change the note's entry script, so it is saved before the cell is built
        // from the note.
        SaveFablegroveSounds(writer, note);
        SaveFablegroveScripts(writer, note);
        if (const Content* content = note->GetContent()) {
            entry.textSize = content->TextSize();
            if (note->HasText() && content->TextSize() > 0) {
                FgvText text = FgvText::FromUTF8(content->GetText());
                writer.lossy = writer.lossy || text.Lossy();
                put(0, text.Text());
                if (!text.Identity()) {
                    entry.text = int(writer.texts.size());
                    writer.texts.push_back(std::move(text));
                }
            }
            if (content->HasStyle()) {
                const int runs = content->GetStyleCount();
                std::string scrap(2 + std::size_t(runs) * ScrpSTElement::kSize, '\0');
                PutUInt16BE(scrap.data(), UInt16(runs));
                for (int r = 0; r < runs; ++r) {
                    ScrpSTElement element = content->GetStyle(r);
                    element.start = SInt32(writer.FileOffset(entry, element.start));
                    element.Write(scrap.data() + 2 + std::size_t(r) * ScrpSTElement::kSize);
                }
                put(1, scrap);
            }
            // The two spans are put together or not at all; an empty one still gets a real offset,
            // with length 0.
            if (content->CountPictures() > 0) {
                StHandleBlock pictures(content->GetFablegrovePictures());
                StHandleBlock descriptors(content->GetFablegroveDescriptors());
                const auto bytes = [](Handle h) {
                    return h == nullptr || *h == nullptr ? std::string()
                                                         : std::string(*h, GetHandleSize(h));
                };
                put(2, bytes(pictures.Get()));
                put(3, bytes(descriptors.Get()));
            }
        }
        PrepareToSave(note);
        FgvCellStruct cell(note);
        writer.lossy = writer.lossy || FgvText::FromUTF8(note->Name()).Lossy();
        cell.textPosition = UInt32(offset[0]);
        cell.textSize = UInt32(length[0]);
        cell.stylePosition = UInt32(offset[1]);
        cell.styleSize = UInt32(length[1]);
        cell.picturePosition = UInt32(offset[2]);
        cell.pictureSize = UInt32(length[2]);
        cell.descriptorPosition = UInt32(offset[3]);
        cell.descriptorSize = UInt32(length[3]);
        cell.Write(reinterpret_cast<UInt8*>(cells.data()) + i * FgvCellStruct::kSize);
    }
    std::size_t textLength = writer.out.size() - textOffset;
    // Fills the block up to a multiple of 4: a length of 10 gets (4 - 2) % 4 = 2 bytes, and the
    // outer % 4 gives 0 rather than 4 for a length of 12.
    const std::size_t padding = (4 - textLength % 4) % 4;
    writer.out.append(padding, '\0');
    textLength += padding;
    writer.header.SetLong(FgvHeader::kTextLength, SInt32(textLength));
    writer.header.SetLong(FgvHeader::kCellOffset, SInt32(writer.out.size()));
    writer.header.SetLong(FgvHeader::kCellLength, SInt32(cells.size()));
    writer.out += cells;
}

void FgvFile::saveStructure(Writer& writer) {
    // One pair for each note, the root among them, in the order of the tree, so a parent's own
    // record stands before those of its sons.
    writer.header.SetLong(FgvHeader::kStructureOffset, SInt32(writer.out.size()));
    UInt8 record[FgvPair::kSize];
    for (const Writer::Entry& entry : writer.entries) {
        const Writer::Entry& parent = writer.entries[entry.parent];
        FgvPair pair;
        pair.parentID = parent.id;
        pair.parentCreator = writer.Creator(parent);
        pair.childID = entry.id;
        pair.childCreator = writer.Creator(entry);
        pair.Write(record);
        writer.Put(record, sizeof record);
    }
    writer.header.SetLong(FgvHeader::kStructureLength,
                          SInt32(writer.notes.size() * FgvPair::kSize));
}

int FgvFile::ListNodesWithKeyword(Hypertext& hypertext, Attribute* keyword, NodeVector& list) {
    list.clear();
    if (keyword == nullptr || hypertext.Root() == nullptr)
        return 0;
    // Starts after the root, which carries no keyword in the file either.
    for (Node* n = hypertext.Root()->Next(); n != nullptr; n = n->Next())
        if (n->GetLong(keyword->GetName()) != 0)
            list.push_back(n);
    return int(list.size());
}

// Writes a record for each keyword that some note carries; ones without carriers are left out, and
// the header's count must leave them out too.
void FgvFile::saveKeywords(Writer& writer) {
    const std::size_t offset = writer.out.size();
    writer.header.SetLong(FgvHeader::kKeywordOffset, SInt32(offset));
    const auto& carriers = writer.carriers;
    const auto written = std::count_if(carriers.begin(), carriers.end(),
                                       [](const auto& list) { return !list.empty(); });
    if (written > kMaxCount)
        Throw_(err_AssertFailed, "The file format holds at most 32,767 keywords.");
    std::size_t longest = 0;
    UInt8 reference[kKeywordReference];
    for (std::size_t k = 0; k < carriers.size(); ++k) {
        if (carriers[k].empty())
            continue;
        const std::size_t start = writer.out.size();
        UInt8 name[kKeywordNameWidth];
        FgvRecord::PutShortString(name, sizeof name,
                                  writer.MacRoman(writer.keywords[k]->GetName(), sizeof name));
        writer.Put(name, sizeof name);
        UInt8 count[4];
        PutUInt32BE(count, UInt32(carriers[k].size()));
        writer.Put(count, sizeof count);
        for (const UInt32 place : carriers[k]) {
            const Writer::Entry& entry = writer.entries[place];
            PutUInt32BE(reference, entry.id);
            std::memcpy(reference + 4, entry.creator, sizeof entry.creator);
            writer.Put(reference, sizeof reference);
        }
        longest = std::max(longest, writer.out.size() - start);
    }
    writer.header.SetLong(FgvHeader::kKeywordLength, SInt32(writer.out.size() - offset));
    writer.header.SetCount(FgvHeader::kKeywordCount, int(written));
    writer.header.SetLong(FgvHeader::kLongestKeyword, SInt32(longest));
}

// Writes links in the form readLinks expects: name, fixed part, guard. The count in the header is
// that of the links written, which may be fewer than the document holds.
void FgvFile::saveLinks(Writer& writer) {
    Hypertext& hypertext = *writer.hypertext;
    const std::size_t offset = writer.out.size();
    writer.header.SetLong(FgvHeader::kLinkOffset, SInt32(offset));
    // Only links between notes of the tree are written; their ends are told from what was
    // kept of each note, without going back to it. Each link is visited once, the next few
    // asked for from memory meanwhile.
    const auto putString = [&](const std::string& utf8) {
        // The width of kMaxLinkString + 1 leaves kMaxLinkString bytes for the text, the most
        // ReadLinkString accepts. A text of 4 bytes gives 5 with its length byte, and one filler
        // makes 6.
        std::string bytes = writer.MacRoman(utf8, kMaxLinkString + 1);
        std::string part(1, char(bytes.size()));
        part += bytes;
        if (part.size() % 2 == 1)
            part.push_back('\0');
        writer.out += part;
    };
    const LinkBundle all = hypertext.Links()->All();
    constexpr std::size_t kAhead = 4;
    std::size_t written = 0;
    UInt8 record[FgvLinkStruct::kSize];
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + kAhead < all.size())
            prefetch::Span(all[i + kAhead], sizeof(FgvLink));
        const Link* link = all[i];
        const UInt32* sourcePlace = writer.places.Find(link->SourceNode());
        const UInt32* destPlace = sourcePlace ? writer.places.Find(link->DestNode()) : nullptr;
        if (sourcePlace == nullptr || destPlace == nullptr)
            continue;
        ++written;
        const Writer::Entry& source = writer.entries[*sourcePlace];
        const Writer::Entry& dest = writer.entries[*destPlace];
        putString(link->Name());
        FgvLinkStruct fixed;
        fixed.sourceID = source.id;
        fixed.sourceCreator = writer.Creator(source);
        fixed.destID = dest.id;
        fixed.destCreator = writer.Creator(dest);
        std::tie(fixed.sourceStart, fixed.sourceLength) =
            FileAnchor(writer, source, link->GetSourceStart(), link->GetSourceLength());
        std::tie(fixed.destStart, fixed.destLength) =
            FileAnchor(writer, dest, link->GetDestStart(), link->GetDestLength());
        fixed.graphicRect = *link->GetGraphicRect().GetMacRect();
        fixed.Write(record);
        writer.Put(record, sizeof record);
        putString(link->Guard());
    }
    writer.header.SetCount(FgvHeader::kLinkCount, int(written));
    writer.header.SetLong(FgvHeader::kLinkLength, SInt32(writer.out.size() - offset));
}

void FgvFile::saveWindowData(Writer& writer) {
    writer.header.SetLong(FgvHeader::kWindowOffset, SInt32(writer.out.size()));
    const Handle data = writer.windowData.Get();
    const std::size_t size = data ? GetHandleSize(data) : 0;
    if (size > 0)
        writer.Put(*data, size);
    writer.header.SetLong(FgvHeader::kWindowLength, SInt32(size));
}

// The resource fork.

std::string FgvFile::ScriptName(const Node* note) {
    // The name is the id in hexadecimal, a blank and the creator, so an id of 255 starts it with
    // "ff". readScripts takes the name apart in the same order to find the note again. The id is
    // cut to 32 bits, so its digits, 8 at most, fit the buffer.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%lx", (unsigned long)(UInt32(note->GetFablegroveID())));
    return UTF8Text::Prefix(std::string(hex) + " " + note->GetFablegroveCreator(),
                            SoundPolicy::kMaximumNameLength);
}

void FgvFile::readSounds(Hypertext* hypertext, const toolbox::ResourceMap& resources) {
    for (Node* n = hypertext->Root(); n != nullptr; n = n->Next())
        LoadFablegroveSounds(hypertext, n, resources);
}

void FgvFile::LoadFablegroveSounds(Hypertext*, Node* note, const toolbox::ResourceMap& resources) {
    if (note == nullptr)
        return;
    // Only an entry script that starts with "PL " names a sound; the rest of it is the resource's
    // name, which the file holds in Mac Roman.
    const std::string entry = note->GetString(Node::kEntryScript);
    if (entry.size() <= 2 || entry.compare(0, 3, "PL ") != 0)
        return;
    const toolbox::ResourceEntry* sound =
        resources.Named(kSound, FgvText::FromUTF8(entry.substr(3)).Text());
    if (sound == nullptr)
        return;
    StHandleBlock data(NewHandleFrom(sound->data.data(), sound->data.size()));
    ThrowIfNil_(data.Get());
    note->GetSoundPolicy()->SetSound(data.Get());
    // The entry script keeps naming the resource the sound came from.
    note->Set(Node::kEntryScript, entry);
}

void FgvFile::readScripts(Hypertext* hypertext, const toolbox::ResourceMap& resources) {
    for (const toolbox::ResourceEntry& resource : resources.Entries()) {
        if (resource.type != kScript || !resource.name)
            continue;
        std::istringstream in(*resource.name);
        unsigned long id = 0;
        std::string creator;
        // "1f abc" gives id 31 and creator "abc". Names that do not read this way, or ids beyond
        // 32 bits, are passed over.
        if (!(in >> std::hex >> id >> creator) || id > 0xFFFFFFFFul)
            continue;
        Node* note = FindNote(hypertext, UInt32(id), creator);
        if (note == nullptr)
            continue;
        StHandleBlock data(NewHandleFrom(resource.data.data(), resource.data.size()));
        ThrowIfNil_(data.Get());
        // Kept and saved as it came; a foreign document's scripts never run.
        constexpr short kStoredScriptMode = 32;
        note->GetScriptingPolicy()->SetScript(new CAppleScript(data.Get(), kStoredScriptMode));
    }
}

namespace {

std::string Bytes(Handle h) {
    return h == nullptr || *h == nullptr ? std::string() : std::string(*h, GetHandleSize(h));
}

// Puts the resource under its name, unless the file holds the same bytes under it already.
void PutNamed(toolbox::ResourceMap& resources, ResType type, const std::string& name,
              std::string data) {
    // An unchanged resource keeps its entry and id; a changed one is removed and gets a new id.
    if (const toolbox::ResourceEntry* old = resources.Named(type, name)) {
        if (old->data == data)
            return;
        resources.Remove(type, old->id);
    }
    toolbox::ResourceEntry entry;
    entry.type = type;
    entry.id = resources.UniqueID(type);
    entry.name = name;
    entry.data = std::move(data);
    resources.Add(std::move(entry));
}

} // namespace

// Stores the note's sound under a name no other note of this save uses, and makes the entry script
// name it, because LoadFablegroveSounds finds the sound through that script. Does nothing without
// a resource map.
void FgvFile::SaveFablegroveSounds(Writer& writer, Node* note) {
    if (writer.resources == nullptr || note == nullptr)
        return;
    SoundPolicy* sound = note->GetSoundPolicy();
    if (sound == nullptr || !sound->HasSound())
        return;
    // Two notes may make one name (one creator, one second): the later one's is made its own.
    const std::string base = sound->NameForResources();
    std::string name = base;
    FgvText file = FgvText::FromUTF8(name);
    // Names are compared in their Mac Roman form, where two different ones may become equal. If
    // "abc" is taken the next tries are "abc1" and "abc2"; the base is shortened so that the
    // counter still fits.
    for (int n = 1; writer.soundNames.count(file.Text()) != 0; ++n) {
        const std::string counter = std::to_string(n);
        name = UTF8Text::Prefix(base, SoundPolicy::kMaximumNameLength - counter.size()) + counter;
        file = FgvText::FromUTF8(name);
    }
    writer.lossy = writer.lossy || file.Lossy();
    writer.soundNames.insert(file.Text());
    const std::string entry = "PL " + name;
    if (note->GetString(Node::kEntryScript) != entry)
        note->Set(Node::kEntryScript, entry);
    PutNamed(*writer.resources, kSound, file.Text(), Bytes(sound->GetSound()));
}

void FgvFile::SaveFablegroveScripts(Writer& writer, Node* note) {
    if (writer.resources == nullptr || note == nullptr)
        return;
    ScriptingPolicy* script = note->GetScriptingPolicy();
    if (script == nullptr || !script->HasScript())
        return;
    StHandleBlock data(script->GetScript());
    if (data.Get() == nullptr)
        return;
    PutNamed(*writer.resources, kScript, FgvText::FromUTF8(ScriptName(note)).Text(),
             Bytes(data.Get()));
}

// Sounds are left out because saveCells would remove them and write each note's anew.
void FgvFile::CopyResources(const toolbox::ResourceMap& from, toolbox::ResourceMap& to) {
    // Movies are carried, not copied anew: a placeholder keeps the id it names.
    for (const toolbox::ResourceEntry& resource : from.Entries())
        if (resource.type != kSound)
            to.Add(resource);
}

// Translates the note's fonts and colours it by the first keyword that matches in the order of
// kFablegroveColors; a note with none becomes black.
void FgvFile::Prepare(Node* note, const Prefs* prefs) {
    if (note == nullptr)
        return;
    if (Content* content = note->GetContent())
        content->TranslateFonts(prefs);
    RGBColor colour{0, 0, 0};
    for (const FablegroveColor& c : kFablegroveColors)
        if (note->HasKeyword(c.name)) {
            colour = c.rgb;
            break;
        }
    note->SetColor(PColor(colour));
}

// Reading and saving whole documents.

void FgvFile::DoRead(Hypertext* hypertext) {
    ThrowIfNil_(hypertext);
    {
        // The counts are zeroed first, so that a fork that cannot even be opened leaves a header
        // that claims no notes, links or keywords.
        FgvHeader header(hypertext->GetFablegroveHeader());
        for (std::size_t at : {FgvHeader::kVersion, FgvHeader::kLinkCount, FgvHeader::kKeywordCount,
                               FgvHeader::kCellCount})
            header.SetCount(at, 0);
        hypertext->SetFablegroveHeader(header.GetBytes());
    }
    StPlacard placard("Reading...");
    // Six steps from ReadDataFork and one after the resources make 7.
    placard.SetRange(0, 7);
    FgvProgress progress(&placard);
    ReadDataFork(hypertext, &progress);

    FSSpec spec;
    hypertext->GetSpecifier(spec);
    // Only an LException is swallowed; a different kind passes on to the caller.
    try {
        // Without a resource fork, or with one that does not read, the notes stand alone.
        const auto header = toolbox::AppleDouble::ReadFor(spec.Path());
        if (header && header->HasResourceFork())
            if (const auto resources = toolbox::ResourceMap::Read(header->ResourceFork())) {
                readSounds(hypertext, *resources);
                readScripts(hypertext, *resources);
            }
    } catch (const LException&) {
    }
    progress.Advance();

    Prefs* prefs = hypertext->GetPreferences();
    if (prefs && !prefs->HasFontMap())
        prefs->GetFontmap().ForFile(hypertext);
    // The map is made anew from the fonts the notes use once translated. When the document
    // holds just the notes read, which are its tree, they are gathered as each is prepared;
    // the map that translates them stays as it is until the last.
    const std::vector<Node*>& notes = hypertext->GetAllNodes().GetList();
    // When the number of notes equals the header's cell count, nothing but the notes read is taken
    // to be there, and the fonts can be gathered in the same pass.
    const bool justTheTree =
        notes.size() ==
        std::size_t(FgvHeader(hypertext->GetFablegroveHeader()).Count(FgvHeader::kCellCount));
    Fontmap used;
    {
        StIgnoreChanges ignoring(hypertext);
        StChanges batch(hypertext);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            PrefetchAfter(notes, i, false);
            Prepare(notes[i], prefs);
            if (prefs && justTheTree && notes[i] != nullptr)
                used.AddFontsOf(std::as_const(*notes[i]).GetContent());
        }
    }
    if (!prefs)
        return;
    Fontmap& map = prefs->GetFontmap();
    if (!justTheTree) {
        map.ForFile(hypertext);
        return;
    }
    map.Clear();
    for (const auto& [number, entry] : used.Entries())
        map.Add(number, entry->name, entry->local);
}

// Builds both forks in memory and leaves the writing to SafeSave; old is the resource fork of the
// file as it stands, from which everything but its sounds is carried over.
FgvFile::Saved FgvFile::DoSave(Hypertext* hypertext, const std::string& old) {
    ThrowIfNil_(hypertext);
    constexpr SInt16 kWatchCursor = 7;
    UCursor::SetThemeCursor(kWatchCursor);
    StPlacard placard("Saving...");
    placard.SetRange(0, 6);
    FgvProgress progress(&placard);
    toolbox::ResourceMap resources;
    // An old fork that does not read carries nothing over.
    if (const auto carried = toolbox::ResourceMap::Read(old))
        CopyResources(*carried, resources);
    Written written = WriteDataFork(*hypertext, &resources, &progress);
    // No resources give an empty string, which SafeSave takes to mean an empty fork or, where the
    // file had no header, none at all.
    if (resources.Entries().empty())
        return Saved{std::move(written.fork), std::string(), written.lossy};
    auto fork = resources.Lay();
    if (!fork)
        Throw_(err_AssertFailed, "The document's sounds and scripts do not fit in one file.");
    return Saved{std::move(written.fork), std::move(*fork), written.lossy};
}

// Saves the document over its own file. The old resource fork must be read before DoSave, which
// merges it, and the file is replaced only by the last call, so an exception before that leaves it
// as it was. Returns whether characters were lost to Mac Roman.
bool FgvFile::SafeSave(Hypertext* hypertext) {
    ThrowIfNil_(hypertext);
    FSSpec target;
    hypertext->GetSpecifier(target);
    SpecBeforeSafeSave = target;
    SpecAfterSafeSave = target;
    const std::string path = target.Path();
    if (target.name.empty())
        Throw_(paramErr);
    auto header = toolbox::AppleDouble::ReadFor(path);
    const std::string old =
        header && header->HasResourceFork() ? header->ResourceFork() : std::string();
    Saved saved = DoSave(hypertext, old);
    // The header keeps the file's type, creator and whatever else it held; a file that had
    // none gets one only for resources.
    if (!header && !saved.resourceFork.empty())
        header.emplace();
    // A file that keeps its header but has no resources left gets the empty map, so its old fork
    // does not stay behind.
    if (header)
        header->SetResourceFork(saved.resourceFork.empty()
                                    ? toolbox::AppleDouble::EmptyResourceMap()
                                    : std::move(saved.resourceFork));
    if (const OSErr err =
            toolbox::SafeSave::Save(path, saved.dataFork, header ? &*header : nullptr))
        Throw_(err);
    return saved.lossy;
}
