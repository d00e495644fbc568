/*
 * Loads an icon file in the constructor, in the steps bytes, icon family, suite, and stops at the
 * first that fails with its code in mError. Get and Draw depend on that outcome, so an icon that
 * did not load draws nothing.
 */
#include "platform/SIcon.h"

#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/IconFamily.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/FileManager.h"

#include <cairo.h>

#include <algorithm>
#include <string>

SIcon::SIcon(const SFile& file) {
    // A missing file is not recorded as an error: mError stays noErr, and Get answers null because
    // mSuite is empty.
    if (!file.Exists())
        return;
    std::string bytes;
    mError = toolbox::FileManager::ReadWholeFile(file.UnixPath(), bytes, kLargestFile);
    if (mError != noErr)
        return;
    toolbox::IconFamily family;
    mError = toolbox::IconFamily::ReadFileBytes(
        reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), family);
    if (mError != noErr)
        return;
    mError = family.ToSuite(mSuite);
    mLoaded = true;
}

// Defined here, where IconSuite is a complete type, as the unique_ptr needs to delete it.
SIcon::~SIcon() = default;

const toolbox::IconSuite* SIcon::Get() const { return mError == noErr ? mSuite.get() : nullptr; }

void SIcon::Draw(const SRect& r, int transform) const {
    const toolbox::IconSuite* suite = Get();
    GrafPtr port = GetQDPort();
    if (!suite || !port)
        return;
    const Rect& mac = *r.GetMacRect();
    const int side = std::min(mac.right - mac.left, mac.bottom - mac.top);
    const CGImage* image = suite->Best(side);
    if (!image || side <= 0)
        return;
    const SInt16 t = SInt16(transform);
    toolbox::DrawOnPort(*port, [&](cairo_t* cr) {
        const toolbox::Canvas& pixels = image->Pixels();
        cairo_translate(cr, mac.left, mac.top);
        cairo_rectangle(cr, 0, 0, side, side);
        cairo_clip(cr);
        // Scaled after the clip, which is therefore in port units: a 32-pixel image on a side of
        // 16 is scaled by 0.5.
        cairo_scale(cr, double(side) / pixels.Width(), double(side) / pixels.Height());
        cairo_set_source_surface(cr, pixels.Surface(), 0, 0);
        const double alpha = (t & kTransformDisabled) ? 0.5 : 1.0;
        if (t & kTransformSelected) {
            // Darkened as the selection darkens: the icon, then black at half strength
            // through its own shape.
            cairo_push_group(cr);
            cairo_set_source_surface(cr, pixels.Surface(), 0, 0);
            cairo_paint(cr);
            // ATOP paints only where the group already has pixels. Without the group it would also
            // darken what the port shows around the icon. Popping the group restores the previous
            // operator for the final paint.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
            cairo_paint(cr);
            cairo_pop_group_to_source(cr);
        }
        cairo_paint_with_alpha(cr, alpha);
    });
}
