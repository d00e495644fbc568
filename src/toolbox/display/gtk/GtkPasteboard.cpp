/*
 * Keeps a local copy of the desktop clipboard in step with its owner, in both directions. A local
 * change goes through Changed to Offer, which claims the clipboard with a list of targets; GTK
 * later calls back with a target's index and Supply makes the bytes. A read goes through Fetch,
 * which calls ReadFromOwner only when the local copy is out of date. Two flags steer this: mHeld
 * says the copy matches the clipboard, and mBusy keeps the class's own reading and offering from
 * setting off another round.
 */
#include "toolbox/display/gtk/GtkPasteboard.h"

#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/MimeFlavors.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace toolbox::gtk {
namespace {

constexpr const char* kSelf = "quillfern-pasteboard";

// GTK's callbacks receive the plain GObject given as owner, so the way back to the pasteboard is
// the pointer stored on it under kSelf.
GtkPasteboard* SelfOf(gpointer owner) {
    return static_cast<GtkPasteboard*>(g_object_get_data(G_OBJECT(owner), kSelf));
}

} // namespace

GtkPasteboard::GtkPasteboard()
    : mClipboard(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD)),
      mOwner(G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr))) {
    g_object_set_data(mOwner, kSelf, this);
    g_signal_connect(mClipboard, "owner-change",
                     G_CALLBACK(+[](GtkClipboard* clipboard, GdkEvent*, GtkPasteboard* self) {
                         // The owner is null when another program holds the clipboard, so the copy
                         // goes stale then, but not on news of our own claim.
                         if (gtk_clipboard_get_owner(clipboard) != self->mOwner)
                             self->mHeld = false;
                     }),
                     this);
}

GtkPasteboard::~GtkPasteboard() {
    g_signal_handlers_disconnect_matched(mClipboard, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         this);
    // Clearing the clipboard runs the clear callback, which leaves mHeld alone while this is set.
    // The owner object must outlive that call, so it is released last.
    mBusy = true;
    if (gtk_clipboard_get_owner(mClipboard) == mOwner)
        gtk_clipboard_clear(mClipboard);
    g_object_unref(mOwner);
}

void GtkPasteboard::Fetch() const {
    // While this program owns the clipboard, the copy is the source and there is nothing to read.
    if (mBusy || (mHeld && gtk_clipboard_get_owner(mClipboard) == mOwner))
        return;
    GtkDisplay::Drain(); // news of another owner
    if (!mHeld)
        const_cast<GtkPasteboard*>(this)->ReadFromOwner();
}

void GtkPasteboard::ReadFromOwner() {
    // The waits below run the main loop, so Fetch and Changed can be entered meanwhile; both
    // return at once while this is set.
    mBusy = true;
    Pasteboard::Clear();
    GdkAtom* targets = nullptr;
    gint count = 0;
    if (gtk_clipboard_wait_for_targets(mClipboard, &targets, &count)) {
        std::vector<std::string> offered;
        for (gint i = 0; i < count; ++i) {
            gchar* name = gdk_atom_name(targets[i]);
            offered.emplace_back(name);
            g_free(name);
        }
        g_free(targets);
        // Another program's data: its private types are not the program's own.
        for (const std::string& mime : MimeFlavors::Wanted(offered, false)) {
            GtkSelectionData* data =
                gtk_clipboard_wait_for_contents(mClipboard, gdk_atom_intern(mime.c_str(), FALSE));
            if (data == nullptr)
                continue;
            const gint length = gtk_selection_data_get_length(data);
            // A negative length means the owner could not deliver the type; zero is valid, empty
            // data.
            if (length >= 0) {
                const std::string bytes(
                    reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                    std::size_t(length));
                for (const MimeFlavors::Imported& i : MimeFlavors::Import(mime, bytes)) {
                    // Data of item 0 is stored twice, as a flavour of the whole pasteboard and
                    // under item ID 1; item 1 goes only under ID 2.
                    if (i.item == 0)
                        PutFlavor(i.flavor, i.data);
                    PutItemFlavor(ItemID(i.item + 1), MimeFlavors::TypeOfFlavor(i.flavor), i.data);
                }
            }
            gtk_selection_data_free(data);
        }
    }
    // Set even when no targets came: the copy is then empty and is not read again until the owner
    // changes.
    mHeld = true;
    mBusy = false;
}

