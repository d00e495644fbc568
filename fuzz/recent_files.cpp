// The recent-files list is kept in the preferences file as XML, which a user may edit or
// bring from another machine: reading it, naming its entries and writing it again must take
// any bytes.

#include "foundation/FileList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FileList list;
    list.FromXML(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < list.GetCount(); ++i) {
        list.ShortName(i);
        list.FileName(i);
        FSSpec spec;
        list.GetSpec(i, spec);
    }
    FileList again;
    again.FromXML(list.ToXML());
    if (again.GetCount() > list.GetCount())
        __builtin_trap();
    return 0;
}
