#pragma once
// The application's low-memory reserve, checked in idle time: it is made again once memory
// allows, and the user is warned once each time memory runs low.

#include "toolbox/framework/LGrowZone.h"
#include "toolbox/framework/LPeriodical.h"

class CAGrowZone : public LGrowZone, public LPeriodical {
public:
    // The reserve the application keeps.
    static constexpr std::size_t kReserveSize = 32768;

    explicit CAGrowZone(long reserveSize);

    void SpendTime(const EventRecord& event) override;
    bool MemoryIsLow() override;

private:
    bool mAlertShown = false;
};
