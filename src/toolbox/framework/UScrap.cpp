/*
 * Moves bytes between the display's pasteboard and the caller, throwing when there is no
 * pasteboard or an argument is bad.
 */
#include "toolbox/framework/UScrap.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <cstring>
#include <string>

namespace {
toolbox::Pasteboard& Scrap() {
    toolbox::Pasteboard* scrap = toolbox::Display::Get().GetPasteboard();
    if (scrap == nullptr)
        Throw_(noScrapErr);
    return *scrap;
}
} // namespace

void UScrap::ClearData() { Scrap().Clear(); }

SInt32 UScrap::GetData(OSType type, Handle data) {
    const auto bytes = Scrap().GetFlavor(type);
    if (!bytes)
        return 0;
    // A null handle asks for the size alone. An empty flavour still resizes the handle to zero,
    // but skips the copy.
    if (data != nullptr) {
        ThrowIfOSErr_(::SetHandleSize(data, bytes->size()));
        if (!bytes->empty())
            std::memcpy(*data, bytes->data(), bytes->size());
    }
    return SInt32(bytes->size());
}

void UScrap::SetData(OSType type, const void* bytes, SInt32 length) {
    // A negative length must be caught before the cast to size_t. Null bytes are accepted with
    // length 0, which puts an empty flavour.
    if (length < 0 || (bytes == nullptr && length > 0))
        Throw_(paramErr);
    std::string data;
    if (length > 0)
        data.assign(static_cast<const char*>(bytes), std::size_t(length));
    Scrap().PutFlavor(type, std::move(data));
}
