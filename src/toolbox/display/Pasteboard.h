#pragma once
// The clipboard as the display backend keeps it: classic flavours by four-character code,
// and pasteboard items, each with flavours named by type identifier. The headless backend
// keeps both in memory.

#include "toolbox/framework/MacTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Results of pasteboard calls.
constexpr OSStatus badPasteboardIndexErr = -25131;
constexpr OSStatus badPasteboardItemErr = -25132;
constexpr OSStatus badPasteboardFlavorErr = -25133;
// The classic clipboard cannot be reached.
constexpr OSErr noScrapErr = -100;

namespace toolbox {

class Pasteboard {
public:
    using ItemID = std::uintptr_t;

    Pasteboard() = default;
    virtual ~Pasteboard() = default;

    static constexpr const char* kUTF8TextType = "public.utf8-plain-text";
    // The type identifier that names a classic flavour among an item's flavours.
    static std::string TypeForFlavor(OSType type);

    // Empties both the classic flavours and the items.
    void Clear();

    // Classic flavours; putting one that is there replaces its data.
    void PutFlavor(OSType type, std::string bytes);
    std::optional<std::string> GetFlavor(OSType type) const;

    // Items, in the order they were first given a flavour; the index is 1-based.
    std::size_t ItemCount() const;
    OSStatus ItemIdentifier(std::size_t index, ItemID& id) const;
    // Makes the item when it is new; a flavour that is there takes the new data.
    OSStatus PutItemFlavor(ItemID id, const std::string& type, std::string bytes);
    OSStatus ItemFlavors(ItemID id, std::vector<std::string>& types) const;
    OSStatus ItemFlavorData(ItemID id, const std::string& type, std::string& bytes) const;

    // As the program quits: hands what it put on the clipboard to the desktop's clipboard
    // manager, where one runs, so that other programs can still paste it.
    virtual void KeepAfterQuit() {}

    // Everything the clipboard holds, to be put back after an operation that borrows it.
    struct Contents;
    Contents Save() const;
    void Restore(const Contents& contents);

protected:
    // A backend that mirrors another clipboard brings the contents up to date before they are
    // read, and hears of each change made here; filling them in its Fetch changes nothing.
    virtual void Fetch() const {}
    virtual void Changed() {}
    // The classic flavours held now, with no Fetch.
    const std::vector<std::pair<OSType, std::string>>& HeldFlavors() const { return mFlavors; }

private:
    struct Item {
        ItemID id;
        std::vector<std::pair<std::string, std::string>> flavors;
    };
    const Item* Find(ItemID id) const;

public:
    struct Contents {
        std::vector<std::pair<OSType, std::string>> flavors;
        std::vector<Item> items;
    };

private:
    std::vector<std::pair<OSType, std::string>> mFlavors;
    std::vector<Item> mItems;
};

} // namespace toolbox
