/*
 * Loads named JPEG textures, caches them, and paints a rectangle with a piece of one. Fills::Draw
 * goes through Get, so the file is read on the first request and later draws reuse the decoded
 * image. The map owns each Fill, and the pointers Get hands out last as long as the Fills object.
 */
#include "map/render/Fills.h"

#include "foundation/SFile.h"
#include "platform/DC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/CGDataProvider.h"

Fill::Fill(const std::string& name) : mName(name) {
    if (mName.empty())
        return;
    const SFile file = SFile::Fill(mName);
    if (!file.Exists())
        return;
    if (CGDataProvider* provider = CGDataProviderCreateWithFilename(file.UnixPath().c_str())) {
        mImage =
            CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
        CGDataProviderRelease(provider);
    }
}

Fill::~Fill() {
    CGImageRelease(mImage);
    mImage = nullptr;
}

void Fill::Draw(DC* dc, const SRect& r) const {
    CGContext* cg = dc->GetCG();
    if (!mImage || !cg)
        return;
    dc->Save();
    SRect source(0, 0, r.Width(), r.Height());
    // Both sides must be under the limits: a 400 by 300 body takes 800 by 600 image pixels, while
    // 600 by 100 stays one to one.
    if (r.Width() < 512 && r.Height() < 350)
        source.ScaleBy(2.0);
    CGImage* part = source.Width() > 0 && source.Height() > 0
                        ? CGImageCreateWithImageInRect(mImage, source.AsCGRect())
                        : nullptr;
    if (part) {
        // Upright in the map's downward-growing coordinates.
        cg->SaveGState();
        cg->ScaleCTM(1, -1);
        // The flip negates y, so the edges are negated as well: a top of 10 is passed as -10 and
        // lands on 10 again.
        SRect(r.Left(), -r.Top(), r.Right(), -r.Bottom()).DrawImage(dc, part);
        CGImageRelease(part);
        cg->RestoreGState();
    }
    dc->Restore();
}

Fill* Fills::Get(const std::string& name) {
    std::unique_ptr<Fill>& fill = mFills[name];
    if (!fill)
        fill = std::make_unique<Fill>(name);
    return fill.get();
}

void Fills::Draw(DC* dc, const std::string& name, const SRect& r) { Get(name)->Draw(dc, r); }
