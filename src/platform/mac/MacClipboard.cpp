/*
 * Passes clipboard calls to UScrap, converting between strings or handles and typed data.
 */
#include "platform/mac/MacClipboard.h"

#include "toolbox/framework/LException.h"
#include "toolbox/framework/UScrap.h"
#include "toolbox/sys/Memory.h"

void MacClipboard::Clear() { UScrap::ClearData(); }

bool MacClipboard::HasFlavor(unsigned long type) {
    // A flavor with no data counts as absent.
    return UScrap::GetData(OSType(type), nullptr) > 0;
}

std::string MacClipboard::GetString(unsigned long type) {
    // The block frees the handle on every return.
    StHandleBlock data(NewHandle(0));
    const SInt32 size = UScrap::GetData(OSType(type), data.Get());
    if (size < 1)
        return std::string();
    // The explicit size keeps zero bytes inside the data.
    return std::string(*data.Get(), std::size_t(size));
}

long MacClipboard::GetHandle(unsigned long type, char** handle) {
    return UScrap::GetData(OSType(type), handle);
}

void MacClipboard::Add(unsigned long type, const std::string& text) {
    UScrap::SetData(OSType(type), text.data(), SInt32(text.size()));
}

void MacClipboard::Add(unsigned long type, char** handle) {
    // Checked first, since the handle is dereferenced below.
    if (handle == nullptr || *handle == nullptr)
        Throw_(nilHandleErr);
    UScrap::SetData(OSType(type), *handle, SInt32(GetHandleSize(handle)));
}
