#include "toolbox/display/gtk/GtkWindowPeer.h"

#include "toolbox/display/gtk/GtkControls.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/GtkDrags.h"
#include "toolbox/display/gtk/GtkKeys.h"
#include "toolbox/display/gtk/GtkMenuBar.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/TextInputClient.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xatom.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace toolbox::gtk {
namespace {

// Runs the framework's side of a GTK signal; nothing may be thrown back into GTK.
template <typename F> void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillfern: %s failed: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "quillfern: %s failed\n", what);
    }
}

Point GlobalPoint(double xRoot, double yRoot) {
    return Point{SInt16(std::lround(yRoot)), SInt16(std::lround(xRoot))};
}

EventRecord MakeEvent(UInt16 what, Point where, unsigned state) {
    EventRecord event;
    event.what = what;
    event.when = TickCount();
    event.where = where;
    event.modifiers = TranslateModifiers(state);
    return event;
}

// Whether the widget with the keyboard focus edits text of its own.
bool FocusEditsText(GtkWidget* toplevel) {
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(toplevel));
    return focus != nullptr &&
           (GTK_IS_EDITABLE(focus) || GTK_IS_TREE_VIEW(focus) || GTK_IS_COMBO_BOX(focus));
}

} // namespace

WindowPeer::WindowPeer(GtkDisplay& display, LWindow& window)
    : mDisplay(display), mWindow(window), mToplevel(gtk_window_new(GTK_WINDOW_TOPLEVEL)),
      mArea(gtk_drawing_area_new()) {
    GtkWindow* gw = GTK_WINDOW(mToplevel);
    // A window's bounds are its content's: a window manager's frame goes around them, not in
    // their place.
    gtk_window_set_gravity(gw, GDK_GRAVITY_STATIC);
    // A palette stands over the document windows it serves, not over every window: the
    // dialogs and alerts that come later stand over it.
    if (window.IsFloating())
        gtk_window_set_type_hint(gw, GDK_WINDOW_TYPE_HINT_UTILITY);
    // A dialog says it is one: with no document window to stand over, a window manager keeps
    // a plain window under the application's palettes, and the dialog's buttons with it.
    if (window.IsModal()) {
        gtk_window_set_type_hint(gw, GDK_WINDOW_TYPE_HINT_DIALOG);
        gtk_window_set_modal(gw, TRUE);
    }
    gtk_window_set_title(gw, window.GetUTF8Descriptor().c_str());

    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(mToplevel), box);
    if (!window.IsFloating() && !window.IsModal()) {
        mMenuBar = std::make_unique<MenuBarPeer>();
        // The bar's titles grow as the program adds menus, and a window manager answers a size
        // asked before with that size still: the bar lies in a strip that clips it while the
        // window is narrower than its titles, rather than giving the window a least width it
        // was not yet given. The window is then widened to the titles (MirrorMenuBar).
        GtkWidget* strip = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(strip), GTK_POLICY_EXTERNAL,
                                       GTK_POLICY_NEVER);
        gtk_scrolled_window_set_propagate_natural_width(GTK_SCROLLED_WINDOW(strip), TRUE);
        gtk_widget_set_can_focus(strip, FALSE); // the keys pass it by, to the bar or the content
        GtkWidget* view = gtk_viewport_new(nullptr, nullptr);
        gtk_viewport_set_shadow_type(GTK_VIEWPORT(view), GTK_SHADOW_NONE);
        gtk_container_add(GTK_CONTAINER(view), mMenuBar->Widget());
        gtk_container_add(GTK_CONTAINER(strip), view);
        gtk_widget_show(view);
        // The strip shows when the bar does, which is when it has menus.
        gtk_widget_set_no_show_all(strip, TRUE);
        g_object_bind_property(mMenuBar->Widget(), "visible", strip, "visible",
                               G_BINDING_SYNC_CREATE);
        gtk_box_pack_start(GTK_BOX(box), strip, FALSE, FALSE, 0);
        mMenuBar->Mirror();
    }
    GtkWidget* overlay = gtk_overlay_new();
    gtk_box_pack_start(GTK_BOX(box), overlay, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(overlay), mArea);
    gtk_widget_set_can_focus(mArea, TRUE);
    gtk_widget_add_events(mArea, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                     GDK_POINTER_MOTION_MASK | GDK_KEY_PRESS_MASK |
                                     GDK_KEY_RELEASE_MASK);
    mOverlay = overlay;
    mControls = std::make_unique<ControlSet>(overlay);
    mDropSite = std::make_unique<DropSite>(window, mArea);

    g_signal_connect(mArea, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, WindowPeer* self) {
                         Guarded("drawing a window", [&] { self->Paint(cr); });
                         return gboolean(TRUE);
                     }),
                     this);
    const auto onButton = +[](GtkWidget*, GdkEventButton* e, WindowPeer* self) -> gboolean {
        // Double and triple presses come as presses of their own; the framework times them.
        if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE)
            return TRUE;
        if (e->button != 1 && e->button != 3)
            return FALSE;
        const bool down = e->type == GDK_BUTTON_PRESS;
        const Point where = GlobalPoint(e->x_root, e->y_root);
        unsigned state = e->state;
        if (down)
            state |= GDK_BUTTON1_MASK;
        else
            state &= ~unsigned(GDK_BUTTON1_MASK);
        EventRecord event = MakeEvent(down ? mouseDown : mouseUp, where, state);
        if (e->button == 3) // the other button is a press with Control held
            event.modifiers |= controlKey;
        if (down) {
            gtk_widget_grab_focus(self->mArea);
            self->mDisplay.NotePress(self->mWindow);
        }
        self->mDisplay.NoteMouse(
            down ? Display::MouseEvent::Kind::Down : Display::MouseEvent::Kind::Up, where);
        self->mDisplay.PostEvent(event);
        return TRUE;
    };
    gtk_widget_add_events(mArea, GDK_SCROLL_MASK);
    g_signal_connect(mArea, "scroll-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventScroll* e, WindowPeer* self) {
                         Display::WheelEvent wheel;
                         wheel.modifiers =
                             MakeEvent(nullEvent, GlobalPoint(e->x_root, e->y_root), e->state)
                                 .modifiers;
                         switch (e->direction) {
                         case GDK_SCROLL_UP:
                             wheel.delta = 1;
                             break;
                         case GDK_SCROLL_DOWN:
                             wheel.delta = -1;
                             break;
                         case GDK_SCROLL_LEFT:
                             wheel.axis = Display::kWheelAxisX;
                             wheel.delta = 1;
                             break;
                         case GDK_SCROLL_RIGHT:
                             wheel.axis = Display::kWheelAxisX;
                             wheel.delta = -1;
                             break;
                         default:
                             return gboolean(FALSE);
                         }
                         self->mDisplay.WheelMoved(wheel);
                         return gboolean(TRUE);
                     }),
                     this);
    g_signal_connect(mArea, "button-press-event", G_CALLBACK(onButton), this);
    g_signal_connect(mArea, "button-release-event", G_CALLBACK(onButton), this);
    g_signal_connect(mArea, "motion-notify-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventMotion* e, WindowPeer* self) {
                         const Point where = GlobalPoint(e->x_root, e->y_root);
                         if (e->state & GDK_BUTTON1_MASK) {
                             self->mDisplay.NoteMouse(Display::MouseEvent::Kind::Drag, where);
                         } else {
                             // Only the latest move matters.
                             self->mDisplay.FlushEvents(osMask);
                             EventRecord event = MakeEvent(osEvt, where, e->state);
                             event.message = UInt32(mouseMovedMessage) << 24;
                             self->mDisplay.PostEvent(event);
                         }
                         return gboolean(TRUE);
                     }),
                     this);
    const auto onKey = +[](GtkWidget*, GdkEventKey* e, WindowPeer* self) -> gboolean {
        const bool down = e->type == GDK_KEY_PRESS;
        const UInt16 modifiers = TranslateModifiers(e->state);
        if (const UInt8 code = ModifierKeyCode(e->keyval); code != 0xFF) {
            self->mDisplay.SetKeyDown(code, down);
            return FALSE;
        }
        const bool enter = e->keyval == GDK_KEY_Return || e->keyval == GDK_KEY_KP_Enter ||
                           e->keyval == GDK_KEY_ISO_Enter;
        // In a dialog Return presses the default button and Escape the Cancel button, even
        // from a text field; a disabled one is not pressed.
        if (down && self->mWindow.IsModal() && !(modifiers & cmdKey)) {
            if ((enter || e->keyval == GDK_KEY_Escape) && self->PressButton(enter))
                return TRUE;
        }
        // A text field, list or pop-up takes its own keys; Command keys go to the menus. A
        // one-line field has no use for Return, which goes on up the commander chain.
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(self->mToplevel));
        if (FocusEditsText(self->mToplevel) && !(modifiers & cmdKey) &&
            !(enter && GTK_IS_ENTRY(focus)))
            return FALSE;
        // Dead keys, compose sequences and input methods give a text pane their text through
        // the window's input method; what it does not take is a key as any other.
        if (!(modifiers & cmdKey) && self->InputClient() != nullptr &&
            gtk_im_context_filter_keypress(self->mInput, e))
            return TRUE;
        guint unshifted = e->keyval;
        gdk_keymap_translate_keyboard_state(gdk_keymap_get_for_display(gdk_display_get_default()),
                                            e->hardware_keycode, GdkModifierType(0), e->group,
                                            &unshifted, nullptr, nullptr, nullptr);
        const TranslatedKey key = TranslateKey(e->keyval, unshifted);
        if (key.keyCode != 0xFF)
            self->mDisplay.SetKeyDown(key.keyCode, down);
        if (!down)
            return TRUE;
        if (key.charCode == 0 && key.text.empty())
            return FALSE; // a key the platform has no code for
        EventRecord event = MakeEvent(keyDown, self->mDisplay.MouseLocation(), e->state);
        event.message = (UInt32(key.keyCode == 0xFF ? 0 : key.keyCode) << 8) | key.charCode;
        self->mDisplay.PostEvent(event, key.text);
        return TRUE;
    };
    g_signal_connect(mToplevel, "key-press-event", G_CALLBACK(onKey), this);
    g_signal_connect(mToplevel, "key-release-event", G_CALLBACK(onKey), this);
    const auto onFocus = +[](GtkWidget*, GdkEventFocus* e, WindowPeer* self) -> gboolean {
        if (e->in)
            gtk_im_context_focus_in(self->mInput);
        else
            gtk_im_context_focus_out(self->mInput);
        EventRecord event = MakeEvent(activateEvt, self->mDisplay.MouseLocation(), 0);
        event.message = self->mWindow.GetEventRef();
        event.modifiers = e->in ? activeFlag : 0;
        self->mDisplay.PostEvent(event);
        if (e->in)
            self->MirrorMenuBar();
        return FALSE;
    };
    g_signal_connect(mToplevel, "focus-in-event", G_CALLBACK(onFocus), this);
    g_signal_connect(mToplevel, "focus-out-event", G_CALLBACK(onFocus), this);
    g_signal_connect(mArea, "realize", G_CALLBACK(+[](GtkWidget* area, WindowPeer* self) {
                         gtk_im_context_set_client_window(self->mInput,
                                                          gtk_widget_get_window(area));
                     }),
                     this);
    GtkIMContext* desktop = gtk_im_multicontext_new();
    SetInputContext(desktop);
    g_object_unref(desktop);
    g_signal_connect(mToplevel, "configure-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, WindowPeer* self) {
                         self->FollowScreen();
                         return gboolean(FALSE);
                     }),
                     this);
    g_signal_connect(
        mArea, "size-allocate",
        G_CALLBACK(+[](GtkWidget*, GdkRectangle*, WindowPeer* self) { self->FollowScreen(); }),
        this);
    // The close box asks the window to close, once GTK is done with the signal.
    g_signal_connect(mToplevel, "delete-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEvent*, WindowPeer* self) {
                         const UInt32 ref = self->mWindow.GetEventRef();
                         g_idle_add(
                             +[](gpointer data) {
                                 const auto windowRef = UInt32(GPOINTER_TO_UINT(data));
                                 if (sShowingNow)
                                     return gboolean(G_SOURCE_CONTINUE);
                                 if (LWindow* w = LWindow::FindByEventRef(windowRef))
                                     Guarded("closing a window", [w] { w->AttemptClose(); });
                                 return gboolean(G_SOURCE_REMOVE);
                             },
                             GUINT_TO_POINTER(ref));
                         return gboolean(TRUE);
                     }),
                     this);
}

