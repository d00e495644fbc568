#pragma once
// Whether a widget is on the screen: mapped by GTK, and its window viewable on the screen
// itself. A window manager maps a new window only once it has framed and placed it, a moment
// after GTK asked; until then presses and pictures at its place reach what lies under it.

#include <gtk/gtk.h>

namespace testsupport {

bool OnScreen(GtkWidget* widget);

} // namespace testsupport
