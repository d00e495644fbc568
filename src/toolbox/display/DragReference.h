#pragma once
// One drag as a drop target sees it: the dragged items, each a set of flavours with their
// bytes, where the mouse is, which modifier keys are down and whether the drag began in this
// process; and the registry of this process's drags in progress, whose tokens stand in for
// their addresses in the four-byte private flavours.

#include "toolbox/framework/MacTypes.h"

#include <optional>
#include <string>
#include <vector>

using ItemReference = UInt32;
using DragAttributes = UInt32;

// What the platform tells a drop target about where the drag has been.
enum : DragAttributes {
    kDragHasLeftSenderWindow = 0x0001,
    kDragInsideSenderApplication = 0x0002,
    kDragInsideSenderWindow = 0x0004,
};

namespace toolbox {

class DragReference {
public:
    struct Flavor {
        OSType type = 0;
        std::string data;
    };
    struct Item {
        ItemReference reference = 0;
        std::vector<Flavor> flavors;
    };

    DragReference() = default;

    // Adds an item with a reference one past the last; answers it.
    Item& AddItem();
    // Adds the flavour to the item, replacing the data of one already there.
    void AddFlavor(ItemReference item, OSType type, std::string data);

    UInt16 CountItems() const { return UInt16(mItems.size()); }
    // The 1-based index'th item's reference; 0 when there is none.
    ItemReference GetItemReference(UInt16 index) const;
    const Item* FindItem(ItemReference item) const;
    const std::vector<Item>& Items() const { return mItems; }
    // The flavour's bytes; null when the item or the flavour is absent.
    const std::string* FindFlavor(ItemReference item, OSType type) const;

    bool IsFromThisProcess() const { return mFromThisProcess; }
    void SetFromThisProcess(bool on) { mFromThisProcess = on; }
    UInt16 Modifiers() const { return mModifiers; }
    void SetModifiers(UInt16 modifiers) { mModifiers = modifiers; }
    Point MouseLocation() const { return mMouse; } // global
    void SetMouseLocation(Point where) { mMouse = where; }
    DragAttributes Attributes() const { return mAttributes; }
    void SetAttributes(DragAttributes attributes) { mAttributes = attributes; }
    // Where the sender's outline lay when the drag began, and the press it began from, both
    // global; known only for a drag of this process.
    void SetSenderOutline(const Rect& outline, Point press);
    // Where the items lie now: the sender's outline moved with the mouse, or an empty
    // rectangle at the mouse when the sender's outline is unknown.
    Rect CurrentBounds() const;

    // The registry of live drags. A drag in progress registers the object that answers for it
    // under the flavour it is written in; the token goes into the flavour's four bytes. Tokens
    // are never used twice in one run, so a stale one finds nothing.
    static UInt32 Register(OSType flavor, void* object);
    static void Unregister(UInt32 token);
    // The object registered under the token with that flavour; null when none is live.
    static void* FindLive(OSType flavor, UInt32 token);
    // The four bytes of a token, most significant first, and back.
    static std::string TokenBytes(UInt32 token);
    static std::optional<UInt32> TokenFromBytes(const std::string& bytes);

private:
    std::vector<Item> mItems;
    bool mFromThisProcess = false;
    UInt16 mModifiers = 0;
    Point mMouse;
    DragAttributes mAttributes = 0;
    std::optional<Rect> mSenderOutline;
    Point mPress;
};

// Keeps an object registered as a live drag for a scope.
class StLiveDrag {
public:
    StLiveDrag(OSType flavor, void* object) : mToken(DragReference::Register(flavor, object)) {}
    ~StLiveDrag() { DragReference::Unregister(mToken); }
    StLiveDrag(const StLiveDrag&) = delete;
    StLiveDrag& operator=(const StLiveDrag&) = delete;

    UInt32 Token() const { return mToken; }
    std::string Bytes() const { return DragReference::TokenBytes(mToken); }

private:
    UInt32 mToken;
};

} // namespace toolbox
