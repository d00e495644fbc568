/*
 * Runs GTK's file, colour and print dialogs and its pop-up menus as blocking calls: the main loop
 * turns inside them, so other handlers of the program can run meanwhile. The dialogs share Run,
 * which destroys the dialog before it returns, so a response handler copies out what the user
 * chose. An accepted AskPrint keeps the settings, printer and page setup for ChosenPage and
 * PrintPDF, which have to come after it.
 */
#include "toolbox/display/gtk/GtkChoosers.h"

#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/display/gtk/GtkMenuIcons.h"
#include "toolbox/framework/LMenu.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolbox::gtk {
namespace {

// Runs a dialog until the user answers. Return gives the default response: at once when
// `returnAnswers`, else when the focused widget does not take the key itself (a file
// chooser's location field does).
gint Run(GtkWidget* dialog, gint defaultResponse, bool returnAnswers) {
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), defaultResponse);
    // The handler sits on the dialog itself and runs before GTK passes the key to the focused
    // widget, so nothing inside sees a Return taken here.
    if (returnAnswers)
        g_signal_connect(dialog, "key-press-event",
                         G_CALLBACK(+[](GtkWidget* d, GdkEventKey* e, gpointer response) {
                             const bool enter = e->keyval == GDK_KEY_Return ||
                                                e->keyval == GDK_KEY_KP_Enter ||
                                                e->keyval == GDK_KEY_ISO_Enter;
                             // The mask covers Shift, Control and Alt but not Caps Lock or Num
                             // Lock: Return with a lock on still answers, while Control-Return
                             // goes on to the widgets.
                             if (!enter || (e->state & gtk_accelerator_get_default_mod_mask()))
                                 return gboolean(FALSE);
                             gtk_dialog_response(GTK_DIALOG(d), GPOINTER_TO_INT(response));
                             return gboolean(TRUE);
                         }),
                         GINT_TO_POINTER(defaultResponse));
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    // Closing the window gives a response other than the default one, so the callers treat it as a
    // cancel. Their response handlers have run by the time this returns.
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    return response;
}

// The argument's type picks the direction: 65535 becomes 1.0, and 0.5 becomes 32767.5, which
// rounds to 32768. The clamp stops a value outside 0 to 1 from wrapping in the UInt16.
double Channel(UInt16 value) { return value / 65535.0; }
UInt16 Channel(double value) { return UInt16(std::lround(std::clamp(value, 0.0, 1.0) * 65535)); }

} // namespace

GtkChoosers::~GtkChoosers() { Forget(); }

void GtkChoosers::Forget() {
    for (gpointer held : {gpointer(mPrintSettings), gpointer(mPrinter), gpointer(mPageSetup)})
        if (held != nullptr)
            g_object_unref(held);
    // Cleared after the release, so that a later call or the destructor does not release them
    // again.
    mPrintSettings = nullptr;
    mPrinter = nullptr;
    mPageSetup = nullptr;
}

std::optional<std::string> GtkChoosers::AskFile(const FileRequest& request, GtkWindow* over) {
    const bool folder = request.kind == FileRequest::Kind::ChooseFolder;
    const bool save = request.kind == FileRequest::Kind::SaveFile;
    const std::string title = !request.message.empty() ? ToUTF8(request.message)
                              : save                   ? std::string("Save As")
                              : folder                 ? std::string("Choose a Folder")
                                                       : std::string("Choose a File");
    const std::string action = !request.actionLabel.empty() ? ToUTF8(request.actionLabel)
                               : save                       ? std::string("_Save")
                               : folder                     ? std::string("_Choose")
                                                            : std::string("_Open");
    const GtkFileChooserAction kind = save     ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : folder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                               : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkWidget* dialog =
        gtk_file_chooser_dialog_new(title.c_str(), over, kind, "_Cancel", GTK_RESPONSE_CANCEL,
                                    action.c_str(), GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // Only a local file has a path that gtk_file_chooser_get_filename can return.
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (!request.startPath.empty()) {
        if (g_file_test(request.startPath.c_str(), G_FILE_TEST_IS_DIR))
            gtk_file_chooser_set_current_folder(chooser, request.startPath.c_str());
        else
            gtk_file_chooser_set_filename(chooser, request.startPath.c_str());
    }
    if (save) {
        // A file of the typed name is replaced only once the user says so.
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!request.proposedName.empty())
            gtk_file_chooser_set_current_name(chooser, ToUTF8(request.proposedName).c_str());
    }
    // The answer is read before the dialog goes.
    std::optional<std::string> chosen;
    // The handler writes to the local chosen, which is still alive because Run waits for the
    // response. GTK hands over an allocated path, freed after the copy. A null path leaves chosen
    // empty, so an accepted dialog can still answer like a cancelled one.
    g_signal_connect(dialog, "response",
                     G_CALLBACK(+[](GtkDialog* d, gint response, std::optional<std::string>* out) {
                         if (response != GTK_RESPONSE_ACCEPT)
                             return;
                         gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
                         if (path != nullptr)
                             *out = path;
                         g_free(path);
                     }),
                     &chosen);
    if (Run(dialog, GTK_RESPONSE_ACCEPT, false) != GTK_RESPONSE_ACCEPT)
        return std::nullopt;
    return chosen;
}

