#include "model/NodeID.h"

#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <cstdint>

namespace {

// Seconds between 1 January 1904 and 1 January 1970.
constexpr long long kUnixEpochFrom1904 = 2082844800LL;

std::uint32_t SecondsSince1904() {
    const long long seconds = (long long)toolbox::Clock::UnixNow() + kUnixEpochFrom1904;
    return seconds < 0 ? 0 : std::uint32_t(seconds);
}

} // namespace

unsigned long NodeID::last_id = SecondsSince1904();

NodeID::NodeID(unsigned long number, const std::string& creator)
    : mNumber(std::uint32_t(number)), mCreator(creator) {
    if (mNumber >= last_id)
        last_id = std::uint32_t(mNumber + 1);
}

NodeID::NodeID(const Hypertext* hypertext) : mNumber(0), mCreator("system") {
    MakeUnique(hypertext);
}

void NodeID::MakeUnique(const Hypertext*) {
    const std::uint32_t candidate = SecondsSince1904() + 1;
    mNumber = std::max<unsigned long>(last_id, candidate);
    last_id = std::uint32_t(mNumber + 1);
}

bool NodeID::Equal(const NodeID& other) const { return Equal(other.mNumber, other.mCreator); }

bool NodeID::Equal(unsigned long number, const std::string& creator) const {
    return mNumber == number && mCreator == creator;
}

int NodeID::Compare(const NodeID& other) const {
    if (mNumber != other.mNumber)
        return mNumber > other.mNumber ? 1 : -1;
    if (other.mCreator < mCreator)
        return 1;
    if (mCreator < other.mCreator)
        return -1;
    return 0;
}
