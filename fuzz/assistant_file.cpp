// An assistant file comes from wherever the user found it: any bytes read as one must be
// refused or read cleanly, and the texts of its panels filled with variables that name each
// other in any way must end.

#include "app/assistant/Wizard.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/assistant_file_fuzz." + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Wizard runner(SFile(FSSpec::FromPath(path)), nullptr);
    const bool read = runner.Preflight();
    std::remove(path.c_str());
    if (!read)
        return 0;
    // Every parameter of every panel becomes a variable, and is then read filled in.
    const XMLItem* first = runner.GetRoot() ? runner.GetRoot()->Son() : nullptr;
    for (int pass = 0; pass < 2; ++pass)
        for (const XMLItem* panel = first; panel; panel = panel->Brother()) {
            runner.SetCurrent(panel);
            for (const auto& [name, text] : runner.ExtractParameters(panel)) {
                if (pass == 0)
                    runner.SetVariable(name, text);
                else
                    runner.GetParameter(name);
            }
            runner.Validate();
        }
    return 0;
}
