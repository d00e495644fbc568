// Note texts, names and pasted text reach the word profile: any bytes, caret codes cut off
// anywhere included, must scan without a crash, and every word counted must be one that
// looking it up finds again.

#include "language/Lynx.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Lynx lynx;
    lynx.Scan(text);
    const std::string filtered = lynx.Filter(text);
    // One byte out for every byte in, but for caret codes, which only shorten it.
    if (filtered.size() > text.size())
        std::abort();
    for (const auto& [word, count] : lynx.Counts()) {
        if (count < 1 || word.find(' ') != std::string::npos)
            std::abort();
        if (word.front() != '\'' && lynx.Get(word) != count)
            std::abort();
    }
    Lynx twice(text);
    twice.Extend(text);
    if (twice.size() != lynx.size())
        std::abort();
    return 0;
}