void GtkPasteboard::Changed() {
    if (mBusy)
        return;
    mHeld = true;
    Offer();
}

void GtkPasteboard::Offer() {
    mBusy = true;
    mOffered.clear();
    const auto add = [&](OSType flavor, const std::string& bytes) {
        for (const std::string& mime : MimeFlavors::TargetsFor(flavor, false)) {
            // Empty output from non-empty input means the conversion failed; a flavour that is
            // itself empty is still offered.
            if (MimeFlavors::Export(flavor, mime, bytes).empty() && !bytes.empty())
                continue; // not data of that type
            // Each MIME type is offered once, from the flavour of highest rank. On a tie the
            // earlier one stays, so whole-pasteboard flavours win over those of items.
            auto it = std::find_if(mOffered.begin(), mOffered.end(),
                                   [&](const Offered& o) { return o.mime == mime; });
            if (it == mOffered.end())
                mOffered.push_back({flavor, mime});
            else if (MimeFlavors::Rank(flavor, mime) > MimeFlavors::Rank(it->flavor, mime))
                it->flavor = flavor;
        }
    };
    for (const auto& [flavor, bytes] : HeldFlavors())
        add(flavor, bytes);
    for (std::size_t index = 1; index <= ItemCount(); ++index) {
        ItemID id = 0;
        std::vector<std::string> types;
        if (ItemIdentifier(index, id) != noErr || ItemFlavors(id, types) != noErr)
            continue;
        for (const std::string& type : types) {
            std::string bytes;
            if (const OSType flavor = MimeFlavors::FlavorOfType(type);
                flavor != 0 && ItemFlavorData(id, type, bytes) == noErr)
                add(flavor, bytes);
        }
    }
    // The entries borrow the strings in mOffered, so they are built only once that list has
    // stopped growing. Each carries its index as info: a request for entry 2 arrives as Supply(2),
    // so the list must stay as it is until the next offer.
    std::vector<GtkTargetEntry> entries;
    for (std::size_t i = 0; i < mOffered.size(); ++i)
        entries.push_back({const_cast<gchar*>(mOffered[i].mime.c_str()), 0, guint(i)});
    gtk_clipboard_set_with_owner(
        mClipboard, entries.data(), guint(entries.size()),
        +[](GtkClipboard*, GtkSelectionData* data, guint info, gpointer owner) {
            GtkPasteboard* self = SelfOf(owner);
            if (self == nullptr)
                return;
            const std::string bytes = self->Supply(info);
            gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                   reinterpret_cast<const guchar*>(bytes.data()),
                                   gint(bytes.size()));
        },
        +[](GtkClipboard*, gpointer owner) {
            if (GtkPasteboard* self = SelfOf(owner); self != nullptr && !self->mBusy)
                self->mHeld = false;
        },
        mOwner);
    // Every type offered may be kept by a clipboard manager when the program quits.
    gtk_clipboard_set_can_store(mClipboard, entries.data(), gint(entries.size()));
    mBusy = false;
}

void GtkPasteboard::KeepAfterQuit() {
    // Waits for the manager to copy the types; with no manager it returns at once.
    if (!mHeld || gtk_clipboard_get_owner(mClipboard) != mOwner)
        return;
    gtk_clipboard_store(mClipboard);
    // The manager takes the clipboard over; once that news is in, quitting leaves it there.
    GtkDisplay::Drain();
}

// Looks for the flavour on the whole pasteboard first, then in the items in order, taking the
// first that has it. The conversion is done anew for each request, and an unknown index or absent
// flavour gives empty bytes.
std::string GtkPasteboard::Supply(std::size_t index) const {
    if (index >= mOffered.size())
        return {};
    const Offered& offered = mOffered[index];
    if (const std::optional<std::string> bytes = GetFlavor(offered.flavor))
        return MimeFlavors::Export(offered.flavor, offered.mime, *bytes);
    const std::string type = MimeFlavors::TypeOfFlavor(offered.flavor);
    for (std::size_t i = 1; i <= ItemCount(); ++i) {
        ItemID id = 0;
        std::string bytes;
        if (ItemIdentifier(i, id) == noErr && ItemFlavorData(id, type, bytes) == noErr)
            return MimeFlavors::Export(offered.flavor, offered.mime, bytes);
    }
    return {};
}

} // namespace toolbox::gtk
