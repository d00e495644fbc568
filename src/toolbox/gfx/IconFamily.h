#pragma once
// Icon family files: a big-endian container ('icns', total length) of typed elements (type,
// length with its 8-byte header, payload). Reading checks the container; converting decodes
// the images it can into a suite: PNG and JPEG 2000 payloads of any element, and the 24-bit
// run-length elements with their 8-bit masks.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <memory>
#include <vector>

class CGImage;

namespace toolbox {

// Result codes of reading and converting.
constexpr OSErr kIconFamilyMalformed = -2580; // not an icon family, or lengths beyond it
constexpr OSErr kIconFamilyNoImage = -2582;   // nothing in it could be decoded

// Neither side of an image may exceed this.
constexpr int kIconLargestSide = 1024;

class IconSuite;

// A new image of PNG bytes (the caller releases it); null when they do not decode or a side
// exceeds kIconLargestSide.
CGImage* DecodeIconPNG(const unsigned char* bytes, std::size_t size);
// The same for a JPEG 2000 file or codestream, its alpha kept.
CGImage* DecodeIconJPEG2000(const unsigned char* bytes, std::size_t size);

class IconFamily {
public:
    struct Element {
        UInt32 type = 0;
        std::vector<unsigned char> data;
    };

    // The elements of the family in the bytes; kIconFamilyMalformed when the header is not
    // there or any length runs beyond the container or the bytes.
    static OSErr Read(const unsigned char* bytes, std::size_t size, IconFamily& out);
    // A PNG file is taken as a family of one element.
    static OSErr ReadFileBytes(const unsigned char* bytes, std::size_t size, IconFamily& out);

    const std::vector<Element>& Elements() const { return mElements; }

    // Every image that decodes, each size once; kIconFamilyNoImage when none does.
    OSErr ToSuite(std::unique_ptr<IconSuite>& out) const;

private:
    std::vector<Element> mElements;
};

// The images of an icon at their sizes, each a square of its own side, owned here.
class IconSuite {
public:
    IconSuite() = default;
    IconSuite(const IconSuite&) = delete;
    IconSuite& operator=(const IconSuite&) = delete;
    ~IconSuite();

    // Takes the image over; an image of a side already held replaces nothing.
    void Add(CGImage* image);
    bool Empty() const { return mImages.empty(); }
    // Sides in ascending order.
    std::vector<int> Sides() const;
    // The smallest image at least `side` wide, else the largest; null when empty.
    const CGImage* Best(int side) const;

private:
    std::vector<CGImage*> mImages; // ascending width
};

} // namespace toolbox
