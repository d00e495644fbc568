// Embedded objects, picture blocks with their descriptors, and style scraps come from the
// text engine, from sibling-format files and from other programs' clipboards. Each input is
// read as all three.

#include "model/Content.h"
#include "model/MacStyleHandle.h"
#include "model/PicList.h"
#include "platform/PColor.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

void AsSoup(Handle h) {
    PicList list;
    list.FromSoup(h, 1.0);
    list.FromSoup(h, 0.75);
    for (int i = 0; i < list.Count(); ++i)
        DisposeHandle(list.GetPicture(i));

    // Every position in a text of placeholders may be named.
    Content content;
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += "\xEF\xBF\xBC";
    content.SetText(text);
    try {
        content.SetSoup(h, 2.0);
    } catch (const std::out_of_range&) {
    }
}

void AsPictureBlock(const std::string& bytes) {
    const std::size_t half = bytes.size() / 2;
    StHandleBlock pictures(NewHandleFrom(bytes.substr(0, half)));
    StHandleBlock descriptors(NewHandleFrom(bytes.substr(half)));
    PicList list;
    list.Set(pictures.Get(), descriptors.Get());
    StHandleBlock replacement(NewHandleFrom(bytes.substr(0, half / 2)));
    for (int i = 0; i < list.Count(); ++i) {
        DisposeHandle(list.GetPicture(i));
        list.ReplacePicture(i, replacement.Get());
        DisposeHandle(list.GetPicture(i));
    }
    DisposeHandle(list.GetDescriptors());
}

void AsStyleScrap(Handle h) {
    MacStyleHandle scrap(h);
    const auto runs = scrap.AsStyleVector();
    scrap.ScaleBy(2.5);
    scrap.TranslateColor(PColor::Black(), PColor(0xFFFF, 0, 0));
    StHandleBlock made(MacStyleHandle::CreateMacStyleHandle(runs));
    Content content;
    content.SetStyle(h, 0.5, RGBColor{});
    DisposeHandle(content.MakeStyleHandle(RGBColor{}, 3.0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        StHandleBlock h(NewHandleFrom(bytes));
        AsSoup(h.Get());
    }
    AsPictureBlock(bytes);
    {
        StHandleBlock h(NewHandleFrom(bytes));
        AsStyleScrap(h.Get());
    }
    return 0;
}
