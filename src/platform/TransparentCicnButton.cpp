#include "platform/TransparentCicnButton.h"

#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <cstdlib>

void TransparentCicnButton::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(class_ID, [](const toolbox::PaneResource& r,
                                                               LCommander*) {
            auto number = [&r](const char* key) {
                const auto it = r.extra.find(key);
                return ResIDT(it == r.extra.end() ? 0 : std::atoi(it->second.c_str()));
            };
            return std::make_unique<TransparentCicnButton>(r.paneID, r.frame, r.message,
                                                           number("icon"), number("pushed-icon"));
        });
        return true;
    }();
    (void)registered;
}

namespace {
[[maybe_unused]] const bool sRegistered = (TransparentCicnButton::RegisterClass(), true);
} // namespace

bool TransparentCicnButton::IsHitBy(SInt32 h, SInt32 v) {
    if (!IsEnabled() || !LCicnButton::IsHitBy(h, v))
        return false;
    Point local{SInt16(v), SInt16(h)};
    PortToLocalPoint(local);
    return PointInHotSpot(local, 1);
}
