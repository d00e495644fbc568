#include "ScreenInput.h"

#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace testsupport {

void MovePointerTo(GdkPoint global) {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XTestFakeMotionEvent(x, -1, global.x, global.y, CurrentTime);
    XFlush(x);
}

void PointerButton(bool down) {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XTestFakeButtonEvent(x, 1, down ? True : False, CurrentTime);
    XFlush(x);
}

} // namespace testsupport
