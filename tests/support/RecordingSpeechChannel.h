#pragma once
// A speech channel for tests: records what it was asked to say and on which tick of the
// toolbox clock, copied, and stays busy for a set number of ticks after each utterance.
// StRecordingSpeech puts it in place of the synthesizer, with Speech as if never used.

#include "app/assistant/Speech.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/SpeechChannel.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class RecordingSpeechChannel : public toolbox::SpeechChannel {
public:
    struct Said {
        std::string words;
        UInt32 tick;
    };
    struct Shared {
        std::vector<Said> said;
        UInt32 speakingTicks = 0; // how long each utterance keeps the channel busy
        OSErr openError = noErr;  // what opening answers; a channel is made only for noErr
        int opened = 0;
    };
    explicit RecordingSpeechChannel(Shared& shared) : mShared(shared) {}

    bool Busy() const override { return toolbox::Clock::Ticks() < mBusyUntil; }
    OSErr Speak(const std::string& words) override {
        mShared.said.push_back({words, toolbox::Clock::Ticks()});
        mBusyUntil = toolbox::Clock::Ticks() + mShared.speakingTicks;
        return noErr;
    }

private:
    Shared& mShared;
    UInt32 mBusyUntil = 0;
};

class StRecordingSpeech {
public:
    StRecordingSpeech() {
        Reset();
        toolbox::SpeechChannel::SetOpener([this](OSErr& err) {
            ++shared.opened;
            err = shared.openError;
            return err == noErr ? std::make_unique<RecordingSpeechChannel>(shared) : nullptr;
        });
    }
    ~StRecordingSpeech() {
        Reset();
        toolbox::SpeechChannel::SetOpener({});
    }
    StRecordingSpeech(const StRecordingSpeech&) = delete;
    StRecordingSpeech& operator=(const StRecordingSpeech&) = delete;

    RecordingSpeechChannel::Shared shared;

private:
    static void Reset() {
        Speech::channel.reset();
        Speech::init = false;
        Speech::err = noErr;
    }
};

} // namespace testsupport
