#pragma once
// The display on a real screen through GTK 3: each visible window is a GTK window whose
// drawing area shows the window's port, controls are GTK widgets over it, regular windows
// carry the menu bar, and the user's mouse and keys come in as events on the queue.
// Dialogs are modal windows over the front document window; pop-up menus, the choosers, the
// clipboard, drags and the screen overlays are the screen's own.

#include "toolbox/display/Display.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;
typedef struct _GtkIMContext GtkIMContext;

namespace toolbox::gtk {

class GtkChoosers;
class GtkFontPanel;
class GtkPasteboard;
class ScreenOverlays;
class WindowPeer;

class GtkDisplay : public Display {
public:
    // GTK must have been initialised, with a display open.
    GtkDisplay();
    ~GtkDisplay() override;

    // The event queue is fed by the GLib main loop, run while waiting.
    bool WaitNextEvent(EventRecord& event, UInt32 sleepTicks) override;
    LWindow* FindWindowAt(Point global) const override;

    std::vector<Rect> ScreenBounds() const override;
    std::vector<Rect> AvailableBounds() const override;

    Point MouseLocation() const override;
    bool IsButtonDown() const override;
    bool IsStillDown() const override;
    UInt32 DoubleClickTicks() const override;
    MouseEvent WaitMouseEvent() override;

    // A dialog is a modal window over the front document window; a step lasts until one of
    // its controls answers, or one event while the dialog is not on the screen.
    void RunModalStep(StDialogHandler& handler) override;
    std::optional<std::string> AskFile(const FileRequest& request) override;
    SInt16 PopUpMenu(const PopUpRequest& request) override;
    // Starts a drag from the press held now in the window that took it.
    bool Drag(const DragRequest& request) override;
    bool PickColor(const std::string& prompt, const RGBColor& initial, RGBColor& chosen) override;
    bool AskPrint(const PrintRequest& request) override;
    bool PrintPages(const std::string& title, const std::string& pdf) override;
    bool ChosenPage(Rect& page) const override;
    Pasteboard* GetPasteboard() override;
    FontPanel& GetFontPanel() override;
    void SysBeep(SInt16 duration) override;

    void ShowScreenLine(Point from, Point to, SInt16 width) override;
    void HideScreenLine() override;
    void ShowBalloon(const Balloon& balloon) override;
    void HideBalloon() override;
    RGBColor SelectionColor() const override;
    // Asks the X server which keys are down, at most every few hundredths of a second.
    void ReadKeyboard() override;
    ScreenOverlays& Overlays() { return *mOverlays; }
    GtkChoosers& Choosers() { return *mChoosers; }

    void WindowShown(LWindow& window) override;
    void WindowHidden(LWindow& window) override;
    void WindowBoundsChanged(LWindow& window) override;
    void WindowSelected(LWindow& window) override;
    void WindowDestroyed(LWindow& window) override;
    void WindowInvalidated(LWindow& window) override;
    void WindowDrawnNow(LWindow& window) override;
    void PaneChanged(LPane& pane) override;
    // Shows the cursor set last on every window, as the desktop's cursor of that name.
    void CursorChanged() override;
    // The desktop's name of the cursor shown now.
    const char* ShownCursorName() const;
    void PaneDestroyed(LPane& pane) override;

    // The GTK window showing a framework window, and the widgets inside it; null when the
    // window is not on the screen.
    GtkWidget* WidgetOf(const LWindow& window) const;
    GtkWidget* MenuBarOf(const LWindow& window) const;
    GtkWidget* ControlOf(const LPane& pane) const;
    // The input method of a window on the screen (null when it is not), another one for it,
    // and the composed text shown at its caret.
    GtkIMContext* InputContextOf(const LWindow& window) const;
    void SetInputContextOf(const LWindow& window, GtkIMContext* context);
    std::string CompositionShownIn(const LWindow& window) const;
    // The GTK window of the frontmost visible document window (neither modal nor floating),
    // which dialogs and choosers stand over; null when there is none.
    GtkWindow* FrontDocumentWindow() const;
    std::optional<Rect> WindowStructure(const LWindow& window) const override;

    // Runs the GLib main loop until nothing is pending.
    static void Drain();

    // What the peers report of the user's hand.
    void NoteMouse(MouseEvent::Kind kind, Point where);
    void NotePress(LWindow& window) { mPressedWindow = &window; }

private:
    WindowPeer* PeerOf(const LWindow& window) const;
    // The palettes stand over this document window, which has come to the front.
    void PalettesGoWith(const LWindow& window);

    std::map<const LWindow*, std::unique_ptr<WindowPeer>> mPeers;
    std::unique_ptr<GtkPasteboard> mPasteboard; // made when first asked for
    std::unique_ptr<ScreenOverlays> mOverlays;
    std::unique_ptr<GtkChoosers> mChoosers;
    std::unique_ptr<GtkFontPanel> mFontPanel; // made when first asked for
    std::deque<MouseEvent> mMouseChanges;     // not yet reported by WaitMouseEvent
    LWindow* mPressedWindow = nullptr;        // the window of the last press
    std::chrono::steady_clock::time_point mKeyboardRead{}; // when the keyboard was last asked
};

} // namespace toolbox::gtk
