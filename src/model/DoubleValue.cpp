#include "model/DoubleValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// As "%.*g" writes it in the C locale: the point is "." under every locale.
std::string General(double d, int digits) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::general, digits).ptr;
    return std::string(buffer, end);
}

} // namespace

std::string DoubleValue::AsString() const { return General(mValue, 10); }

std::string DoubleValue::AsXML() const {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, mValue).ptr;
    std::string text(buffer, end);
    // A text with neither point nor exponent is read back as a 32-bit whole number; a
    // larger whole number keeps its value only in the exponent form.
    if (std::isfinite(mValue) && text.find_first_of(".e") == std::string::npos &&
        (mValue > std::numeric_limits<SInt32>::max() ||
         mValue < std::numeric_limits<SInt32>::min())) {
        end = std::to_chars(buffer, buffer + sizeof buffer, mValue, std::chars_format::scientific)
                  .ptr;
        text.assign(buffer, end);
    }
    return text;
}

std::string DoubleValue::AsShortString() const { return General(mValue, 6); }

std::string DoubleValue::AsExportString(const std::string&, Hypertext*) const {
    return AsShortString();
}

SInt32 DoubleValue::AsLong() const {
    if (std::isnan(mValue))
        return std::numeric_limits<SInt32>::min();
    // Half away from zero: adding 0.5 alone would read -1.0 as 0.
    const double rounded = std::trunc(mValue < 0 ? mValue - 0.5 : mValue + 0.5);
    if (rounded >= double(std::numeric_limits<SInt32>::max()))
        return std::numeric_limits<SInt32>::max();
    if (rounded <= double(std::numeric_limits<SInt32>::min()))
        return std::numeric_limits<SInt32>::min();
    return SInt32(rounded);
}

UInt32 DoubleValue::AsUnsignedLong() const {
    if (!(mValue > 0.0))
        return 0;
    // Half away from zero: adding 0.5 alone would read -1.0 as 0.
    const double rounded = std::trunc(mValue < 0 ? mValue - 0.5 : mValue + 0.5);
    if (rounded >= double(std::numeric_limits<UInt32>::max()))
        return std::numeric_limits<UInt32>::max();
    return UInt32(rounded);
}

int DoubleValue::compare(const Value* other) const {
    const double theirs = other->AsDouble();
    if (std::isnan(mValue) || std::isnan(theirs))
        return 0;
    return Order(mValue, theirs);
}
