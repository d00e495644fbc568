/*
 * Makes and compares note identities around one counter shared by the whole run, last_id. An
 * identity built from a known number reports it to Seen, which raises the counter if needed, while
 * a new one draws its number from MakeUnique. Comparison looks at the number first and at the
 * creator only between equal numbers.
 */
#include "model/NodeID.h"

#include "app/Prefs.h"
#include "foundation/PString.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"

namespace {
constexpr const char* kSystemCreator = "system";
}

UInt32 NodeID::last_id = UInt32(STime::CurrentTime());

NodeID::NodeID(UInt32 number, const std::string& creator) : mNumber(number), mCreator(creator) {
    Seen(number);
}

NodeID::NodeID(UInt32 number, const unsigned char* creator)
    : NodeID(number, std::string(PString(creator).c_str())) {}

NodeID::NodeID(const Hypertext* hypertext) : mNumber(0), mCreator(kSystemCreator) {
    if (hypertext != nullptr)
        if (const Prefs* prefs = hypertext->GetPreferences())
            mCreator = prefs->mCreator;
    MakeUnique(hypertext);
}

void NodeID::Seen(UInt32 number) {
    // An equal number must move the counter too, because last_id is itself the next number to be
    // given out.
    if (number >= last_id)
        last_id = number + 1;
}

UInt32 NodeID::MakeUnique(const Hypertext*) {
    const long long now = STime::CurrentTime();
    UInt32 number = last_id;
    // A negative time would turn into a huge unsigned number, so the counter alone is used then.
    if (now >= 0) {
        // With the counter at 100 and the clock at 150 this gives 151 and leaves the counter at
        // 152, which is the number a second call at the same time receives.
        const UInt32 candidate = UInt32(now) + 1;
        if (candidate > number)
            number = candidate;
    }
    last_id = number + 1;
    mNumber = number;
    return number;
}

bool NodeID::Equal(const NodeID& other) const { return Equal(other.mNumber, other.mCreator); }

bool NodeID::Equal(UInt32 number, const std::string& creator) const {
    return mNumber == number && mCreator == creator;
}

bool NodeID::Equal(UInt32 number, const unsigned char* creator) const {
    return Equal(number, std::string(PString(creator).c_str()));
}

int NodeID::Compare(const NodeID& other) const {
    if (mNumber != other.mNumber)
        return mNumber > other.mNumber ? 1 : -1;
    if (other.mCreator < mCreator)
        return 1;
    return other.mCreator == mCreator ? 0 : -1;
}
