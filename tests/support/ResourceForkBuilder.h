/*
 * Works in two passes over the resources. The first lays their data end to end and notes where
 * each one landed; the second goes through them by type and id and writes those positions into the
 * references. Offsets come from the size a string has before it grows, so each must be taken ahead
 * of its append.
 */
#pragma once
// Builds the bytes of a resource fork holding the given resources, laid out as the format
// says: header, data, then the map with its type list, references and names; a resource
// without an entry in names has none.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/BigEndian.h"

#include <map>
#include <string>
#include <utility>

namespace testsupport {

inline std::string
BuildResourceFork(const std::map<std::pair<ResType, ResIDT>, std::string>& resources,
                  const std::map<std::pair<ResType, ResIDT>, std::string>& names = {}) {
    using toolbox::Put16;
    using toolbox::Put32;
    std::map<ResType, std::map<ResIDT, std::string>> byType;
    for (const auto& [key, data] : resources)
        byType[key.first][key.second] = data;

    std::string data;
    std::map<std::pair<ResType, ResIDT>, std::size_t> offsets;
    for (const auto& [key, bytes] : resources) {
        // Points at the length prefix, not the bytes after it: resources of 3 and 5 bytes get 0
        // and 7.
        offsets[key] = data.size();
        std::string length(4, '\0');
        Put32(length, 0, UInt32(bytes.size()));
        data += length + bytes;
    }

    const std::size_t typeListSize = 2 + 8 * byType.size();
    std::string map(28, '\0');
    std::string typeList(typeListSize, '\0');
    // Counts are stored less one: a single type gives 0, and no types at all wraps to 0xFFFF.
    Put16(typeList, 0, UInt16(byType.size() - 1));
    std::string references;
    std::string nameList;
    std::size_t t = 0;
    for (const auto& [type, ids] : byType) {
        const std::size_t entry = 2 + 8 * t++;
        Put32(typeList, entry, type);
        Put16(typeList, entry + 4, UInt16(ids.size() - 1));
        // Counted from the start of the type list: with two types, the first holding two
        // references, 18 and then 42.
        Put16(typeList, entry + 6, UInt16(typeListSize + references.size()));
        for (const auto& [id, bytes] : ids) {
            std::string ref(12, '\0');
            Put16(ref, 0, UInt16(id));
            Put16(ref, 2, 0xFFFF); // no name
            if (const auto name = names.find({type, id}); name != names.end()) {
                Put16(ref, 2, UInt16(nameList.size()));
                nameList += char(name->second.size());
                nameList += name->second;
            }
            Put32(ref, 4, UInt32(offsets[{type, id}]));
            references += ref;
        }
    }
    Put16(map, 24, 28);
    Put16(map, 26, UInt16(28 + typeListSize + references.size()));
    map += typeList + references + nameList;

    std::string fork(16, '\0');
    // One unnamed 3-byte resource gives 7 bytes of data at 16 and a 50-byte map at 23.
    Put32(fork, 0, 16);
    Put32(fork, 4, UInt32(16 + data.size()));
    Put32(fork, 8, UInt32(data.size()));
    Put32(fork, 12, UInt32(map.size()));
    return fork + data + map;
}

} // namespace testsupport
