#include "platform/CAGrowZone.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

namespace {

// A grow zone whose free memory the test decides.
class TestGrowZone : public CAGrowZone {
public:
    TestGrowZone() : CAGrowZone(kReserveSize) {}
    bool mMemoryFree = true;

protected:
    bool HasFreeBlock(std::size_t) const override { return mMemoryFree; }
};

class CAGrowZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadApplicationResourcesForTests(); // the alert is the application's
        display().Reset();
    }
    void TearDown() override { display().Reset(); }

    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
    std::size_t Alerts() const { return display().Shown().size(); }
    void Idle(int passes) {
        for (int i = 0; i < passes; ++i)
            mZone.SpendTime(EventRecord{});
    }

    TestGrowZone mZone;
};

} // namespace

TEST_F(CAGrowZoneTest, GivesUpItsReserveWhenAnAllocationFails) {
    EXPECT_EQ(LGrowZone::GetGrowZone(), &mZone);
    EXPECT_FALSE(mZone.LGrowZone::MemoryIsLow());
    // What operator new calls when the heap is exhausted.
    std::get_new_handler()();
    EXPECT_TRUE(mZone.LGrowZone::MemoryIsLow());
    EXPECT_EQ(mZone.GrowZone(100), 0u); // nothing left to give
    EXPECT_THROW(std::get_new_handler()(), std::bad_alloc);
}

TEST_F(CAGrowZoneTest, WarnsOncePerShortage) {
    Idle(12);
    EXPECT_EQ(Alerts(), 0u);

    mZone.mMemoryFree = false;
    mZone.GrowZone(1);
    Idle(25); // the reserve cannot be made again while memory stays short
    ASSERT_EQ(Alerts(), 1u);
    EXPECT_EQ(display().Shown()[0].id, LGrowZone::kLowMemoryAlertID);
    EXPECT_TRUE(mZone.IsRepeating()); // resumed after the alert

    mZone.mMemoryFree = true;
    Idle(1); // the reserve is back
    EXPECT_FALSE(mZone.MemoryIsLow());
    mZone.mMemoryFree = false;
    mZone.GrowZone(1);
    Idle(3);
    EXPECT_EQ(Alerts(), 2u);
}

TEST_F(CAGrowZoneTest, AFailingAlertIsDropped) {
    auto& store = toolbox::ResourceStore::Get();
    const toolbox::WindowResource shipped = *store.FindWindow(LGrowZone::kLowMemoryAlertID);
    toolbox::WindowResource broken = shipped;
    broken.classID = FourCC("none"); // a window class nobody makes: the alert cannot be built
    store.AddWindow(broken);
    mZone.mMemoryFree = false;
    mZone.GrowZone(1);
    EXPECT_NO_THROW(Idle(2));
    store.AddWindow(shipped);
}
