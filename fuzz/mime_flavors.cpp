// Another program's clipboard or drop data as the program's flavours: any bytes, under any
// of the types read, must give flavours the program can offer again, and a private type's
// name must be the one its flavour is offered as. The first byte chooses the type; for the
// last choice the rest is a type name, not data.

#include "toolbox/display/gtk/MimeFlavors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using toolbox::gtk::MimeFlavors;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static const char* const kTypes[] = {"text/plain;charset=utf-8",
                                         "UTF8_STRING",
                                         "text/plain",
                                         "text/plain;charset=utf-16",
                                         "text/rtf",
                                         "image/png",
                                         "text/uri-list",
                                         "text/x-moz-url",
                                         "text/vcard",
                                         "application/pdf",
                                         "application/x-quillfern-Nods"};
    constexpr std::size_t kCount = sizeof kTypes / sizeof kTypes[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t choice = data[0] % (kCount + 1);
    if (choice == kCount) {
        if (const OSType flavor = MimeFlavors::PrivateFlavorOf(bytes); flavor != 0)
            if (MimeFlavors::TargetsFor(flavor, true).at(0) != bytes)
                std::abort();
        return 0;
    }
    for (const MimeFlavors::Imported& i : MimeFlavors::Import(kTypes[choice], bytes))
        for (const std::string& mime : MimeFlavors::TargetsFor(i.flavor, true))
            MimeFlavors::Export(i.flavor, mime, i.data);
    return 0;
}
