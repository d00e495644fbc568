#include "text/MovieMedia.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>
#include <cstring>

using toolbox::GetRectBE;
using toolbox::GetSInt16BE;
using toolbox::GetUInt32BE;
using toolbox::PutRectBE;
using toolbox::PutUInt16BE;
using toolbox::PutUInt32BE;

namespace {

// Offsets in the record.
constexpr std::size_t kBoundsAt = 16;
constexpr std::size_t kActiveAt = 32;
constexpr std::size_t kFromFileAt = 33;
constexpr std::size_t kLoadedAt = 34;
constexpr std::size_t kValidAt = 35;
constexpr std::size_t kFileAt = 36;
constexpr std::size_t kResourceAt = 106;
// In the file field: a volume (2 bytes), a folder (4), then the name as a length byte and
// up to 63 bytes.
constexpr std::size_t kNameAt = 6;
constexpr std::size_t kMaxName = 63;

} // namespace

MovieMedia::MovieMedia(LPane* view, const FSSpec& file, SInt16 resourceID)
    : mFromFile(true), mValid(true), mResourceID(resourceID), mView(view) {
    SetFileName(file.name);
}

MovieMedia::MovieMedia(LPane* view, LFile* file, SInt16 resourceID)
    : mFromFile(true), mValid(true), mResourceID(resourceID), mView(view) {
    if (file != nullptr) {
        FSSpec spec;
        file->GetSpecifier(spec);
        SetFileName(spec.name);
    }
}

MovieMedia::MovieMedia(Handle record) {
    if (record != nullptr && *record != nullptr)
        Decode(std::string(*record, GetHandleSize(record)));
}

MovieMedia::MovieMedia(const std::string& record) { Decode(record); }

MovieMedia::~MovieMedia() { mValid = false; }

void MovieMedia::Decode(const std::string& record) {
    if (record.size() != kRecordSize || GetUInt32BE(record.data()) != kKind)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(record.data());
    // The movie, controller, clip region and view references lived in the process that
    // wrote the record; none of them is taken.
    mBounds = GetRectBE(p + kBoundsAt);
    mActive = p[kActiveAt] != 0;
    mFromFile = p[kFromFileAt] != 0;
    // A record that said loaded had a movie in the process that wrote it; here it has none.
    mLoaded = false;
    mValid = p[kValidAt] != 0;
    std::copy_n(p + kFileAt, kFileFieldSize, mFile.begin());
    mResourceID = GetSInt16BE(p + kResourceAt);
}

std::string MovieMedia::Encode() const {
    std::string record(kRecordSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(record.data());
    PutUInt32BE(p, kKind);
    PutRectBE(p + kBoundsAt, mBounds);
    p[kActiveAt] = mActive ? 1 : 0;
    p[kFromFileAt] = mFromFile ? 1 : 0;
    p[kLoadedAt] = mLoaded ? 1 : 0;
    p[kValidAt] = mValid ? 1 : 0;
    std::copy(mFile.begin(), mFile.end(), p + kFileAt);
    PutUInt16BE(p + kResourceAt, UInt16(mResourceID));
    return record;
}

void MovieMedia::SetFileName(const std::string& utf8) {
    mFile.fill(0);
    std::string name =
        toolbox::text::TextUnits::ToMacRoman(toolbox::text::TextUnits::FromUTF8(utf8));
    if (name.size() > kMaxName)
        name.resize(kMaxName);
    mFile[kNameAt] = UInt8(name.size());
    std::copy(name.begin(), name.end(), mFile.begin() + kNameAt + 1);
}

std::string MovieMedia::FileName() const {
    const std::size_t length = std::min<std::size_t>(mFile[kNameAt], kMaxName);
    return std::string(reinterpret_cast<const char*>(mFile.data()) + kNameAt + 1, length);
}

bool MovieMedia::HasQuickTime() const { return false; }

void MovieMedia::CopyTo(Handle handle) const {
    if (handle == nullptr || *handle == nullptr || GetHandleSize(handle) != kRecordSize)
        Throw_(err_AssertFailed);
    const std::string record = Encode();
    std::memcpy(*handle, record.data(), kRecordSize);
}

Handle MovieMedia::MakeDataHandle() const {
    Handle handle = ThrowIfNil_(NewHandleClear(kRecordSize));
    CopyTo(handle);
    return handle;
}

void MovieMedia::Load() {
    // Nothing opens the movie without a movie framework; the record says so from now on.
    mValid = false;
    mLoaded = false;
}

Point MovieMedia::GetSize() const {
    return Point{SInt16(mBounds.bottom - mBounds.top), SInt16(mBounds.right - mBounds.left)};
}

void MovieMedia::Dispose() {
    mLoaded = false;
    mView = nullptr;
}

// Without a movie framework a movie is never loaded: there is no controller to pass a
// click or an action to.
void MovieMedia::Click(Point, UInt16, UInt32, bool) {}

void MovieMedia::DoAction(SInt16, void*) {}

void MovieMedia::SetBounds(const Rect& bounds) {
    if (!HasQuickTime() || !mLoaded || !mValid)
        return;
    mBounds = bounds;
}

void MovieMedia::Activate(bool on) {
    if (!HasQuickTime() || !mLoaded || !mValid || on == mActive)
        return;
    mActive = on;
}

void MovieMedia::DrawSelf(const Rect& frame) {
    if (!mValid)
        return;
    // The placeholder the text draws for an object it cannot show: a grey frame.
    const RGBColor grey{0x8000, 0x8000, 0x8000};
    StPenState saved;
    RGBForeColor(&grey);
    PenSize(1, 1);
    FrameRect(&frame);
}
