// The web note service's answers: the bytes as the index of an account's notes, and as one
// note object of it. Whatever they hold, every entry read can be asked for, and the index read
// in place holds the entries the argument-list tokenizers read from the same bytes; its keys,
// filed as the sync files a container's keys, are each found again at their first place.

#include "exchange/KeyIndex.h"
#include "exchange/SimpleNote.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

class Index : public SimpleNote {
public:
    Index() : SimpleNote("", "", "") {}
    using SimpleNote::ParseIndexThroughTokenizer;
    using SimpleNote::ParseNoteThroughTokenizer;
};

// Every entry of both alike; the times only where the lists pair up.
void ExpectSame(const Index& a, const Index& b) {
    if (a.GetCount() != b.GetCount() || a.IsValid() != b.IsValid())
        __builtin_trap();
    for (int i = 0; i < a.GetCount(); ++i) {
        if (a.Key(i) != b.Key(i))
            __builtin_trap();
        if (a.IsValid() && (a.Deleted(i) != b.Deleted(i) || !(a.Modified(i) == b.Modified(i))))
            __builtin_trap();
    }
}

// The keys in a key index and in a plain map alike: the first place of each.
void ExpectFiled(const Index& index) {
    std::vector<std::string> keys;
    for (int i = 0; i < index.GetCount(); ++i)
        keys.push_back(index.Key(i));
    KeyIndex filed;
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto same = [&](std::size_t at) { return keys[at] == keys[i]; };
        const bool added = filed.Insert(keys[i], i, same);
        if (added != first.emplace(keys[i], i).second)
            __builtin_trap();
    }
    if (filed.size() != first.size())
        __builtin_trap();
    for (const auto& entry : first) {
        const std::string& key = entry.first;
        if (filed.Find(key, [&](std::size_t place) { return keys[place] == key; }) != entry.second)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Index index, tokenized;
    const bool read = index.ParseIndex(text);
    if (!read && index.GetCount() != 0)
        __builtin_trap();
    if (read != tokenized.ParseIndexThroughTokenizer(text))
        __builtin_trap();
    ExpectSame(index, tokenized);
    ExpectFiled(index);

    Index object, objectTokenized;
    object.ParseNote(text);
    objectTokenized.ParseNoteThroughTokenizer(text);
    ExpectSame(object, objectTokenized);
    if (object.IsValid() && object.GetCount() > 0)
        (void)object.Modified(0);
    return 0;
}
