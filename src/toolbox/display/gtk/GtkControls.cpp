/*
 * Shows framework panes as GTK widgets laid over a GtkOverlay and carries changes both ways.
 * PaneChanged drives it: the first call for a pane makes a widget, fills it from the pane and
 * connects its signals, and later calls refill it. In the other direction, signal handlers turn
 * what the user does into calls on the pane. The flag mSyncing, which the handlers reach through
 * their Binding, stops a refill from coming back as a user's change. Positions go through mFrames,
 * which Sync writes and the overlay's position handler reads. PaneDestroyed must be told when a
 * pane goes, since the maps and bindings hold plain pointers.
 */
#include "toolbox/display/gtk/GtkControls.h"

#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LGAColorSwatchControl.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/LRadioButton.h"
#include "toolbox/framework/LScrollBar.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/LView.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/MacRomanText.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace toolbox::gtk {
namespace {

// What a signal handler needs: the pane, and whether its widget is being set from it.
struct Binding {
    // Not owned. The widget has to be destroyed before the pane is gone, which also disconnects
    // the handlers that hold this pointer.
    LPane* pane;
    // Points at the ControlSet's own mSyncing, so one flag silences the handlers of all its
    // widgets at once.
    bool* syncing;
};

// Runs the framework's side of a widget signal; nothing may be thrown back into GTK.
template <typename F> void Guarded(Binding* b, F&& f) {
    // GTK emits signals such as "toggled" and "changed" for changes made by code too. Without this
    // test, Sync writing a value into a widget would set the pane again from a half-filled widget.
    if (*b->syncing)
        return;
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfern: a control's change failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quillfern: a control's change failed\n");
    }
}

// The handler gets its own heap copy of the binding, freed by GLib when the handler is
// disconnected or the widget goes. GLib does not check the callback's type: its last parameter
// must be Binding*, and those before it must match the signal.
void Connect(GtkWidget* widget, const char* signal, GCallback callback, Binding binding) {
    g_signal_connect_data(
        widget, signal, callback, new Binding(binding),
        [](gpointer data, GClosure*) { delete static_cast<Binding*>(data); }, GConnectFlags(0));
}

// Gives the row counted from 0, or kNoRow when nothing is selected. The list is flat, so the first
// index of the path is the whole position.
SInt32 SelectedRow(GtkTreeSelection* selection) {
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    if (!gtk_tree_selection_get_selected(selection, &model, &iter))
        return LTableView::kNoRow;
    // The path is the caller's to free, but its indices belong to it, so the row is read out
    // before the path is freed.
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    const SInt32 row = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return row;
}

// A bevel button without menu items pops nothing up: a press only broadcasts.
bool IsPlainBevel(const LPopupButton& popup) {
    // The cast matters: an ordinary pop-up with no items yet still counts as a pop-up and gets a
    // combo box. Make, Connect and PaneChanged all depend on this same distinction.
    return dynamic_cast<const LBevelButton*>(&popup) && popup.GetMenuItemCount() == 0;
}

// Shows the button's picture in its image widget, or hides the widget when there is none.
// The widget holds a reference to the pixels it shows, so the same pixels are never set twice.
void ShowPicture(GtkWidget* image, const LBevelButton& button) {
    const CGImage* picture = button.GetPicture();
    cairo_surface_t* wanted = picture ? picture->Pixels().Surface() : nullptr;
    cairo_surface_t* shown = nullptr;
    // Reading the property adds a reference to the surface, which is given back below once the
    // comparison is done.
    g_object_get(image, "surface", &shown, nullptr);
    if (shown != wanted) {
        if (wanted)
            gtk_image_set_from_surface(GTK_IMAGE(image), wanted);
        else
            gtk_image_clear(GTK_IMAGE(image));
    }
    if (shown)
        cairo_surface_destroy(shown);
    gtk_widget_set_visible(image, wanted != nullptr);
}

