#pragma once
// Whether a widget is on the screen: mapped by GTK, and its window mapped by the screen. A
// window manager maps a new window only once it has framed and placed it, a moment after GTK
// asked; until then presses and pictures at its place reach what lies under it.

#include <gtk/gtk.h>

namespace testsupport {

inline bool OnScreen(GtkWidget* widget) {
    if (widget == nullptr || !gtk_widget_get_mapped(widget))
        return false;
    GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    return top != nullptr && !(gdk_window_get_state(top) & GDK_WINDOW_STATE_WITHDRAWN);
}

} // namespace testsupport
