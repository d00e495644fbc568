/*
 * Asks the X server what it really shows, and sends it pointer, key and wheel input through the
 * XTest extension. Each input call flushes its request but does not wait for the effect, so the
 * caller runs the GTK loop until it shows. A button press lands wherever the pointer is, so the
 * pointer is moved first, and a button or key stays down until the call that lets it go.
 */
#include "ScreenInput.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

namespace testsupport {

bool OnScreen(GtkWidget* widget) {
    if (widget == nullptr || !gtk_widget_get_mapped(widget))
        return false;
    GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    // Without X11 there is no server to ask, and GTK's mapped flag decides.
    if (top == nullptr || !GDK_IS_X11_WINDOW(top))
        return top != nullptr;
    XWindowAttributes seen;
    // A window is viewable only when its ancestors are mapped too, which can come later than GTK's
    // own flag.
    return XGetWindowAttributes(GDK_WINDOW_XDISPLAY(top), GDK_WINDOW_XID(top), &seen) != 0 &&
           seen.map_state == IsViewable;
}

bool ShowsAt(GtkWidget* widget, GdkPoint global) {
    if (!OnScreen(widget))
        return false;
    GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    if (!GDK_IS_X11_WINDOW(top))
        return true;
    Display* x = GDK_WINDOW_XDISPLAY(top);
    const Window root = DefaultRootWindow(x);
    // The child of the root at the point is the window itself, or the manager's frame of it.
    Window under = None;
    int h = 0, v = 0;
    // Root to root leaves the coordinates as they are; the call is made for the child it finds
    // under the point.
    if (!XTranslateCoordinates(x, root, root, global.x, global.y, &h, &v, &under) ||
        under == None)
        return false;
    // Climbs towards the root: an unframed window matches at once, a framed one when the climb
    // reaches its frame.
    for (Window w = GDK_WINDOW_XID(top); w != None && w != root;) {
        if (w == under)
            return true;
        Window parent = None, rootOf = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x, w, &rootOf, &parent, &children, &count))
            return false;
        if (children != nullptr)
            XFree(children);
        w = parent;
    }
    return false;
}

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

void ShiftKey(bool down) { HoldKey(XK_Shift_L, down); }

void HoldKey(unsigned keyval, bool down) {
    // GDK's key values are the X key symbols.
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    // The keycode names a physical key without its shift level, so a capital letter needs Shift
    // held as well.
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, keyval), down ? True : False, CurrentTime);
    XFlush(x);
}

void WheelNotch(bool away) {
    // The wheel is buttons 4 (away) and 5 (towards) of the core pointer.
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const unsigned button = away ? 4 : 5;
    XTestFakeButtonEvent(x, button, True, CurrentTime);
    XTestFakeButtonEvent(x, button, False, CurrentTime);
    XFlush(x);
}

} // namespace testsupport
