#pragma once
// The user's hand on the test screen: presses and keys sent to GDK windows as the screen
// would send them, and the loop run until something shows.

#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include "OnScreen.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Opens the test screen for GTK; false without one. The simulated input is sent as core
// events, which GDK hears only when it listens for core events rather than the input
// extension's; and the screen's choosers need the machine's settings schemas, icons and
// MIME database, which the tests' own data folder lacks, so the system's follow it.
inline bool OpenTestScreen() {
    g_setenv("GDK_CORE_DEVICE_EVENTS", "1", TRUE);
    g_setenv("GSETTINGS_BACKEND", "memory", TRUE); // the choosers' settings stay here
    static const bool extended = [] {
        const char* dirs = g_getenv("XDG_DATA_DIRS");
        const std::string own = dirs != nullptr && *dirs != '\0' ? std::string(dirs) + ":" : "";
        g_setenv("XDG_DATA_DIRS", (own + "/usr/local/share:/usr/share").c_str(), TRUE);
        // GLib and its MIME database keep the folders they first read: a test's own home, set
        // later, cannot take them away from the choosers.
        g_get_system_data_dirs();
        g_free(g_content_type_guess("start.png", nullptr, 0, nullptr));
        return true;
    }();
    return extended && gtk_init_check(nullptr, nullptr);
}

// Presses and releases the button at a global point of a GTK window.
inline bool ClickAt(GtkWidget* toplevel, GdkPoint global,
                    GdkModifierType mods = GdkModifierType(0)) {
    GdkWindow* gdk = gtk_widget_get_window(toplevel);
    int x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    return gdk_test_simulate_button(gdk, global.x - x, global.y - y, 1, mods, GDK_BUTTON_PRESS) &&
           gdk_test_simulate_button(gdk, global.x - x, global.y - y, 1, mods, GDK_BUTTON_RELEASE);
}

// The hand on the screen's own pointer, for what follows the pointer rather than the window
// an event names (menus that hold the pointer, drags): moves it, presses or lets go.
void MovePointerTo(GdkPoint global);
void PointerButton(bool down);
// Holds the Shift key down, or lets it go.
void ShiftKey(bool down);
// Holds the key of a GDK key value down, or lets it go, on the screen's own keyboard.
void HoldKey(unsigned keyval, bool down);
// Turns the screen's wheel one notch, away from the user or towards.
void WheelNotch(bool away);

// A hand that works through its moves one every few milliseconds while the loop runs,
// whoever runs it: the code under test's own loop (a drag's) as well as the test's.
class ScriptedHand {
public:
    struct Move {
        enum class Kind { MoveTo, Press, Release, ShiftDown, ShiftUp } kind;
        GdkPoint at{};
    };
    explicit ScriptedHand(std::vector<Move> moves) : mMoves(std::move(moves)) {
        mSource = g_timeout_add(
            30,
            +[](gpointer data) {
                auto* self = static_cast<ScriptedHand*>(data);
                if (self->mNext >= self->mMoves.size()) {
                    self->mSource = 0;
                    return gboolean(G_SOURCE_REMOVE);
                }
                const Move& m = self->mMoves[self->mNext++];
                switch (m.kind) {
                case Move::Kind::MoveTo:
                    MovePointerTo(m.at);
                    break;
                case Move::Kind::Press:
                    PointerButton(true);
                    break;
                case Move::Kind::Release:
                    PointerButton(false);
                    break;
                case Move::Kind::ShiftDown:
                    ShiftKey(true);
                    break;
                case Move::Kind::ShiftUp:
                    ShiftKey(false);
                    break;
                }
                return gboolean(G_SOURCE_CONTINUE);
            },
            this);
    }
    ~ScriptedHand() {
        if (mSource != 0)
            g_source_remove(mSource);
    }
    ScriptedHand(const ScriptedHand&) = delete;
    ScriptedHand& operator=(const ScriptedHand&) = delete;
    bool Finished() const { return mNext >= mMoves.size(); }

    // A press at `from`, a move in steps to `to` with the button held, and the release there.
    static std::vector<Move> DragPath(GdkPoint from, GdkPoint to, bool shift = false) {
        using K = Move::Kind;
        std::vector<Move> moves{{K::MoveTo, from}, {K::Press, {}}};
        if (shift)
            moves.push_back({K::ShiftDown, {}});
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i)
            moves.push_back(
                {K::MoveTo,
                 {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps}});
        moves.push_back({K::MoveTo, to});
        moves.push_back({K::Release, {}});
        if (shift)
            moves.push_back({K::ShiftUp, {}});
        return moves;
    }

