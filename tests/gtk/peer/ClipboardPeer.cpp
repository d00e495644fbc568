// Another program on the same screen, for the clipboard tests: it reads and writes the
// general clipboard by MIME type only, as any desktop program does.
//   ClipboardPeer targets            the types offered, one a line
//   ClipboardPeer read TYPE          the bytes of that type (status 2 when it is not offered)
//   ClipboardPeer write TYPE FILE... takes the clipboard with each file's bytes as its type,
//                                    says "ready", and serves until its input closes

#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Offer {
    std::string type;
    std::string bytes;
};
std::vector<Offer> sOffers;

int Targets(GtkClipboard* clipboard) {
    GdkAtom* targets = nullptr;
    gint count = 0;
    if (!gtk_clipboard_wait_for_targets(clipboard, &targets, &count))
        return 0;
    for (gint i = 0; i < count; ++i) {
        gchar* name = gdk_atom_name(targets[i]);
        std::printf("%s\n", name);
        g_free(name);
    }
    g_free(targets);
    return 0;
}

int Read(GtkClipboard* clipboard, const char* type) {
    GtkSelectionData* data =
        gtk_clipboard_wait_for_contents(clipboard, gdk_atom_intern(type, FALSE));
    if (data == nullptr || gtk_selection_data_get_length(data) < 0)
        return 2;
    std::fwrite(gtk_selection_data_get_data(data), 1,
                std::size_t(gtk_selection_data_get_length(data)), stdout);
    gtk_selection_data_free(data);
    return 0;
}

int Write(GtkClipboard* clipboard, int argc, char** argv) {
    for (int i = 2; i + 1 < argc; i += 2) {
        gchar* contents = nullptr;
        gsize length = 0;
        if (!g_file_get_contents(argv[i + 1], &contents, &length, nullptr))
            return 1;
        sOffers.push_back({argv[i], std::string(contents, length)});
        g_free(contents);
    }
    std::vector<GtkTargetEntry> entries;
    for (std::size_t i = 0; i < sOffers.size(); ++i)
        entries.push_back({const_cast<gchar*>(sOffers[i].type.c_str()), 0, guint(i)});
    if (!gtk_clipboard_set_with_data(
            clipboard, entries.data(), guint(entries.size()),
            +[](GtkClipboard*, GtkSelectionData* data, guint info, gpointer) {
                const Offer& offer = sOffers[info];
                gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                       reinterpret_cast<const guchar*>(offer.bytes.data()),
                                       gint(offer.bytes.size()));
            },
            +[](GtkClipboard*, gpointer) { gtk_main_quit(); }, nullptr))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(
        input, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR),
        +[](GIOChannel*, GIOCondition, gpointer) {
            gtk_main_quit();
            return gboolean(FALSE);
        },
        nullptr);
    gtk_main();
    g_io_channel_unref(input);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(nullptr, nullptr) || argc < 2)
        return 1;
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (std::strcmp(argv[1], "targets") == 0)
        return Targets(clipboard);
    if (std::strcmp(argv[1], "read") == 0 && argc == 3)
        return Read(clipboard, argv[2]);
    if (std::strcmp(argv[1], "write") == 0 && argc >= 4 && argc % 2 == 0)
        return Write(clipboard, argc, argv);
    return 1;
}
