#include "model/FgvPicDes.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"

using namespace toolbox;

std::unique_ptr<FgvPicDes> FgvPicDes::FromFablegroveHandle(int index, Handle handle) {
    auto d = std::make_unique<FgvPicDes>();
    if (handle == nullptr || *handle == nullptr)
        return d;
    const auto records = SInt16(GetHandleSize(handle) / kSize);
    if (index < 0 || index >= records)
        return d;
    const char* p = *handle + std::size_t(index) * kSize;
    d->length = GetSInt32BE(p);
    d->offset = GetSInt32BE(p + 4);
    d->position = GetSInt16BE(p + 8);
    d->frame = GetRectBE(p + 10);
    return d;
}
