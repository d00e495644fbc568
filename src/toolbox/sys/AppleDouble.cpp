/*
 * Holds a sidecar file as a list of entries, each an id with its bytes. Parse fills the list from
 * the descriptor table, and Serialize lays it out again with offsets worked out afresh. The
 * getters and setters reach single entries through Find and Make, so a change stays in memory
 * until WriteFor stores it. File and folder information share the same 16 bytes, so the caller
 * must know which kind of item it has.
 */
#include "toolbox/sys/AppleDouble.h"

#include "toolbox/sys/BigEndian.h"
#include "toolbox/sys/FileManager.h"

namespace toolbox {
namespace {

constexpr std::size_t kHeaderSize = 26; // magic, version, 16 filler bytes, entry count
constexpr std::size_t kDescriptorSize = 12;
constexpr std::size_t kFinderInfoSize = 32;
const char kFiller[17] = "Quillfern       ";

// Grows the string first, because Put32 overwrites bytes that must already be there.
void Append32(std::string& s, UInt32 n) {
    s.resize(s.size() + 4);
    Put32(s, s.size() - 4, n);
}

} // namespace

std::string AppleDouble::SidecarPath(const std::string& path) {
    const FSSpec spec = FSSpec::FromPath(path);
    if (spec.name.empty())
        return {};
    return FSSpec{spec.parent, "._" + spec.name}.Path();
}

std::optional<AppleDouble> AppleDouble::Parse(const std::string& bytes) {
    if (bytes.size() < kHeaderSize || Get32(bytes, 0) != kMagic)
        return std::nullopt;
    const UInt32 version = Get32(bytes, 4);
    // Both versions are read alike, but Serialize writes kVersion whichever one came in.
    if (version != kVersion && version != 0x00010000)
        return std::nullopt;
    const std::size_t count = Get16(bytes, 24);
    // Checks the whole table at once: two entries need 26 + 2 * 12 = 50 bytes. The reads in the
    // loop then stay inside the string.
    if (bytes.size() < kHeaderSize + count * kDescriptorSize)
        return std::nullopt;
    AppleDouble result;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kHeaderSize + i * kDescriptorSize;
        const UInt32 id = Get32(bytes, at);
        const std::size_t offset = Get32(bytes, at + 4);
        const std::size_t length = Get32(bytes, at + 8);
        // Subtracts instead of adding, so large values cannot wrap round the test. An empty entry
        // that starts exactly at the end passes.
        if (offset > bytes.size() || length > bytes.size() - offset)
            return std::nullopt;
        // Ids stay unique in the list, since Find stops at the first match and would hide a
        // second.
        if (id == 0 || result.Find(id) != nullptr)
            return std::nullopt;
        result.mEntries.push_back({id, bytes.substr(offset, length)});
    }
    return result;
}

std::string AppleDouble::Serialize() const {
    std::string out;
    Append32(out, kMagic);
    Append32(out, kVersion);
    out.append(kFiller, 16);
    // Makes room for the entry count at 4 + 4 + 16 = 24, the offset Parse reads it from.
    out.resize(out.size() + 2);
    Put16(out, 24, UInt16(mEntries.size()));
    // Data begins right behind the table. Entries of 32 and 286 bytes get the offsets 50 and 82,
    // which hold only because the second loop appends in the same order.
    std::size_t offset = kHeaderSize + mEntries.size() * kDescriptorSize;
    for (const Entry& e : mEntries) {
        Append32(out, e.id);
        Append32(out, UInt32(offset));
        Append32(out, UInt32(e.data.size()));
        offset += e.data.size();
    }
    for (const Entry& e : mEntries)
        out += e.data;
    return out;
}

std::optional<AppleDouble> AppleDouble::ReadFor(const std::string& path) {
    const std::string sidecar = SidecarPath(path);
    if (sidecar.empty())
        return std::nullopt;
    std::string bytes;
    // A failed read gives the same nullopt as bytes that Parse rejects, so the caller cannot tell
    // the two apart.
    if (FileManager::ReadWholeFile(sidecar, bytes, 16 * 1024 * 1024) != noErr)
        return std::nullopt;
    return Parse(bytes);
}

OSErr AppleDouble::WriteFor(const std::string& path, const AppleDouble& info) {
    const std::string sidecar = SidecarPath(path);
    if (sidecar.empty())
        return paramErr;
    return FileManager::ReplaceWholeFile(sidecar, info.Serialize());
}

const AppleDouble::Entry* AppleDouble::Find(UInt32 id) const {
    for (const Entry& e : mEntries)
        if (e.id == id)
            return &e;
    return nullptr;
}

