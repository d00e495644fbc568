// Import templates come from documents and folders of others: any bytes, with any field map
// made of them, must parse and write without a crash or a hang.

#include "exchange/ImportElement.h"
#include "exchange/ImportMap.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Up to the first NUL the bytes are the template; after it, "name=value" lines of the map.
    const std::size_t split = input.find('\0');
    const std::string text = input.substr(0, split);
    ImportMap map;
    if (split != std::string::npos) {
        std::istringstream fields(input.substr(split + 1));
        for (std::string line; std::getline(fields, line);) {
            const std::size_t equals = line.find('=');
            map.emplace(line.substr(0, equals),
                        equals == std::string::npos ? std::string() : line.substr(equals + 1));
        }
    }
    map.emplace("title", "a title");
    std::ostringstream out;
    auto parsed = ImportElement::FromText(text);
    parsed->Import(out, map, nullptr);
    volatile std::size_t sink = out.str().size() + parsed->ImportValue(map, nullptr).size();
    (void)sink;
    return 0;
}
