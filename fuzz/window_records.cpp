// A document's open windows arrive as 80-byte records in a file of the sibling format:
// counting them, reading every field and finding their notes must take any bytes.

#include "hypertext/Larch.h"
#include "hypertext/WindowData.h"
#include "model/Node.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Larch larch(nullptr);
    Node* note = larch.MakeNode("window", larch.Root(), nullptr, 0, 0);
    note->SetID(1, "maker");
    StHandleBlock bytes(NewHandleFrom(data, size));
    WindowData windows;
    windows.FromHandle(bytes.Get());
    for (int i = -1; i <= windows.Count(); ++i) {
        windows.WindowKind(i);
        windows.ForNode(i, &larch);
        SPoint32 scroll{};
        windows.ScrollPosition(i, scroll);
        Rect frame{};
        windows.Frame(i, frame);
        windows.IsActive(i);
        FablegroveWinStruct record;
        if (windows.Get(i, &record)) {
            record.Creator();
            windows.Set(i, &record);
        }
    }
    StHandleBlock copy;
    windows.GetData(copy);
    return 0;
}
