/*
 * The first call decides for the whole run: if the channel fails to open, the error is kept and
 * later calls return without another try.
 */
#include "app/assistant/Speech.h"

#include "toolbox/sys/Clock.h"
#include "toolbox/sys/DateTime.h"
#include "toolbox/sys/SpeechChannel.h"

bool Speech::init = false;
OSErr Speech::err = noErr;
std::unique_ptr<toolbox::SpeechChannel> Speech::channel;

void Speech::Say(const std::string& words) {
    if (!init) {
        channel = toolbox::SpeechChannel::Open(err);
        if (err != noErr)
            channel.reset();
        init = true;
    }
    if (err != noErr || channel == nullptr)
        return;
    const UInt32 start = toolbox::Clock::Ticks();
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps.
    while (channel->Busy() && toolbox::Clock::Ticks() - start < kLongestWait)
        toolbox::Delay(kCheckInterval);
    channel->Speak(words);
}