// The widget's text in the font family at the size in points; the theme's where none is given.
void ShowInFont(GtkWidget* widget, const std::string& family, SInt16 size) {
    // Builds one CSS rule. Family "Geneva" and size 12 give: entry { font-family: "Geneva";
    // font-size: 12pt; }. A size of 0 or less leaves the font-size part out.
    std::string css;
    if (!family.empty()) {
        css += "font-family: \"";
        for (const char ch : family) // a family name never ends the rule it is in
            if (ch != '"' && ch != '\\' && ch != '}' && ch != ';')
                css += ch;
        css += "\";";
    }
    if (size > 0)
        css += " font-size: " + std::to_string(size) + "pt;";
    // With neither family nor size there is nothing to override, so no provider is made.
    if (css.empty())
        return;
    // The selector names GTK's entry node, so this works on a GtkEntry and would have no effect on
    // a label or button.
    css = "entry { " + css + " }";
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The style context keeps its own reference to the provider, so this one can be dropped and
    // the rule lasts as long as the widget's style.
    g_object_unref(provider);
}

// Styles the widget by the rules given, over the theme's.
void Restyle(GtkWidget* widget, const char* rules) {
    // The rules carry their own selectors, such as "scale { ... }". A call adds a provider beside
    // earlier ones and does not replace them, so this belongs in Make, which runs once per widget,
    // and not in Sync.
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, rules, -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

// The same for every button among the widget's parts, however deep (a pop-up's own).
void RestyleButtonsIn(GtkWidget* widget, const char* rules) {
    // Handles the widget itself first and then its parts, so a button nested in boxes is reached
    // by recursion.
    if (GTK_IS_BUTTON(widget))
        Restyle(widget, rules);
    if (!GTK_IS_CONTAINER(widget))
        return;
    // GTK passes a plain untyped pointer to the callback; the struct carries the const text
    // through it without casting the const away. It lives on the stack, which is enough because
    // forall finishes before returning.
    struct Rules {
        const char* text;
    } given{rules};
    // forall also visits a container's internal children, which foreach would miss. The button
    // inside a combo box is one of these.
    gtk_container_forall(
        GTK_CONTAINER(widget),
        +[](GtkWidget* part, gpointer data) {
            RestyleButtonsIn(part, static_cast<Rules*>(data)->text);
        },
        &given);
}

} // namespace

// The overlay asks this handler where each of its children goes. TRUE means the rectangle was
// filled in; FALSE leaves a child not in mFrames to GTK's own placing.
ControlSet::ControlSet(GtkWidget* overlay) : mOverlay(overlay) {
    const auto place =
        +[](GtkOverlay*, GtkWidget* widget, GdkRectangle* out, ControlSet* self) -> gboolean {
        auto it = self->mFrames.find(widget);
        if (it == self->mFrames.end())
            return FALSE;
        const Rect& f = it->second;
        out->x = f.left;
        out->y = f.top;
        // Rect edges become a position and a size, at least 1 by 1, so that an empty or inverted
        // frame never gives GTK a zero or negative size.
        out->width = std::max(1, f.right - f.left);
        out->height = std::max(1, f.bottom - f.top);
        // A pop-up never cuts off its choice: it takes the size its text needs, about the
        // middle of its frame.
        if (GTK_IS_COMBO_BOX(widget)) {
            // For a frame 22 high and a natural height of 30, y moves up by 4 and the height
            // becomes 30, so the middle stays put. Extra width goes to the right only. The height
            // is asked for after the width is settled because it may depend on it.
            int least = 0, natural = 0;
            gtk_widget_get_preferred_width(widget, &least, &natural);
            out->width = std::max(out->width, least);
            gtk_widget_get_preferred_height_for_width(widget, out->width, &least, &natural);
            if (natural > out->height) {
                out->y -= (natural - out->height) / 2;
                out->height = natural;
            }
        }
        return TRUE;
    };
    g_signal_connect(overlay, "get-child-position", G_CALLBACK(place), this);
}

// The overlay must still exist here. The position handler is disconnected first, found by the data
// pointer it was connected with, so that GTK can't call into this object once it is gone.
ControlSet::~ControlSet() {
    g_signal_handlers_disconnect_matched(mOverlay, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         this);
    for (auto& [pane, control] : mControls)
        gtk_widget_destroy(control.outer);
    // The anchors sit in no container, so nothing else destroys them, and the reference taken in
    // RadioAnchor has to be given back as well.
    for (auto& [group, anchor] : mRadioAnchors) {
        gtk_widget_destroy(anchor);
        g_object_unref(anchor);
    }
}

