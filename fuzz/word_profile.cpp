// Note texts, names and pasted text reach the word profile: any bytes, caret codes cut off
// anywhere included, must scan without a crash, and every word counted must be one that
// looking it up finds again.

#include "language/Lynx.h"
#include "language/WordRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Lynx lynx;
    lynx.Scan(text);
    const std::string filtered = lynx.Filter(text);
    // One byte out for every byte in, but for caret codes, which only shorten it.
    if (filtered.size() > text.size())
        std::abort();
    const std::vector<WordRecord> words = lynx.Words();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordRecord& r = words[i];
        if (r.mCount < 1 || r.mWord.find(' ') != std::string::npos)
            std::abort();
        if (i > 0 && !WordRecord::byName(words[i - 1], r))
            std::abort();
        if (r.mWord.front() != '\'' && lynx.Get(r.mWord) != r.mCount)
            std::abort();
    }
    Lynx twice(text);
    twice.Extend(text);
    if (twice.size() != lynx.size())
        std::abort();
    return 0;
}
