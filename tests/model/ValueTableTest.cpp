#include "model/ValueTable.h"

#include "model/BasicAttribute.h"
#include "model/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const ValueTable& table) {
    std::vector<std::string> names;
    for (const auto& [attribute, value] : table)
        names.push_back(attribute->GetName());
    return names;
}

} // namespace

TEST(ValueTable, KeepsOneSlotPerNameInNameOrder) {
    BasicAttribute b("b", nullptr, true, Value::kNumber);
    BasicAttribute a("a", nullptr, true, Value::kNumber);
    BasicAttribute c("c", nullptr, true, Value::kNumber);
    BasicAttribute otherB("b", nullptr, true, Value::kNumber);
    ValueTable table;
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(&a), table.end());

    table[&b] = Value::One;
    table[&c] = Value::Zero;
    table[&a] = Value::One;
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c"}));

    // Another attribute of the same name shares the slot, as it would in any sorted map.
    EXPECT_EQ(table[&otherB], Value::One);
    table[&otherB] = Value::Zero;
    EXPECT_EQ(table.size(), 3u);
    ASSERT_NE(table.find(&b), table.end());
    EXPECT_EQ(table.find(&b)->first, &b);
    EXPECT_EQ(table.find(&b)->second, Value::Zero);

    table.erase(table.find(&b));
    EXPECT_EQ(table.count(&b), 0u);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "c"}));
    table.clear();
    EXPECT_TRUE(table.empty());
}

TEST(ValueTable, ManyValuesGivenOneByOneStayInOrderAndFound) {
    // Enough to move the table several times and to pass the lengths found by scanning.
    std::vector<std::unique_ptr<BasicAttribute>> attributes;
    for (int i = 0; i < 40; ++i)
        attributes.push_back(std::make_unique<BasicAttribute>(
            "v" + std::to_string(100 + (i * 17) % 40), nullptr, true, Value::kNumber));
    ValueTable table;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        table[attributes[i].get()] = i % 2 ? Value::One : Value::Zero;
        expected.push_back(attributes[i]->GetName());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(Names(table), expected) << i;
        for (std::size_t j = 0; j <= i; ++j) {
            const auto found = table.find(attributes[j].get());
            ASSERT_NE(found, table.end()) << j;
            EXPECT_EQ(found->first, attributes[j].get());
            EXPECT_EQ(found->second, j % 2 ? Value::One : Value::Zero);
        }
    }
}
