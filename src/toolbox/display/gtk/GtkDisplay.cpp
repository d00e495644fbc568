/*
 * Runs the framework's event loop on GLib's main loop and passes window, pane, pointer and chooser
 * calls on to GTK. A window gets its peer when first shown and keeps it until destroyed; other
 * calls about a window without a peer do nothing or give an empty answer. Events reach the
 * framework's queue while the main loop runs, and mouse changes are also noted in a separate list
 * that tracking loops take from. The window of the last press is remembered for hit tests and
 * drags.
 */
#include "toolbox/display/gtk/GtkDisplay.h"

#include "toolbox/display/gtk/GtkChoosers.h"
#include "toolbox/display/gtk/GtkDrags.h"
#include "toolbox/display/gtk/GtkFontPanel.h"
#include "toolbox/display/gtk/GtkPasteboard.h"
#include "toolbox/display/gtk/GtkWindowPeer.h"
#include "toolbox/display/gtk/ScreenOverlays.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDialogHandler.h"
#include "toolbox/sys/Clock.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace toolbox::gtk {
namespace {

// Moves while the button is held pile up when nothing follows them; older ones go first.
constexpr std::size_t kMaxMouseChanges = 4096;

GdkDevice* Pointer() {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

// The framework's order is top, left, bottom, right: a monitor 1280 by 1024 at x 1920, y 0 becomes
// {0, 1920, 1024, 3200}.
Rect ToRect(const GdkRectangle& r) {
    return Rect{SInt16(r.y), SInt16(r.x), SInt16(r.y + r.height), SInt16(r.x + r.width)};
}

// The monitors, the primary one first.
std::vector<GdkMonitor*> Monitors() {
    GdkDisplay* display = gdk_display_get_default();
    std::vector<GdkMonitor*> monitors;
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    // A desktop may name no primary monitor; the list then simply follows GDK's numbering. With
    // one, the loop below skips it so that it is not listed twice.
    if (primary)
        monitors.push_back(primary);
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i)
        if (GdkMonitor* m = gdk_display_get_monitor(display, i); m != primary)
            monitors.push_back(m);
    return monitors;
}

} // namespace

GtkDisplay::GtkDisplay()
    : mOverlays(std::make_unique<ScreenOverlays>()), mChoosers(std::make_unique<GtkChoosers>()) {}

GtkDisplay::~GtkDisplay() {
    // The peers go first, while the overlays and choosers still exist, and the last drain runs
    // whatever their going left pending on the main loop.
    mPeers.clear();
    mOverlays.reset();
    mPasteboard.reset();
    mFontPanel.reset();
    Drain();
}

// Does not block: it returns as soon as nothing is pending. GTK's handlers run inside it, so the
// event queue, the mouse changes and the windows may differ afterwards.
void GtkDisplay::Drain() {
    while (g_main_context_pending(nullptr))
        g_main_context_iteration(nullptr, FALSE);
}

bool GtkDisplay::WaitNextEvent(EventRecord& event, UInt32 sleepTicks) {
    // While tasks wait for idle time, the wait lasts a tick at most.
    if (LPeriodical::AnyWaiting())
        sleepTicks = std::min<UInt32>(sleepTicks, 1);
    // The menus the user may open next show what the framework's hold now.
    for (auto& [window, peer] : mPeers)
        peer->MirrorMenuBar();
    Drain();
    if (!HasQueuedEvent() && sleepTicks > 0) {
        // The callback writes to this local, so the timer must not outlive the block. If an event
        // ends the wait first, the timer is removed by hand; if it has fired, it has already
        // removed itself and its number is no longer valid.
        bool elapsed = false;
        const guint timer = g_timeout_add(
            std::max<guint>(1, sleepTicks * 1000 / Clock::kTicksPerSecond),
            +[](gpointer data) {
                *static_cast<bool*>(data) = true;
                return gboolean(G_SOURCE_REMOVE);
            },
            &elapsed);
        while (!HasQueuedEvent() && !elapsed)
            g_main_context_iteration(nullptr, TRUE);
        if (!elapsed)
            g_source_remove(timer);
    }
    // The waiting is done by now, so the base class is asked without any sleep.
    if (!Display::WaitNextEvent(event, 0))
        return false;
    // The press now reported, and what came before it, are no longer news to a tracking loop.
    if (event.what == mouseDown)
        while (!mMouseChanges.empty()) {
            // Takes changes off up to and including the first press: Drag, Up, Down, Drag leaves
            // just the last Drag for the tracking loop. Without this the loop would see its own
            // press, or an old release, as something new.
            const MouseEvent::Kind kind = mMouseChanges.front().kind;
            mMouseChanges.pop_front();
            if (kind == MouseEvent::Kind::Down)
                break;
        }
    return true;
}

