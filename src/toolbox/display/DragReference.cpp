/*
 * Builds the record of a drag that a drop target reads, and keeps one process-wide table of drags
 * in progress. Register files an object under a fresh token, TokenBytes turns that token into
 * flavour data, and the receiving side goes back through TokenFromBytes and FindLive to the
 * object. Once Unregister has run, the same bytes find nothing.
 */
#include "toolbox/display/DragReference.h"

#include <map>

namespace toolbox {

namespace {

struct LiveDrag {
    OSType flavor;
    // Not owned: erasing the entry leaves the object alone, so it must be unregistered before it
    // dies.
    void* object;
};

std::map<UInt32, LiveDrag>& Registry() {
    static std::map<UInt32, LiveDrag> registry;
    return registry;
}

UInt32 sLastToken = 0;

} // namespace

DragReference::Item& DragReference::AddItem() {
    Item item;
    // References run 1, 2, 3 and so on, leaving 0 free to mean no item.
    item.reference = mItems.empty() ? 1 : mItems.back().reference + 1;
    mItems.push_back(std::move(item));
    // Points into the vector, so it is good only until the next AddItem.
    return mItems.back();
}

// With an unknown item reference nothing is stored.
void DragReference::AddFlavor(ItemReference item, OSType type, std::string data) {
    for (Item& it : mItems) {
        if (it.reference != item)
            continue;
        for (Flavor& flavor : it.flavors)
            if (flavor.type == type) {
                flavor.data = std::move(data);
                return;
            }
        it.flavors.push_back({type, std::move(data)});
        return;
    }
}

ItemReference DragReference::GetItemReference(UInt16 index) const {
    return index >= 1 && index <= mItems.size() ? mItems[index - 1].reference : 0;
}

const DragReference::Item* DragReference::FindItem(ItemReference item) const {
    for (const Item& it : mItems)
        if (it.reference == item)
            return &it;
    return nullptr;
}

const std::string* DragReference::FindFlavor(ItemReference item, OSType type) const {
    if (const Item* it = FindItem(item))
        for (const Flavor& flavor : it->flavors)
            if (flavor.type == type)
                return &flavor.data;
    return nullptr;
}

UInt32 DragReference::Register(OSType flavor, void* object) {
    // Zero is never a token, so four zero bytes never find a drag.
    if (++sLastToken == 0)
        ++sLastToken;
    Registry()[sLastToken] = {flavor, object};
    return sLastToken;
}

void DragReference::Unregister(UInt32 token) { Registry().erase(token); }

void* DragReference::FindLive(OSType flavor, UInt32 token) {
    const auto it = Registry().find(token);
    // The flavour must match too, since it alone tells the caller what type the untyped pointer
    // has.
    return it != Registry().end() && it->second.flavor == flavor ? it->second.object : nullptr;
}

std::string DragReference::TokenBytes(UInt32 token) {
    // Token 258 gives the bytes 0, 0, 1, 2.
    return {char(token >> 24), char(token >> 16), char(token >> 8), char(token)};
}

std::optional<UInt32> DragReference::TokenFromBytes(const std::string& bytes) {
    if (bytes.size() != 4)
        return std::nullopt;
    UInt32 token = 0;
    // Without the UInt8 cast a byte of 0x80 or more could sign-extend and overwrite the higher
    // bits.
    for (char c : bytes)
        token = (token << 8) | UInt8(c);
    return token;
}

void DragReference::SetSenderOutline(const Rect& outline, Point press) {
    mSenderOutline = outline;
    mPress = press;
}

Rect DragReference::CurrentBounds() const {
    if (!mSenderOutline)
        return Rect{mMouse.v, mMouse.h, mMouse.v, mMouse.h};
    // A press at h 25 and a mouse at h 125 shift left and right by 100.
    const int dh = mMouse.h - mPress.h, dv = mMouse.v - mPress.v;
    const Rect& r = *mSenderOutline;
    return Rect{SInt16(r.top + dv), SInt16(r.left + dh), SInt16(r.bottom + dv),
                SInt16(r.right + dh)};
}

} // namespace toolbox
