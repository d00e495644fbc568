/*
 * Converts between a fixed 108-byte big-endian record and a movie object, and loads, draws and
 * controls the movie that the record names. A record is decoded on construction; the folder has to
 * be set before Load, which finds the file there and creates the player. Drawing the movie, clicks
 * and actions work only while the valid flag, the loaded flag and the player are all present. Each
 * draw of a loaded movie stores its frame as the bounds, and the next click is tested against
 * them. Dispose ends playing but leaves the record's fields in place.
 */
#include "text/MovieMedia.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/media/MoviePlayer.h"
#include "toolbox/sys/Files.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <cairo.h>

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
// The fields lie end to end from here: four one-byte flags at 32 to 35, the 70-byte file field at
// 36 to 105, and the two-byte number at 106, which ends the record at 108. Moving one makes
// records already stored in texts unreadable.
constexpr std::size_t kActiveAt = 32;
constexpr std::size_t kFromFileAt = 33;
constexpr std::size_t kLoadedAt = 34;
constexpr std::size_t kValidAt = 35;
constexpr std::size_t kFileAt = 36;
constexpr std::size_t kResourceAt = 106;
// In the file field: a volume (2 bytes), a folder (4), then the name as a length byte and
// up to 63 bytes.
constexpr std::size_t kNameAt = 6;
// With the name part at 6 and its length byte, 6 + 1 + 63 = 70, so the longest name ends exactly
// at the end of the file field.
constexpr std::size_t kMaxName = 63;

} // namespace

// Only the name is taken from the file; its volume and folder are not kept, so SetFolder must
// supply the folder before Load can find it.
MovieMedia::MovieMedia(LPane* view, const FSSpec& file, SInt16 resourceID)
    : mFromFile(true), mValid(true), mResourceID(resourceID), mView(view) {
    SetFileName(file.name);
}

MovieMedia::MovieMedia(LPane* view, LFile* file, SInt16 resourceID)
    : mFromFile(true), mValid(true), mResourceID(resourceID), mView(view) {
    // A null file still gives a valid object, but with an empty name, for which FilePath answers
    // an empty path.
    if (file != nullptr) {
        FSSpec spec;
        file->GetSpecifier(spec);
        SetFileName(spec.name);
    }
}

// The bytes are copied out, so the handle stays the caller's and may be freed afterwards. The
// second test covers a handle whose block has been purged.
MovieMedia::MovieMedia(Handle record) {
    if (record != nullptr && *record != nullptr)
        Decode(std::string(*record, GetHandleSize(record)));
}

MovieMedia::MovieMedia(const std::string& record) { Decode(record); }

MovieMedia::~MovieMedia() { mValid = false; }

void MovieMedia::Decode(const std::string& record) {
    // The size is tested first, so a short record is never read. On a mismatch the members keep
    // their defaults, and mValid stays false.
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
    // The right size and kind are not enough: a record whose own flag is 0 decodes into an invalid
    // object.
    mValid = p[kValidAt] != 0;
    // The whole field is taken, volume and folder bytes included, though only the name is used, so
    // that Encode writes it back unchanged.
    std::copy_n(p + kFileAt, kFileFieldSize, mFile.begin());
    mResourceID = GetSInt16BE(p + kResourceAt);
}