// Finds the entry or inserts an empty one, then pads it with zeros to minimumSize; longer data is
// never cut. The reference points into mEntries, so a later insertion can invalidate it.
AppleDouble::Entry& AppleDouble::Make(UInt32 id, std::size_t minimumSize) {
    Entry* entry = const_cast<Entry*>(Find(id));
    if (entry == nullptr) {
        // The Finder information comes first, as other writers of the format put it.
        auto at = id == kFinderInfoEntry ? mEntries.begin() : mEntries.end();
        entry = &*mEntries.insert(at, Entry{id, {}});
    }
    if (entry->data.size() < minimumSize)
        entry->data.resize(minimumSize, '\0');
    return *entry;
}

FInfo AppleDouble::GetFInfo() const {
    FInfo info;
    const Entry* e = Find(kFinderInfoEntry);
    // Too short an entry counts as missing and gives the defaults, which keeps the fixed offsets
    // below inside the data.
    if (e == nullptr || e->data.size() < 16)
        return info;
    const std::string& d = e->data;
    info.fdType = Get32(d, 0);
    info.fdCreator = Get32(d, 4);
    info.fdFlags = Get16(d, 8);
    // The cast restores the sign: stored 0xFFF6 reads as -10.
    info.fdLocation.v = SInt16(Get16(d, 10));
    info.fdLocation.h = SInt16(Get16(d, 12));
    info.fdFldr = SInt16(Get16(d, 14));
    return info;
}

void AppleDouble::SetFInfo(const FInfo& info) {
    // Make guarantees 32 bytes, of which the first 16 are written here; the others keep what was
    // read.
    std::string& d = Make(kFinderInfoEntry, kFinderInfoSize).data;
    Put32(d, 0, info.fdType);
    Put32(d, 4, info.fdCreator);
    Put16(d, 8, info.fdFlags);
    Put16(d, 10, UInt16(info.fdLocation.v));
    Put16(d, 12, UInt16(info.fdLocation.h));
    Put16(d, 14, UInt16(info.fdFldr));
}

// Reads the entry GetFInfo reads, in another layout: bytes 0 to 7 are the rectangle here, and the
// type and creator there.
DInfo AppleDouble::GetDInfo() const {
    DInfo info;
    const Entry* e = Find(kFinderInfoEntry);
    if (e == nullptr || e->data.size() < 16)
        return info;
    const std::string& d = e->data;
    info.frRect = {SInt16(Get16(d, 0)), SInt16(Get16(d, 2)), SInt16(Get16(d, 4)),
                   SInt16(Get16(d, 6))};
    info.frFlags = Get16(d, 8);
    info.frLocation.v = SInt16(Get16(d, 10));
    info.frLocation.h = SInt16(Get16(d, 12));
    info.frView = SInt16(Get16(d, 14));
    return info;
}

// Covers the same 16 bytes as SetFInfo, so of the two the later call wins.
void AppleDouble::SetDInfo(const DInfo& info) {
    std::string& d = Make(kFinderInfoEntry, kFinderInfoSize).data;
    Put16(d, 0, UInt16(info.frRect.top));
    Put16(d, 2, UInt16(info.frRect.left));
    Put16(d, 4, UInt16(info.frRect.bottom));
    Put16(d, 6, UInt16(info.frRect.right));
    Put16(d, 8, info.frFlags);
    Put16(d, 10, UInt16(info.frLocation.v));
    Put16(d, 12, UInt16(info.frLocation.h));
    Put16(d, 14, UInt16(info.frView));
}

// A copy. An absent fork and an empty one both give an empty string; HasResourceFork tells them
// apart.
std::string AppleDouble::ResourceFork() const {
    const Entry* e = Find(kResourceForkEntry);
    return e == nullptr ? std::string() : e->data;
}

void AppleDouble::SetResourceFork(std::string bytes) {
    Make(kResourceForkEntry, 0).data = std::move(bytes);
}

std::string AppleDouble::EmptyResourceMap() {
    // Header: data at 256 (none), map at 256 (30 bytes); the map repeats the header, leaves
    // room for the manager's own fields and lists no types (count - 1 = -1).
    std::string fork(256 + 30, '\0');
    Put32(fork, 0, 256);
    Put32(fork, 4, 256);
    Put32(fork, 8, 0);
    Put32(fork, 12, 30);
    // Has to follow the four writes above, since it copies the header they fill in.
    fork.replace(256, 16, fork.substr(0, 16));
    // Both offsets count from the map's start: 28 is the type count in the last two bytes, 30 the
    // map's end.
    Put16(fork, 256 + 24, 28); // type list offset
    Put16(fork, 256 + 26, 30); // name list offset
    Put16(fork, 256 + 28, 0xFFFF);
    return fork;
}

} // namespace toolbox
