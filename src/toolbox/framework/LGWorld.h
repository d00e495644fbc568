#pragma once
// An offscreen graphics world: a port over pixels of its own, whose local coordinates are
// those of the rectangle it was made for.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/QuickDraw.h"

#include <memory>

class LGWorld {
public:
    // Depth 0 is the deepest screen's; every world here holds 32-bit pixels. Throws paramErr
    // for an empty rectangle and memFullErr when the pixels cannot be had.
    explicit LGWorld(const Rect& bounds, SInt16 depth = 0, UInt32 flags = 0);
    LGWorld(const LGWorld&) = delete;
    LGWorld& operator=(const LGWorld&) = delete;
    ~LGWorld();

    GrafPort* GetMacGWorld() const { return mPort.get(); }
    Rect GetBounds() const { return mBounds; }

    // Makes the world the current port, keeping the one it replaces.
    bool BeginDrawing();
    // Puts back the port that BeginDrawing replaced.
    void EndDrawing();
    // Copies the whole world into the port's rectangle.
    void CopyImage(GrafPtr destination, const Rect& destinationRect, SInt16 mode = srcCopy,
                   RgnHandle mask = nullptr) const;

private:
    // The port comes first, as the platform's world keeps it.
    std::unique_ptr<GrafPort> mPort;
    Rect mBounds;
    GrafPtr mSavedPort = nullptr;
    bool mDrawing = false;
};
