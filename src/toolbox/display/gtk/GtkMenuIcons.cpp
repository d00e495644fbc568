/*
 * Draws the icon into a new small cairo surface, then swaps the menu item's label for a horizontal
 * box holding image and label.
 */
#include "toolbox/display/gtk/GtkMenuIcons.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

#include <gtk/gtk.h>

namespace toolbox::gtk {

void ShowMenuIcon(GtkWidget* menuItem, const CGImage* icon) {
    if (icon == nullptr || menuItem == nullptr)
        return;
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(menuItem));
    if (label == nullptr)
        return;
    const Canvas& pixels = icon->Pixels();
    cairo_surface_t* scaled =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kMenuIconSide, kMenuIconSide);
    cairo_t* cr = cairo_create(scaled);
    // Each axis scales by itself, so a 32 by 16 icon gets factors 0.5 and 1 and fills the square.
    cairo_scale(cr, double(kMenuIconSide) / pixels.Width(),
                double(kMenuIconSide) / pixels.Height());
    cairo_set_source_surface(cr, pixels.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    GtkWidget* image = gtk_image_new_from_surface(scaled);
    cairo_surface_destroy(scaled);

    // Removing the label drops the container's reference, which could be the last; this one keeps
    // it alive until the box holds it.
    g_object_ref(label);
    gtk_container_remove(GTK_CONTAINER(menuItem), label);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    gtk_box_pack_start(GTK_BOX(box), image, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
    g_object_unref(label);
    gtk_container_add(GTK_CONTAINER(menuItem), box);
    gtk_widget_show_all(box);
}

} // namespace toolbox::gtk