bool GtkChoosers::PickColor(const std::string& prompt, const RGBColor& initial, RGBColor& chosen,
                            GtkWindow* over) {
    // The converted prompt is a temporary that lives until the end of this call, so its c_str must
    // not be stored in a variable beforehand.
    GtkWidget* dialog =
        gtk_color_chooser_dialog_new(prompt.empty() ? "Colour" : ToUTF8(prompt).c_str(), over);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
    const GdkRGBA start{Channel(initial.red), Channel(initial.green), Channel(initial.blue), 1};
    gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &start);
    GdkRGBA picked = start;
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, GdkRGBA* out) {
                         if (response == GTK_RESPONSE_OK)
                             gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(d), out);
                     }),
                     &picked);
    if (Run(dialog, GTK_RESPONSE_OK, true) != GTK_RESPONSE_OK)
        return false;
    chosen = RGBColor{Channel(picked.red), Channel(picked.green), Channel(picked.blue)};
    return true;
}

bool GtkChoosers::AskPrint(const Display::PrintRequest& request, GtkWindow* over) {
    const std::string title =
        request.document.empty() ? std::string("Print") : "Print " + ToUTF8(request.document);
    GtkWidget* dialog = gtk_print_unix_dialog_new(title.c_str(), over);
    GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(dialog);
    // Works on a copy, so that the request's resolution and scale, or a dialog then cancelled,
    // leave the kept settings as they were.
    GtkPrintSettings* settings =
        mPrintSettings ? gtk_print_settings_copy(mPrintSettings) : gtk_print_settings_new();
    if (request.resolution > 0)
        gtk_print_settings_set_resolution(settings, request.resolution);
    if (request.scale > 0)
        gtk_print_settings_set_scale(settings, request.scale);
    gtk_print_unix_dialog_set_settings(print, settings);
    g_object_unref(settings);
    // Pages go out as PDF, to a printer or to a file.
    gtk_print_unix_dialog_set_manual_capabilities(
        print,
        GtkPrintCapabilities(GTK_PRINT_CAPABILITY_COPIES | GTK_PRINT_CAPABILITY_COLLATE |
                             GTK_PRINT_CAPABILITY_SCALE | GTK_PRINT_CAPABILITY_GENERATE_PDF));
    g_signal_connect(
        dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, GtkChoosers* self) {
            if (response != GTK_RESPONSE_OK)
                return;
            GtkPrintUnixDialog* print = GTK_PRINT_UNIX_DIALOG(d);
            // Reached only for an accepted dialog, so a cancel keeps the earlier choice. The
            // settings come back as a new reference, while the printer and page setup belong to
            // the dialog and need a reference taken to outlive it.
            self->Forget();
            self->mPrintSettings = gtk_print_unix_dialog_get_settings(print);
            self->mPrinter = gtk_print_unix_dialog_get_selected_printer(print);
            if (self->mPrinter != nullptr)
                g_object_ref(self->mPrinter);
            self->mPageSetup =
                GTK_PAGE_SETUP(g_object_ref(gtk_print_unix_dialog_get_page_setup(print)));
        }),
        this);
    return Run(dialog, GTK_RESPONSE_OK, true) == GTK_RESPONSE_OK;
}

// GTK's page width and height already leave out the margins, so adding the top and left margins
// gives the far edges: Letter with 18-point margins measures 576 by 756 and gives Rect{18, 18,
// 774, 594}. Fractions of a point are cut. The page is written even when a zero size makes the
// answer false.
bool GtkChoosers::ChosenPage(Rect& page) const {
    if (mPageSetup == nullptr)
        return false;
    const auto points = [](gdouble v) { return SInt16(std::clamp<gdouble>(v, 0, 32767)); };
    const SInt16 left = points(gtk_page_setup_get_left_margin(mPageSetup, GTK_UNIT_POINTS));
    const SInt16 top = points(gtk_page_setup_get_top_margin(mPageSetup, GTK_UNIT_POINTS));
    const SInt16 width = points(gtk_page_setup_get_page_width(mPageSetup, GTK_UNIT_POINTS));
    const SInt16 height = points(gtk_page_setup_get_page_height(mPageSetup, GTK_UNIT_POINTS));
    page = Rect{top, left, SInt16(std::min(32767, top + height)),
                SInt16(std::min(32767, left + width))};
    return width > 0 && height > 0;
}