std::string MovieMedia::Encode() const {
    // Starting from zeros leaves 0 in the bytes that no field below fills, 4 to 15 and 24 to 31.
    std::string record(kRecordSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(record.data());
    PutUInt32BE(p, kKind);
    PutRectBE(p + kBoundsAt, mBounds);
    p[kActiveAt] = mActive ? 1 : 0;
    p[kFromFileAt] = mFromFile ? 1 : 0;
    p[kLoadedAt] = mLoaded ? 1 : 0;
    p[kValidAt] = mValid ? 1 : 0;
    std::copy(mFile.begin(), mFile.end(), p + kFileAt);
    // The cast keeps the bits of a negative number: -1 is written as 0xFFFF, and Decode reads it
    // back as -1.
    PutUInt16BE(p + kResourceAt, UInt16(mResourceID));
    return record;
}

void MovieMedia::SetFileName(const std::string& utf8) {
    // Also clears the volume and folder bytes and the tail of a longer earlier name.
    mFile.fill(0);
    std::string name =
        toolbox::text::TextUnits::ToMacRoman(toolbox::text::TextUnits::FromUTF8(utf8));
    // Cut after the conversion, when each byte is a whole character; cutting the UTF-8 could split
    // one.
    if (name.size() > kMaxName)
        name.resize(kMaxName);
    mFile[kNameAt] = UInt8(name.size());
    std::copy(name.begin(), name.end(), mFile.begin() + kNameAt + 1);
}

std::string MovieMedia::FileName() const {
    // The length byte may come from a stored record and can say up to 255; a value of 200 is read
    // as 63, which keeps the read inside the field.
    const std::size_t length = std::min<std::size_t>(mFile[kNameAt], kMaxName);
    return std::string(reinterpret_cast<const char*>(mFile.data()) + kNameAt + 1, length);
}

bool MovieMedia::HasQuickTime() const { return toolbox::MoviePlayer::HasQuickTime(); }

void MovieMedia::CopyTo(Handle handle) const {
    // The handle is never resized here; the caller must have made it the record's exact size, as
    // MakeDataHandle does.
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

std::string MovieMedia::FilePath() const {
    const std::string name = toolbox::text::TextUnits::ToUTF8(
        toolbox::text::TextUnits::FromMacRoman(FileName()));
    // A name, never a path: nothing outside the folder is reached.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        mFolder.empty())
        return {};
    // With the folder "/Notes" and the name "clip.mov" this gives "/Notes/clip.mov".
    return mFolder + "/" + name;
}

void MovieMedia::Load() {
    if (!mValid || !HasQuickTime())
        return;
    // Dropped before the new file is tried, so a failed reload ends unloaded and does not go on
    // with the earlier movie.
    mPlayer.reset();
    mLoaded = false;
    // A number of -1 is read as 0, and 0 is kept.
    if (mResourceID == -1)
        mResourceID = 0;
    auto player = std::make_unique<toolbox::MoviePlayer>();
    // A file that does not open or decode leaves the record as it was, drawn as a
    // placeholder.
    if (!player->Open(FilePath()))
        return;
    // Rect is top, left, bottom, right: a movie 640 wide and 480 high gets {0, 0, 496, 640}, the
    // bar's 16 included. The limits apply before the narrowing, since a side above 32767 would not
    // fit in 16 bits.
    mBounds = Rect{0, 0, SInt16(std::min(player->Height() + kBarHeight, 0x7FFF)),
                   SInt16(std::min(player->Width(), 0x7FFF))};
    mPlayer = std::move(player);
    // Cleared so that the first DrawIn activates the controller again.
    mActive = false;
    mLoaded = true;
}

Point MovieMedia::GetSize() const {
    // Point is v, then h. Once the movie has been drawn, this is the size of its last frame and no
    // longer the one Load worked out.
    return Point{SInt16(mBounds.bottom - mBounds.top), SInt16(mBounds.right - mBounds.left)};
}

void MovieMedia::Dispose() {
    if (mPlayer)
        mPlayer->Close();
    mPlayer.reset();
    mLoaded = false;
    // Without a view Click does nothing, so loading again after this also needs SetView before
    // clicks work.
    mView = nullptr;
}

// The point must be in the coordinates of the last frame drawn, because mBounds holds that frame.
void MovieMedia::Click(Point where, UInt16, UInt32, bool) {
    if (!HasQuickTime() || !mLoaded || !mValid || !mView || !mPlayer)
        return;
    if (where.h < mBounds.left || where.h >= mBounds.right || where.v < mBounds.top ||
        where.v >= mBounds.bottom)
        return;
    // On the bar's track the movie moves to that place; anywhere else it plays or pauses.
    const SInt16 barTop = SInt16(mBounds.bottom - kBarHeight);
    const SInt16 trackLeft = SInt16(mBounds.left + kBarHeight);
    // The last two tests keep a movie without a length from seeking and the division below from
    // having a zero divisor; such clicks play or pause instead.
    if (where.v >= barTop && where.h >= trackLeft && mPlayer->Duration() > 0 &&
        mBounds.right > trackLeft) {
        // With bounds from 0 to 320 the track starts at 16; a click at 168 on a duration of 60
        // gives 60 * 152 / 304 = 30. The multiplication must come first, as 152 / 304 alone is an
        // integer division and gives 0.
        mPlayer->Seek(mPlayer->Duration() * (where.h - trackLeft) / (mBounds.right - trackLeft));
        return;
    }
    if (mPlayer->IsPlaying())
        mPlayer->Pause();
    else
        mPlayer->Play();
}

void MovieMedia::DoAction(SInt16 action, void*) {
    if (!HasQuickTime() || !mPlayer || !mLoaded || !mValid)
        return;
    if (action == kActionDraw)
        DrawSelf(mBounds);
    else if (action == kActionActivate || action == kActionDeactivate)
        Activate(action == kActionActivate);
}

void MovieMedia::SetBounds(const Rect& bounds) {
    // A movie that is not loaded ignores new bounds, so its record keeps the ones it was stored
    // with.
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
    if (mLoaded && mPlayer) {
        if (GrafPtr port = GetQDPort())
            toolbox::DrawOnPort(*port, [&](cairo_t* cr) { DrawIn(cr, frame); });
        return;
    }
    // The placeholder the text draws for an object it cannot show: a grey frame.
    const RGBColor grey{0x8000, 0x8000, 0x8000};
    // Puts the pen back at the end of the scope, so the text drawn next does not inherit this pen
    // size.
    StPenState saved;
    RGBForeColor(&grey);
    PenSize(1, 1);
    FrameRect(&frame);
}

bool MovieMedia::DrawIn(cairo_t* cr, const Rect& frame) {
    if (!mValid || !mLoaded || !mPlayer)
        return false;
    // Set before drawing, so that clicks are tested against what is on screen.
    SetBounds(frame);
    DrawMovie(cr, frame);
    // The controller is activated the first time it draws.
    if (!mActive)
        Activate(true);
    return true;
}

// Uses mPlayer without a test; DrawIn, its caller, has made sure that it is there.
void MovieMedia::DrawMovie(cairo_t* cr, const Rect& frame) {
    mPlayer->AtEnd();
    cairo_surface_t* image = mPlayer->CurrentFrame();
    const double left = frame.left, top = frame.top;
    const double width = frame.right - frame.left;
    // A frame lower than the bar, say 10, would give -6; the movie's part then has no height.
    const double height = std::max(0, frame.bottom - frame.top - kBarHeight);
    const bool playing = mPlayer->IsPlaying();
    const double duration = mPlayer->Duration();
    // A duration of 0 puts the thumb at the start and avoids dividing by it; the clamp keeps the
    // thumb on the track.
    const double at = duration > 0 ? std::clamp(mPlayer->Position() / duration, 0.0, 1.0) : 0;
    cairo_save(cr);
    {
        // The frame scaled to fit the movie's part of the bounds.
        cairo_rectangle(cr, left, top, width, height);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_fill(cr);
        toolbox::PaintScaled(cr, image, left, top, width, height);
        // The controller bar: the play or pause button, the track and the thumb at the
        // position.
        const double bar = top + height;
        cairo_rectangle(cr, left, bar, width, kBarHeight);
        cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        if (playing) {
            // Both strokes join one path, filled by the same cairo_fill that fills the triangle in
            // the other case; either shape spans 4 to 12 from the left.
            cairo_rectangle(cr, left + 4, bar + 3, 3, kBarHeight - 6);
            cairo_rectangle(cr, left + 9, bar + 3, 3, kBarHeight - 6);
        } else {
            cairo_move_to(cr, left + 4, bar + 3);
            cairo_line_to(cr, left + 12, bar + kBarHeight / 2.0);
            cairo_line_to(cr, left + 4, bar + kBarHeight - 3);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        // The track starts where Click's trackLeft does, one bar height in, so the two must change
        // together. The 4 leaves a margin at the right.
        const double trackLeft = left + kBarHeight, trackWidth = width - kBarHeight - 4;
        if (trackWidth > 0) {
            cairo_rectangle(cr, trackLeft, bar + kBarHeight / 2.0 - 1, trackWidth, 2);
            cairo_fill(cr);
            // Centred on the position by taking off half its width: in a frame 320 wide the track
            // is 300, and halfway the thumb starts at 16 + 150 - 2 = 164.
            cairo_rectangle(cr, trackLeft + at * trackWidth - 2, bar + 3, 4, kBarHeight - 6);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}