// Finds or makes the hidden button for one superview and group number. The same number under two
// superviews gives two anchors, so those buttons don't turn each other off.
GtkWidget* ControlSet::RadioAnchor(const LRadioButton& radio) {
    GtkWidget*& anchor = mRadioAnchors[{radio.GetSuperView(), radio.GetGroup()}];
    // The map lookup has just put in a null for a new key. Since the anchor is never added to a
    // container, ref_sink turns its floating reference into one held here.
    if (anchor == nullptr)
        anchor = GTK_WIDGET(g_object_ref_sink(gtk_radio_button_new(nullptr)));
    return anchor;
}

// Must agree with the branches in Make: a type accepted here without a branch there would end up
// with a null widget. Bevel buttons come in through LPopupButton, and in-place fields through
// LEditText.
bool ControlSet::IsWidgetPane(const LPane& pane) {
    return dynamic_cast<const LPushButton*>(&pane) || dynamic_cast<const LCheckBox*>(&pane) ||
           dynamic_cast<const LStaticText*>(&pane) || dynamic_cast<const LEditText*>(&pane) ||
           dynamic_cast<const LPopupButton*>(&pane) || dynamic_cast<const LSlider*>(&pane) ||
           dynamic_cast<const LProgressBar*>(&pane) || dynamic_cast<const LTableView*>(&pane) ||
           dynamic_cast<const LScrollBar*>(&pane) || dynamic_cast<const LTabsControl*>(&pane) ||
           dynamic_cast<const LRadioButton*>(&pane) ||
           dynamic_cast<const LGAColorSwatchControl*>(&pane);
}

// Panes that already have a widget are passed over, so calling this again after adding panes makes
// just the new ones and refills nothing.
void ControlSet::AddControlsBelow(LView& view) {
    view.ForEachPane([this](LPane& pane) {
        if (IsWidgetPane(pane) && !mControls.contains(&pane))
            PaneChanged(pane);
    });
}

// Gives the inner widget, the one that holds the value and the signals. For a table or a bevel
// button that is not the widget placed on the overlay.
GtkWidget* ControlSet::WidgetOf(const LPane& pane) const {
    auto it = mControls.find(&pane);
    return it == mControls.end() ? nullptr : it->second.inner;
}

void ControlSet::PaneDestroyed(LPane& pane) {
    auto it = mControls.find(&pane);
    if (it == mControls.end())
        return;
    // The frame entry goes along with the widget because it is keyed by address, and a later
    // widget could be given the same one. Destroying the outer widget takes the inner one and any
    // picture with it. A radio group's anchor stays until the ControlSet goes.
    mFrames.erase(it->second.outer);
    gtk_widget_destroy(it->second.outer);
    mControls.erase(it);
}

void ControlSet::PaneChanged(LPane& pane) {
    auto it = mControls.find(&pane);
    if (it == mControls.end()) {
        if (!IsWidgetPane(pane))
            return;
        // The order counts: Sync records the frame before the overlay can ask for it, and the
        // signals are connected after the widget has its first contents.
        const Control control = Make(pane);
        it = mControls.emplace(&pane, control).first;
        Sync(pane, control);
        gtk_overlay_add_overlay(GTK_OVERLAY(mOverlay), control.outer);
        Connect(pane, control);
        // A field made as the target (one opened in place) takes the keys at once.
        if (auto* edit = dynamic_cast<LEditText*>(&pane); edit && edit->IsTarget())
            gtk_widget_grab_focus(control.inner);
        return;
    }
    // A bevel button whose menu filled or emptied since shows as the other kind of widget.
    if (auto* popup = dynamic_cast<LPopupButton*>(&pane);
        popup && IsPlainBevel(*popup) == bool(GTK_IS_COMBO_BOX(it->second.inner))) {
        // The test above is true in two cases: a plain bevel shown as a combo box, or one with a
        // menu shown as a button. Destroying removes the map entry, so the nested call makes the
        // widget afresh. The iterator is no longer valid after this, hence the return.
        PaneDestroyed(pane);
        PaneChanged(pane);
        return;
    }
    Sync(pane, it->second);
}

