#pragma once
// The display backend: where windows appear, how modal dialogs get their answers, and the
// idle loop that gives time to periodicals.

#include "toolbox/framework/Events.h"
#include "toolbox/framework/MacTypes.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class LMenu;
class LPane;
class LWindow;
class StDialogHandler;

namespace toolbox {

class FontPanel;
class Pasteboard;

// What a file dialog asks of the user.
struct FileRequest {
    enum class Kind { OpenFile, ChooseFile, ChooseFolder, SaveFile };
    Kind kind = Kind::OpenFile;
    std::string message;     // the dialog's message line, when not empty
    std::string actionLabel; // the default button's label, when not empty
    std::string startPath;   // native path of the item the dialog opens at, when not empty
    // A save dialog proposes a name and gives the file type it saves as; the name the user
    // types keeps its extension.
    std::string proposedName;
    OSType fileType = 0;
};

class Display {
public:
    virtual ~Display() = default;

    // The current backend; the headless one unless another was installed.
    static Display& Get();
    static void Install(std::unique_ptr<Display> display);

    // Lets the user work the dialog once: at most one control message reaches the handler.
    virtual void RunModalStep(StDialogHandler& handler) = 0;

    // Runs a file dialog: the native path of the chosen item, nullopt when cancelled.
    virtual std::optional<std::string> AskFile(const FileRequest& request) = 0;

    // The screens' bounds in global coordinates, the main screen (with the menu bar) first.
    virtual std::vector<Rect> ScreenBounds() const = 0;
    // Where windows may be placed on each of those screens: the screen less the menu bar
    // and the Dock.
    virtual std::vector<Rect> AvailableBounds() const = 0;
    static constexpr SInt16 kMenuBarHeight = 22;

    // One pass of the event loop with no event waiting: repeaters, then idlers.
    virtual void Idle();

    // Where the mouse is, in global coordinates, and whether its button is held down.
    virtual Point MouseLocation() const { return mMouse; }
    void SetMouseLocation(Point p) { mMouse = p; }
    virtual bool IsButtonDown() const { return mButtonDown; }
    void SetButtonDown(bool down) { mButtonDown = down; }
    // Whether the button is held down with no press or release waiting to be reported: a
    // quick release and press between two looks ends the press being followed.
    virtual bool IsStillDown() const { return IsButtonDown(); }
    // The longest time between the clicks of a double click, in ticks.
    virtual UInt32 DoubleClickTicks() const { return 30; }

    // The cursor shown, by cursor resource id (0 the arrow), or one of the desktop theme's
    // cursors by its theme number; a backend shows it through CursorChanged.
    void SetCursor(SInt16 id) {
        mCursor = id;
        mThemeCursor = false;
        CursorChanged();
    }
    void SetThemeCursor(SInt16 theme) {
        mCursor = theme;
        mThemeCursor = true;
        CursorChanged();
    }
    SInt16 CurrentCursor() const { return mCursor; }
    bool IsThemeCursor() const { return mThemeCursor; }
    virtual void CursorChanged() {}

    // Shows a menu popped up with the item popUpItem at the global point; answers the chosen
    // item, 0 when the menu was dismissed.
    struct PopUpRequest {
        const LMenu* menu = nullptr;
        Point where;
        SInt16 popUpItem = 1;
    };
    virtual SInt16 PopUpMenu(const PopUpRequest& request) = 0;

    // Drags items out of the program, each its data in a flavour, under an outline in global
    // coordinates; answers whether something took them.
    struct DragItem {
        OSType flavor = 0;
        std::string data;
        // Entries with the same non-zero number are flavours of one dragged item; every other
        // entry is an item of its own.
        UInt32 item = 0;
        // Offered only to this process: the flavour means nothing elsewhere.
        bool senderOnly = false;
    };
    // What the pointer carries instead of the outline: premultiplied 32-bit pixels, row by
    // row, drawn at the opacity, with the outline's top left `offset` from the image's.
    struct DragImage {
        int width = 0, height = 0;
        std::vector<UInt32> pixels;
        Point offset;
        double opacity = 1.0;
    };
    struct DragRequest {
        std::vector<DragItem> items;
        Rect outline;
        Point press; // global: where the drag began
        std::optional<DragImage> image;
    };
    virtual bool HasDragAndDrop() const { return true; }
    virtual bool Drag(const DragRequest& request) = 0;
    // Whether the last drag out ended on the desktop's trash. The desktop's drag protocol
    // does not tell the trash from other drops, so a screen never says so.
    virtual bool LastDragWentToTrash() const { return false; }

    // A press or release of the mouse button, or a move while it is held.
    struct MouseEvent {
        enum class Kind { Down, Drag, Up } kind = Kind::Up;
        Point where; // global
    };
    // Waits for the next mouse event, the first one not yet reported; moves with the button up
    // are not events.
    virtual MouseEvent WaitMouseEvent() = 0;

    // Lets the user choose a colour, starting from `initial`; false when no new colour was
    // chosen, `chosen` then left alone.
    virtual bool PickColor(const std::string& prompt, const RGBColor& initial,
                           RGBColor& chosen) = 0;

    // The print dialog over a document's page format; false when the user cancels.
    struct PrintRequest {
        std::string document;
        SInt16 resolution = 0; // dots per inch
        double scale = 100;    // per cent
    };
    virtual bool AskPrint(const PrintRequest& request) = 0;
    // The part of the paper that takes print, in points from its top left, as the last
    // confirmed print dialog chose it; false when the display knows none.
    virtual bool ChosenPage(Rect& /*page*/) const { return false; }
    // Sends a document's pages, as PDF, to the printer (or file) the last confirmed print
    // dialog chose; false when none was chosen or the printing failed.
    virtual bool PrintPages(const std::string& /*title*/, const std::string& /*pdf*/) {
        return false;
    }