bool GtkChoosers::PrintPDF(const std::string& title, const std::string& pdf) {
    if (mPrinter == nullptr || mPrintSettings == nullptr || pdf.empty())
        return false;
    // The job reads its pages from a file of its own.
    gchar* path = nullptr;
    const gint fd = g_file_open_tmp("quillfern-print-XXXXXX.pdf", &path, nullptr);
    if (fd < 0)
        return false;
    // A short write counts as a failure: no job is made, and the file is still removed below.
    const bool written = write(fd, pdf.data(), pdf.size()) == ssize_t(pdf.size());
    close(fd);
    struct Sent {
        bool done = false;
        bool ok = false;
    } sent;
    GtkPrintJob* job =
        written ? gtk_print_job_new(ToUTF8(title).c_str(), mPrinter, mPrintSettings, mPageSetup)
                : nullptr;
    if (job != nullptr && gtk_print_job_set_source_file(job, path, nullptr)) {
        gtk_print_job_send(
            job,
            +[](GtkPrintJob*, gpointer data, const GError* error) {
                static_cast<Sent*>(data)->ok = error == nullptr;
                static_cast<Sent*>(data)->done = true;
            },
            &sent, nullptr);
        // The callback writes into sent on this stack frame, so the function must not leave before
        // it has run. TRUE makes each turn sleep until there is something to do.
        while (!sent.done)
            g_main_context_iteration(nullptr, TRUE);
    }
    if (job != nullptr)
        g_object_unref(job);
    // Removed only once the send has ended, since the job reads its pages from here.
    g_unlink(path);
    g_free(path);
    return sent.ok;
}

SInt16 GtkChoosers::PopUpMenu(const Display::PopUpRequest& request) {
    if (request.menu == nullptr || request.menu->CountItems() == 0)
        return 0;
    struct State {
        SInt16 chosen = 0;
        bool done = false;
    } state;
    GtkWidget* menu = gtk_menu_new();
    std::vector<GtkWidget*> items;
    for (SInt16 i = 1; i <= request.menu->CountItems(); ++i) {
        const LMenu::Item& source = *request.menu->GetItem(i);
        GtkWidget* item = nullptr;
        // A separator uses up a number too: with one at 2, the entry after it is still 3.
        if (source.text == "-") {
            item = gtk_separator_menu_item_new();
        } else if (source.mark != 0) {
            item = gtk_check_menu_item_new_with_label(source.text.c_str());
            // Setting the item active emits activate, so this has to stay ahead of the connection
            // below. Otherwise a marked item would be recorded as chosen while the menu is still
            // being built.
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
        } else {
            item = gtk_menu_item_new_with_label(source.text.c_str());
        }
        ShowMenuIcon(item, source);
        gtk_widget_set_sensitive(item, source.enabled);
        g_object_set_data(G_OBJECT(item), "quillfern-item", GINT_TO_POINTER(i));
        g_signal_connect(item, "activate", G_CALLBACK(+[](GtkMenuItem* w, State* s) {
                             s->chosen = SInt16(
                                 GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), "quillfern-item")));
                         }),
                         &state);
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
        items.push_back(item);
    }
    // A choice is made just after the menu goes, in the same turn of the loop.
    g_signal_connect(menu, "deactivate",
                     G_CALLBACK(+[](GtkMenuShell*, State* s) { s->done = true; }), &state);
    gtk_widget_show_all(menu);
    // The pop-up item lies under the point.
    int above = 0;
    // For pop-up item 3 below two items of 24 pixels, above is 48 and the menu starts 48 pixels
    // higher. For 0 or 1 nothing is added.
    for (SInt16 i = 1; i < request.popUpItem && i <= SInt16(items.size()); ++i) {
        int natural = 0;
        gtk_widget_get_preferred_height(items[std::size_t(i - 1)], nullptr, &natural);
        above += natural;
    }
    g_object_set(menu, "rect-anchor-dy", -above, nullptr);
    // The point becomes a one-pixel anchor on the root window, and the two north-west gravities
    // put the menu's top left corner there before the offset.
    const GdkRectangle at{request.where.h, request.where.v, 1, 1};
    gtk_menu_popup_at_rect(GTK_MENU(menu), gdk_get_default_root_window(), &at,
                           GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
    // If the menu could not be shown, no deactivate would come and the wait below would not end.
    if (!gtk_widget_get_visible(menu))
        state.done = true;
    // done is looked at only between turns of the loop, so an activate that follows deactivate in
    // the same turn still sets chosen before the loop ends.
    while (!state.done)
        g_main_context_iteration(nullptr, TRUE);
    g_signal_handlers_disconnect_matched(menu, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &state);
    gtk_widget_destroy(menu);
    return state.chosen;
}

} // namespace toolbox::gtk
