/*
 * Does point arithmetic in 32 bits and hands mouse and coordinate queries to the platform helper
 * held in impl.
 */
#include "platform/SPoint.h"

#include "platform/Numeric.h"
#include "platform/Platform.h"

SPointImpl* SPoint::impl = Platform::SPointHelper();

namespace {
// Sums wrap around in 32 bits.
SInt32 Wrap(std::int64_t v) { return SInt32(UInt32(std::uint64_t(v))); }
} // namespace

// Widening to 64 bits first keeps the sum defined: 2147483647 + 1 becomes -2147483648.
SPoint SPoint::operator+(const SPoint& o) const {
    return SPoint(Wrap(std::int64_t(x) + o.x), Wrap(std::int64_t(y) + o.y));
}

SPoint SPoint::operator-(const SPoint& o) const {
    return SPoint(Wrap(std::int64_t(x) - o.x), Wrap(std::int64_t(y) - o.y));
}

SPoint SPoint::operator-() const { return SPoint(Wrap(-std::int64_t(x)), Wrap(-std::int64_t(y))); }

// Each product drops its fraction toward zero: -7 * 0.5 gives -3.
SPoint SPoint::operator*(double f) const {
    return SPoint(platform::Truncate(x * f), platform::Truncate(y * f));
}

SPoint SPoint::operator/(double f) const {
    return SPoint(platform::Truncate(x / f), platform::Truncate(y / f));
}

SPoint SPoint::GetMouse() { return impl->GetMouse(); }

SPoint SPoint::LocalToGlobal() const { return impl->LocalToGlobal(this); }
