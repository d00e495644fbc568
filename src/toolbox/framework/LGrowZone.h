#pragma once
// The low-memory reserve: a block held back from the start and given up when an allocation
// fails, so that the program can still save and quit. While one exists it answers the
// failures of operator new.

#include <cstddef>
#include <memory>
#include <new>

class LGrowZone {
public:
    static constexpr short kLowMemoryAlertID = 250;

    explicit LGrowZone(std::size_t reserveSize);
    LGrowZone(const LGrowZone&) = delete;
    LGrowZone& operator=(const LGrowZone&) = delete;
    virtual ~LGrowZone();

    // Whether the reserve has been given up.
    virtual bool MemoryIsLow();
    // Gives up the reserve; answers the bytes freed (0 when it was gone already).
    virtual std::size_t GrowZone(std::size_t bytesNeeded);

    static LGrowZone* GetGrowZone() { return sGrowZone; }
    // The framework's alert that memory is running low; runs until the user dismisses it.
    static void ShowLowMemoryAlert();

protected:
    std::size_t ReserveSize() const { return mReserveSize; }
    bool HasReserve() const { return mReserve != nullptr; }
    // Allocates the reserve anew; false when it cannot be had.
    bool MakeReserve();
    // Whether a block of that size can be allocated now.
    virtual bool HasFreeBlock(std::size_t size) const;

private:
    static void OutOfMemory();

    std::size_t mReserveSize;
    std::unique_ptr<char[]> mReserve;
    std::new_handler mPreviousHandler;
    LGrowZone* mPreviousZone;

    static LGrowZone* sGrowZone;
};