// Makes the widget and the settings that Sync doesn't touch; text, value and state come from Sync.
// Expects a pane that IsWidgetPane accepts. The widgets are not owned by anyone until the outer
// one is added to the overlay.
ControlSet::Control ControlSet::Make(LPane& pane) {
    Control c;
    if (dynamic_cast<LPushButton*>(&pane)) {
        c.inner = gtk_button_new_with_label("");
    } else if (dynamic_cast<LCheckBox*>(&pane)) {
        c.inner = gtk_check_button_new_with_label("");
    } else if (dynamic_cast<LStaticText*>(&pane)) {
        c.inner = gtk_label_new("");
        // Labels are centred by default; zero on both axes starts the text at the frame's top left
        // corner.
        gtk_label_set_xalign(GTK_LABEL(c.inner), 0);
        gtk_label_set_yalign(GTK_LABEL(c.inner), 0);
        gtk_label_set_line_wrap(GTK_LABEL(c.inner), TRUE);
    } else if (auto* edit = dynamic_cast<LEditText*>(&pane)) {
        c.inner = gtk_entry_new();
        // GTK takes 0 as no limit, which is already the default, so only a positive limit is
        // passed on.
        if (edit->GetMaxChars() > 0)
            gtk_entry_set_max_length(GTK_ENTRY(c.inner), edit->GetMaxChars());
        // An entry otherwise asks for a fairly wide minimum; one character lets it fit a narrow
        // frame.
        gtk_entry_set_width_chars(GTK_ENTRY(c.inner), 1);
        if (edit->HidesText())
            gtk_entry_set_visibility(GTK_ENTRY(c.inner), FALSE);
        if (auto* inPlace = dynamic_cast<LInPlaceEditField*>(edit))
            ShowInFont(c.inner, inPlace->GetFontName(), inPlace->GetFontSize());
    } else if (auto* popup = dynamic_cast<LPopupButton*>(&pane)) {
        // A bevel button without a menu is a plain button that broadcasts when pressed.
        c.inner = IsPlainBevel(*popup) ? gtk_button_new_with_label("") : gtk_combo_box_text_new();
        // The chosen item's text whole within the pop-up's row (about 22 pixels), which the
        // theme's padding would cut.
        if (GTK_IS_COMBO_BOX(c.inner))
            RestyleButtonsIn(c.inner, "button { padding-top: 0; padding-bottom: 0; "
                                      "min-height: 0; }");
    } else if (auto* swatch = dynamic_cast<LGAColorSwatchControl*>(&pane)) {
        // The colour shows in the button; pressing it lets the user pick another.
        c.inner = gtk_color_button_new();
        // RGBColor has no opacity to store, so none is offered.
        gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(c.inner), FALSE);
        if (!swatch->GetPrompt().empty())
            gtk_color_button_set_title(GTK_COLOR_BUTTON(c.inner),
                                       toolbox::MacRomanToUTF8(swatch->GetPrompt()).c_str());
    } else if (auto* slider = dynamic_cast<LSlider*>(&pane)) {
        // The frame's shape decides the direction: 100 by 20 lies across, 20 by 100 stands up, and
        // a square counts as across.
        const Rect f = slider->GetFrame();
        const bool across = f.right - f.left >= f.bottom - f.top;
        // GTK needs the top of the range above the bottom, so a slider running from 5 to 5 is made
        // as 5 to 6.
        c.inner = gtk_scale_new_with_range(
            across ? GTK_ORIENTATION_HORIZONTAL : GTK_ORIENTATION_VERTICAL, slider->GetMinValue(),
            std::max(slider->GetMaxValue(), slider->GetMinValue() + 1), 1);
        gtk_scale_set_draw_value(GTK_SCALE(c.inner), FALSE);
        // The theme's margins leave a slider of one row (about 22 pixels) no room to draw.
        Restyle(c.inner, "scale { padding: 2px 8px; margin: 0; min-height: 0; min-width: 0; }");
    } else if (auto* bar = dynamic_cast<LScrollBar*>(&pane)) {
        // With no adjustment given, GTK makes one, and Sync fills in its range and page.
        c.inner = gtk_scrollbar_new(
            bar->IsHorizontal() ? GTK_ORIENTATION_HORIZONTAL : GTK_ORIENTATION_VERTICAL, nullptr);
    } else if (dynamic_cast<LProgressBar*>(&pane)) {
        c.inner = gtk_progress_bar_new();
    } else if (auto* radio = dynamic_cast<LRadioButton*>(&pane)) {
        // The buttons of a group share a GTK group, which always has one button on: a hidden
        // one of its own is on while none of the group's is.
        c.inner =
            gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(RadioAnchor(*radio)), "");
    } else if (dynamic_cast<LTabsControl*>(&pane)) {
        // Only the strip of tabs shows: the pages are empty, the panes below are the window's.
        c.inner = gtk_notebook_new();
        gtk_notebook_set_show_border(GTK_NOTEBOOK(c.inner), FALSE);
        // Tabs that don't fit the frame can then be scrolled to, where the strip would otherwise
        // ask for the width of them all.
        gtk_notebook_set_scrollable(GTK_NOTEBOOK(c.inner), TRUE);
        // Tabs as compact as a row of the window's other controls (about 20 pixels).
        Restyle(c.inner, "tab { padding: 2px 10px; min-height: 0; } header { padding: 0; }");
    } else if (dynamic_cast<LTableView*>(&pane)) {
        // A single text column holds each row as one string. The view takes its own reference to
        // the store, so the one from making it is dropped.
        GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
        c.inner = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
        g_object_unref(store);
        gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(c.inner), FALSE);
        gtk_tree_view_insert_column_with_attributes(
            GTK_TREE_VIEW(c.inner), -1, "", gtk_cell_renderer_text_new(), "text", 0, nullptr);
        // The scrolled window is what gets placed in the frame, so a long table scrolls there.
        // Selection and signals stay with the inner tree view.
        c.outer = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_container_add(GTK_CONTAINER(c.outer), c.inner);
    }
    // Stands apart from the chain above because a bevel button has already been given its button
    // or combo box there, and is now wrapped whichever it was.
    if (dynamic_cast<LBevelButton*>(&pane)) {
        // The picture lies centred over the button and lets presses through to it.
        c.outer = gtk_overlay_new();
        gtk_container_add(GTK_CONTAINER(c.outer), c.inner);
        gtk_widget_show(c.inner);
        c.picture = gtk_image_new();
        gtk_widget_set_halign(c.picture, GTK_ALIGN_CENTER);
        gtk_widget_set_valign(c.picture, GTK_ALIGN_CENTER);
        // Keeps a show-all on the window from revealing an image with no picture; ShowPicture
        // alone decides whether it shows.
        gtk_widget_set_no_show_all(c.picture, TRUE);
        gtk_overlay_add_overlay(GTK_OVERLAY(c.outer), c.picture);
        gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(c.outer), c.picture, TRUE);
    }
    // For the other kinds both names mean the same widget, so callers can use outer for placing
    // and destroying without a test.
    if (c.outer == nullptr)
        c.outer = c.inner;
    return c;
}

