/*
 * Passes calls on to a wrapped LWindow, testing for null first, and adds the geometry that keeps a
 * window reachable. SetLocation moves the window and then runs AllowForDock, which asks
 * AvailableAreaFor for the limits, moves the window first and shrinks it only where moving was not
 * enough. Window positions are in global coordinates, and PortToGlobalPoint adds the window's
 * global origin to get there from the port.
 */
#include "platform/Window.h"

#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "views/HypertextView.h"

#include <algorithm>

SRect Window::AvailableAreaFor(const SRect& r) {
    const toolbox::Display& display = toolbox::Display::Get();
    const std::vector<Rect> screens = display.ScreenBounds();
    const std::vector<Rect> available = display.AvailableBounds();
    if (available.empty())
        return SRect();
    // The two lists are paired by index. Screen 0 stands until another overlaps the rectangle by
    // more than zero, and on a tie the earlier screen is kept.
    std::size_t best = 0;
    long bestArea = 0;
    for (std::size_t i = 0; i < screens.size() && i < available.size(); ++i) {
        const SRect common = r.Intersect(SRect(screens[i]));
        const long area = long(common.Width()) * common.Height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return SRect(available[best]);
}

bool Window::AllowForDock() {
    if (!mWindow)
        return false;
    SRect b;
    GetGlobalBounds(b);
    const int width = b.Width(), height = b.Height();
    SRect a = AvailableAreaFor(b);
    a.SetTop(a.Top() + toolbox::Display::kMenuBarHeight);

    bool moved = false;
    int left = b.Left(), top = b.Top();
    if (b.Left() < a.Left()) {
        left = a.Left();
        moved = true;
    }
    // With 0 to 1000 available, a window from 700 to 1100 moves to 600. One 1200 wide would need
    // -200, so the maximum holds it at 0 and the excess is left to the resizing below.
    if (b.Right() > a.Right()) {
        left = std::max(a.Left(), a.Right() - width);
        moved = true;
    }
    if (b.Bottom() > a.Bottom()) {
        top = std::max(a.Top(), a.Bottom() - height);
        moved = true;
    }
    if (b.Top() < a.Top()) {
        top = a.Top();
        moved = true;
    }
    if (moved) {
        MoveWindowTo(short(left), short(top));
        // The local copy follows the move, since the size tests below must see where the window
        // now is.
        b.Offset(short(left - b.Left()), short(top - b.Top()));
    }

    bool resized = false;
    int newWidth = width, newHeight = height;
    // Still true only for a window too large for the area: 1200 wide at 0 with a limit of 1000
    // becomes 1000 wide. Neither dimension is cut below 100, even if the window then sticks out.
    if (b.Right() > a.Right()) {
        newWidth = std::max(a.Right() - b.Left(), 100);
        resized = true;
    }
    if (b.Bottom() > a.Bottom()) {
        newHeight = std::max(a.Bottom() - b.Top(), 100);
        resized = true;
    }
    if (resized)
        ResizeWindowTo(short(newWidth), short(newHeight));
    return moved || resized;
}

// Without a window the rectangle keeps the caller's values, and nothing reports it.
void Window::GetGlobalBounds(SRect& r) const {
    if (mWindow)
        r = SRect(mWindow->GetGlobalBounds());
}

bool Window::CalcPortFrameRect(SRect& r) const {
    if (!mWindow)
        return false;
    Rect frame;
    mWindow->CalcPortFrameRect(frame);
    r = SRect(frame);
    return true;
}

void Window::PortToGlobalPoint(SPoint& p) const {
    if (!mWindow)
        return;
    const Rect bounds = mWindow->GetGlobalBounds();
    // With the window's origin at (100, 50), port point (10, 20) becomes (110, 70).
    p = SPoint(p.x + bounds.left, p.y + bounds.top);
}

bool Window::GlobalFrameRect(SRect& r) const {
    if (!mWindow)
        return false;
    const SRect local(mWindow);
    SPoint topLeft = local.TopLeft(), botRight = local.BotRight();
    PortToGlobalPoint(topLeft);
    PortToGlobalPoint(botRight);
    r = SRect(topLeft, botRight);
    return true;
}

bool Window::IsSelected() const { return mWindow && mWindow->IsActive(); }
bool Window::IsVisible() const { return mWindow && mWindow->IsVisible(); }

void Window::MoveWindowTo(short h, short v) {
    if (mWindow)
        mWindow->MoveWindowTo(h, v);
}

void Window::ResizeWindowTo(short width, short height) {
    if (mWindow)
        mWindow->ResizeWindowTo(width, height);
}

void Window::SetLocation(short h, short v) {
    // This is one rectangle around all the screens. A point outside it leaves the window where it
    // was, but the Dock check still runs.
    if (ScreenBounds().PtInRect(SPoint(h, v)))
        MoveWindowTo(h, v);
    AllowForDock();
}

bool Window::CanAppearInWindowMenu() const {
    return mWindow && !mWindow->IsModal() && !mWindow->IsFloating();
}

bool Window::ProcessCommand(long command, void* param) {
    return mWindow && mWindow->DispatchCommand(CommandT(command), param);
}

void Window::PostAction(LAction* action) {
    if (mWindow)
        mWindow->PostAction(action);
    else
        delete action;
}

void Window::Invalidate(const SRect& r) {
    if (!mWindow)
        return;
    const toolbox::Region area = toolbox::Region::FromRect(*r.GetMacRect());
    mWindow->RefreshRgn(&area);
}

void Window::UpdatePort() {
    if (mWindow)
        mWindow->UpdatePort();
}

void Window::FlushPortBuffer() {
    if (mWindow)
        mWindow->FlushPortBuffer();
}

void Window::Hide() {
    if (mWindow)
        mWindow->Hide();
}

void Window::Show() {
    if (mWindow)
        mWindow->Show();
}

void Window::Select() {
    if (mWindow)
        mWindow->Select();
}

void Window::Activate() {
    if (mWindow)
        mWindow->Activate();
}

void Window::FocusDraw() {
    if (mWindow)
        mWindow->FocusDraw();
}

bool Window::IsActive() const { return mWindow && mWindow->IsActive(); }
bool Window::IsOnDuty() const { return mWindow && mWindow->IsOnDuty(); }

bool Window::IsTopWindow() const { return mWindow && LWindow::FetchTopRegular() == mWindow; }

LCommander* Window::AsCommander() const { return mWindow; }

void Window::SetSuperCommander(LCommander* commander) {
    if (mWindow)
        mWindow->SetSuperCommander(commander);
}

// The cast gives null for a null window too, so no test is needed.
HypertextView* Window::AsHypertextView() const { return dynamic_cast<HypertextView*>(mWindow); }

GrafPort* Window::GetMacWindow() const { return mWindow ? mWindow->GetMacPort() : nullptr; }

SRect Window::ScreenBounds() {
    SRect all;
    bool first = true;
    for (const Rect& screen : toolbox::Display::Get().ScreenBounds()) {
        // The first screen replaces the default rectangle, which would otherwise be joined into
        // the result.
        all = first ? SRect(screen) : all.Union(SRect(screen));
        first = false;
    }
    // The margin keeps a window's corner from being placed right at the far edges: two screens of
    // 1000 by 800 side by side give a right of 1984 and a bottom of 784.
    all.SetBottom(all.Bottom() - 16);
    all.SetRight(all.Right() - 16);
    return all;
}

bool PaletteWindow::ToggleIfPalette() {
    if (!mWindow)
        return false;
    if (mWindow->IsVisible())
        mWindow->Hide();
    else
        mWindow->Show();
    // True means that the command was taken by a palette, not that the palette is now visible.
    return true;
}
