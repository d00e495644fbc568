#pragma once
// The Window menu (menu 133 of the menu bar): the fixed items its resource gives, then one
// item per document window in the order the windows were added, item k bound to command
// 2000 + k. All of its state is class-wide, so any instance serves; without the menu in the
// menu bar the operations that need it do nothing.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class HypertextDoc;
class LWindow;
class SMenu;
class Window;

class WindowMenu {
public:
    enum : CommandT {
        cmd_ToggleToolbar = 1005,
        cmd_SendBehind = 1069,
        cmd_BringAllToFront = 1084,
        cmd_Minimize = 1227,
        cmd_PassedOn = 1230, // the Window menu's, always enabled, carried out elsewhere
        cmd_FirstWindow = 2000,
    };
    static constexpr ResIDT kMenuID = 133;

    WindowMenu() { Initialize(); }
    virtual ~WindowMenu() = default;

    // Finds the menu when it is not yet known and counts its fixed items.
    virtual void Initialize();
    // Moves the window's item to the end, with its current title.
    virtual void Update(Window* w);
    // Lists the windows from the last to the first.
    virtual void Rebuild(const std::vector<Window*>& windows);
    virtual void Clear();
    virtual void Add(Window* w);
    virtual void Remove(Window* w);
    virtual bool Has(Window* w) const;
    virtual bool CanShow(Window* w) const;
    virtual void FindCommandStatus(long command, bool& enabled, bool& showsCheck, UInt16& checkChar,
                                   std::string& name);
    // Whether the window is the one the menu checks: the active one, when it lists it, else
    // the one in front.
    bool IsCurrent(const Window& w) const;
    // Whether the command was handled here.
    virtual bool ObeyCommand(long command, void* param);
    virtual bool IsWindowMenuCommand(long command) const;
    virtual int GetCount() const;
    // The listed windows that show the document (every listed document window for null).
    virtual int CountWindowsFor(HypertextDoc* doc);
    virtual SMenu* GetMenu() const;
    virtual std::vector<Window*> GetWindowList() const;
    // 0 when the window is not listed.
    virtual long GetCommandFor(Window* w) const;
    // Null for a command that is not a listed window's.
    virtual Window* GetWindowFor(long command) const;
    virtual bool CanMinimize() const;
    virtual void Minimize();
    // Collapses or expands the window, when it can be collapsed.
    virtual void Minimize(LWindow* window, bool collapse);
    virtual void SendBehind();
    virtual bool CanSendBehind() const;
    virtual void ToggleToolbar() const;
    virtual bool ToolbarIsVisible() const;
    // Brings the listed windows forward, the first in front, and keeps the front window.
    virtual void BringAllToFront();

    static std::unique_ptr<SMenu> menu;
    // The fixed items before the window items.
    static int first_window_item;
    static std::vector<Window*> winlist;
};
