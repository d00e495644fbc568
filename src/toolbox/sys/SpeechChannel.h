#pragma once
// A channel to the system's speech synthesizer: speaks UTF-8 text aloud in the background
// with the default voice, one utterance after another. The words are read as plain text:
// markup in them is spoken, never obeyed.

#include "toolbox/framework/MacTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolbox {

class SpeechChannel {
public:
    virtual ~SpeechChannel() = default;

    // Whether earlier words are still being spoken.
    virtual bool Busy() const = 0;
    // Starts speaking the words after any still being spoken, and returns at once.
    virtual OSErr Speak(const std::string& words) = 0;

    // A channel to a sound device, or null with the error when none opens
    // (notEnoughHardwareErr) or the synthesizer cannot start.
    static std::unique_ptr<SpeechChannel> Open(OSErr& err);

    // What Open makes from now on; an empty opener puts the synthesizer back.
    using Opener = std::function<std::unique_ptr<SpeechChannel>(OSErr&)>;
    static void SetOpener(Opener opener);

    // The words as the default voice says them, into memory rather than to a device: 16-bit
    // mono samples at rate per second. Refused (fBsyErr) while a channel is open.
    static OSErr Synthesize(const std::string& words, std::vector<SInt16>& samples, int& rate);
};

} // namespace toolbox
