/*
 * Keeps the one current display backend and supplies the behaviour backends share: an event queue,
 * a window hit test, held keys and the idle pass. Get() makes a headless backend when there is
 * none, while Installed() only reports what is there. Events enter through PostEvent and leave in
 * order through TakeQueuedEvent, which WaitNextEvent tries first.
 */
#include "toolbox/display/Display.h"

#include "toolbox/display/FontPanel.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"

#include <algorithm>

namespace toolbox {
namespace {
// A plain pointer outlives the owner, so panes that die after it at exit find no display.
Display* sInstalled = nullptr;

struct Owner {
    std::unique_ptr<Display> display;
    ~Owner() { Reset(nullptr); }
    void Reset(std::unique_ptr<Display> next) {
        // The old backend is gone from view before it dies, as its windows tell it things.
        sInstalled = nullptr;
        display.reset();
        display = std::move(next);
        sInstalled = display.get();
    }
};

Owner& Current() {
    static Owner owner;
    return owner;
}
} // namespace

Display& Display::Get() {
    auto& current = Current();
    if (!current.display)
        current.Reset(std::make_unique<HeadlessDisplay>());
    return *current.display;
}

FontPanel& Display::GetFontPanel() {
    // Made on first use; a shared_ptr carries its own deleter, so the header can leave FontPanel
    // incomplete.
    if (!mFontPanel)
        mFontPanel = std::make_shared<HeadlessFontPanel>();
    return *mFontPanel;
}

// Queue, held keys and mouse state belong to the backend and go with it, and references from an
// earlier Get() dangle. After a null one, the next Get() makes a headless backend.
void Display::Install(std::unique_ptr<Display> display) { Current().Reset(std::move(display)); }

Display* Display::Installed() { return sInstalled; }

bool Display::WaitNextEvent(EventRecord& event, UInt32) {
    if (TakeQueuedEvent(event))
        return true;
    event = EventRecord{};
    event.when = TickCount();
    event.where = MouseLocation();
    return false;
}

void Display::PostEvent(const EventRecord& event, std::string text) {
    mQueue.push_back({event, std::move(text)});
}

void Display::FlushEvents(UInt16 mask) {
    std::erase_if(mQueue, [mask](const QueuedEvent& q) {
        // Kind 3 matches mask bit 1 << 3, which is 8. Kinds of 16 and up have no bit in the 16-bit
        // mask, so they stay queued whatever the mask.
        return q.event.what < 16 && (mask & (1u << q.event.what)) != 0;
    });
}

bool Display::HasQueuedEvent(UInt16 mask) const {
    return std::any_of(mQueue.begin(), mQueue.end(), [mask](const QueuedEvent& q) {
        return q.event.what < 16 && (mask & (1u << q.event.what)) != 0;
    });
}

bool Display::TakeQueuedEvent(EventRecord& event) {
    if (mQueue.empty())
        return false;
    event = mQueue.front().event;
    // Other events leave the last text standing, while a key-down posted without text clears it.
    // The move must come before the pop, which destroys the entry.
    if (event.what == keyDown)
        mKeyText = std::move(mQueue.front().text);
    mQueue.pop_front();
    return true;
}

LWindow* Display::FindWindowAt(Point global) const {
    for (LWindow* w : LWindow::GetWindowList()) {
        if (!w->IsVisible())
            continue;
        const Rect b = w->GetGlobalBounds();
        // Right and bottom edges are outside: bounds from 10 to 110 take 10 through 109, so
        // windows that touch never share a point.
        if (global.h >= b.left && global.h < b.right && global.v >= b.top && global.v < b.bottom)
            return w;
    }
    return nullptr;
}

UInt16 Display::HeldModifiers() const {
    UInt16 modifiers = 0;
    if (IsKeyDown(kCommandKey))
        modifiers |= cmdKey;
    if (IsKeyDown(kShiftKey))
        modifiers |= shiftKey;
    if (IsKeyDown(kOptionKey))
        modifiers |= optionKey;
    if (IsKeyDown(kControlKey))
        modifiers |= controlKey;
    return modifiers;
}

void Display::Idle() {
    EventRecord event;
    event.when = TickCount();
    // Idle tasks follow the mouse (hover hints, highlighted words): the event says where it is.
    event.where = MouseLocation();
    event.modifiers = HeldModifiers();
    LPeriodical::DevoteTimeToRepeaters(event);
    LPeriodical::DevoteTimeToIdlers(event);
}

void Display::SetKeyDown(UInt16 key, bool down) {
    if (down)
        mKeysDown.insert(key);
    else
        mKeysDown.erase(key);
}

void Display::ShowScreenLine(Point, Point, SInt16) {}

void Display::HideScreenLine() {}

void Display::ShowBalloon(const Balloon&) {}

void Display::HideBalloon() {}

} // namespace toolbox
