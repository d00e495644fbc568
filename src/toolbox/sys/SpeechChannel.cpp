#include "toolbox/sys/SpeechChannel.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace toolbox {
namespace {

// The synthesizer is one per process, started once and kept: its calls are serialised here.
// Its output goes to the sound device while a channel is open, else into memory.
std::mutex& EngineLock() {
    static std::mutex* lock = new std::mutex; // outlives every static that may still speak
    return *lock;
}

bool& EngineInUse() {
    static bool inUse = false;
    return inUse;
}

// Starts the synthesizer when it has not started yet and directs its output; false when it
// cannot start or the output cannot be had.
bool StartEngine(espeak_ng_OUTPUT_MODE mode) {
    static bool started = false;
    static int output = -1;
    if (!started) {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK)
            return false;
        started = true;
    }
    if (output != int(mode)) {
        output = -1;
        if (espeak_ng_InitializeOutput(mode, 0, nullptr) != ENS_OK)
            return false;
        output = int(mode);
    }
    return true;
}

// Speaks synchronously on the text's bytes as UTF-8, without markup.
espeak_ERROR Synth(const std::string& words) {
    return espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                        nullptr, nullptr);
}

// The synthesizer playing through the sound device, synchronously, on a thread of the
// channel's own, so that Speak returns at once and Busy knows exactly when speech ends.
class DeviceChannel : public SpeechChannel {
public:
    DeviceChannel() : mWorker([this] { Run(); }) {}

    ~DeviceChannel() override {
        {
            std::lock_guard<std::mutex> hold(mLock);
            mStopping = true;
            sStopping = true;
            mQueue.clear();
        }
        mReady.notify_all();
        mWorker.join();
        std::lock_guard<std::mutex> engine(EngineLock());
        EngineInUse() = false;
        sStopping = false;
    }

    bool Busy() const override {
        std::lock_guard<std::mutex> hold(mLock);
        return mSpeaking || !mQueue.empty();
    }

    OSErr Speak(const std::string& words) override {
        {
            std::lock_guard<std::mutex> hold(mLock);
            mQueue.push_back(words);
        }
        mReady.notify_one();
        return noErr;
    }

    // Ends the utterance being spoken when the channel closes.
    static int Callback(short*, int, espeak_EVENT*) { return sStopping ? 1 : 0; }

private:
    void Run() {
        std::unique_lock<std::mutex> hold(mLock);
        for (;;) {
            mReady.wait(hold, [this] { return mStopping || !mQueue.empty(); });
            if (mStopping)
                return;
            const std::string words = std::move(mQueue.front());
            mQueue.pop_front();
            mSpeaking = true;
            hold.unlock();
            {
                std::lock_guard<std::mutex> engine(EngineLock());
                Synth(words);
            }
            hold.lock();
            mSpeaking = false;
        }
    }

    static inline std::atomic<bool> sStopping{false};
    mutable std::mutex mLock;
    std::condition_variable mReady;
    std::deque<std::string> mQueue;
    bool mSpeaking = false;
    bool mStopping = false;
    std::thread mWorker;
};

std::unique_ptr<SpeechChannel> OpenDevice(OSErr& err) {
    std::lock_guard<std::mutex> engine(EngineLock());
    if (EngineInUse()) {
        err = fBsyErr;
        return nullptr;
    }
    const auto mode = espeak_ng_OUTPUT_MODE(ENOUTPUT_MODE_SPEAK_AUDIO | ENOUTPUT_MODE_SYNCHRONOUS);
    if (!StartEngine(mode)) {
        err = notEnoughHardwareErr;
        return nullptr;
    }
    // The device opens at the first sound: nothing is said, but a machine without a device
    // answers here, before anything is queued.
    espeak_SetSynthCallback(DeviceChannel::Callback);
    if (Synth(std::string()) != EE_OK) {
        err = notEnoughHardwareErr;
        return nullptr;
    }
    EngineInUse() = true;
    err = noErr;
    return std::make_unique<DeviceChannel>();
}

SpeechChannel::Opener& TheOpener() {
    static SpeechChannel::Opener opener;
    return opener;
}

std::vector<SInt16>* sCollected = nullptr;

int Collect(short* wave, int count, espeak_EVENT*) {
    if (wave != nullptr && count > 0)
        sCollected->insert(sCollected->end(), wave, wave + count);
    return 0;
}

} // namespace

std::unique_ptr<SpeechChannel> SpeechChannel::Open(OSErr& err) {
    if (const Opener& opener = TheOpener())
        return opener(err);
    return OpenDevice(err);
}

void SpeechChannel::SetOpener(Opener opener) { TheOpener() = std::move(opener); }

OSErr SpeechChannel::Synthesize(const std::string& words, std::vector<SInt16>& samples, int& rate) {
    std::lock_guard<std::mutex> engine(EngineLock());
    if (EngineInUse())
        return fBsyErr;
    if (!StartEngine(ENOUTPUT_MODE_SYNCHRONOUS))
        return notEnoughHardwareErr;
    std::vector<SInt16> collected;
    sCollected = &collected;
    espeak_SetSynthCallback(Collect);
    const espeak_ERROR result = Synth(words);
    rate = espeak_ng_GetSampleRate();
    sCollected = nullptr;
    if (result != EE_OK)
        return ioErr;
    samples = std::move(collected);
    return noErr;
}

} // namespace toolbox
