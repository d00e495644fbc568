#pragma once
// What the screen tests of text panes share: a window resource holding one text pane, and
// the pointer put back where it was when a test ends, as the keyboard of the tests after
// it goes to the window under the pointer.

#include "toolbox/framework/ResourceStore.h"

#include <gdk/gdk.h>

namespace testsupport {

inline void AddTextPaneWindow(ResIDT id, const char* title, Rect bounds, ClassIDT paneClass,
                              PaneIDT paneID) {
    toolbox::WindowResource window;
    window.id = id;
    window.title = title;
    window.bounds = bounds;
    window.visible = true;
    toolbox::PaneResource text;
    text.classID = paneClass;
    text.paneID = paneID;
    text.frame = Rect{10, 10, 190, 310};
    text.extra = {{"attributes", "0x7000"}};
    window.panes = {text};
    toolbox::ResourceStore::Get().AddWindow(window);
}

inline GdkDevice* ScreenPointer() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

class KeptPointer {
public:
    KeptPointer() { gdk_device_get_position(ScreenPointer(), nullptr, &mAt.x, &mAt.y); }
    ~KeptPointer() { gdk_device_warp(ScreenPointer(), gdk_screen_get_default(), mAt.x, mAt.y); }
    KeptPointer(const KeptPointer&) = delete;
    KeptPointer& operator=(const KeptPointer&) = delete;

private:
    GdkPoint mAt{};
};

} // namespace testsupport
