#include "model/ValueTable.h"

#include "model/BasicAttribute.h"
#include "model/Value.h"

#include <gtest/gtest.h>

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
