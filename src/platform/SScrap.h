#pragma once
// The system clipboard as a pasteboard of items whose flavours are named by type
// identifiers (Unicode text, URLs, rich text). Calls never throw: each stores its status.
// Items are addressed by 1-based index or by identifier.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/CFData.h"

#include <string>

namespace toolbox {
class Pasteboard;
}

class SScrapItem;

class SScrap {
public:
    SScrap();
    virtual ~SScrap() = default;

    virtual void Clear();
    virtual int Count();
    // One flavour of an item, with no flavour flags; an item given its first flavour is made.
    virtual void AddFlavor(void* item, CFStringRef type, CFDataRef data);
    virtual void AddFlavor(int item, CFStringRef type, CFDataRef data);
    virtual void AddFlavor(int item, CFStringRef type, const std::string& text);
    virtual void AddFlavor(void* item, CFStringRef type, const std::string& text);
    virtual void AddFlavor(int item, CFStringRef type, const unsigned char* bytes,
                           unsigned long length);
    virtual SScrapItem Item(int index);
    // None without a pasteboard or for an index without an item.
    virtual void* Identifier(long index);

    OSStatus Status() const { return mStatus; }

private:
    toolbox::Pasteboard* mPasteboard;
    SInt16 mStatus = noErr;
};

class SScrapItem {
public:
    SScrapItem(toolbox::Pasteboard* pasteboard, void* identifier)
        : mPasteboard(pasteboard), mIdentifier(identifier) {}
    virtual ~SScrapItem() = default;

    virtual bool IsValid() const { return mPasteboard != nullptr; }
    // The item's flavour type identifiers, which the caller releases; none when invalid.
    virtual CFArrayRef GetFlavors();
    // Compares type identifiers exactly.
    virtual bool HasFlavor(CFStringRef type);
    // The caller releases the data; none when invalid or absent.
    virtual CFDataRef GetFlavorData(CFStringRef type);
    virtual std::string GetFlavorDataAsString(CFStringRef type);

    OSStatus Status() const { return mStatus; }
    void* Identifier() const { return mIdentifier; }

private:
    toolbox::Pasteboard* mPasteboard;
    SInt16 mStatus = noErr;
    void* mIdentifier;
};
