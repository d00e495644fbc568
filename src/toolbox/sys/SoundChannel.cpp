#include "toolbox/sys/SoundChannel.h"

namespace toolbox {
namespace {

std::vector<SoundChannel::Event>& Log() {
    static std::vector<SoundChannel::Event> log;
    return log;
}

} // namespace

SoundChannel::~SoundChannel() { Log().push_back({Event::Kind::Dispose, {}, this}); }

void SoundChannel::Play(const std::string& sound) {
    Log().push_back({Event::Kind::Play, sound, this});
}

const std::vector<SoundChannel::Event>& SoundChannel::History() { return Log(); }

void SoundChannel::ClearHistory() { Log().clear(); }

} // namespace toolbox

OSErr SndRecord(Point, OSType, Handle) { return notEnoughHardwareErr; }
