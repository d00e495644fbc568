/*
 * Carries drags between GTK and the framework's drop targets, both ways. For a drag coming in, the
 * first motion asks for the data of the wanted types; when the last reply is in, a drag reference
 * is built from them, and from then on motions and the drop go to the pane under the mouse. For a
 * drag going out, the items are offered under MIME names and a nested main loop runs until GTK
 * reports the end. A drag within the program goes through both halves, the drop site being served
 * from inside that nested loop.
 */
#include "toolbox/display/gtk/GtkDrags.h"

#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/display/gtk/MimeFlavors.h"
#include "toolbox/framework/LDragAndDrop.h"
#include "toolbox/framework/LWindow.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace toolbox::gtk {
namespace {

// Used for both directions, so a drag of the program's own finds its actions accepted by its own
// windows.
constexpr GdkDragAction kActions =
    GdkDragAction(GDK_ACTION_COPY | GDK_ACTION_MOVE | GDK_ACTION_LINK);

constexpr OSType kFileFlavorType = FourCC("hfs ");
constexpr OSType kURLFlavorType = FourCC("url ");

// The drag out of this process in progress; its outline places what a drop of it receives.
const Display::DragRequest* sOutgoing = nullptr;

GdkDevice* Pointer() {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

// The drag image under the pointer, where the outline lies about the press.
void SetIcon(GdkDragContext* context, const Display::DragImage& image, const Rect& outline, int x,
             int y, GdkWindow* window) {
    // An image with fewer pixels than its size claims would make the copy below read past their
    // end. GTK's default icon stays in that case.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * std::size_t(image.height))
        return;
    cairo_surface_t* pixels =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(pixels);
    unsigned char* data = cairo_image_surface_get_data(pixels);
    // Cairo may pad its rows, so they are copied one by one at its stride. The flush before and
    // the mark after tell cairo that its memory is written from outside.
    const int stride = cairo_image_surface_get_stride(pixels);
    for (int row = 0; row < image.height; ++row)
        std::memcpy(data + std::size_t(row) * std::size_t(stride),
                    &image.pixels[std::size_t(row) * std::size_t(image.width)],
                    std::size_t(image.width) * 4);
    cairo_surface_mark_dirty(pixels);
    // The opacity is worked in by painting onto a second, clear surface, as the drag icon itself
    // takes no separate opacity.
    cairo_surface_t* icon =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(icon);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_paint_with_alpha(cr, image.opacity);
    cairo_destroy(cr);
    cairo_surface_destroy(pixels);
    // The press, in the image's pixels: the hot spot.
    int originX = 0, originY = 0;
    if (window != nullptr)
        gdk_window_get_origin(window, &originX, &originY);
    // The image's left edge on the screen is the outline's less the offset. With the window at
    // 100, x 30, outline.left 120 and offset.h 5, the press is at 130 and the image starts at 115,
    // so the hot spot is 15 pixels in.
    const int pressX = originX + x - (outline.left - image.offset.h);
    const int pressY = originY + y - (outline.top - image.offset.v);
    // GTK reads the hot spot from the device offset, hence the negative values.
    cairo_surface_set_device_offset(icon, -pressX, -pressY);
    gtk_drag_set_icon_surface(context, icon);
    cairo_surface_destroy(icon);
}

} // namespace

DropSite::DropSite(LWindow& window, GtkWidget* area) : mWindow(window), mArea(area) {
    // No defaults: which types are wanted, and whether the pane takes them, is decided here.
    gtk_drag_dest_set(area, GtkDestDefaults(0), nullptr, 0, kActions);
    g_signal_connect(
        area, "drag-motion",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext* c, gint x, gint y, guint time, DropSite* self) {
            // True claims the place as a drop site, so that GTK keeps sending motions and a leave;
            // whether a drop would be taken is told separately through the drag status.
            return gboolean(self->Motion(c, x, y, time));
        }),
        this);
    g_signal_connect(
        area, "drag-data-received",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext* c, gint, gint, GtkSelectionData* data, guint,
                       guint time, DropSite* self) { self->Received(c, data, time); }),
        this);
    g_signal_connect(
        area, "drag-drop",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext* c, gint x, gint y, guint time, DropSite* self) {
            return gboolean(self->Drop(c, x, y, time));
        }),
        this);
    g_signal_connect(
        area, "drag-leave",
        G_CALLBACK(+[](GtkWidget*, GdkDragContext*, guint, DropSite* self) { self->Leave(); }),
        this);
}