LWindow* GtkDisplay::FindWindowAt(Point global) const {
    // The screen knows which window took the press, however the windows overlap.
    if (mPressedWindow != nullptr && mPressedWindow->IsVisible()) {
        // The right and bottom edges lie outside: a window from 100 to 300 takes h 100 to 299. A
        // point elsewhere is left to the base class, as the remembered press says nothing about
        // it.
        const Rect b = mPressedWindow->GetGlobalBounds();
        if (global.h >= b.left && global.h < b.right && global.v >= b.top && global.v < b.bottom)
            return mPressedWindow;
    }
    return Display::FindWindowAt(global);
}

std::vector<Rect> GtkDisplay::ScreenBounds() const {
    std::vector<Rect> screens;
    for (GdkMonitor* m : Monitors()) {
        GdkRectangle r;
        gdk_monitor_get_geometry(m, &r);
        screens.push_back(ToRect(r));
    }
    return screens;
}

std::vector<Rect> GtkDisplay::AvailableBounds() const {
    std::vector<Rect> available;
    for (GdkMonitor* m : Monitors()) {
        GdkRectangle r;
        gdk_monitor_get_workarea(m, &r);
        available.push_back(ToRect(r));
    }
    return available;
}

Point GtkDisplay::MouseLocation() const {
    GdkDevice* pointer = Pointer();
    if (pointer == nullptr)
        return Display::MouseLocation();
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    return Point{SInt16(y), SInt16(x)};
}

// Asks the device for its state at this moment, whatever changes still wait in the list. Without a
// pointer the button counts as up, which lets tracking loops end.
bool GtkDisplay::IsButtonDown() const {
    GdkDevice* pointer = Pointer();
    if (pointer == nullptr)
        return false;
    GdkModifierType mask = GdkModifierType(0);
    gdk_window_get_device_position(gdk_get_default_root_window(), pointer, nullptr, nullptr, &mask);
    return (mask & GDK_BUTTON1_MASK) != 0;
}

bool GtkDisplay::IsStillDown() const {
    // Draining first brings in a release that has happened but not been handled. A queued Up or
    // Down means that the tracked press is over, even if the button is down again by now; queued
    // drags do not count.
    Drain();
    const bool pending =
        std::any_of(mMouseChanges.begin(), mMouseChanges.end(),
                    [](const MouseEvent& e) { return e.kind != MouseEvent::Kind::Drag; });
    return !pending && IsButtonDown();
}

UInt32 GtkDisplay::DoubleClickTicks() const {
    // Stands if the setting cannot be read. A setting of zero or less is taken as 1 ms before the
    // conversion to ticks.
    gint ms = 500;
    g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &ms, nullptr);
    return UInt32(std::max(1, ms) * Clock::kTicksPerSecond / 1000);
}

// Gives the oldest change not yet reported, or waits for one. The wait is cut into ticks so that
// the button is looked at again after each: should a release never arrive as an event, the caller
// still gets an Up, at the pointer's place, and its loop ends.
Display::MouseEvent GtkDisplay::WaitMouseEvent() {
    for (;;) {
        Drain();
        if (!mMouseChanges.empty()) {
            const MouseEvent next = mMouseChanges.front();
            mMouseChanges.pop_front();
            return next;
        }
        // The button is up and no release is on its way: the user let go.
        if (!IsButtonDown())
            return MouseEvent{MouseEvent::Kind::Up, MouseLocation()};
        bool elapsed = false;
        const guint timer = g_timeout_add(
            1000 / Clock::kTicksPerSecond,
            +[](gpointer data) {
                *static_cast<bool*>(data) = true;
                return gboolean(G_SOURCE_REMOVE);
            },
            &elapsed);
        while (mMouseChanges.empty() && !elapsed)
            g_main_context_iteration(nullptr, TRUE);
        if (!elapsed)
            g_source_remove(timer);
    }
}

void GtkDisplay::NoteMouse(MouseEvent::Kind kind, Point where) {
    // At the limit the oldest drag makes room, so presses and releases survive a long pile of
    // moves. The front entry goes instead when the list holds no drag at all.
    if (mMouseChanges.size() >= kMaxMouseChanges) {
        auto drag =
            std::find_if(mMouseChanges.begin(), mMouseChanges.end(),
                         [](const MouseEvent& e) { return e.kind == MouseEvent::Kind::Drag; });
        mMouseChanges.erase(drag == mMouseChanges.end() ? mMouseChanges.begin() : drag);
    }
    mMouseChanges.push_back(MouseEvent{kind, where});
}

