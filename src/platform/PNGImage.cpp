/*
 * Decodes a PNG once, keeps one reference to the image for the object's lifetime and hands out
 * further references to callers. Drawing and thumbnails both go through CreateImage, which finds
 * its file through the virtual GetFile, so a badge changes only where the file is looked for.
 */
#include "platform/PNGImage.h"

#include "platform/DC.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGDataProvider.h"

#include <cstdlib>

PNGImage::~PNGImage() { CGImageRelease(mImage); }

SFile PNGImage::GetFile() { return SFile::ResourceFile(mName); }

bool PNGImage::IsValid() { return GetFile().Exists(); }

CGImage* PNGImage::CreateImage() {
    if (!mImage) {
        const SFile file = GetFile();
        if (!file.Exists())
            return nullptr;
        if (CGDataProvider* provider = CGDataProviderCreateWithFilename(file.UnixPath().c_str())) {
            mImage = CGImageCreateWithPNGDataProvider(provider, nullptr, true,
                                                      kCGRenderingIntentDefault);
            CGDataProviderRelease(provider);
        }
    }
    return CGImageRetain(mImage);
}

void PNGImage::Draw(DC* dc, const SRect& r) {
    dc->Save();
    // CreateImage is called to fill mImage; the extra reference it returns is dropped at once.
    if (!mImage)
        CGImageRelease(CreateImage());
    if (mImage) {
        if (CGContext* cg = dc->GetCG())
            cg->ScaleCTM(1, -1);
        // The axis was just turned over, so the vertical edges are negated: a top of 10 becomes
        // -10, which lands on 10 again.
        SRect(r.Left(), -r.Top(), r.Right(), -r.Bottom()).DrawImage(dc, mImage);
    }
    dc->Restore();
}

CGImage* PNGImage::CreateThumbnail() {
    CGImage* image = CreateImage();
    if (!image)
        return nullptr;
    constexpr int kSide = 16, kBytesPerRow = 64;
    void* buffer = std::malloc(kSide * kBytesPerRow);
    if (!buffer) {
        CGImageRelease(image);
        return nullptr;
    }
    CGContext* bitmap =
        CGContext::CreateBitmap(buffer, kSide, kSide, image->BitsPerComponent(), kBytesPerRow);
    if (!bitmap) {
        std::free(buffer);
        CGImageRelease(image);
        return nullptr;
    }
    CGImage* thumbnail = nullptr;
    {
        // The inner block ends the QuartzDC, which restores the bitmap's state, before the bitmap
        // and then its buffer are released.
        QuartzDC dc(bitmap);
        const SRect all(0, 0, kSide, kSide);
        bitmap->ClearRect(all.AsCGRect());
        all.DrawImage(&dc, image);
        thumbnail = dc.CreateImage();
    }
    CGContextRelease(bitmap);
    std::free(buffer);
    CGImageRelease(image);
    return thumbnail;
}

SFile PNGBadge::GetFile() { return SFile::PNGBadge(mName); }
