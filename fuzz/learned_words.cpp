// The learned-words file lives in the user's Preferences folder, where anything may damage
// it: loading it must take any bytes, keep only sound words, and write back what it read.

#include "text/CSpellCheck.h"
#include "text/CSpellCheckIgnoreList.h"
#include "text/SpellingBackend.h"
#include "toolbox/text/TextUnits.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Every word is spelled right; the words the file holds are what is looked at.
class Accepting : public SpellingBackend {
public:
    bool Spell(const std::string&) override { return true; }
    std::vector<std::string> Suggest(const std::string&) override { return {}; }
};

const std::string& FilePath() {
    static const std::string path = [] {
        std::string pattern = "/tmp/qf-learned-words.XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0)
            ::close(fd);
        return pattern;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSpellCheck::Use(std::make_unique<Accepting>());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;
    CSpellCheckIgnoreList list(FilePath());
    const std::vector<std::string> words = CSpellCheck::CopyIgnoredWords(list.SecondTag());
    for (const std::string& w : words)
        if (w.empty() || w.size() > CSpellCheckIgnoreList::kMaxWordBytes ||
            !toolbox::text::TextUnits::IsValidUTF8(w))
            __builtin_trap();
    // What was read is written and read back the same.
    const std::vector<std::string> again =
        CSpellCheckIgnoreList::ReadRecords(CSpellCheckIgnoreList::WriteRecords(words));
    if (again != words)
        __builtin_trap();
    return 0;
}
