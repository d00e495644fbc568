/*
 * Turns the bytes of an icon file into images sorted by width. IconFamily::Read or ReadFileBytes
 * copies the payloads into elements, and ToSuite then picks a decoder for each by its content, or
 * by its type for run-length planes. A decoder gives a new CGImage or null, and IconSuite::Add
 * takes it over, so the suite releases the images it keeps. An element that does not decode is
 * skipped without failing the others.
 */
#include "toolbox/gfx/IconFamily.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/JPEG2000.h"
#include "toolbox/gfx/PNG.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace toolbox {

namespace {

constexpr std::size_t kHeader = 8;
constexpr unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPNG(const std::vector<unsigned char>& d) {
    return d.size() >= sizeof kPNGSignature &&
           std::memcmp(d.data(), kPNGSignature, sizeof kPNGSignature) == 0;
}

// A run-length image element and the mask that goes with it.
struct RunLengthKind {
    UInt32 type;
    UInt32 mask;
    int side;
    std::size_t skip; // leading bytes before the channels
};

// The side fixes the plane size: 16 by 16 means 256 bytes for each colour, and the paired mask
// must hold 256 bytes too.
constexpr RunLengthKind kRunLengthKinds[] = {
    {FourCC("is32"), FourCC("s8mk"), 16, 0},
    {FourCC("il32"), FourCC("l8mk"), 32, 0},
    {FourCC("ih32"), FourCC("h8mk"), 48, 0},
    {FourCC("it32"), FourCC("t8mk"), 128, 4},
};

// Unpacks the three colour planes: a control byte below 128 copies that many plus one bytes,
// one of 128 or more repeats the next byte (control - 125) times. An image whose length is
// the three planes exactly is stored as they stand. False when the data ends early or
// overruns a plane.
bool UnpackPlanes(const unsigned char* p, std::size_t size, std::size_t plane,
                  std::vector<unsigned char>& out) {
    out.assign(plane * 3, 0);
    if (size == plane * 3) {
        std::memcpy(out.data(), p, size);
        return true;
    }
    // The read position runs on from one channel to the next while `filled` restarts, so a run may
    // not cross into the next plane. Bytes left after the third plane are ignored.
    std::size_t at = 0;
    for (int channel = 0; channel < 3; ++channel) {
        unsigned char* dest = out.data() + plane * std::size_t(channel);
        std::size_t filled = 0;
        while (filled < plane) {
            if (at >= size)
                return false;
            const unsigned control = p[at++];
            if (control < 0x80) {
                // Control 2 copies the next 3 bytes. The limits are compared by subtraction, and
                // as at <= size and filled <= plane hold here, neither difference wraps.
                const std::size_t n = control + 1u;
                if (n > size - at || n > plane - filled)
                    return false;
                std::memcpy(dest + filled, p + at, n);
                at += n;
                filled += n;
            } else {
                // Control 128 gives 3 copies and 255 gives 130.
                const std::size_t n = control - 125u;
                if (at >= size || n > plane - filled)
                    return false;
                std::memset(dest + filled, p[at++], n);
                filled += n;
            }
        }
    }
    return true;
}

CGImage* FromPNG(const std::vector<unsigned char>& data) {
    return DecodeIconPNG(data.data(), data.size());
}

CGImage* FromRunLength(const RunLengthKind& kind, const std::vector<unsigned char>& data,
                       const IconFamily::Element* mask) {
    const std::size_t plane = std::size_t(kind.side) * std::size_t(kind.side);
    if (data.size() < kind.skip)
        return nullptr;
    std::vector<unsigned char> planes;
    if (!UnpackPlanes(data.data() + kind.skip, data.size() - kind.skip, plane, planes))
        return nullptr;
    // A missing mask, or one of the wrong length, makes the image opaque instead of failing it.
    const bool masked = mask && mask->data.size() == plane;
    auto canvas = std::make_unique<Canvas>(kind.side, kind.side);
    canvas->BeginDirect();
    for (int y = 0; y < kind.side; ++y) {
        std::uint32_t* row = canvas->Row(y);
        for (int x = 0; x < kind.side; ++x) {
            // The planes lie one after another: for side 16, the pixel at x 3, y 2 has i = 35, so
            // its red is at 35, green at 291 and blue at 547.
            const std::size_t i = std::size_t(y) * std::size_t(kind.side) + std::size_t(x);
            RGBA8 c{planes[i], planes[plane + i], planes[2 * plane + i],
                    masked ? mask->data[i] : UInt8(255)};
            row[x] = Canvas::Pack(c);
        }
    }
    canvas->EndDirect();
    return new CGImage(std::move(canvas));
}

} // namespace

namespace {

// A new image of the decoded surface, which it takes over; null for none or for a side
// beyond kIconLargestSide.
CGImage* ImageOfSurface(cairo_surface_t* surface) {
    if (!surface)
        return nullptr;
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    CGImage* image = nullptr;
    if (w > 0 && h > 0 && w <= kIconLargestSide && h <= kIconLargestSide) {
        auto canvas = std::make_unique<Canvas>(w, h);
        cairo_t* cr = cairo_create(canvas->Surface());
        cairo_set_source_surface(cr, surface, 0, 0);
        // SOURCE replaces the pixels, alpha included, instead of blending them over what the
        // canvas holds.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(canvas->Surface());
        image = new CGImage(std::move(canvas));
    }
    // Reached for a refused size as well, since the surface belongs to this function either way.
    cairo_surface_destroy(surface);
    return image;
}

} // namespace

