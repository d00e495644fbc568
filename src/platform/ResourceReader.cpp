/*
 * Turns the parsed tree of a resource file into window, menu and string-list records and hands
 * them to the shared resource store. Small helpers read single attributes, the Read functions
 * build a record from an element and its children, and Finish runs them over the root's children.
 * Malformed, thrown at any depth, abandons the whole file: Finish fills local lists first and
 * touches the store only once the entire tree has been understood. LoadApplicationResources picks
 * the folder, LoadResources its files, and LoadResourceFile parses one of them.
 */
#include "platform/ResourceReader.h"

#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPrintout.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/ResourceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

using toolbox::AttachmentResource;
using toolbox::MenuItemResource;
using toolbox::MenuResource;
using toolbox::PaneResource;
using toolbox::WindowResource;

// A resource that cannot be understood.
struct Malformed {};

std::string MacText(const XMLItem& item, const std::string& name) {
    return XMLItem::inputConverter.FromUnicode(item.Get(name));
}

// Packs four characters into one number, the first in the highest byte: "pane" gives 0x70616E65.
// An empty class takes the fallback; a name that is then not four bytes long is malformed. The
// UInt8 casts keep a char above 127 from being sign-extended over the other bytes.
ClassIDT ClassID(const XMLItem& item, const char* fallback) {
    const std::string& given = item.Get("class");
    const std::string_view name = given.empty() ? std::string_view(fallback) : given;
    if (name.size() != 4)
        throw Malformed();
    return (ClassIDT(UInt8(name[0])) << 24) | (ClassIDT(UInt8(name[1])) << 16) |
           (ClassIDT(UInt8(name[2])) << 8) | ClassIDT(UInt8(name[3]));
}

bool Flag(const XMLItem& item, const std::string& name, bool fallback) {
    return item.Has(name) ? item.GetBoolean(name) : fallback;
}

// Clamped before the cast, so that a number beyond 16 bits stops at the end of the range: 40000
// becomes 32767.
SInt16 Coordinate(const XMLItem& item, const std::string& name) {
    return SInt16(std::clamp<long>(item.GetLong(name), -32768, 32767));
}

// Turns position and size into edges, in the order top, left, bottom, right: left 10, top 20,
// width 100 and height 30 give {20, 10, 50, 110}.
Rect Frame(const XMLItem& item) {
    const SInt16 left = Coordinate(item, "left");
    const SInt16 top = Coordinate(item, "top");
    return Rect{top, left, SInt16(top + Coordinate(item, "height")),
                SInt16(left + Coordinate(item, "width"))};
}

// An attachment of the pane: its class, and every other attribute a setting.
AttachmentResource ReadAttachment(const XMLItem& item) {
    AttachmentResource attachment;
    if (!item.Has("class") || !item.Children().empty())
        throw Malformed();
    // With the empty fallback, an attachment whose class is present but empty is malformed as
    // well.
    attachment.classID = ClassID(item, "");
    for (const auto& [name, value] : item.Attributes())
        if (name != "class")
            attachment.settings[name] = XMLItem::inputConverter.FromUnicode(value);
    return attachment;
}

// Calls itself for nested panes, so one call answers a whole subtree, its panes and attachments
// each in file order.
PaneResource ReadPane(const XMLItem& item) {
    static const std::vector<std::string> kKnown = {
        "class", "id",  "left",    "top",  "width",    "height",  "text",    "value",
        "min",   "max", "message", "menu", "maxchars", "default", "visible", "enabled"};
    PaneResource pane;
    pane.classID = ClassID(item, "pane");
    pane.paneID = PaneIDT(item.GetLong("id"));
    pane.frame = Frame(item);
    pane.text = MacText(item, "text");
    pane.value = SInt32(item.GetLong("value"));
    pane.minValue = SInt32(item.GetLong("min"));
    pane.maxValue = SInt32(item.GetLong("max"));
    pane.message = MessageT(item.GetLong("message"));
    pane.menuID = ResIDT(item.GetLong("menu"));
    // When left out, maxChars keeps the default that PaneResource gives it.
    if (item.Has("maxchars"))
        pane.maxChars = SInt16(item.GetLong("maxchars"));
    pane.isDefault = Flag(item, "default", false);
    pane.visible = Flag(item, "visible", true);
    pane.enabled = Flag(item, "enabled", true);
    // Attributes that kKnown does not list go to extra. One newly read above must be added to
    // kKnown too, or it would turn up in both places.
    for (const auto& [name, value] : item.Attributes())
        if (std::find(kKnown.begin(), kKnown.end(), name) == kKnown.end())
            pane.extra[name] = XMLItem::inputConverter.FromUnicode(value);
    for (const auto& child : item.Children()) {
        if (child->Is("attachment")) {
            pane.attachments.push_back(ReadAttachment(*child));
            continue;
        }
        if (!child->Is("pane"))
            throw Malformed();
        pane.children.push_back(ReadPane(*child));
    }
    return pane;
}