void GtkDisplay::RunModalStep(StDialogHandler& handler) {
    // The dialog's controls are widgets that broadcast as the user works them, and its
    // panes take presses and updates as events of the loop.
    const LWindow* dialog = handler.GetDialog();
    // The body runs before the test, so a dialog that is not on the screen still gets one event.
    // After that the step goes on until the handler has a message, or the dialog is hidden or
    // loses its peer. The wait of 6 ticks at most keeps idle work going while the user does
    // nothing.
    do {
        EventRecord event;
        const bool got = WaitNextEvent(event, 6);
        if (LApplication* app = LApplication::GetApplication())
            got ? app->DispatchEvent(event) : Idle();
        else if (!got)
            Idle();
    } while (handler.GetMessage() == msg_Nothing && dialog != nullptr && dialog->IsVisible() &&
             WidgetOf(*dialog) != nullptr);
}

std::optional<std::string> GtkDisplay::AskFile(const FileRequest& request) {
    return GtkChoosers::AskFile(request, FrontDocumentWindow());
}

SInt16 GtkDisplay::PopUpMenu(const PopUpRequest& request) {
    return GtkChoosers::PopUpMenu(request);
}

bool GtkDisplay::Drag(const DragRequest& request) {
    // The drag starts from the drawing area of the window last pressed. If that window has been
    // destroyed since, or there was no press yet, nothing is dragged.
    WindowPeer* peer = mPressedWindow ? PeerOf(*mPressedWindow) : nullptr;
    return peer != nullptr && DropSite::Drag(peer->Area(), request);
}

bool GtkDisplay::PickColor(const std::string& prompt, const RGBColor& initial, RGBColor& chosen) {
    return GtkChoosers::PickColor(prompt, initial, chosen, FrontDocumentWindow());
}

bool GtkDisplay::AskPrint(const PrintRequest& request) {
    return mChoosers->AskPrint(request, FrontDocumentWindow());
}

bool GtkDisplay::PrintPages(const std::string& title, const std::string& pdf) {
    return mChoosers->PrintPDF(title, pdf);
}

bool GtkDisplay::ChosenPage(Rect& page) const { return mChoosers->ChosenPage(page); }

// Made on the first call and owned by the display, so the pointer holds until the display goes.
Pasteboard* GtkDisplay::GetPasteboard() {
    if (!mPasteboard)
        mPasteboard = std::make_unique<GtkPasteboard>();
    return mPasteboard.get();
}

FontPanel& GtkDisplay::GetFontPanel() {
    if (!mFontPanel)
        mFontPanel = std::make_unique<GtkFontPanel>();
    return *mFontPanel;
}

void GtkDisplay::SysBeep(SInt16) { gdk_display_beep(gdk_display_get_default()); }

void GtkDisplay::ShowScreenLine(Point from, Point to, SInt16 width) {
    mOverlays->ShowLine(from, to, width);
}

void GtkDisplay::HideScreenLine() { mOverlays->HideLine(); }

void GtkDisplay::ShowBalloon(const Balloon& balloon) { mOverlays->ShowBalloon(balloon); }

void GtkDisplay::HideBalloon() { mOverlays->HideBalloon(); }

RGBColor GtkDisplay::SelectionColor() const {
    // The theme's colour for selected text in an entry.
    GtkWidget* entry = gtk_entry_new();
    // A new widget has a floating reference, and this entry has no container to take it over.
    // Sinking it makes it ours, and the unref below then destroys the entry.
    g_object_ref_sink(entry);
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    GdkRGBA colour;
    const bool found = gtk_style_context_lookup_color(style, "theme_selected_bg_color", &colour);
    g_object_unref(entry);
    if (!found)
        return Display::SelectionColor();
    // Brings a colour part from 0..1 to 16 bits, clamped first so that it cannot wrap: 0.5 gives
    // 32767.5, rounded to 32768, and 1.2 gives 65535.
    const auto channel = [](double v) {
        return UInt16(std::lround(std::clamp(v, 0.0, 1.0) * 65535));
    };
    return RGBColor{channel(colour.red), channel(colour.green), channel(colour.blue)};
}

// Takes the first match in the framework's window list. A window that has no peer is passed over,
// and callers must be ready for null.
GtkWindow* GtkDisplay::FrontDocumentWindow() const {
    // A window of no commander (a progress placard) belongs to no document.
    for (LWindow* w : LWindow::GetWindowList())
        if (w->IsVisible() && !w->IsModal() && !w->IsFloating() &&
            w->GetSuperCommander() != nullptr)
            if (GtkWidget* widget = WidgetOf(*w))
                return GTK_WINDOW(widget);
    return nullptr;
}

