#include "platform/SScrap.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"

#include <cstdint>
#include <vector>

namespace {
toolbox::Pasteboard::ItemID ToID(void* item) { return reinterpret_cast<std::uintptr_t>(item); }
void* FromID(toolbox::Pasteboard::ItemID id) { return reinterpret_cast<void*>(id); }
void* FromIndex(int item) { return FromID(toolbox::Pasteboard::ItemID(item)); }
} // namespace

SScrap::SScrap() : mPasteboard(toolbox::Display::Get().GetPasteboard()) {
    if (mPasteboard == nullptr)
        mStatus = noScrapErr;
}

void SScrap::Clear() {
    if (mPasteboard == nullptr)
        return;
    mPasteboard->Clear();
    mStatus = noErr;
}

int SScrap::Count() {
    if (mPasteboard == nullptr)
        return 0;
    mStatus = noErr;
    return int(mPasteboard->ItemCount());
}

void SScrap::AddFlavor(void* item, CFStringRef type, CFDataRef data) {
    if (mPasteboard == nullptr)
        return;
    if (type == nullptr || data == nullptr) {
        mStatus = SInt16(paramErr);
        return;
    }
    mStatus =
        SInt16(mPasteboard->PutItemFlavor(ToID(item), toolbox::CFStringToUTF8(type), data->mBytes));
}

void SScrap::AddFlavor(int item, CFStringRef type, CFDataRef data) {
    AddFlavor(FromIndex(item), type, data);
}

void SScrap::AddFlavor(int item, CFStringRef type, const std::string& text) {
    AddFlavor(item, type, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void SScrap::AddFlavor(void* item, CFStringRef type, const std::string& text) {
    CFDataRef data =
        CFDataCreate(reinterpret_cast<const UInt8*>(text.data()), CFIndex(text.size()));
    AddFlavor(item, type, data);
    CFRelease(data);
}

void SScrap::AddFlavor(int item, CFStringRef type, const unsigned char* bytes,
                       unsigned long length) {
    CFDataRef data = CFDataCreate(bytes, CFIndex(length));
    AddFlavor(FromIndex(item), type, data);
    CFRelease(data);
}

SScrapItem SScrap::Item(int index) { return SScrapItem(mPasteboard, Identifier(index)); }

void* SScrap::Identifier(long index) {
    if (mPasteboard == nullptr || index < 1)
        return nullptr;
    toolbox::Pasteboard::ItemID id = 0;
    mStatus = SInt16(mPasteboard->ItemIdentifier(std::size_t(index), id));
    return mStatus == noErr ? FromID(id) : nullptr;
}

CFArrayRef SScrapItem::GetFlavors() {
    if (mPasteboard == nullptr)
        return nullptr;
    std::vector<std::string> types;
    mStatus = SInt16(mPasteboard->ItemFlavors(ToID(mIdentifier), types));
    if (mStatus != noErr)
        return nullptr;
    std::vector<CFTypeRef> strings;
    for (const auto& type : types)
        strings.push_back(CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(type.data()),
                                                  CFIndex(type.size()), kCFStringEncodingUTF8));
    CFArrayRef list = CFArrayCreate(strings.data(), CFIndex(strings.size()));
    for (CFTypeRef string : strings)
        CFRelease(string);
    return list;
}

bool SScrapItem::HasFlavor(CFStringRef type) {
    CFArrayRef flavors = GetFlavors();
    if (flavors == nullptr)
        return false;
    bool found = false;
    for (CFIndex i = 0; !found && i < CFArrayGetCount(flavors); ++i) {
        auto flavor = static_cast<CFStringRef>(CFArrayGetValueAtIndex(flavors, i));
        found = CFStringCompare(flavor, type, 0) == kCFCompareEqualTo;
    }
    CFRelease(flavors);
    return found;
}

CFDataRef SScrapItem::GetFlavorData(CFStringRef type) {
    if (mPasteboard == nullptr || type == nullptr)
        return nullptr;
    std::string bytes;
    mStatus = SInt16(
        mPasteboard->ItemFlavorData(ToID(mIdentifier), toolbox::CFStringToUTF8(type), bytes));
    if (mStatus != noErr)
        return nullptr;
    return CFDataCreate(reinterpret_cast<const UInt8*>(bytes.data()), CFIndex(bytes.size()));
}

std::string SScrapItem::GetFlavorDataAsString(CFStringRef type) {
    CFDataRef data = GetFlavorData(type);
    if (data == nullptr)
        return std::string();
    std::string text(reinterpret_cast<const char*>(CFDataGetBytePtr(data)),
                     std::size_t(CFDataGetLength(data)));
    CFRelease(data);
    return text;
}
