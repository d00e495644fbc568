/*
 * Wraps a canvas of its own in a port and swaps that port in and out as the current one around
 * drawing.
 */
#include "toolbox/framework/LGWorld.h"

#include "toolbox/framework/LException.h"
#include "toolbox/gfx/Canvas.h"

#include <cairo.h>

LGWorld::LGWorld(const Rect& bounds, SInt16, UInt32) : mBounds(bounds) {
    if (EmptyRect(&bounds))
        Throw_(paramErr);
    auto canvas =
        std::make_shared<toolbox::Canvas>(bounds.right - bounds.left, bounds.bottom - bounds.top);
    // Cairo reports a failed surface through its status, not by a null pointer.
    if (cairo_surface_status(canvas->Surface()) != CAIRO_STATUS_SUCCESS)
        Throw_(memFullErr);
    canvas->Clear({255, 255, 255, 255});
    mPort = std::make_unique<GrafPort>(std::move(canvas));
    mPort->portRect = bounds;
}

LGWorld::~LGWorld() {
    // The port is about to be freed, so it must not stay current.
    if (mDrawing)
        EndDrawing();
}

bool LGWorld::BeginDrawing() {
    // A repeated call keeps the first saved port; saving again could store this world's own port,
    // and EndDrawing would then put that back.
    if (!mDrawing) {
        GetPort(&mSavedPort);
        mDrawing = true;
    }
    SetPort(mPort.get());
    return true;
}

void LGWorld::EndDrawing() {
    if (!mDrawing)
        return;
    SetPort(mSavedPort);
    mSavedPort = nullptr;
    mDrawing = false;
}

void LGWorld::CopyImage(GrafPtr destination, const Rect& destinationRect, SInt16 mode,
                        RgnHandle mask) const {
    CopyBits(mPort.get(), destination, &mBounds, &destinationRect, mode, mask);
}