DropSite::~DropSite() {
    // The handlers carry this object as their data and the area may outlive it, so they are cut
    // before the drag's state is given up.
    g_signal_handlers_disconnect_matched(mArea, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    g_idle_remove_by_data(this);
    Forget();
}

bool DropSite::Motion(GdkDragContext* context, int x, int y, unsigned time) {
    // Another context means another drag: what is left of the last one is dropped, and the data of
    // the new one is asked for once, not again on later motions.
    if (context != mContext) {
        Forget();
        mContext = context;
        std::vector<std::string> offered;
        for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
            gchar* name = gdk_atom_name(GDK_POINTER_TO_ATOM(t->data));
            offered.emplace_back(name);
            g_free(name);
        }
        // The private types are read only from a drag of this process.
        const bool ours = gtk_drag_get_source_widget(context) != nullptr;
        const std::vector<std::string> wanted = MimeFlavors::Wanted(offered, ours);
        // Set before the requests go out, because each reply counts it down.
        mPending = int(wanted.size());
        for (const std::string& mime : wanted)
            gtk_drag_get_data(mArea, context, gdk_atom_intern(mime.c_str(), FALSE), time);
    }
    mX = x;
    mY = y;
    // Refuses for now, as no target can judge the drag before its data is in. The place kept above
    // lets the last reply give the real answer even if the mouse rests.
    if (mPending > 0 || !mDrag) {
        gdk_drag_status(context, GdkDragAction(0), time);
        return true;
    }
    Track(x, y);
    const bool takes = mTarget != nullptr && mTarget->CanAcceptCurrentDrag();
    gdk_drag_status(
        context, takes ? gdk_drag_context_get_suggested_action(context) : GdkDragAction(0), time);
    return true;
}

void DropSite::Received(GdkDragContext* context, GtkSelectionData* data, unsigned time) {
    // Ignores a late reply that belongs to an earlier drag, which would otherwise upset the count.
    if (context != mContext || mPending == 0)
        return;
    const gint length = gtk_selection_data_get_length(data);
    // A negative length means that the source could not deliver this type. It adds no data but
    // still counts as a reply; otherwise the drag would wait for it forever.
    if (length >= 0) {
        gchar* name = gdk_atom_name(gtk_selection_data_get_target(data));
        mData[name].assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                           std::size_t(length));
        g_free(name);
    }
    if (--mPending > 0)
        return;
    // All in: the drag as the program's drop targets see it.
    mDrag = std::make_unique<DragReference>();
    const bool ours = gtk_drag_get_source_widget(context) != nullptr;
    mDrag->SetFromThisProcess(ours);
    mDrag->SetAttributes(ours ? DragAttributes(kDragInsideSenderApplication) : DragAttributes(0));
    // The outline and press are known just for a drag begun by this process, through the request
    // it is still waiting on.
    if (ours && sOutgoing != nullptr)
        mDrag->SetSenderOutline(sOutgoing->outline, sOutgoing->press);
    // Ties the item numbers of the import to the items of the drag, so that types with the same
    // number meet in one item: two MIME types for item 0 give one item with the flavours of both.
    std::map<std::size_t, ItemReference> items;
    std::vector<MimeFlavors::Imported> imported;
    for (const auto& [mime, bytes] : mData)
        for (MimeFlavors::Imported& i : MimeFlavors::Import(mime, bytes))
            imported.push_back(std::move(i));
    // A dragged file is a file, as a file manager's drag is, not also a web address.
    const auto isFile = [&](std::size_t item) {
        return std::any_of(imported.begin(), imported.end(), [&](const MimeFlavors::Imported& i) {
            return i.item == item && i.flavor == kFileFlavorType;
        });
    };
    for (const MimeFlavors::Imported& i : imported) {
        if (i.flavor == kURLFlavorType && isFile(i.item))
            continue;
        {
            auto it = items.find(i.item);
            if (it == items.end())
                it = items.emplace(i.item, mDrag->AddItem().reference).first;
            // When two MIME types yield the same flavour for an item, the first one met stays.
            if (mDrag->FindFlavor(it->second, i.flavor) == nullptr)
                mDrag->AddFlavor(it->second, i.flavor, i.data);
        }
    }
    // The drop came before the data was complete. Nothing is pending now and the drag exists, so
    // this second call goes through to the target, with the place and time of the real drop.
    if (mDropWaiting) {
        Drop(context, mX, mY, mDropTime);
        return;
    }
    Track(mX, mY);
    const bool takes = mTarget != nullptr && mTarget->CanAcceptCurrentDrag();
    gdk_drag_status(
        context, takes ? gdk_drag_context_get_suggested_action(context) : GdkDragAction(0), time);
}

