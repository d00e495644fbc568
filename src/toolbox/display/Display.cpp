#include "toolbox/display/Display.h"

#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/sys/Clock.h"

namespace toolbox {
namespace {
std::unique_ptr<Display>& Current() {
    static std::unique_ptr<Display> display;
    return display;
}
} // namespace

Display& Display::Get() {
    auto& current = Current();
    if (!current)
        current = std::make_unique<HeadlessDisplay>();
    return *current;
}

void Display::Install(std::unique_ptr<Display> display) { Current() = std::move(display); }

void Display::Idle() {
    EventRecord event;
    event.when = TickCount();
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

void Display::SysBeep() { ++Get().mBeeps; }

} // namespace toolbox
