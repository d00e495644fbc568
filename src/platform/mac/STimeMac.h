/*
 * Declares the Mac implementation of the abstract time interface. The class has no fields, so one
 * object serves as well as another; what must outlast a call is held in static and thread-local
 * variables inside the methods.
 */
#pragma once
// The time value's system implementation: the toolbox's date services and clock.

#include "foundation/STimeImpl.h"

class STimeMac final : public STimeImpl {
public:
    SInt64 LongDateToSeconds(const LongDateRec& date) override;
    SInt64 CurrentTime() override;
    void Delay(unsigned long ticks) override;
    std::string DateString(long long seconds) override;
    std::string TimeString(const DateTimeRec& date) override;
    std::string LongDateString(long long seconds) override;
    std::string ShortDateString(long long seconds) override;
    int TimeZone() override;
    LongDateRec SecondsToDate(long long seconds) override;
    UInt32 Ticks() override;
    long OffsetAtLocal(long long seconds) override;
    long OffsetAtGMT(long long seconds) override;
    std::string FormatDate(const LongDateRec& date, int dateStyle, int timeStyle) override;
};