private:
    std::vector<Move> mMoves;
    std::size_t mNext = 0;
    guint mSource = 0;
};

// Presses and releases a key in a GTK window.
inline bool TypeIn(GtkWidget* toplevel, guint keyval, GdkModifierType mods = GdkModifierType(0)) {
    GdkWindow* gdk = gtk_widget_get_window(toplevel);
    return gdk_test_simulate_key(gdk, -1, -1, keyval, mods, GDK_KEY_PRESS) &&
           gdk_test_simulate_key(gdk, -1, -1, keyval, mods, GDK_KEY_RELEASE);
}

// The global point at the middle of a widget.
inline GdkPoint CentreOf(GtkWidget* widget) {
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    GdkWindow* gdk = gtk_widget_get_window(widget);
    int x = 0, y = 0;
    gdk_window_get_origin(gdk, &x, &y);
    // Widgets without a window of their own lie at their allocation within it.
    if (!gtk_widget_get_has_window(widget)) {
        x += a.x;
        y += a.y;
    }
    return GdkPoint{x + a.width / 2, y + a.height / 2};
}

// The colour of the screen at a global point, its channels 0 to 255.
inline GdkRGBA ScreenPixel(GdkPoint global) {
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_window(gdk_get_default_root_window(), global.x, global.y, 1, 1);
    if (shot == nullptr)
        return GdkRGBA{};
    const guchar* p = gdk_pixbuf_get_pixels(shot);
    const GdkRGBA colour{p[0] * 1.0, p[1] * 1.0, p[2] * 1.0, 255};
    g_object_unref(shot);
    return colour;
}

// How many of the screen's pixels in the area, from a global point, the test holds for (given
// each pixel's red, green and blue, 0 to 255); -1 when the screen cannot be read there.
inline int ScreenPixelsWhere(GdkPoint topLeft, int width, int height,
                             const std::function<bool(const guchar* rgb)>& holds) {
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), topLeft.x,
                                                 topLeft.y, width, height);
    if (shot == nullptr)
        return -1;
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const guchar* pixels = gdk_pixbuf_get_pixels(shot);
    int count = 0;
    for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y)
        for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x)
            count += holds(pixels + y * stride + x * channels);
    g_object_unref(shot);
    return count;
}

// How many of the screen's pixels in the area are dark, as text's ink is on a light ground;
// -1 when the screen cannot be read there.
inline int DarkPixels(GdkPoint topLeft, int width, int height) {
    return ScreenPixelsWhere(topLeft, width, height, [](const guchar* p) {
        return p[0] < 110 && p[1] < 110 && p[2] < 110;
    });
}

// The global point of the top left of the port a GTK window shows: its drawing area's corner,
// as GDK places it; {-1, -1} when the window shows none.
inline GdkPoint PortOriginOf(GtkWidget* toplevel) {
    std::vector<GtkWidget*> open{toplevel};
    while (!open.empty()) {
        GtkWidget* w = open.back();
        open.pop_back();
        if (GTK_IS_DRAWING_AREA(w) && gtk_widget_get_realized(w)) {
            GdkPoint at{};
            gdk_window_get_origin(gtk_widget_get_window(w), &at.x, &at.y);
            return at;
        }
        if (GTK_IS_CONTAINER(w)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(w));
            for (GList* c = children; c != nullptr; c = c->next)
                open.push_back(GTK_WIDGET(c->data));
            g_list_free(children);
        }
    }
    return GdkPoint{-1, -1};
}

// How many of the screen's pixels in the area are within the tolerance of the colour in each
// channel; -1 when the screen cannot be read there.
inline int ColouredPixels(GdkPoint topLeft, int width, int height, const int (&rgb)[3],
                          int tolerance) {
    return ScreenPixelsWhere(topLeft, width, height, [&](const guchar* p) {
        return std::abs(p[0] - rgb[0]) < tolerance && std::abs(p[1] - rgb[1]) < tolerance &&
               std::abs(p[2] - rgb[2]) < tolerance;
    });
}

// Takes steps (one pass of the GLib loop unless told otherwise) until the condition holds;
// false when it did not within a few seconds.
inline bool LoopUntil(
    const std::function<bool()>& condition,
    const std::function<void()>& step = [] { g_main_context_iteration(nullptr, FALSE); }) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        step();
    }
    return true;
}