// Copies the pane's state to its widget, with the handlers silenced from here to the last line. A
// return added in between would leave the user's changes ignored from then on.
void ControlSet::Sync(LPane& pane, const Control& c) {
    mSyncing = true;
    Rect frame;
    pane.CalcPortFrameRect(frame);
    // A widget new to the map starts with a default frame. Comparing first avoids a new layout
    // pass when only the value or text changed; when the frame did change, the resize makes the
    // overlay ask for the position again.
    Rect& placed = mFrames[c.outer];
    if (placed.top != frame.top || placed.left != frame.left || placed.bottom != frame.bottom ||
        placed.right != frame.right) {
        placed = frame;
        gtk_widget_queue_resize(c.outer);
    }
    gtk_widget_set_sensitive(c.outer, pane.IsEnabled());
    gtk_widget_set_visible(c.outer, pane.IsVisible());
    const std::string text = pane.GetUTF8Descriptor();

    if (auto* button = dynamic_cast<LPushButton*>(&pane)) {
        gtk_button_set_label(GTK_BUTTON(c.inner), text.c_str());
        // GTK lets a widget become the window's default only after it is marked as able to be one.
        if (button->IsDefault()) {
            gtk_widget_set_can_default(c.inner, TRUE);
            gtk_widget_grab_default(c.inner);
        }
    } else if (dynamic_cast<LCheckBox*>(&pane)) {
        gtk_button_set_label(GTK_BUTTON(c.inner), text.c_str());
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.inner), pane.GetValue() != 0);
    } else if (dynamic_cast<LStaticText*>(&pane)) {
        gtk_label_set_text(GTK_LABEL(c.inner), text.c_str());
    } else if (auto* edit = dynamic_cast<LEditText*>(&pane)) {
        // Setting an entry's text moves the caret, so equal text is left alone. This matters while
        // the user types, when the pane's text already came from this entry.
        if (text != gtk_entry_get_text(GTK_ENTRY(c.inner)))
            gtk_entry_set_text(GTK_ENTRY(c.inner), text.c_str());
        // A field opened in place takes the keys while it is the target.
        if (dynamic_cast<LInPlaceEditField*>(edit) && edit->IsTarget() && pane.IsVisible() &&
            !gtk_widget_has_focus(c.inner))
            gtk_widget_grab_focus(c.inner);
    } else if (auto* popup = dynamic_cast<LPopupButton*>(&pane);
               popup && !GTK_IS_COMBO_BOX(c.inner)) {
        gtk_button_set_label(GTK_BUTTON(c.inner), text.c_str());
        if (c.picture)
            ShowPicture(c.picture, static_cast<const LBevelButton&>(*popup));
    } else if (auto* popup = dynamic_cast<LPopupButton*>(&pane)) {
        GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(c.inner);
        // The items are rebuilt from the menu on each call, which also drops the choice, so the
        // active item is set last.
        gtk_combo_box_text_remove_all(combo);
        if (const LMenu* menu = popup->GetMenu())
            for (SInt16 i = 1; i <= menu->CountItems(); ++i)
                gtk_combo_box_text_append_text(combo, menu->GetItem(i)->text.c_str());
        // Pane values count from 1 and combo items from 0: value 3 selects index 2, and value 0
        // gives -1, which shows no choice.
        gtk_combo_box_set_active(GTK_COMBO_BOX(combo), popup->GetValue() - 1);
        if (c.picture)
            ShowPicture(c.picture, static_cast<const LBevelButton&>(*popup));
    } else if (auto* swatch = dynamic_cast<LGAColorSwatchControl*>(&pane)) {
        RGBColor colour;
        swatch->GetSwatchColor(colour);
        // Channels run from 0 to 65535 in the pane and from 0 to 1 in GTK; the handler for
        // "color-set" does the reverse.
        const GdkRGBA rgba{colour.red / 65535.0, colour.green / 65535.0, colour.blue / 65535.0,
                           1.0};
        gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(c.inner), &rgba);
    } else if (dynamic_cast<LSlider*>(&pane)) {
        gtk_range_set_value(GTK_RANGE(c.inner), pane.GetValue());
    } else if (auto* scroll = dynamic_cast<LScrollBar*>(&pane)) {
        // The bar's page is the frame: its range runs to the image's far edge.
        const double page = std::max<SInt32>(scroll->GetPageSize(), 1);
        // GTK stops a bar at its upper end less the page. With values 0 to 300 and a page of 100
        // the upper end is 400, so the bar stops at 300, the pane's own maximum. An arrow step is
        // an eighth of the page, here 12.5.
        gtk_adjustment_configure(gtk_range_get_adjustment(GTK_RANGE(c.inner)), scroll->GetValue(),
                                 scroll->GetMinValue(), scroll->GetMaxValue() + page, page / 8,
                                 page, page);
    } else if (auto* bar = dynamic_cast<LProgressBar*>(&pane)) {
        if (bar->IsIndeterminate()) {
            // A pulse moves the block by one step, so the bar advances only as often as the pane
            // is synced.
            gtk_progress_bar_pulse(GTK_PROGRESS_BAR(c.inner));
        } else {
            // From 0 to 200, a value of 50 shows as 0.25. An empty range shows as 0 and avoids
            // dividing by zero.
            const double span = double(bar->GetMaxValue() - bar->GetMinValue());
            gtk_progress_bar_set_fraction(
                GTK_PROGRESS_BAR(c.inner),
                span > 0 ? double(bar->GetValue() - bar->GetMinValue()) / span : 0);
        }
    } else if (auto* radio = dynamic_cast<LRadioButton*>(&pane)) {
        gtk_button_set_label(GTK_BUTTON(c.inner), text.c_str());
        // A radio button that is on can't simply be switched off, as its GTK group must keep one
        // on. Turning on the hidden anchor clears it; a button already off needs nothing.
        if (radio->GetValue() != 0)
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c.inner), TRUE);
        else if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(c.inner)))
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(RadioAnchor(*radio)), TRUE);
    } else if (auto* tabs = dynamic_cast<LTabsControl*>(&pane)) {
        GtkNotebook* notebook = GTK_NOTEBOOK(c.inner);
        // Pages are added or removed at the end until the counts agree, which keeps the existing
        // ones and the strip's scroll position from being rebuilt on each sync.
        while (gtk_notebook_get_n_pages(notebook) > tabs->CountTabs())
            gtk_notebook_remove_page(notebook, -1);
        while (gtk_notebook_get_n_pages(notebook) < tabs->CountTabs()) {
            GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
            // A notebook won't switch to a page whose child is hidden, so even the empty box has
            // to be shown.
            gtk_widget_show(page);
            gtk_notebook_append_page(notebook, page, gtk_label_new(""));
        }
        for (SInt32 tab = 1; tab <= tabs->CountTabs(); ++tab) {
            GtkWidget* page = gtk_notebook_get_nth_page(notebook, tab - 1);
            const std::string title = toolbox::MacRomanToUTF8(tabs->GetTabTitle(tab));
            if (title != gtk_notebook_get_tab_label_text(notebook, page))
                gtk_notebook_set_tab_label_text(notebook, page, title.c_str());
            // This only greys the label. Keeping the user off the tab is the job of the
            // "switch-page" handler.
            gtk_widget_set_sensitive(gtk_notebook_get_tab_label(notebook, page),
                                     tabs->IsTabEnabled(tab));
        }
        if (tabs->CountTabs() > 0)
            gtk_notebook_set_current_page(notebook, tabs->GetValue() - 1);
    } else if (auto* table = dynamic_cast<LTableView*>(&pane)) {
        GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(GTK_TREE_VIEW(c.inner)));
        // Clearing the rows loses the selection too, so it is restored from the pane after they
        // are filled in again. Table rows count from 0, as tree paths do, so no shift is needed.
        gtk_list_store_clear(store);
        for (const std::string& row : table->GetUTF8Rows()) {
            GtkTreeIter iter;
            gtk_list_store_append(store, &iter);
            gtk_list_store_set(store, &iter, 0, row.c_str(), -1);
        }
        GtkTreeSelection* selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(c.inner));
        if (table->GetSelectedRow() == LTableView::kNoRow) {
            gtk_tree_selection_unselect_all(selection);
        } else {
            GtkTreePath* path = gtk_tree_path_new_from_indices(table->GetSelectedRow(), -1);
            gtk_tree_selection_select_path(selection, path);
            gtk_tree_path_free(path);
        }
    }
    mSyncing = false;
}

