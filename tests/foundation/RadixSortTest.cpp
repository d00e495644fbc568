#include "foundation/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

struct Item {
    std::uint64_t key;
    int place;
    bool operator==(const Item&) const = default;
};

// The radix sort answers what a stable comparison sort answers, for lists past the length
// that it leaves to comparison: keys spread over a few bits, over the whole 64 (addresses of
// notes far apart), all alike, and many alike among a wide spread.
TEST(RadixSort, OrdersAsAStableSortDoesForNarrowWideAndRepeatedKeys) {
    std::mt19937_64 random(7);
    const auto spread = [&](std::uint64_t low, std::uint64_t range) {
        return [&random, low, range] { return low + random() % range; };
    };
    struct Case {
        const char* what;
        std::function<std::uint64_t()> key;
    } cases[] = {
        {"eleven bits or fewer", spread(0, 2000)},
        {"addresses", spread(0x7f0000000000ull, 0x10000000ull)},
        {"the whole width", [&random] { return random(); }},
        {"all alike", [] { return std::uint64_t(42); }},
        {"a few alike among many",
         [&random] { return random() % 3 == 0 ? std::uint64_t(0xffffffffffffffffull) : random(); }},
    };
    for (const Case& c : cases) {
        std::vector<Item> items;
        for (int i = 0; i < 5000; ++i)
            items.push_back({c.key(), i});
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Item& a, const Item& b) { return a.key < b.key; });
        std::vector<Item> scratch;
        radix_sort::SortBy(items, scratch, [](const Item& item) { return item.key; });
        EXPECT_EQ(items, expected) << c.what;
    }
}

} // namespace