// Looks up with find, not with the index operator, so that asking about an unknown window does not
// leave an empty entry that the loops over the peers would trip on.
WindowPeer* GtkDisplay::PeerOf(const LWindow& window) const {
    auto it = mPeers.find(&window);
    return it == mPeers.end() ? nullptr : it->second.get();
}

GtkWidget* GtkDisplay::WidgetOf(const LWindow& window) const {
    WindowPeer* peer = PeerOf(window);
    return peer ? peer->Toplevel() : nullptr;
}

GtkWidget* GtkDisplay::MenuBarOf(const LWindow& window) const {
    WindowPeer* peer = PeerOf(window);
    return peer ? peer->MenuBar() : nullptr;
}

// A pane that is in no window has no widget either.
GtkWidget* GtkDisplay::ControlOf(const LPane& pane) const {
    const LWindow* window = pane.GetHostWindow();
    WindowPeer* peer = window ? PeerOf(*window) : nullptr;
    return peer ? peer->ControlOf(pane) : nullptr;
}

GtkIMContext* GtkDisplay::InputContextOf(const LWindow& window) const {
    WindowPeer* peer = PeerOf(window);
    return peer ? peer->InputContext() : nullptr;
}

void GtkDisplay::SetInputContextOf(const LWindow& window, GtkIMContext* context) {
    if (WindowPeer* peer = PeerOf(window))
        peer->SetInputContext(context);
}

std::string GtkDisplay::CompositionShownIn(const LWindow& window) const {
    WindowPeer* peer = PeerOf(window);
    return peer ? peer->ShownComposition() : std::string();
}

void GtkDisplay::WindowShown(LWindow& window) {
    // Makes an empty slot for a window not seen before, filled just below. Hiding keeps the peer,
    // so a window shown again gets the same one back.
    auto& peer = mPeers[&window];
    if (!peer)
        peer = std::make_unique<WindowPeer>(*this, window);
    peer->Show();
    PalettesGoWith(window);
}

std::optional<Rect> GtkDisplay::WindowStructure(const LWindow& window) const {
    WindowPeer* peer = PeerOf(window);
    if (peer == nullptr)
        return std::nullopt;
    return peer->Structure();
}

void GtkDisplay::WindowHidden(LWindow& window) {
    if (WindowPeer* peer = PeerOf(window))
        peer->Hide();
}

void GtkDisplay::WindowBoundsChanged(LWindow& window) {
    if (WindowPeer* peer = PeerOf(window))
        peer->PlaceAtBounds();
}

void GtkDisplay::WindowSelected(LWindow& window) {
    WindowPeer* peer = PeerOf(window);
    if (peer == nullptr)
        return;
    peer->Present();
    PalettesGoWith(window);
}

// Makes the floating windows transient for this one, which asks the window manager to keep them
// above it. A floating or modal window coming forward changes nothing, so the palettes stay with
// their document.
void GtkDisplay::PalettesGoWith(const LWindow& window) {
    WindowPeer* peer = PeerOf(window);
    if (peer == nullptr || window.IsFloating() || window.IsModal())
        return;
    for (auto& [other, palette] : mPeers)
        if (other->IsFloating())
            gtk_window_set_transient_for(GTK_WINDOW(palette->Toplevel()),
                                         GTK_WINDOW(peer->Toplevel()));
}

void GtkDisplay::WindowDestroyed(LWindow& window) {
    // Must be cleared with the window, since hit tests and drags follow this pointer.
    if (mPressedWindow == &window)
        mPressedWindow = nullptr;
    mPeers.erase(&window);
}

void GtkDisplay::WindowInvalidated(LWindow& window) {
    if (WindowPeer* peer = PeerOf(window))
        peer->Invalidate();
}

void GtkDisplay::WindowDrawnNow(LWindow& window) {
    if (WindowPeer* peer = PeerOf(window))
        peer->ShowNow();
}

void GtkDisplay::PaneChanged(LPane& pane) {
    // With no window shown yet there is no widget to update, so the pane's window is not even
    // looked up.
    if (mPeers.empty())
        return;
    const LWindow* window = pane.GetHostWindow();
    if (WindowPeer* peer = window ? PeerOf(*window) : nullptr)
        peer->PaneChanged(pane);
}

void GtkDisplay::PaneDestroyed(LPane& pane) {
    // Tells the peers one and all instead of asking the pane for its window at this stage of its
    // life.
    for (auto& [window, peer] : mPeers)
        peer->PaneDestroyed(pane);
}

} // namespace toolbox::gtk
