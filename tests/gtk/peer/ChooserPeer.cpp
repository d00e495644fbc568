// A start of the screen's toolkit as the program makes it, then the choosers that write the
// toolkit's own settings (the file chooser to open and to save, the colour chooser), each
// opened on the screen and cancelled. What the toolkit and its settings store write on the way
// goes to the standard error, for the test to read.
//   ChooserPeer program   chooses the settings store as the program does before the start
//   ChooserPeer toolkit   leaves the choice to the toolkit

#include "toolbox/display/gtk/SettingsStore.h"

#include <gtk/gtk.h>

#include <cstring>
#include <initializer_list>

namespace {

// Shows the dialog until its first frame is drawn, then cancels it.
void ShowAndCancel(GtkWidget* dialog) {
    g_signal_connect(dialog, "map-event", G_CALLBACK(+[](GtkWidget* d, GdkEvent*, gpointer) {
                         g_idle_add(
                             +[](gpointer data) {
                                 gtk_dialog_response(GTK_DIALOG(data), GTK_RESPONSE_CANCEL);
                                 return gboolean(G_SOURCE_REMOVE);
                             },
                             d);
                         return gboolean(FALSE);
                     }),
                     nullptr);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    while (gtk_events_pending())
        gtk_main_iteration();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "program") == 0)
        toolbox::gtk::ChooseSettingsStore();
    if (!gtk_init_check(nullptr, nullptr))
        return 3;
    for (const GtkFileChooserAction action :
         {GTK_FILE_CHOOSER_ACTION_OPEN, GTK_FILE_CHOOSER_ACTION_SAVE})
        ShowAndCancel(gtk_file_chooser_dialog_new("File", nullptr, action, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_OK", GTK_RESPONSE_ACCEPT,
                                                  nullptr));
    ShowAndCancel(gtk_color_chooser_dialog_new("Colour", nullptr));
    return 0;
}