    // The keys held down now, by the platform's virtual key codes.
    static constexpr UInt16 kEscapeKey = 0x35;
    static constexpr UInt16 kPeriodKey = 0x2F;
    static constexpr UInt16 kCommandKey = 0x37;
    static constexpr UInt16 kShiftKey = 0x38;
    static constexpr UInt16 kOptionKey = 0x3A;
    static constexpr UInt16 kControlKey = 0x3B;
    bool IsKeyDown(UInt16 key) const { return mKeysDown.contains(key); }
    void SetKeyDown(UInt16 key, bool down);
    // The modifier keys held down now, as an event's modifier bits.
    UInt16 HeldModifiers() const;
    // Brings the keys held down up to date with the keyboard itself, for a long operation that
    // takes no events while it runs and watches for the keys that cancel it; without a
    // keyboard to ask, the keys are those the events reported.
    virtual void ReadKeyboard() {}

    // The general clipboard; none when it cannot be reached.
    virtual Pasteboard* GetPasteboard() = 0;

    // The desktop's font panel; a display without one keeps a headless panel.
    virtual FontPanel& GetFontPanel();

    // The alert sound; a display without a speaker stays silent.
    virtual void SysBeep(SInt16 /*duration*/) {}

    // The event queue: the backend posts what the user does, tests post events by hand.
    // Takes the next event, waiting up to sleepTicks for one; false, with a null event, when
    // none came. The headless display has no user to wait for and answers at once.
    virtual bool WaitNextEvent(EventRecord& event, UInt32 sleepTicks);
    // Queues an event; a key event may carry the UTF-8 text it types.
    void PostEvent(const EventRecord& event, std::string text = {});
    // Drops the queued events of the kinds in the mask.
    void FlushEvents(UInt16 mask);
    bool HasQueuedEvent(UInt16 mask = everyEvent) const;
    // The UTF-8 text typed by the key event last taken from the queue.
    const std::string& KeyText() const { return mKeyText; }
    // The visible window under a global point, front first; null over the desktop.
    virtual LWindow* FindWindowAt(Point global) const;

    // What the framework tells the backend so it can mirror windows and controls on the
    // screen; the headless display keeps nothing of it.
    virtual void WindowShown(LWindow&) {}
    virtual void WindowHidden(LWindow&) {}
    virtual void WindowBoundsChanged(LWindow&) {}
    virtual void WindowSelected(LWindow&) {}
    virtual void WindowDestroyed(LWindow&) {}
    // The whole window as the screen shows it (its content, what the backend adds above it
    // and the frame around them); none when the backend knows no better than the framework's
    // reckoning.
    virtual std::optional<Rect> WindowStructure(const LWindow&) const { return std::nullopt; }
    // Part of the window's port was marked for redrawing.
    virtual void WindowInvalidated(LWindow&) {}
    // The window is to be on the screen now, while the program goes on working.
    virtual void WindowDrawnNow(LWindow& window) { WindowInvalidated(window); }
    // A pane's value, text, state or place changed (it was refreshed); or it is going away.
    virtual void PaneChanged(LPane&) {}
    virtual void PaneDestroyed(LPane&) {}
    // The current backend, or null when none is installed (or it is being destroyed), for
    // the notices above, which must never make a backend.
    static Display* Installed();

    // A line drawn over every window, as a link being dragged shows its way across the
    // screen; showing another takes the last one away.
    virtual void ShowScreenLine(Point from, Point to, SInt16 width);
    virtual void HideScreenLine();

    // A hint balloon: a small borderless window over the one it belongs to, at most one at a
    // time; showing another takes the last one away.
    struct Balloon {
        Rect bounds;      // global
        std::string text; // UTF-8
        RGBColor fill, ink;
        bool shadow = false;
        SInt16 justification = 0;
    };
    virtual void ShowBalloon(const Balloon& balloon);
    virtual void HideBalloon();

    // The theme's colour for selected things and drop highlights.
    virtual RGBColor SelectionColor() const { return RGBColor{0x3400, 0x6E00, 0xD600}; }

    // The mouse wheel turned over a window: the modifier keys held, the axis (0 across,
    // 1 up and down) and the lines turned (positive up or left). It goes to whoever listens,
    // the application.
    static constexpr UInt16 kWheelAxisX = 0;
    static constexpr UInt16 kWheelAxisY = 1;
    struct WheelEvent {
        UInt32 modifiers = 0;
        UInt16 axis = kWheelAxisY;
        SInt32 delta = 0;
    };
    using WheelHandler = std::function<void(const WheelEvent&)>;
    void SetWheelHandler(WheelHandler handler) { mWheelHandler = std::move(handler); }
    void WheelMoved(const WheelEvent& event) {
        if (mWheelHandler)
            mWheelHandler(event);
    }

protected:
    // Takes the first queued event; false when the queue is empty.
    bool TakeQueuedEvent(EventRecord& event);

private:
    struct QueuedEvent {
        EventRecord event;
        std::string text;
    };
    std::deque<QueuedEvent> mQueue;
    WheelHandler mWheelHandler;
    std::string mKeyText;
    Point mMouse;
    bool mButtonDown = false;
    SInt16 mCursor = 0;
    bool mThemeCursor = false;
    std::set<UInt16> mKeysDown;
    std::shared_ptr<FontPanel> mFontPanel;
};

} // namespace toolbox

// The height of the menu bar.
inline SInt16 GetMBarHeight() { return toolbox::Display::kMenuBarHeight; }

// The system alert sound, for a duration in ticks.
inline void SysBeep(SInt16 duration) { toolbox::Display::Get().SysBeep(duration); }
