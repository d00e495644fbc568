// The web note service's answers: the bytes as the index of an account's notes, and as one
// note object of it. Whatever they hold, every entry read can be asked for.

#include "exchange/SimpleNote.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SimpleNote index("", "", "");
    const bool read = index.ParseIndex(text);
    if (!read && index.GetCount() != 0)
        __builtin_trap();
    if (index.IsValid())
        for (int i = 0; i < index.GetCount(); ++i) {
            (void)index.Key(i);
            (void)index.Deleted(i);
            (void)index.Modified(i);
        }

    SimpleNote object("", "", "");
    object.ParseNote(text);
    if (object.IsValid() && object.GetCount() > 0)
        (void)object.Modified(0);
    return 0;
}
