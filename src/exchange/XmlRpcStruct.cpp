#include "exchange/XmlRpcStruct.h"

#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cstdint>

XmlRpcStruct::XmlRpcStruct(const XMLItem* element) {
    try {
        FromXml(element);
    } catch (const LException&) {
        mMembers.clear();
    }
}

namespace {

// The first eight bytes of a name as a number that orders as the names do, so that most
// comparisons of a sort look at no name.
std::uint64_t Prefix(const std::string& name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return key;
}

struct Key {
    std::uint64_t prefix;
    std::uint32_t index;
};

// Orders the keys by prefix, keeping the order of equal ones: a radix sort a byte at a time,
// linear in the number of keys, passing over the bytes that all keys share.
void SortByPrefix(std::vector<Key>& keys) {
    std::vector<Key> sorted(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t starts[257] = {};
        for (const Key& key : keys)
            ++starts[(key.prefix >> shift & 0xFF) + 1];
        if (std::find(std::begin(starts), std::end(starts), keys.size()) != std::end(starts))
            continue; // one byte for all
        for (std::size_t b = 1; b < 257; ++b)
            starts[b] += starts[b - 1];
        for (const Key& key : keys)
            sorted[starts[key.prefix >> shift & 0xFF]++] = key;
        keys.swap(sorted);
    }
}

// The members in name order, of each name only the one read last.
void SortKeepingLast(XmlRpcStruct::Members& members) {
    std::vector<Key> keys;
    keys.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        keys.push_back({Prefix(members[i].first), std::uint32_t(i)});
    // By name, and of one name in the order read: by the prefixes, then each run of one
    // prefix by the whole names (the order read kept among equal ones).
    SortByPrefix(keys);
    for (std::size_t from = 0; from < keys.size();) {
        std::size_t to = from + 1;
        while (to < keys.size() && keys[to].prefix == keys[from].prefix)
            ++to;
        if (to - from > 1)
            std::stable_sort(keys.begin() + std::ptrdiff_t(from), keys.begin() + std::ptrdiff_t(to),
                             [&members](const Key& a, const Key& b) {
                                 return members[a.index].first < members[b.index].first;
                             });
        from = to;
    }
    XmlRpcStruct::Members sorted;
    sorted.reserve(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::size_t next = k + 1;
        if (next < keys.size() && keys[next].prefix == keys[k].prefix &&
            members[keys[next].index].first == members[keys[k].index].first)
            continue;
        sorted.push_back(std::move(members[keys[k].index]));
    }
    members = std::move(sorted);
}

} // namespace

void XmlRpcStruct::FromXml(const XMLItem* element) {
    mMembers.clear();
    if (element == nullptr || !element->Is("struct"))
        return;
    // The members in the order they came; sorted (and a later one of a name kept) however
    // the reading ends.
    struct StSorted {
        Members& members;
        ~StSorted() { SortKeepingLast(members); }
    } sorted{mMembers};
    mMembers.reserve(element->Children().size());
    for (const auto& member : element->Children()) {
        const XMLItem* name = member->Son();
        const XMLItem* value = name == nullptr ? nullptr : name->Brother();
        if (value == nullptr)
            Throw_(err_AssertFailed);
        const XMLItem* typed = value->Son();
        mMembers.emplace_back(name->UnicodeText(),
                              typed != nullptr ? typed->UnicodeText() : value->UnicodeText());
    }
}

std::string XmlRpcStruct::Get(const std::string& name) const {
    const auto found = std::lower_bound(mMembers.begin(), mMembers.end(), name,
                                        [](const std::pair<std::string, std::string>& member,
                                           const std::string& key) { return member.first < key; });
    return found == mMembers.end() || found->first != name ? std::string() : found->second;
}
