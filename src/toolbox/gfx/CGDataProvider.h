#pragma once
// The bytes of a file for the image decoders, and decoding them as PNG or JPEG.

#include <string>

class CGImage;

class CGDataProvider {
public:
    const std::string& Bytes() const { return mBytes; }
    void Release() { delete this; }

private:
    friend CGDataProvider* CGDataProviderCreateWithFilename(const char* path);
    CGDataProvider() = default;
    ~CGDataProvider() = default;
    std::string mBytes;
};

// Reads the whole file; null when it cannot be read.
CGDataProvider* CGDataProviderCreateWithFilename(const char* path);
void CGDataProviderRelease(CGDataProvider* provider);

enum CGColorRenderingIntent { kCGRenderingIntentDefault };

// The decoded image, or null when the bytes are not a PNG image that can be held. Images
// are decoded at 8 bits a channel; the decode array and rendering intent are not used.
CGImage* CGImageCreateWithPNGDataProvider(CGDataProvider* provider, const float* decode,
                                          bool shouldInterpolate, CGColorRenderingIntent intent);
// The decoded image, or null when the bytes are not a JPEG image that can be held (see
// toolbox::DecodeJPEG); the decode array and rendering intent are not used.
CGImage* CGImageCreateWithJPEGDataProvider(CGDataProvider* provider, const float* decode,
                                           bool shouldInterpolate, CGColorRenderingIntent intent);