bool DropSite::Drop(GdkDragContext* context, int x, int y, unsigned time) {
    // A drop on a context not seen yet begins like a first motion, which asks for the data.
    if (context != mContext)
        Motion(context, x, y, time);
    mX = x;
    mY = y;
    // Puts the drop off while data is outstanding and keeps its time, which finishing the drag
    // needs. The last reply calls again.
    if (mPending > 0 || !mDrag) {
        mDropWaiting = true;
        mDropTime = time;
        return true;
    }
    // Finds the target afresh, as the leave that precedes a drop has cleared it. The pane is thus
    // entered again before it receives.
    Track(x, y);
    bool taken = false;
    if (mTarget != nullptr && LDragAndDrop::IsTarget(mTarget))
        taken = mTarget->ReceiveDrop(mDrag.get());
    // The result travels back to the source, which reads it as the drag's success. FALSE means
    // that the source is not asked to delete what was dragged.
    gtk_drag_finish(context, taken, FALSE, time);
    Forget();
    return true;
}

void DropSite::Leave() {
    if (mTarget != nullptr && LDragAndDrop::IsTarget(mTarget))
        mTarget->LeaveDropArea(mDrag.get());
    mTarget = nullptr;
    // A drop comes just after the leave, in the same turn; otherwise the drag is gone.
    g_idle_add(
        +[](gpointer data) {
            auto* self = static_cast<DropSite*>(data);
            // A drop still waiting for data needs the context and the replies so far, so they are
            // kept. After a finished drop there is nothing left to forget.
            if (!self->mDropWaiting)
                self->Forget();
            return gboolean(G_SOURCE_REMOVE);
        },
        this);
}

void DropSite::Track(int x, int y) {
    GdkWindow* gdk = gtk_widget_get_window(mArea);
    int originX = 0, originY = 0;
    gdk_window_get_origin(gdk, &originX, &originY);
    // Event places are relative to the area; adding its origin gives the screen place that the
    // drag reference and the panes work with.
    const Point global{SInt16(originY + y), SInt16(originX + x)};
    GdkModifierType mask = GdkModifierType(0);
    if (GdkDevice* pointer = Pointer())
        gdk_window_get_device_position(gdk, pointer, nullptr, nullptr, &mask);
    mDrag->SetMouseLocation(global);
    mDrag->SetModifiers(TranslateModifiers(mask));
    // The frontmost pane with a drop target under the mouse.
    LDragAndDrop* found = nullptr;
    // Visits the panes without stopping, and a later match replaces an earlier one, so the last
    // pane visited that takes the point wins.
    mWindow.ForEachPane([&](LPane& pane) {
        LDragAndDrop* target = LDragAndDrop::FindDropTarget(&pane);
        if (target == nullptr || !pane.IsVisible())
            return;
        Point local = global;
        pane.GlobalToPortPoint(local);
        if (target->PointInDropArea(local))
            found = target;
    });
    // The old target is left before the new one is entered. It may have gone since the last
    // motion, so it is checked against the living targets before it is called.
    if (mTarget != nullptr && (mTarget != found || !LDragAndDrop::IsTarget(mTarget))) {
        if (LDragAndDrop::IsTarget(mTarget))
            mTarget->LeaveDropArea(mDrag.get());
        mTarget = nullptr;
    }
    if (found == nullptr)
        return;
    if (mTarget != found) {
        mTarget = found;
        found->EnterDropArea(mDrag.get());
    }
    // Sent on each pass with a target, the one that has just entered it included.
    found->InsideDropArea(mDrag.get());
}

void DropSite::Forget() {
    // The target is told while the drag still exists, since it is handed the reference that the
    // next step frees.
    if (mTarget != nullptr && LDragAndDrop::IsTarget(mTarget))
        mTarget->LeaveDropArea(mDrag.get());
    mTarget = nullptr;
    mDrag.reset();
    mData.clear();
    mPending = 0;
    mContext = nullptr;
    mDropWaiting = false;
}

