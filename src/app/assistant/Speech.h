#pragma once
// Speaks the assistants' words aloud with the system's default voice, through one speech
// channel opened on first use and kept for the rest of the run.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

namespace toolbox {
class SpeechChannel;
}

class Speech {
public:
    // How often earlier speech is checked for while waiting, and the longest wait, in ticks.
    static constexpr UInt32 kCheckInterval = 60;
    static constexpr UInt32 kLongestWait = 300;

    // Waits for earlier speech to end, for at most kLongestWait, then starts speaking and
    // returns at once. Without a channel it does nothing.
    static void Say(const std::string& words);

    static bool init;                                       // the channel has been opened
    static OSErr err;                                       // what opening it answered
    static std::unique_ptr<toolbox::SpeechChannel> channel; // null when it did not open
};
