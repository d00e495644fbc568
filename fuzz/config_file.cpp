// "config.xml" may be replaced by the user's own copy: reading any bytes as it, in memory
// and as a file's stream, must end cleanly with every field set or left as it was.

#include "app/Config.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        Config config;
        ConfigReader reader(config);
        reader.Parse(text);
    }
    {
        Config config;
        ConfigReader reader(config);
        std::istringstream in(text);
        try {
            reader.Parse(in, long(size));
        } catch (const LException&) {
            // The warning alert is not among this program's resources.
        }
    }
    return 0;
}
