#pragma once
// A block of pixels of a given size that a view draws into once and copies from to a window
// or to another offscreen. This base draws nothing and holds no pixels.

#include "platform/SRect.h"

#include <memory>

class LGWorld;
class Window;

class Offscreen {
public:
    // The platform's offscreen of those bounds.
    static std::unique_ptr<Offscreen> Create(const SRect& r);
    // One offscreen of 1000 by 700 that measuring reuses, so that no measurement makes one
    // of its own; null when it cannot be made. What is drawn in it is of no account.
    static Offscreen* Scratch();

    explicit Offscreen(const SRect& bounds) : mBounds(bounds) {}
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    virtual ~Offscreen() = default;

    // Makes the offscreen the current port; false when it cannot be drawn into.
    virtual bool BeginDrawing() { return false; }
    virtual void EndDrawing() {}
    // Copies the whole offscreen into the rectangle.
    virtual void Draw(Window*, const SRect&) {}
    virtual void Draw(Offscreen*, const SRect&) {}
    virtual SRect Bounds() const { return mBounds; }
    // The platform's graphics world; null when there is none.
    virtual LGWorld* GetMac() const { return nullptr; }

protected:
    SRect mBounds;
};
