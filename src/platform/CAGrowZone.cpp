/*
 * Keeps a memory reserve in place and warns once for each spell of low memory, rather than at
 * every call of SpendTime.
 */
#include "platform/CAGrowZone.h"

namespace {
constexpr std::size_t kSlack = 2048;
constexpr int kChecksBetweenProbes = 10;
} // namespace

CAGrowZone::CAGrowZone(long reserveSize) : LGrowZone(std::size_t(reserveSize)) {}

void CAGrowZone::SpendTime(const EventRecord&) {
    // The slack asks for 2048 bytes beyond the reserve, so remaking it does not take the last free
    // block.
    if (!HasReserve() && HasFreeBlock(ReserveSize() + kSlack))
        MakeReserve();
    if (!MemoryIsLow()) {
        mAlertShown = false;
    } else if (!mAlertShown) {
        StopRepeating();
        try {
            // A failure to show the alert is swallowed, so that repeating still starts again and
            // the spell is marked as announced.
            ShowLowMemoryAlert();
        } catch (...) {
        }
        StartRepeating();
        mAlertShown = true;
    }
}

bool CAGrowZone::MemoryIsLow() {
    // The free-block probe runs on every eleventh check only.
    static int countdown = 0;
    if (--countdown < 0) {
        countdown = kChecksBetweenProbes;
        if (!HasFreeBlock(kReserveSize))
            return true;
    }
    return LGrowZone::MemoryIsLow();
}
