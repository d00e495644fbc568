#pragma once
// The words of the configuration file "stoplist.txt", read again only when the file found
// there is another one or has changed (its size or modification time), so that every cloud
// of an export does not read the same file.

#include "language/WordList.h"

#include <cstdint>
#include <string>

class StopListFile {
public:
    // The file's words in place of what the list held; false, and the list unchanged, when
    // there is no such file.
    static bool Read(WordList& list);

    // Reads of the file itself, for tests of the cache.
    static int Reads() { return sReads; }

    static constexpr const char* kFileName = "stoplist.txt";

private:
    struct Stamp {
        std::string path;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
    };

    static Stamp sStamp;
    static WordList sWords;
    static bool sRead;
    static int sReads;
};
