/*
 * Draws into an offscreen graphics world and copies parts of it to another offscreen or a window.
 * A failed allocation leaves the world null, which the drawing methods test for.
 */
#include "platform/mac/MacOffscreen.h"

#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/framework/LWindow.h"

std::unique_ptr<Offscreen> Offscreen::Create(const SRect& r) {
    return std::make_unique<MacOffscreen>(r);
}

Offscreen* Offscreen::Scratch() {
    // Made on the first call and shared by all callers, who must not delete it or count on its
    // contents lasting. If its world could not be made, later calls also answer null, with no new
    // attempt.
    static const std::unique_ptr<Offscreen> scratch = Create(SRect(0, 0, 1000, 700));
    return scratch->GetMac() ? scratch.get() : nullptr;
}

MacOffscreen::MacOffscreen(const SRect& bounds) : Offscreen(bounds) {
    try {
        mWorld = std::make_unique<LGWorld>(*bounds.GetMacRect());
    } catch (const LException&) {
        // No world: the offscreen does nothing.
    }
}

MacOffscreen::~MacOffscreen() = default;

bool MacOffscreen::BeginDrawing() { return mWorld && mWorld->BeginDrawing(); }

void MacOffscreen::EndDrawing() {
    if (mWorld)
        mWorld->EndDrawing();
}

void MacOffscreen::Draw(Offscreen* target, const SRect& r) {
    LGWorld* targetWorld = target ? target->GetMac() : nullptr;
    if (!targetWorld || !mWorld)
        return;
    mWorld->CopyImage(targetWorld->GetMacGWorld(), *r.GetMacRect());
}

void MacOffscreen::Draw(Window* window, const SRect& r) {
    if (!mWorld || !window || !window->AsLWindow())
        return;
    mWorld->CopyImage(window->AsLWindow()->GetMacPort(), *r.GetMacRect());
    window->FlushPortBuffer();
}