bool DropSite::Drag(GtkWidget* area, const Display::DragRequest& request) {
    GdkDevice* pointer = Pointer();
    GdkWindow* gdk = gtk_widget_get_window(area);
    GdkModifierType mask = GdkModifierType(0);
    int x = 0, y = 0;
    // Without a pointer or a realized area the mask stays 0, and the button test below turns the
    // drag down.
    if (pointer != nullptr && gdk != nullptr)
        gdk_window_get_device_position(gdk, pointer, &x, &y, &mask);
    // With the button up there is no press to drag from, and nothing would end the drag.
    if (request.items.empty() || !(mask & GDK_BUTTON1_MASK))
        return false;

    struct Offered {
        std::size_t entry; // of the request's items
        std::string mime;
    };
    // Lives on this stack frame while the signal handlers hold its address. The function therefore
    // stays until the drag has ended and disconnects them before it returns.
    struct Source {
        const Display::DragRequest* request;
        std::vector<Offered> offered;
        bool done = false;
        bool taken = false;
    } source{&request, {}};
    GtkTargetList* targets = gtk_target_list_new(nullptr, 0);
    for (std::size_t i = 0; i < request.items.size(); ++i) {
        const Display::DragItem& item = request.items[i];
        for (const std::string& mime : MimeFlavors::TargetsFor(item.flavor, true)) {
            auto it = std::find_if(source.offered.begin(), source.offered.end(),
                                   [&](const Offered& o) { return o.mime == mime; });
            // A MIME name is offered once. If items 0 and 1 both export to it, with ranks 1 and 2,
            // the entry moves from 0 to 1; on equal ranks the earlier item stays.
            if (it != source.offered.end()) {
                const OSType was = request.items[it->entry].flavor;
                if (MimeFlavors::Rank(item.flavor, mime) > MimeFlavors::Rank(was, mime))
                    it->entry = i;
                continue;
            }
            // Empty output from data that is not empty means that the conversion failed, so the
            // type is not offered. An item that is itself empty still is.
            if (MimeFlavors::Export(item.flavor, mime, item.data).empty() && !item.data.empty())
                continue;
            // The program's private flavours go only to this process.
            const bool ownOnly = item.senderOnly || MimeFlavors::IsPrivate(item.flavor);
            // The number given to GTK is the index that the entry is about to get: 0 for the
            // first, 1 for the next. The data handler finds the entry by it, so the two calls must
            // stay together.
            gtk_target_list_add(targets, gdk_atom_intern(mime.c_str(), FALSE),
                                ownOnly ? GTK_TARGET_SAME_APP : 0, guint(source.offered.size()));
            source.offered.push_back({i, mime});
        }
    }
    g_signal_connect(area, "drag-data-get",
                     G_CALLBACK(+[](GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint info,
                                    guint, Source* s) {
                         if (info >= s->offered.size())
                             return;
                         const Offered& o = s->offered[info];
                         const Display::DragItem& item = s->request->items[o.entry];
                         // Converted when a receiver asks for it; the request must stay unchanged
                         // until the drag ends.
                         const std::string bytes =
                             MimeFlavors::Export(item.flavor, o.mime, item.data);
                         gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8,
                                                reinterpret_cast<const guchar*>(bytes.data()),
                                                gint(bytes.size()));
                     }),
                     &source);
    g_signal_connect(area, "drag-end", G_CALLBACK(+[](GtkWidget*, GdkDragContext* c, Source* s) {
                         s->taken = gdk_drag_drop_succeeded(c);
                         s->done = true;
                     }),
                     &source);
    GdkDragContext* context =
        gtk_drag_begin_with_coordinates(area, targets, kActions, 1, nullptr, x, y);
    // The drag holds a reference of its own to the list.
    gtk_target_list_unref(targets);
    if (context != nullptr && request.image)
        SetIcon(context, *request.image, request.outline, x, y, gdk);
    // Kept and put back afterwards, so that a drag begun from within the nested loop does not
    // leave the outer one without its request.
    const Display::DragRequest* outer = sOutgoing;
    sOutgoing = &request;
    // If GTK did not start a drag, no end signal would come, so the loop is skipped and the result
    // stays false.
    if (context != nullptr)
        while (!source.done)
            g_main_context_iteration(nullptr, TRUE);
    sOutgoing = outer;
    g_signal_handlers_disconnect_matched(area, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         &source);
    return source.taken;
}

} // namespace toolbox::gtk
