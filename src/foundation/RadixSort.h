#pragma once
// Orders items by an unsigned key in time linear in their number: a radix sort over the spread
// of the keys, eleven bits at a time, keeping the order of items of one key. A short list is
// sorted by comparison instead.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace radix_sort {

// `key(item)` answers an unsigned integer; `scratch` is storage the caller may keep from one
// sort to the next.
template <typename Item, typename Key>
void SortBy(std::vector<Item>& items, std::vector<Item>& scratch, Key key) {
    if (items.size() < 256) {
        std::stable_sort(items.begin(), items.end(),
                         [&](const Item& a, const Item& b) { return key(a) < key(b); });
        return;
    }
    using Value = decltype(key(items.front()));
    Value low = key(items.front()), high = low;
    for (const Item& item : items) {
        low = std::min(low, key(item));
        high = std::max(high, key(item));
    }
    constexpr unsigned kBits = 11;
    constexpr std::size_t kBuckets = std::size_t(1) << kBits;
    constexpr unsigned kWidth = sizeof(Value) * 8;
    scratch.resize(items.size());
    std::vector<std::size_t> start(kBuckets);
    for (unsigned shift = 0; shift < kWidth && ((high - low) >> shift) != 0; shift += kBits) {
        auto digit = [&](const Item& item) {
            return std::size_t((key(item) - low) >> shift) & (kBuckets - 1);
        };
        std::fill(start.begin(), start.end(), 0);
        for (const Item& item : items)
            ++start[digit(item)];
        std::size_t at = 0;
        for (std::size_t& bucket : start)
            at += std::exchange(bucket, at);
        for (const Item& item : items)
            scratch[start[digit(item)]++] = item;
        items.swap(scratch);
    }
}

} // namespace radix_sort
