#pragma once
// The bytes of a resource fork in the classic layout that holds one resource.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace testsupport {

inline std::string ResourceForkBytes(ResType type, SInt16 id, const std::string& data) {
    auto put = [](std::string& bytes, std::size_t at, UInt32 value, int width) {
        for (int i = 0; i < width; ++i)
            bytes[at + i] = char(value >> (8 * (width - 1 - i)));
    };
    const UInt32 dataStart = 256;
    const UInt32 dataLength = 4 + UInt32(data.size());
    const UInt32 mapStart = dataStart + dataLength;
    const UInt32 mapLength = 28 + 2 + 8 + 12;
    std::string fork(mapStart + mapLength, '\0');
    put(fork, 0, dataStart, 4);
    put(fork, 4, mapStart, 4);
    put(fork, 8, dataLength, 4);
    put(fork, 12, mapLength, 4);
    put(fork, dataStart, UInt32(data.size()), 4);
    fork.replace(dataStart + 4, data.size(), data);
    fork.replace(mapStart, 16, fork.substr(0, 16));
    put(fork, mapStart + 24, 28, 2);        // the type list, from the map
    put(fork, mapStart + 26, mapLength, 2); // the (empty) name list
    const std::size_t types = mapStart + 28;
    put(fork, types, 0, 2); // one type
    put(fork, types + 2, type, 4);
    put(fork, types + 6, 0, 2);  // one resource
    put(fork, types + 8, 10, 2); // its reference, from the type list
    put(fork, types + 10, UInt16(id), 2);
    put(fork, types + 12, 0xFFFF, 2); // no name
    return fork;                      // attributes, data offset 0 and handle stay zero
}

} // namespace testsupport
