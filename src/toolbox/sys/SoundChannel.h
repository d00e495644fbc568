#pragma once
// The system's sound channel. Notes hold sounds as the original platform's sound resources,
// for which this platform has no player: a channel records what it was asked to play, and
// when it was disposed (which stops whatever it plays), and makes no sound.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

namespace toolbox {

class SoundChannel {
public:
    struct Event {
        enum class Kind { Play, Dispose } kind;
        std::string sound; // the sound resource's bytes, for Play
        const SoundChannel* channel;
    };

    SoundChannel() = default;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // Starts the sound and returns at once.
    void Play(const std::string& sound);

    // What every channel was asked to do, in order.
    static const std::vector<Event>& History();
    static void ClearHistory();
};

} // namespace toolbox

// The system's sound recording dialog, at the corner, at the quality, into the sound
// handle. This platform has no sound input: it answers an error at once, records nothing
// and leaves the handle as it was.
OSErr SndRecord(Point corner, OSType quality, Handle sound);
