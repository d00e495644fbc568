// Items dragged in from other programs carry any flavours with any bytes: making the reader
// of an item, asking it everything and offering it to a file button must end cleanly. Input: one
// byte of flags (bit 0: the drag began here; the rest the modifiers), then flavours, each a
// four-byte code, a two-byte length (most significant first) and that many bytes.

#include "model/NodeVector.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/sys/Memory.h"
#include "views/Drag.h"
#include "views/Recipient.h"
#include "windows/secondary/FileButton.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Reads everything each kind offers.
struct Reader : Recipient {
    bool IsAcceptable(NativeDrag* d) override {
        NodeVector notes;
        d->GetNodeFlavorRecord(notes);
        return true;
    }
    bool IsAcceptable(AttributeDrag* d) override { return d->GetAttribute() || !d->Get().empty(); }
    bool IsAcceptable(LinkDrag* d) override { return d->GetLink(); }
    bool IsAcceptable(TextDrag* d) override {
        StHandleBlock text(d->GetText()), style(d->GetStyle());
        return !d->Get().empty();
    }
    bool IsAcceptable(PictureDrag* d) override { return StHandleBlock(d->GetPicture()).Get(); }
    bool IsAcceptable(SoundDrag* d) override { return StHandleBlock(d->GetSound()).Get(); }
    bool IsAcceptable(FileDrag* d) override {
        HFSFlavor info;
        return d->GetFileInfo(info);
    }
    bool IsAcceptable(URLDrag* d) override {
        return d->IsEmail() || !d->GetURLName().empty() || !d->GetUnicodeURLName().empty() ||
               d->HasUTF8Text() || !d->GetText().empty();
    }
    bool IsAcceptable(AttributeTableDrag* d) override { return !d->Get().empty(); }
    bool IsAcceptable(ColorDrag* d) override { return !d->Get().empty(); }
    bool IsAcceptable(MacroDrag* d) override { return !(d->GetName() + d->GetValue()).empty(); }
    bool IsAcceptable(ColumnDrag* d) override { return d->GetValue() || !d->GetName().empty(); }
    bool IsAcceptable(VCardDrag* d) override { return !d->Get().empty(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    toolbox::DragReference drag;
    drag.SetFromThisProcess(data[0] & 1);
    drag.SetModifiers(UInt16(data[0] & 0xFE) << 8);
    const ItemReference item = drag.AddItem().reference;
    std::size_t at = 1;
    while (at + 6 <= size) {
        const OSType flavor = (OSType(data[at]) << 24) | (OSType(data[at + 1]) << 16) |
                              (OSType(data[at + 2]) << 8) | OSType(data[at + 3]);
        std::size_t length = (std::size_t(data[at + 4]) << 8) | data[at + 5];
        at += 6;
        length = std::min(length, size - at);
        drag.AddFlavor(item, flavor, std::string(reinterpret_cast<const char*>(data + at), length));
        at += length;
    }
    const auto reader = Drag::Create(&drag, item);
    Reader recipient;
    reader->IsAcceptable(&recipient);
    reader->Accept(&recipient, 0, Rect{});
    // A file button takes what the reader gives it, or nothing.
    FileButton button(1, Rect{0, 0, 20, 160}, 3045, 0);
    if (reader->IsAcceptable(&button))
        reader->Accept(&button, 0, Rect{});
    reader->IsURL();
    reader->OptionKey();
    reader->CommandKey();
    return 0;
}
