#pragma once
// The system's sound channel: plays the original platform's sound resources, as notes hold
// their sounds, decoded to PCM, through the media framework to the sound output (by default
// the desktop's). Disposing a channel stops what it plays. Every channel's requests are kept
// in order, so that what was asked of the channels can be told afterwards.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace toolbox {

namespace media {
class Pipeline;
}

// No sound device could be opened.
constexpr OSErr kNoSoundDevice = -201; // notEnoughHardwareErr

class SoundChannel {
public:
    struct Event {
        enum class Kind { Play, Dispose } kind;
        std::string sound; // the sound resource's bytes, for Play
        const SoundChannel* channel;
    };

    SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // Starts the sound, in place of any the channel plays, and returns at once: the sound
    // resource's error when it does not decode, kNoSoundDevice when no output opens.
    OSErr Play(const std::string& sound);
    // The same, returning when the sound has played to its end.
    OSErr PlayToEnd(const std::string& sound);
    // Whether a sound is still playing.
    bool Busy();
    // Stops the sound at once.
    void Stop();

    // What every channel was asked to do, in order.
    static const std::vector<Event>& History();
    static void ClearHistory();

private:
    std::unique_ptr<media::Pipeline> mPipeline;
    double mSeconds = 0; // the length of the sound playing
};

} // namespace toolbox
