/*
 * Puts a line and a text balloon on the screen, each in a popup window built by one helper that
 * places the window and empties its input region. Each Show call first takes down the window of
 * its own kind, keeps what is to be drawn, builds a new window, connects a draw handler and shows
 * the window last. The line gets its form from the window's shape, while the balloon's handler
 * paints from the copy held in the object. The destructor takes both windows down, so the
 * balloon's handler is not left with a pointer to a dead object.
 */
#include "toolbox/display/gtk/ScreenOverlays.h"

#include "toolbox/display/gtk/GtkKeys.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>

namespace toolbox::gtk {
namespace {

// A window over everything that takes no input.
GtkWidget* OverlayWindow(int x, int y, int width, int height) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_type_hint(GTK_WINDOW(window), GDK_WINDOW_TYPE_HINT_TOOLTIP);
    // Keeps GTK from painting the theme's window background; the draw handlers cover the area
    // themselves.
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_window_move(GTK_WINDOW(window), x, y);
    gtk_window_set_default_size(GTK_WINDOW(window), std::max(1, width), std::max(1, height));
    gtk_widget_set_size_request(window, std::max(1, width), std::max(1, height));
    gtk_widget_realize(window);
    // An empty region leaves no point of the window to take the mouse; a null region would instead
    // lift the restriction and let the window take clicks again.
    cairo_region_t* none = cairo_region_create();
    gtk_widget_input_shape_combine_region(window, none);
    cairo_region_destroy(none);
    return window;
}

// Brings 16-bit channels to cairo's range of 0 to 1: 65535 gives 1.0 and 0 gives 0.
void SetSource(cairo_t* cr, const RGBColor& c) {
    cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

} // namespace

ScreenOverlays::~ScreenOverlays() {
    HideLine();
    HideBalloon();
}

void ScreenOverlays::ShowLine(Point from, Point to, SInt16 width) {
    HideLine();
    const int w = std::max<int>(1, width);
    // The window is the box around both ends, grown by the pen width on each side so that the
    // stroke is not cut off. From h 10 to h 50 with width 3, left is 7 and across is 46, and the
    // ends lie at 3 and 43 inside the window.
    const int left = std::min(from.h, to.h) - w, top = std::min(from.v, to.v) - w;
    const int across = std::abs(from.h - to.h) + 2 * w, down = std::abs(from.v - to.v) + 2 * w;
    mLineShown = Line{Point{SInt16(from.v - top), SInt16(from.h - left)},
                      Point{SInt16(to.v - top), SInt16(to.h - left)}, SInt16(w)};
    mLine = OverlayWindow(left, top, across, down);
    // The window is only the line: its shape is the stroke.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, across, down);
    cairo_t* cr = cairo_create(mask);
    cairo_set_line_width(cr, w);
    // The one-bit mask has no partial coverage, so each pixel is plainly in the stroke or out of
    // it.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The added half runs the path through pixel centres rather than along their edges.
    cairo_move_to(cr, mLineShown.from.h + 0.5, mLineShown.from.v + 0.5);
    cairo_line_to(cr, mLineShown.to.h + 0.5, mLineShown.to.v + 0.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_region_t* shape = gdk_cairo_region_create_from_surface(mask);
    cairo_surface_destroy(mask);
    gtk_widget_shape_combine_region(mLine, shape);
    cairo_region_destroy(shape);
    // Fills the whole window and leaves it to the shape to cut out the line, so no coordinates are
    // needed here. Returning TRUE stops further drawing by GTK.
    g_signal_connect(mLine, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
                         cairo_set_source_rgb(cr, 0, 0, 0);
                         cairo_paint(cr);
                         return gboolean(TRUE);
                     }),
                     nullptr);
    gtk_widget_show(mLine);
}

void ScreenOverlays::HideLine() {
    if (mLine != nullptr)
        gtk_widget_destroy(mLine);
    mLine = nullptr;
}

void ScreenOverlays::ShowBalloon(const Display::Balloon& balloon) {
    HideBalloon();
    // Copied because the handler runs again at later redraws, when the caller's balloon may be
    // gone.
    mBalloonShown = balloon;
    const Rect& b = balloon.bounds;
    mBalloon = OverlayWindow(b.left, b.top, b.right - b.left, b.bottom - b.top);
    g_signal_connect(
        mBalloon, "draw", G_CALLBACK(+[](GtkWidget* widget, cairo_t* cr, ScreenOverlays* self) {
            const Display::Balloon& shown = *self->mBalloonShown;
            const int width = gtk_widget_get_allocated_width(widget);
            const int height = gtk_widget_get_allocated_height(widget);
            // A shadow takes two pixels off the right and bottom. In a window of 100 by 40 the
            // body fills 98 by 38, and the grey rectangle that starts at 2, 2 shows only as a
            // strip beyond it.
            const int shadow = shown.shadow ? 2 : 0;
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            if (shadow > 0) {
                cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
                cairo_rectangle(cr, shadow, shadow, width - shadow, height - shadow);
                cairo_fill(cr);
            }
            SetSource(cr, shown.fill);
            cairo_rectangle(cr, 0, 0, width - shadow, height - shadow);
            cairo_fill_preserve(cr);
            SetSource(cr, shown.ink);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, 0.5, 0.5, width - shadow - 1, height - shadow - 1);
            cairo_stroke(cr);
            PangoLayout* layout = gtk_widget_create_pango_layout(widget, nullptr);
            pango_layout_set_text(layout, shown.text.c_str(), -1);
            // Pango counts in fractions of a pixel, hence the scale. The 8 leaves 4 pixels on
            // either side, so a shadowed balloon 100 wide wraps its text at 90. The floor of 1
            // avoids a negative width, which would turn wrapping off.
            pango_layout_set_width(layout, std::max(1, width - shadow - 8) * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            // Justification as the text engine numbers it: 1 centred, -1 flush right.
            pango_layout_set_alignment(layout, shown.justification == 1    ? PANGO_ALIGN_CENTER
                                               : shown.justification == -1 ? PANGO_ALIGN_RIGHT
                                                                           : PANGO_ALIGN_LEFT);
            cairo_move_to(cr, 4, 2);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
            return gboolean(TRUE);
        }),
        this);
    gtk_widget_show(mBalloon);
}

void ScreenOverlays::HideBalloon() {
    if (mBalloon != nullptr)
        gtk_widget_destroy(mBalloon);
    mBalloon = nullptr;
    // Dropped only after the window is destroyed, since the draw handler reads it without testing
    // whether it is there.
    mBalloonShown.reset();
}

} // namespace toolbox::gtk