// Call once per widget, or its handlers run twice. The bindings hold the address of mSyncing, so
// the ControlSet must not move while its widgets live. The free function is called as gtk::Connect
// because this method hides its name.
void ControlSet::Connect(LPane& pane, const Control& c) {
    const Binding binding{&pane, &mSyncing};
    if (dynamic_cast<LPushButton*>(&pane) ||
        (dynamic_cast<LPopupButton*>(&pane) && !GTK_IS_COMBO_BOX(c.inner))) {
        gtk::Connect(c.inner, "clicked", G_CALLBACK(+[](GtkButton*, Binding* b) {
                         Guarded(b,
                                 [b] { static_cast<LControl*>(b->pane)->SimulateHotSpotClick(); });
                     }),
                     binding);
    } else if (dynamic_cast<LCheckBox*>(&pane)) {
        gtk::Connect(
            c.inner, "toggled", G_CALLBACK(+[](GtkToggleButton* w, Binding* b) {
                Guarded(b, [w, b] { b->pane->SetValue(gtk_toggle_button_get_active(w) ? 1 : 0); });
            }),
            binding);
    } else if (dynamic_cast<LEditText*>(&pane)) {
        gtk::Connect(c.inner, "changed", G_CALLBACK(+[](GtkEditable* w, Binding* b) {
                         Guarded(b, [w, b] {
                             auto* edit = static_cast<LEditText*>(b->pane);
                             // The entry's whole text replaces the pane's: with "ab" in the pane
                             // and "abc" in the entry, "ab" is selected and "abc" typed over it.
                             // Equal text returns early, so the pane is not changed for nothing.
                             const std::string text = gtk_entry_get_text(GTK_ENTRY(w));
                             if (text == edit->GetUTF8Text())
                                 return;
                             edit->SelectAll();
                             edit->TypeUTF8Text(text);
                         });
                     }),
                     binding);
        gtk::Connect(
            c.inner, "focus-in-event",
            G_CALLBACK(+[](GtkWidget*, GdkEvent*, Binding* b) -> gboolean {
                Guarded(b, [b] { LCommander::SwitchTarget(static_cast<LEditText*>(b->pane)); });
                // FALSE lets GTK go on with its own focus handling, such as showing the caret.
                return FALSE;
            }),
            binding);
    } else if (dynamic_cast<LPopupButton*>(&pane)) {
        gtk::Connect(c.inner, "changed", G_CALLBACK(+[](GtkComboBox* w, Binding* b) {
                         Guarded(b, [w, b] {
                             // The index is -1 when no item is active; that is not a choice and
                             // leaves the pane's value as it was.
                             const int active = gtk_combo_box_get_active(w);
                             if (active >= 0)
                                 b->pane->SetValue(active + 1);
                         });
                     }),
                     binding);
    } else if (dynamic_cast<LGAColorSwatchControl*>(&pane)) {
        gtk::Connect(c.inner, "color-set", G_CALLBACK(+[](GtkColorButton* w, Binding* b) {
                         Guarded(b, [w, b] {
                             GdkRGBA rgba;
                             gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(w), &rgba);
                             // Clamping keeps the product within 16 bits, and rounding takes the
                             // nearest step: 0.5 gives 32767.5 and so 32768.
                             const auto channel = [](double v) {
                                 return UInt16(std::lround(std::clamp(v, 0.0, 1.0) * 65535));
                             };
                             static_cast<LGAColorSwatchControl*>(b->pane)->SetSwatchColor(
                                 RGBColor{channel(rgba.red), channel(rgba.green),
                                          channel(rgba.blue)});
                         });
                     }),
                     binding);
    } else if (dynamic_cast<LSlider*>(&pane) || dynamic_cast<LScrollBar*>(&pane)) {
        gtk::Connect(c.inner, "value-changed", G_CALLBACK(+[](GtkRange* w, Binding* b) {
                         Guarded(b, [w, b] {
                             // Dragging gives fractions while the pane holds whole numbers, so
                             // 12.6 becomes 13.
                             b->pane->SetValue(SInt32(std::lround(gtk_range_get_value(w))));
                         });
                     }),
                     binding);
    } else if (dynamic_cast<LRadioButton*>(&pane)) {
        // Only the button turned on tells; the group turns the others off itself.
        gtk::Connect(c.inner, "toggled", G_CALLBACK(+[](GtkToggleButton* w, Binding* b) {
                         Guarded(b, [w, b] {
                             if (gtk_toggle_button_get_active(w))
                                 b->pane->SetValue(1);
                         });
                     }),
                     binding);
    } else if (dynamic_cast<LTabsControl*>(&pane)) {
        // A tab the user chooses is chosen on the control, which broadcasts.
        gtk::Connect(c.inner, "switch-page",
                     G_CALLBACK(+[](GtkNotebook* w, GtkWidget*, guint page, Binding* b) {
                         // A disabled tab is never switched to by the user.
                         auto* tabs = static_cast<LTabsControl*>(b->pane);
                         // The flag is tested here directly because Sync must be able to show a
                         // disabled tab that is the control's current one. Page 2 is tab 3 in the
                         // control's count.
                         if (!*b->syncing && !tabs->IsTabEnabled(SInt32(page) + 1) &&
                             tabs->GetValue() != SInt32(page) + 1) {
                             // The handler runs before GTK's own, which does the actual switch, so
                             // stopping the signal leaves the old tab in front.
                             g_signal_stop_emission_by_name(w, "switch-page");
                             return;
                         }
                         Guarded(b, [page, b] { b->pane->SetValue(SInt32(page) + 1); });
                     }),
                     binding);
    } else if (dynamic_cast<LTableView*>(&pane)) {
        // Reads the selection, not the cursor, so the pane is given kNoRow when no row is
        // selected.
        gtk::Connect(c.inner, "cursor-changed", G_CALLBACK(+[](GtkTreeView* w, Binding* b) {
                         Guarded(b, [w, b] {
                             static_cast<LTableView*>(b->pane)->SelectRow(
                                 SelectedRow(gtk_tree_view_get_selection(w)));
                         });
                     }),
                     binding);
        gtk::Connect(
            c.inner, "row-activated",
            G_CALLBACK(+[](GtkTreeView*, GtkTreePath* path, GtkTreeViewColumn*, Binding* b) {
                // The path belongs to the signal and is not freed here. The row counts from 0, as
                // in SelectedRow.
                const SInt32 row = gtk_tree_path_get_indices(path)[0];
                Guarded(b, [row, b] { static_cast<LTableView*>(b->pane)->DoubleClickRow(row); });
            }),
            binding);
    }
}

} // namespace toolbox::gtk
