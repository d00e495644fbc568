#pragma once
// A thin wrapper of one framework window, through which portable code moves, sizes, shows
// and selects a document window, converts its coordinates and keeps it clear of the Dock.
// The window is not owned; a wrapper without one does nothing and answers false or null.

#include "toolbox/framework/MacTypes.h"

class GrafPort;
class HypertextView;
class LAction;
class LCommander;
class LWindow;
class SPoint;
class SRect;

class Window {
public:
    explicit Window(LWindow* window) : mWindow(window) {}
    virtual ~Window() = default;

    // Moves and shrinks the window into the available area of the screen that holds most of
    // it; answers whether it was moved or resized.
    virtual bool AllowForDock();
    virtual void GetGlobalBounds(SRect& r) const;
    // The frame in port coordinates; false without a window.
    virtual bool CalcPortFrameRect(SRect& r) const;
    virtual void PortToGlobalPoint(SPoint& p) const;
    virtual bool GlobalFrameRect(SRect& r) const;
    virtual bool IsSelected() const;
    virtual bool IsVisible() const;
    // The port's origin to (h, v) on the screen.
    virtual void MoveWindowTo(short h, short v);
    virtual void ResizeWindowTo(short width, short height);
    // Moves there only when the point is on a screen; keeps clear of the Dock either way.
    virtual void SetLocation(short h, short v);
    // Regular windows only: neither modal nor floating.
    virtual bool CanAppearInWindowMenu() const;
    virtual bool ProcessCommand(long command, void* param);
    // The window's commander takes the action over; without a window it is dropped.
    virtual void PostAction(LAction* action);
    // Marks a rectangle of the port for redrawing.
    virtual void Invalidate(const SRect& r);
    virtual void UpdatePort();
    virtual void FlushPortBuffer();
    virtual void Hide();
    virtual void Show();
    virtual void Select();
    virtual void Activate();
    virtual void FocusDraw();
    virtual bool IsActive() const;
    virtual bool IsOnDuty() const;
    // The front window of the regular layer.
    virtual bool IsTopWindow() const;
    // Shows or hides a palette and answers true; other windows answer false.
    virtual bool ToggleIfPalette() { return false; }
    virtual LCommander* AsCommander() const;
    virtual void SetSuperCommander(LCommander* commander);
    virtual GrafPort* GetMacWindow() const;
    virtual LWindow* AsLWindow() const { return mWindow; }
    // The document window that the window is; null for any other.
    virtual HypertextView* AsHypertextView() const;

    // The bounds of all the screens, less 16 at the bottom and the right.
    static SRect ScreenBounds();
    // Where windows may go on the screen that holds most of the rectangle (the main screen
    // when none holds any of it): the screen less the menu bar and the Dock.
    static SRect AvailableAreaFor(const SRect& r);

protected:
    LWindow* mWindow;
};

// A floating palette, which the user shows and hides.
class PaletteWindow : public Window {
public:
    explicit PaletteWindow(LWindow* window) : Window(window) {}
    bool ToggleIfPalette() override;
};