WindowResource ReadWindow(const XMLItem& item, bool dialog) {
    WindowResource window;
    window.id = ResIDT(item.GetLong("id"));
    window.classID = ClassID(item, "wind");
    window.title = MacText(item, "title");
    window.bounds = Frame(item);
    // The kind of element only supplies the default: a dialog with modal="0" is not modal.
    window.modal = Flag(item, "modal", dialog);
    window.floating = Flag(item, "floating", false);
    window.visible = Flag(item, "visible", false);
    for (const auto& child : item.Children()) {
        // Attachments belong to panes; one placed directly in a window is malformed.
        if (!child->Is("pane"))
            throw Malformed();
        window.panes.push_back(ReadPane(*child));
    }
    return window;
}

MenuResource ReadMenu(const XMLItem& item) {
    MenuResource menu;
    menu.id = ResIDT(item.GetLong("id"));
    menu.title = MacText(item, "title");
    for (const auto& child : item.Children()) {
        MenuItemResource entry;
        if (child->Is("separator")) {
            entry.text = std::string(1, '-');
            entry.enabled = false;
        } else if (child->Is("item")) {
            entry.text = MacText(*child, "text");
            entry.command = CommandT(child->GetLong("command"));
            const std::string key = MacText(*child, "key");
            // Just the first Mac Roman byte counts: "M" gives 77, an empty key 0.
            entry.key = key.empty() ? 0 : UInt8(key[0]);
            entry.modifiers = UInt8(child->GetLong("modifiers"));
            entry.enabled = Flag(*child, "enabled", true);
            entry.submenuID = ResIDT(child->GetLong("submenu"));
        } else {
            throw Malformed();
        }
        menu.items.push_back(entry);
    }
    return menu;
}

} // namespace

bool ResourceReader::Finish() {
    if (mRoot == nullptr || !mRoot->Is("resources"))
        return false;
    std::vector<WindowResource> windows;
    std::vector<MenuResource> menus;
    std::vector<std::pair<ResIDT, std::vector<std::string>>> stringLists;
    try {
        for (const auto& child : mRoot->Children()) {
            if (child->Is("window") || child->Is("dialog")) {
                windows.push_back(ReadWindow(*child, child->Is("dialog")));
            } else if (child->Is("printout")) {
                WindowResource printout = ReadWindow(*child, false);
                // Set after ReadWindow, so it replaces both the "wind" fallback and a class given
                // in the file. A given class must still be four bytes long, or ReadWindow has
                // already thrown.
                printout.classID = LPrintout::class_ID;
                windows.push_back(std::move(printout));
            } else if (child->Is("view")) {
                WindowResource view = ReadWindow(*child, false);
                view.classID = LView::class_ID;
                windows.push_back(std::move(view));
            } else if (child->Is("menu")) {
                menus.push_back(ReadMenu(*child));
            } else if (child->Is("strings")) {
                std::vector<std::string> strings;
                for (const auto& s : child->Children())
                    strings.push_back(s->Text());
                stringLists.emplace_back(ResIDT(child->GetLong("id")), std::move(strings));
            } else {
                throw Malformed();
            }
        }
    } catch (const Malformed&) {
        return false;
    }
    auto& store = toolbox::ResourceStore::Get();
    for (auto& w : windows)
        store.AddWindow(std::move(w));
    for (auto& m : menus)
        store.AddMenu(std::move(m));
    for (auto& [id, strings] : stringLists)
        store.AddStringList(id, std::move(strings));
    return true;
}

bool LoadResourceFile(const std::string& path) {
    std::error_code error;
    // The error_code form reports a missing file through error instead of throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    ResourceReader reader;
    try {
        return reader.Parse(in, long(size));
    } catch (const LException&) {
        return false; // the warning alert itself may not be there yet
    }
}

bool LoadResources(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path().string());
    // A folder that cannot be opened yields no entries and is noticed here; one without ".xml"
    // files gives true.
    if (error)
        return false;
    // Directory iteration has no set order; sorting makes the files reach the store in the same
    // order on each run.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // The call stands before ok in the &&, so a failed file does not keep the later ones from
    // loading; with the operands swapped, the first failure would skip the rest.
    for (const std::string& file : files)
        ok = LoadResourceFile(file) && ok;
    return ok;
}

bool LoadApplicationResources() {
    const SFile folder = SFile::ResourceFile("interface");
    return folder.IsDirectory() && LoadResources(folder.UnixPath());
}