CGImage* DecodeIconPNG(const unsigned char* bytes, std::size_t size) {
    // The header's size is checked before anything is decoded.
    constexpr std::size_t kHeaderEnd = 24;
    // Width is at byte 16 and height at 20, after the 8-byte signature and the chunk's length and
    // type. The signature itself and zero sides are left to DecodePNG.
    if (!bytes || size < kHeaderEnd || GetUInt32BE(bytes + 16) > UInt32(kIconLargestSide) ||
        GetUInt32BE(bytes + 20) > UInt32(kIconLargestSide))
        return nullptr;
    return ImageOfSurface(DecodePNG(bytes, size));
}

CGImage* DecodeIconJPEG2000(const unsigned char* bytes, std::size_t size) {
    return ImageOfSurface(DecodeJPEG2000(bytes, size, kIconLargestSide));
}

OSErr IconFamily::Read(const unsigned char* bytes, std::size_t size, IconFamily& out) {
    out.mElements.clear();
    if (!bytes || size < kHeader || GetUInt32BE(bytes) != FourCC("icns"))
        return kIconFamilyMalformed;
    // The container may be shorter than the buffer; bytes past `total` are not looked at.
    const std::size_t total = GetUInt32BE(bytes + 4);
    if (total < kHeader || total > size)
        return kIconFamilyMalformed;
    std::size_t at = kHeader;
    while (at < total) {
        if (total - at < kHeader) {
            out.mElements.clear();
            return kIconFamilyMalformed;
        }
        const UInt32 type = GetUInt32BE(bytes + at);
        // The length counts the element's own header, so 8 means an empty payload, and `at` moves
        // on by at least 8 each turn. With total 24, an element at 8 of length 16 carries bytes 16
        // to 23.
        const std::size_t length = GetUInt32BE(bytes + at + 4);
        if (length < kHeader || length > total - at) {
            out.mElements.clear();
            return kIconFamilyMalformed;
        }
        out.mElements.push_back(
            Element{type, std::vector<unsigned char>(bytes + at + kHeader, bytes + at + length)});
        at += length;
    }
    return noErr;
}

OSErr IconFamily::ReadFileBytes(const unsigned char* bytes, std::size_t size, IconFamily& out) {
    out.mElements.clear();
    if (bytes && size >= sizeof kPNGSignature &&
        std::memcmp(bytes, kPNGSignature, sizeof kPNGSignature) == 0) {
        // This type matches no run-length kind; ToSuite recognises the payload by its signature.
        out.mElements.push_back(Element{FourCC("PNGf"), {bytes, bytes + size}});
        return noErr;
    }
    return Read(bytes, size, out);
}

OSErr IconFamily::ToSuite(std::unique_ptr<IconSuite>& out) const {
    auto suite = std::make_unique<IconSuite>();
    for (const Element& element : mElements) {
        // Content is tested before type, so a PNG stored under a run-length type is still decoded
        // as PNG.
        if (IsPNG(element.data)) {
            suite->Add(FromPNG(element.data));
            continue;
        }
        if (IsJPEG2000(element.data.data(), element.data.size())) {
            suite->Add(DecodeIconJPEG2000(element.data.data(), element.data.size()));
            continue;
        }
        for (const RunLengthKind& kind : kRunLengthKinds) {
            if (element.type != kind.type)
                continue;
            // The whole family is searched because a mask may come before or after its image. Of
            // several masks of one type, the last counts.
            const Element* mask = nullptr;
            for (const Element& other : mElements)
                if (other.type == kind.mask)
                    mask = &other;
            suite->Add(FromRunLength(kind, element.data, mask));
        }
        // Anything else (older 1- to 8-bit icons, tables of contents)
        // has nothing to show here.
    }
    if (suite->Empty()) {
        // On failure the suite the caller held before is dropped too.
        out.reset();
        return kIconFamilyNoImage;
    }
    out = std::move(suite);
    return noErr;
}

IconSuite::~IconSuite() {
    for (CGImage* image : mImages)
        CGImageRelease(image);
}

void IconSuite::Add(CGImage* image) {
    if (!image)
        return;
    // Finds the first image not narrower than the new one: the place to insert, and the only place
    // an equal width can be. Sides and Best rely on this order.
    auto at = std::lower_bound(
        mImages.begin(), mImages.end(), image,
        [](const CGImage* a, const CGImage* b) { return a->Width() < b->Width(); });
    if (at != mImages.end() && (*at)->Width() == image->Width()) {
        // The first image of a width wins, so element order decides between duplicates. The
        // refused one is released here because ownership has already passed.
        CGImageRelease(image);
        return;
    }
    mImages.insert(at, image);
}

std::vector<int> IconSuite::Sides() const {
    std::vector<int> sides;
    for (const CGImage* image : mImages)
        sides.push_back(image->Width());
    return sides;
}

// With widths 16, 32 and 128, a side of 20 gives the 32 image and 200 gives the 128 one. The suite
// still owns the result.
const CGImage* IconSuite::Best(int side) const {
    for (const CGImage* image : mImages)
        if (image->Width() >= side)
            return image;
    return mImages.empty() ? nullptr : mImages.back();
}

} // namespace toolbox
