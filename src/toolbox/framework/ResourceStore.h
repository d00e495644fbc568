#pragma once
// The application's window, dialog, menu and string-list resources, as data.
// Resource files fill the store; the framework builds windows and menus from it.

#include "toolbox/framework/MacTypes.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace toolbox {

// An attachment a pane carries: its class and its settings.
struct AttachmentResource {
    ClassIDT classID = 0;
    std::map<std::string, std::string> settings;
};

struct PaneResource {
    ClassIDT classID = FourCC("pane");
    PaneIDT paneID = 0;
    Rect frame;
    std::string text; // title, static text or initial edit text
    SInt32 value = 0;
    SInt32 minValue = 0;
    SInt32 maxValue = 0;
    MessageT message = 0;
    ResIDT menuID = 0; // for pop-up buttons
    SInt16 maxChars = 255;
    bool isDefault = false;
    bool visible = true;
    bool enabled = true;
    std::map<std::string, std::string> extra; // class-specific settings
    std::vector<PaneResource> children;
    std::vector<AttachmentResource> attachments;

    // A class-specific setting read as a decimal number; 0 when it is absent.
    long ExtraNumber(const char* key) const;
};

struct WindowResource {
    ResIDT id = 0;
    ClassIDT classID = FourCC("wind");
    std::string title;
    Rect bounds; // global, content area
    bool modal = false;
    bool floating = false;
    bool visible = false; // shown as soon as it is made
    std::vector<PaneResource> panes;
};

struct MenuItemResource {
    std::string text; // "-" for a separator
    CommandT command = 0;
    UInt16 key = 0; // command key character, 0 for none
    UInt8 modifiers = 0;
    bool enabled = true;
    ResIDT submenuID = 0; // the hierarchical menu the item leads to; 0 for none
};

struct MenuResource {
    ResIDT id = 0;
    std::string title;
    std::vector<MenuItemResource> items;
};

class ResourceStore {
public:
    static ResourceStore& Get();

    void AddWindow(WindowResource resource);
    void AddMenu(MenuResource resource);
    void AddStringList(ResIDT id, std::vector<std::string> strings);
    // A resource of any other type: its data as bytes.
    void AddResource(ResType type, ResIDT id, std::string data);

    const WindowResource* FindWindow(ResIDT id) const;
    const MenuResource* FindMenu(ResIDT id) const;
    // The 1-based index'th string of list id; empty when absent.
    std::string GetIndString(ResIDT id, SInt16 index) const;
    const std::vector<std::string>* FindStringList(ResIDT id) const;
    // An added resource, else one the build made (the version resource); null when absent.
    const std::string* FindResource(ResType type, ResIDT id) const;

    // Resources shipped as files of their own, one a file named by type and id in the data
    // folder ("PICT/130"). The folder is the bundle's Contents/Resources/data unless set.
    void SetDataFolder(std::string folder);
    std::string DataFolder() const;
    // FindResource, else the resource's file, read once and kept; null when absent.
    const std::string* LoadResource(ResType type, ResIDT id);
    // A new handle with a copy of the resource, detached from the store: the caller owns
    // it. Null when absent.
    Handle NewResourceHandle(ResType type, ResIDT id);

    void Clear();

private:
    std::map<ResIDT, WindowResource> mWindows;
    std::map<ResIDT, MenuResource> mMenus;
    std::map<ResIDT, std::vector<std::string>> mStringLists;
    std::map<std::pair<ResType, ResIDT>, std::string> mResources;
    std::string mDataFolder;
};

} // namespace toolbox
