#pragma once
// An offscreen over a graphics world; when the world cannot be made, an offscreen that does
// nothing.

#include "platform/Offscreen.h"

class MacOffscreen : public Offscreen {
public:
    explicit MacOffscreen(const SRect& bounds);
    ~MacOffscreen() override;

    bool BeginDrawing() override;
    void EndDrawing() override;
    // Then sends the window's buffer to the screen.
    void Draw(Window* window, const SRect& r) override;
    void Draw(Offscreen* target, const SRect& r) override;
    LGWorld* GetMac() const override { return mWorld.get(); }

private:
    std::unique_ptr<LGWorld> mWorld;
};
