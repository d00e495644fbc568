/*
 * Keeps classic flavours and items as two separate lists; nothing here copies data from one to the
 * other. The reading methods call Fetch first and the changing ones end in Changed, so a derived
 * class that mirrors another clipboard can load before a read and publish after a write. New
 * entries go to the end of their list, and lookups scan from the front.
 */
#include "toolbox/display/Pasteboard.h"

#include <algorithm>

namespace toolbox {

// TEXT has a fixed identifier. The four bytes of another code are spelled out after the prefix,
// highest first: 0x50494354 gives P at shift 24, then I, C and T, so dyn.ostype.PICT.
std::string Pasteboard::TypeForFlavor(OSType type) {
    if (type == FourCC("TEXT"))
        return "com.apple.traditional-mac-plain-text";
    std::string code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += char((type >> shift) & 0xFF);
    return "dyn.ostype." + code;
}

void Pasteboard::Clear() {
    mFlavors.clear();
    mItems.clear();
    Changed();
}

void Pasteboard::PutFlavor(OSType type, std::string bytes) {
    auto it = std::find_if(mFlavors.begin(), mFlavors.end(),
                           [type](const auto& flavor) { return flavor.first == type; });
    if (it != mFlavors.end())
        it->second = std::move(bytes);
    else
        mFlavors.emplace_back(type, std::move(bytes));
    Changed();
}

std::optional<std::string> Pasteboard::GetFlavor(OSType type) const {
    Fetch();
    for (const auto& flavor : mFlavors)
        if (flavor.first == type)
            return flavor.second;
    return std::nullopt;
}

Pasteboard::Contents Pasteboard::Save() const {
    Fetch();
    return Contents{mFlavors, mItems};
}

void Pasteboard::Restore(const Contents& contents) {
    mFlavors = contents.flavors;
    mItems = contents.items;
    Changed();
}

std::size_t Pasteboard::ItemCount() const {
    Fetch();
    return mItems.size();
}

OSStatus Pasteboard::ItemIdentifier(std::size_t index, ItemID& id) const {
    Fetch();
    // With two items the valid indexes are 1 and 2, and 2 reads mItems[1]. On an error id is left
    // as it was.
    if (index < 1 || index > mItems.size())
        return badPasteboardIndexErr;
    id = mItems[index - 1].id;
    return noErr;
}

const Pasteboard::Item* Pasteboard::Find(ItemID id) const {
    Fetch();
    for (const auto& item : mItems)
        if (item.id == id)
            return &item;
    return nullptr;
}

OSStatus Pasteboard::PutItemFlavor(ItemID id, const std::string& type, std::string bytes) {
    // Find also brings the contents up to date before the change. Its pointer goes into mItems and
    // would not survive an append; here one happens only when nothing was found, and its result
    // replaces the null.
    auto* item = const_cast<Item*>(Find(id));
    if (item == nullptr)
        item = &mItems.emplace_back(Item{id, {}});
    for (auto& flavor : item->flavors) {
        if (flavor.first == type) {
            flavor.second = std::move(bytes);
            Changed();
            return noErr;
        }
    }
    item->flavors.emplace_back(type, std::move(bytes));
    Changed();
    return noErr;
}

OSStatus Pasteboard::ItemFlavors(ItemID id, std::vector<std::string>& types) const {
    const Item* item = Find(id);
    if (item == nullptr)
        return badPasteboardItemErr;
    types.clear();
    for (const auto& flavor : item->flavors)
        types.push_back(flavor.first);
    return noErr;
}

OSStatus Pasteboard::ItemFlavorData(ItemID id, const std::string& type, std::string& bytes) const {
    const Item* item = Find(id);
    if (item == nullptr)
        return badPasteboardItemErr;
    for (const auto& flavor : item->flavors) {
        if (flavor.first == type) {
            bytes = flavor.second;
            return noErr;
        }
    }
    return badPasteboardFlavorErr;
}

} // namespace toolbox
