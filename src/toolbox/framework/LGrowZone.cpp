/*
 * Keeps a block of memory that the new-handler frees when operator new fails, so that the retry
 * can succeed. Zones stack: each remembers the zone and handler before it, so they must be
 * destroyed in reverse order of creation.
 */
#include "toolbox/framework/LGrowZone.h"

#include "toolbox/framework/StDialogHandler.h"

#include <cstdlib>
#include <cstring>

LGrowZone* LGrowZone::sGrowZone = nullptr;

LGrowZone::LGrowZone(std::size_t reserveSize)
    : mReserveSize(reserveSize), mPreviousZone(sGrowZone) {
    MakeReserve();
    sGrowZone = this;
    mPreviousHandler = std::set_new_handler(&LGrowZone::OutOfMemory);
}

LGrowZone::~LGrowZone() {
    std::set_new_handler(mPreviousHandler);
    sGrowZone = mPreviousZone;
}

bool LGrowZone::MemoryIsLow() { return !HasReserve(); }

std::size_t LGrowZone::GrowZone(std::size_t) {
    if (!HasReserve())
        return 0;
    mReserve.reset();
    return mReserveSize;
}

bool LGrowZone::MakeReserve() {
    if (HasReserve())
        return true;
    // On failure this too runs the installed handler, which finds no reserve and throws; the
    // nothrow form turns that into null.
    mReserve.reset(new (std::nothrow) char[mReserveSize]);
    if (!mReserve)
        return false;
    // Touched, so that the pages are really the program's.
    std::memset(mReserve.get(), 0, mReserveSize);
    return true;
}

bool LGrowZone::HasFreeBlock(std::size_t size) const {
    // Uses malloc because a failing operator new would call the handler and spend the reserve on a
    // mere probe.
    void* probe = std::malloc(size);
    std::free(probe);
    return probe != nullptr;
}

void LGrowZone::OutOfMemory() {
    // operator new tries again after the reserve is given up, and fails after that.
    if (sGrowZone == nullptr || sGrowZone->GrowZone(0) == 0)
        throw std::bad_alloc();
}

void LGrowZone::ShowLowMemoryAlert() {
    StDialogHandler alert(kLowMemoryAlertID, nullptr);
    alert.GetDialog()->Show();
    // Each pass handles the dialog once, until it answers with a message.
    while (alert.DoDialog() == msg_Nothing) {
    }
}
