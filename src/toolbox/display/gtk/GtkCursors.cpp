/*
 * Turns a cursor number into a desktop cursor name and puts that cursor on the display's windows.
 * Resource and theme cursors have a table apiece, since one number can mean two things: 2 is
 * "crosshair" as a resource and "copy" as a theme cursor. A change of cursor looks up the current
 * number and sets the result on the windows that have a peer.
 */
#include "toolbox/display/gtk/GtkCursors.h"

#include "toolbox/display/gtk/GtkDisplay.h"

#include <gtk/gtk.h>

#include <span>

namespace toolbox::gtk {
namespace {

struct Named {
    SInt16 id;
    const char* name;
};

// Cursor resources: the arrow, the cross and the map's own cursors.
constexpr Named kResources[] = {
    {0, "default"},         {2, "crosshair"},      {9000, "grab"},        {9001, "grabbing"},
    {9002, "copy"},         {9003, "s-resize"},    {9004, "n-resize"},    {9005, "cell"},
    {9007, "context-menu"}, {9008, "not-allowed"}, {9009, "alias"},       {9100, "ew-resize"},
    {9101, "nesw-resize"},  {9102, "ns-resize"},   {9103, "nwse-resize"},
};

// Theme cursors by number.
constexpr Named kTheme[] = {
    {0, "default"},   {1, "default"}, {2, "copy"}, {3, "context-menu"}, {4, "text"},
    {5, "crosshair"}, {6, "cell"},    {7, "wait"}, {10, "grab"},        {11, "grabbing"},
};

} // namespace

const char* CursorName(SInt16 id, bool theme) {
    for (const Named& n :
         theme ? std::span<const Named>(kTheme) : std::span<const Named>(kResources))
        if (n.id == id)
            return n.name;
    return "default";
}

const char* GtkDisplay::ShownCursorName() const {
    return CursorName(CurrentCursor(), IsThemeCursor());
}

void GtkDisplay::CursorChanged() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return;
    GdkCursor* cursor = gdk_cursor_new_from_name(display, ShownCursorName());
    // The desktop's cursor theme may lack the name; GDK then gives null and the plain arrow is
    // tried.
    if (!cursor)
        cursor = gdk_cursor_new_from_name(display, "default");
    for (const auto& [window, peer] : mPeers)
        if (GtkWidget* widget = WidgetOf(*window))
            if (GdkWindow* gdk = gtk_widget_get_window(widget))
                gdk_window_set_cursor(gdk, cursor);
    // The windows hold references of their own, so the one made here is given up.
    if (cursor)
        g_object_unref(cursor);
}

} // namespace toolbox::gtk