WindowPeer::~WindowPeer() {
    if (mFollowLater != 0)
        g_source_remove(mFollowLater);
    if (mWindow.IsModal())
        EndGrabs();
    g_signal_handlers_disconnect_matched(mToplevel, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                         this);
    g_signal_handlers_disconnect_matched(mArea, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    g_signal_handlers_disconnect_matched(mInput, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    gtk_im_context_set_client_window(mInput, nullptr);
    g_object_unref(mInput);
    mDropSite.reset();
    mControls.reset();
    gtk_widget_destroy(mToplevel);
}

GtkWidget* WindowPeer::MenuBar() const { return mMenuBar ? mMenuBar->Widget() : nullptr; }

GtkWidget* WindowPeer::ControlOf(const LPane& pane) const { return mControls->WidgetOf(pane); }

int WindowPeer::MenuBarHeight() const {
    if (!mMenuBar || !gtk_widget_get_visible(mMenuBar->Widget()))
        return 0;
    int natural = 0;
    gtk_widget_get_preferred_height(mMenuBar->Widget(), nullptr, &natural);
    return natural;
}

int WindowPeer::MenuBarWidth() const {
    if (!mMenuBar || !gtk_widget_get_visible(mMenuBar->Widget()))
        return 0;
    int least = 0;
    gtk_widget_get_preferred_width(mMenuBar->Widget(), &least, nullptr);
    return least;
}

void WindowPeer::PlaceAtBounds() {
    const Rect b = mWindow.GetGlobalBounds();
    const int bar = MenuBarHeight();
    mPlacing = true;
    mAskedCorner = Point{b.top, b.left};
    mAskedAt = g_get_monotonic_time();
    gtk_window_move(GTK_WINDOW(mToplevel), b.left, b.top - bar);
    // A window is never narrower than its menu bar's titles.
    gtk_window_resize(GTK_WINDOW(mToplevel), std::max({1, b.right - b.left, MenuBarWidth()}),
                      std::max(1, b.bottom - b.top) + bar);
    mPlacing = false;
}

int WindowPeer::sFrameSides[2][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};

namespace {

// The sides of the frame a window manager has put around an X window (top, left, bottom,
// right), as it says on the window; false while it says nothing.
bool FrameSidesOf(GdkWindow* gdk, int (&sides)[4]) {
    if (gdk == nullptr || !GDK_IS_X11_WINDOW(gdk))
        return false;
    ::Display* x = GDK_WINDOW_XDISPLAY(gdk);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read =
        XGetWindowProperty(x, GDK_WINDOW_XID(gdk), XInternAtom(x, "_NET_FRAME_EXTENTS", False),
                           0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4;
    if (read) {
        // Left, right, top, bottom, each a long on the client's side.
        const auto* values = reinterpret_cast<const long*>(data);
        sides[0] = int(values[2]);
        sides[1] = int(values[0]);
        sides[2] = int(values[3]);
        sides[3] = int(values[1]);
    }
    if (data != nullptr)
        XFree(data);
    return read;
}

} // namespace

Rect WindowPeer::Structure() {
    // The bar the window shows by the next turn of the loop, and so the width it takes.
    MirrorMenuBar();
    const Rect b = mWindow.GetGlobalBounds();
    int least = 0;
    gtk_widget_get_preferred_width(mToplevel, &least, nullptr);
    const int width = std::max({b.right - b.left, least, MenuBarWidth()});
    // A manager frames a window a moment after it is shown: until then its sides are those
    // it gave the windows of its kind before, or the framework's reckoning.
    int(&sides)[4] = sFrameSides[mWindow.IsFloating() ? 1 : 0];
    if (gtk_widget_get_realized(mToplevel))
        FrameSidesOf(gtk_widget_get_window(mToplevel), sides);
    const bool seen = sides[0] >= 0;
    const int top = seen ? sides[0]
                         : (mWindow.IsFloating() ? LWindow::kFloatingTitleBarHeight
                                                 : LWindow::kTitleBarHeight);
    return Rect{SInt16(b.top - MenuBarHeight() - top), SInt16(b.left - (seen ? sides[1] : 1)),
                SInt16(b.bottom + (seen ? sides[2] : 1)),
                SInt16(b.left + width + (seen ? sides[3] : 1))};
}

void WindowPeer::FollowScreen() {
    if (mPlacing || !gtk_widget_get_mapped(mArea))
        return;
    GdkWindow* gdk = gtk_widget_get_window(mArea);
    if (gdk == nullptr)
        return;
    int x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    const int width = gtk_widget_get_allocated_width(mArea);
    const int height = gtk_widget_get_allocated_height(mArea);
    const Rect now{SInt16(y), SInt16(x), SInt16(y + height), SInt16(x + width)};
    // A window manager moves the window a moment after it is asked: what the screen reports
    // meanwhile is the place the window is leaving, which the bounds do not follow back. A
    // manager that puts the window elsewhere has its way once it has had the time to answer.
    if (mAskedAt != 0) {
        const bool reached = now.top == mAskedCorner.v && now.left == mAskedCorner.h;
        if (!reached && g_get_monotonic_time() - mAskedAt < gint64(kLongestPlacing) * 1000) {
            if (mFollowLater == 0)
                mFollowLater = g_timeout_add(
                    kLongestPlacing,
                    +[](gpointer data) {
                        auto* self = static_cast<WindowPeer*>(data);
                        self->mFollowLater = 0;
                        self->FollowScreen();
                        return gboolean(G_SOURCE_REMOVE);
                    },
                    this);
            return;
        }
        mAskedAt = 0;
    }
    const Rect was = mWindow.GetGlobalBounds();
    if (now.top == was.top && now.left == was.left && now.bottom == was.bottom &&
        now.right == was.right)
        return;
    const bool resized = now.right - now.left != was.right - was.left ||
                         now.bottom - now.top != was.bottom - was.top;
    mPlacing = true;
    Guarded("following a window's bounds", [&] {
        mWindow.DoSetBounds(now);
        // The user dragged the window's edge: the framework's grow, ended at the new corner.
        if (resized) {
            EventRecord grow{};
            grow.what = mouseDown;
            grow.where = Point{now.bottom, now.right};
            mWindow.ClickInGrow(grow);
        }
    });
    mPlacing = false;
}

void WindowPeer::Show() {
    // A dialog, or a palette, stands over the document window in front. A dialog also takes
    // the pointer from whatever held it when it was asked for (a menu, a pop-up), which would
    // keep it from the dialog and, after it, from the document.
    if (mWindow.IsModal() || mWindow.IsFloating()) {
        gtk_window_set_transient_for(GTK_WINDOW(mToplevel), mDisplay.FrontDocumentWindow());
        if (mWindow.IsModal())
            EndGrabs();
    }
    mControls->AddControlsBelow(mWindow);
    if (mMenuBar)
        mMenuBar->Mirror();
    PlaceAtBounds();
    gtk_widget_show_all(mToplevel);
    // Widgets of hidden panes stay hidden.
    mWindow.ForEachPane([this](LPane& pane) { mControls->PaneChanged(pane); });
    // In front and given the keys before its loop runs.
    if (mWindow.IsModal())
        gtk_window_present(GTK_WINDOW(mToplevel));
}

void WindowPeer::EndGrabs() {
    // A menu still up (a pop-up's, or the one whose item asked for this dialog) goes down.
    constexpr int kDeepestGrabs = 16; // grabs nest no deeper than menus in menus
    int ended = 0;
    for (GtkWidget* grab = gtk_grab_get_current(); grab != nullptr && ended++ < kDeepestGrabs;
         grab = gtk_grab_get_current()) {
        if (GTK_IS_MENU_SHELL(grab))
            gtk_menu_shell_deactivate(GTK_MENU_SHELL(grab));
        // What still holds it is no window that stays: a dialog going, or one of its parts.
        if (gtk_grab_get_current() == grab) {
            GtkWidget* top = gtk_widget_get_toplevel(grab);
            if (top != mToplevel && GTK_IS_WINDOW(top) && gtk_window_get_modal(GTK_WINDOW(top)) &&
                gtk_widget_get_visible(top))
                break; // another dialog, still up, keeps its own
            gtk_grab_remove(grab);
        }
    }
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_seat_ungrab(gdk_display_get_default_seat(display));
}

void WindowPeer::Hide() {
    gtk_widget_hide(mToplevel);
    // Every way out of a dialog leaves the pointer to the windows under it.
    if (mWindow.IsModal())
        EndGrabs();
}

bool WindowPeer::PressButton(bool defaultButton) {
    LPushButton* found = nullptr;
    mWindow.ForEachPane([&](LPane& pane) {
        auto* button = dynamic_cast<LPushButton*>(&pane);
        if (found == nullptr && button != nullptr && button->IsVisible() &&
            (defaultButton ? button->IsDefault() : button->GetValueMessage() == msg_Cancel))
            found = button;
    });
    if (found == nullptr)
        return false;
    if (found->IsEnabled())
        Guarded("pressing a dialog's button", [found] { found->SimulateHotSpotClick(); });
    return true;
}

void WindowPeer::Present() {
    if (gtk_widget_get_visible(mToplevel))
        gtk_window_present(GTK_WINDOW(mToplevel));
}

void WindowPeer::Invalidate() { gtk_widget_queue_draw(mArea); }

void WindowPeer::Paint(cairo_t* cr) {
    mWindow.UpdatePort();
    Canvas* canvas = mWindow.GetMacPort()->GetCanvas();
    cairo_surface_flush(canvas->Surface());
    cairo_set_source_surface(cr, canvas->Surface(), 0, 0);
    cairo_paint(cr);
}

bool WindowPeer::sShowingNow = false;

bool WindowPeer::TurnLoopUntil(const std::function<bool()>& done) {
    // Meanwhile the loop only queues input for the framework, and a close waits.
    if (sShowingNow)
        return done();
    sShowingNow = true;
    bool late = false;
    const guint timer = g_timeout_add(
        kLongestShowing,
        +[](gpointer data) {
            *static_cast<bool*>(data) = true;
            return gboolean(G_SOURCE_REMOVE);
        },
        &late);
    bool reached = done();
    while (!reached && !late) {
        g_main_context_iteration(nullptr, TRUE);
        reached = done();
    }
    if (!late)
        g_source_remove(timer);
    sShowingNow = false;
    return reached;
}

void WindowPeer::ShowNow() {
    Invalidate();
    // A window is drawn in the loop's turn, and the controls of panes made since show in the
    // frame after the one that lays them out: the loop turns here for two frames, a little
    // longer at most.
    GdkFrameClock* clock = gtk_widget_get_frame_clock(mToplevel);
    if (sShowingNow || clock == nullptr || !gtk_widget_get_mapped(mArea))
        return;
    int frames = 0;
    const gulong painted = g_signal_connect_swapped(
        clock, "after-paint", G_CALLBACK(+[](int* count) { ++*count; }), &frames);
    bool again = false;
    TurnLoopUntil([&] {
        if (frames == 1 && !again) {
            gtk_widget_queue_draw(mToplevel);
            again = true;
        }
        return frames >= 2;
    });
    g_signal_handler_disconnect(clock, painted);
}

void WindowPeer::PaneChanged(LPane& pane) {
    if (&pane == &mWindow) {
        gtk_window_set_title(GTK_WINDOW(mToplevel), mWindow.GetUTF8Descriptor().c_str());
        return;
    }
    mControls->PaneChanged(pane);
    // A view shown or hidden shows or hides the controls below it.
    if (auto* view = dynamic_cast<LView*>(&pane))
        view->ForEachPane([this](LPane& below) { mControls->PaneChanged(below); });
}

void WindowPeer::PaneDestroyed(LPane& pane) { mControls->PaneDestroyed(pane); }

void WindowPeer::MirrorMenuBar() {
    if (!mMenuBar)
        return;
    mMenuBar->Mirror();
    // Titles added since the window was placed widen it, as far as they take.
    if (!gtk_widget_get_visible(mToplevel))
        return;
    int width = 0, height = 0;
    gtk_window_get_size(GTK_WINDOW(mToplevel), &width, &height);
    if (const int least = MenuBarWidth(); least > width)
        gtk_window_resize(GTK_WINDOW(mToplevel), least, height);
}

void WindowPeer::SetInputContext(GtkIMContext* context) {
    if (context == nullptr || context == mInput)
        return;
    g_object_ref(context);
    if (mInput != nullptr) {
        g_signal_handlers_disconnect_matched(mInput, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                             this);
        gtk_im_context_set_client_window(mInput, nullptr);
        g_object_unref(mInput);
    }
    mInput = context;
    if (gtk_widget_get_realized(mArea))
        gtk_im_context_set_client_window(mInput, gtk_widget_get_window(mArea));
    g_signal_connect(mInput, "commit",
                     G_CALLBACK(+[](GtkIMContext*, const gchar* text, WindowPeer* self) {
                         self->Commit(text != nullptr ? text : "");
                     }),
                     this);
    const auto onPreedit = +[](GtkIMContext* im, WindowPeer* self) {
        gchar* text = nullptr;
        gtk_im_context_get_preedit_string(im, &text, nullptr, nullptr);
        self->Compose(text != nullptr ? text : "");
        g_free(text);
    };
    g_signal_connect(mInput, "preedit-changed", G_CALLBACK(onPreedit), this);
    g_signal_connect(mInput, "preedit-end", G_CALLBACK(onPreedit), this);
    g_signal_connect(mInput, "retrieve-surrounding",
                     G_CALLBACK(+[](GtkIMContext* im, WindowPeer* self) -> gboolean {
                         TextInputClient* client = self->InputClient();
                         std::string text;
                         std::size_t caret = 0;
                         if (client == nullptr || !client->GetSurrounding(text, caret))
                             return FALSE;
                         gtk_im_context_set_surrounding(im, text.c_str(), gint(text.size()),
                                                        gint(caret));
                         return TRUE;
                     }),
                     this);
    g_signal_connect(
        mInput, "delete-surrounding",
        G_CALLBACK(+[](GtkIMContext*, gint offset, gint count, WindowPeer* self) -> gboolean {
            TextInputClient* client = self->InputClient();
            // Only a range that touches the caret can be said as before and after.
            if (client == nullptr || offset > 0 || offset + count < 0)
                return FALSE;
            Guarded("deleting around the caret",
                    [&] { client->DeleteSurrounding(-offset, offset + count); });
            return TRUE;
        }),
        this);
}

TextInputClient* WindowPeer::InputClient() const {
    LCommander* target = LCommander::GetTarget();
    auto* client = dynamic_cast<TextInputClient*>(target);
    auto* pane = dynamic_cast<LPane*>(target);
    return client != nullptr && pane != nullptr && pane->GetHostWindow() == &mWindow ? client
                                                                                     : nullptr;
}

void WindowPeer::Commit(const std::string& text) {
    TextInputClient* client = InputClient();
    ShowComposition({}, client);
    if (client != nullptr) {
        Guarded("taking an input method's text", [&] { client->CommitText(text); });
        return;
    }
    // Any other target hears the text as keys, one a character, each carrying its text.
    for (const gchar* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        const guint keyval = gdk_unicode_to_keyval(c);
        TranslatedKey key = TranslateKey(keyval, keyval);
        key.text.assign(at, std::size_t(g_utf8_next_char(at) - at));
        EventRecord event = MakeEvent(keyDown, mDisplay.MouseLocation(), 0);
        event.message = (UInt32(key.keyCode == 0xFF ? 0 : key.keyCode) << 8) | key.charCode;
        mDisplay.PostEvent(event, key.text);
    }
}

void WindowPeer::Compose(const std::string& text) {
    TextInputClient* client = InputClient();
    if (client == nullptr)
        return;
    const Rect caret = client->CaretFrame();
    GdkRectangle area{caret.left, caret.top, std::max(1, caret.right - caret.left),
                      std::max(1, caret.bottom - caret.top)};
    gtk_im_context_set_cursor_location(mInput, &area);
    Guarded("showing an input method's text", [&] { client->SetComposition(text); });
    ShowComposition(text, client);
}

void WindowPeer::ShowComposition(const std::string& text, TextInputClient* client) {
    const bool shown = client != nullptr && !client->ShowsComposition() && !text.empty();
    if (!shown) {
        if (mComposition != nullptr)
            gtk_widget_hide(mComposition);
        return;
    }
    if (mComposition == nullptr) {
        mComposition = gtk_label_new("");
        gtk_widget_set_halign(mComposition, GTK_ALIGN_START);
        gtk_widget_set_valign(mComposition, GTK_ALIGN_START);
        PangoAttrList* underline = pango_attr_list_new();
        pango_attr_list_insert(underline, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        gtk_label_set_attributes(GTK_LABEL(mComposition), underline);
        pango_attr_list_unref(underline);
        gtk_overlay_add_overlay(GTK_OVERLAY(mOverlay), mComposition);
    }
    const Rect caret = client->CaretFrame();
    gtk_widget_set_margin_start(mComposition, std::max<int>(0, caret.left));
    gtk_widget_set_margin_top(mComposition, std::max<int>(0, caret.bottom));
    gtk_label_set_text(GTK_LABEL(mComposition), text.c_str());
    gtk_widget_show(mComposition);
}

std::string WindowPeer::ShownComposition() const {
    if (mComposition == nullptr || !gtk_widget_get_visible(mComposition))
        return {};
    return gtk_label_get_text(GTK_LABEL(mComposition));
}

} // namespace toolbox::gtk
