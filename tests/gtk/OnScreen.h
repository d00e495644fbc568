#pragma once
// Whether a widget is on the screen: mapped by GTK, and its window viewable on the screen
// itself. A window manager maps a new window only once it has framed and placed it, a moment
// after GTK asked; until then presses and pictures at its place reach what lies under it.

#include <gtk/gtk.h>

namespace testsupport {

bool OnScreen(GtkWidget* widget);

// Whether a press at a global point reaches the widget's window: no other window stands over
// it there. A manager takes a window's frame away a moment after the window itself went, and
// a press on the frame meanwhile is lost.
bool ShowsAt(GtkWidget* widget, GdkPoint global);

} // namespace testsupport
