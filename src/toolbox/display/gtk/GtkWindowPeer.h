#pragma once
// One framework window on the screen: a GTK window holding the menu bar (for regular
// windows) over a drawing area that shows the window's port, with the controls laid over it.
// The user's presses, moves and keys in it become events on the display's queue.

#include "toolbox/framework/MacTypes.h"

#include <glib.h>

#include <functional>
#include <memory>
#include <string>

class LPane;
class LWindow;
class TextInputClient;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkIMContext GtkIMContext;
typedef struct _cairo cairo_t;

namespace toolbox::gtk {

class ControlSet;
class DropSite;
class GtkDisplay;
class MenuBarPeer;

class WindowPeer {
public:
    WindowPeer(GtkDisplay& display, LWindow& window);
    ~WindowPeer();
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    GtkWidget* Toplevel() const { return mToplevel; }
    GtkWidget* Area() const { return mArea; }
    GtkWidget* MenuBar() const;
    GtkWidget* ControlOf(const LPane& pane) const;

    void Show();
    void Hide();
    void Present();
    // Puts the GTK window where the framework window's bounds say.
    void PlaceAtBounds();
    // The whole window on the screen, from the bounds: the menu bar above them and the window
    // at least as wide as the bar (with the framework's menus now), in the window manager's
    // frame, as far as it has been seen.
    Rect Structure();
    // The port must be shown anew.
    void Invalidate();
    // Has the window drawn on the screen, controls and all, before it returns.
    void ShowNow();
    void PaneChanged(LPane& pane);
    void PaneDestroyed(LPane& pane);
    // Brings the menu bar's menus up to the framework's, and the window out to the width they
    // take.
    void MirrorMenuBar();

    // The input method the window's text panes and fields take composed text from: the
    // desktop's, unless another is set (the window keeps a reference to it).
    GtkIMContext* InputContext() const { return mInput; }
    void SetInputContext(GtkIMContext* context);
    // The text being composed, as shown at the caret; empty when none.
    std::string ShownComposition() const;

private:
    // Lets go of the pointer and keys that a menu, a pop-up or a dialog going holds.
    void EndGrabs();
    // The port into the drawing area.
    void Paint(cairo_t* cr);
    // Presses the dialog's default button, or its Cancel button; false when it has none.
    bool PressButton(bool defaultButton);
    // Takes the drawing area's place on the screen as the window's bounds.
    void FollowScreen();
    int MenuBarHeight() const;
    // The width the menu bar's titles take side by side; 0 with no bar shown.
    int MenuBarWidth() const;
    // The framework's target when it takes input-method text and lies in this window.
    TextInputClient* InputClient() const;
    void Commit(const std::string& text);
    void Compose(const std::string& text);
    void ShowComposition(const std::string& text, TextInputClient* client);

    // Turns the loop until `done` holds, or kLongestShowing has passed: whether it held.
    static bool TurnLoopUntil(const std::function<bool()>& done);

    static constexpr unsigned kLongestShowing = 250; // milliseconds
    static constexpr unsigned kLongestPlacing = 500; // milliseconds
    static bool sShowingNow;
    // The sides of a window manager's frame (top, left, bottom, right) last seen around a
    // regular window [0] and a palette [1]; negative before any.
    static int sFrameSides[2][4];
    GtkDisplay& mDisplay;
    LWindow& mWindow;
    GtkWidget* mToplevel;
    GtkWidget* mArea;
    std::unique_ptr<MenuBarPeer> mMenuBar; // regular windows only
    std::unique_ptr<ControlSet> mControls;
    std::unique_ptr<DropSite> mDropSite;
    bool mPlacing = false;  // the screen is being set from the bounds, or the other way
    Point mAskedCorner{};   // where the content was last asked to go, globally
    gint64 mAskedAt = 0;    // when, in monotonic microseconds; 0 once the screen has followed
    guint mFollowLater = 0; // a look at the screen again, once a manager has had its time
    GtkIMContext* mInput = nullptr;
    GtkWidget* mOverlay = nullptr;
    GtkWidget* mComposition = nullptr; // a label at the caret, for clients that show none
};

} // namespace toolbox::gtk