// A mapped menu on the screen; null when none is up.
inline GtkWidget* MenuUp() {
    GList* all = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = all; w != nullptr && found == nullptr; w = w->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(w->data));
        if (gtk_widget_get_mapped(GTK_WIDGET(w->data)) && child != nullptr && GTK_IS_MENU(child))
            found = child;
    }
    g_list_free(all);
    return found;
}

// The label of a notebook's tab, the first page 0; null when there is no such page.
inline GtkWidget* TabLabel(GtkWidget* notebook, int page) {
    if (notebook == nullptr || !GTK_IS_NOTEBOOK(notebook))
        return nullptr;
    GtkNotebook* strip = GTK_NOTEBOOK(notebook);
    GtkWidget* child = gtk_notebook_get_nth_page(strip, page);
    return child != nullptr ? gtk_notebook_get_tab_label(strip, child) : nullptr;
}

// The item of a menu shell with that label; null when it holds none.
inline GtkWidget* ItemLabelled(GtkWidget* shell, const std::string& label) {
    GList* items = gtk_container_get_children(GTK_CONTAINER(shell));
    GtkWidget* found = nullptr;
    for (GList* i = items; i != nullptr && found == nullptr; i = i->next)
        if (GTK_IS_MENU_ITEM(i->data) && !GTK_IS_SEPARATOR_MENU_ITEM(i->data)) {
            const char* text = gtk_menu_item_get_label(GTK_MENU_ITEM(i->data));
            if (text != nullptr && label == text)
                found = GTK_WIDGET(i->data);
        }
    g_list_free(items);
    return found;
}

// Takes the menu that is up down, choosing nothing.
inline void DismissMenu() {
    if (GtkWidget* menu = MenuUp())
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
}

// The labels of the menu that is up into `shown`, a divider as "-", and the first item
// labelled `choice` chosen; false while no menu is up or it holds no such item.
inline bool ChooseInMenu(const std::string& choice, std::vector<std::string>& shown) {
    GtkWidget* menu = MenuUp();
    if (menu == nullptr)
        return false;
    shown.clear();
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    GtkWidget* chosen = nullptr;
    for (GList* i = items; i != nullptr; i = i->next) {
        if (GTK_IS_SEPARATOR_MENU_ITEM(i->data)) {
            shown.emplace_back("-");
            continue;
        }
        const char* label = gtk_menu_item_get_label(GTK_MENU_ITEM(i->data));
        shown.emplace_back(label != nullptr ? label : "");
        if (chosen == nullptr && shown.back() == choice)
            chosen = GTK_WIDGET(i->data);
    }
    g_list_free(items);
    if (chosen == nullptr)
        return false;
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), chosen, TRUE);
    return true;
}

// While the code under test runs a modal loop of its own, acts as the user from inside it:
// every few milliseconds `step` is called until it answers true; when the loop still runs
// a few seconds on, `rescue` ends it so that a failing test does not hang.
class UserDuring {
public:
    UserDuring(std::function<bool()> step, std::function<void()> rescue)
        : mStep(std::move(step)), mRescue(std::move(rescue)),
          mEnd(std::chrono::steady_clock::now() + std::chrono::seconds(8)) {
        mSource = g_timeout_add(20, &UserDuring::Tick, this);
    }
    ~UserDuring() {
        if (mSource != 0)
            g_source_remove(mSource);
    }
    UserDuring(const UserDuring&) = delete;
    UserDuring& operator=(const UserDuring&) = delete;

    bool Done() const { return mDone; }
    bool Rescued() const { return mRescued; }

private:
    // The loop still runs past the deadline, the user's part done or not: it is ended.
    static gboolean Tick(gpointer data) {
        auto* self = static_cast<UserDuring*>(data);
        if (!self->mDone && self->mStep())
            self->mDone = true;
        if (std::chrono::steady_clock::now() < self->mEnd)
            return G_SOURCE_CONTINUE;
        self->mRescued = true;
        self->mRescue();
        self->mSource = 0;
        return G_SOURCE_REMOVE;
    }

    std::function<bool()> mStep;
    std::function<void()> mRescue;
    std::chrono::steady_clock::time_point mEnd;
    guint mSource = 0;
    bool mDone = false;
    bool mRescued = false;
};

} // namespace testsupport
