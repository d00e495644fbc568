/*
 * Records through a pipeline that converts whatever the input gives to native-endian 16-bit mono
 * at kRate and collects it in an appsink. Start builds and plays the pipeline, and Stop pulls the
 * collected samples and drops it, so Stop without a successful Start answers an empty sound.
 */
#include "toolbox/media/SoundRecorder.h"

#include "toolbox/media/MediaFramework.h"
#include "toolbox/sys/SoundChannel.h"

#include <gst/audio/audio.h>
#include <gst/gst.h>


namespace toolbox {

namespace {

constexpr double kOpeningSeconds = 5.0;
// How long the end of a recording may take to come through.
constexpr double kEndingSeconds = 30.0;

} // namespace

SoundRecorder::SoundRecorder(std::size_t mostBytes) : mMostBytes(mostBytes) {}

SoundRecorder::~SoundRecorder() = default;

OSErr SoundRecorder::Start() {
    auto pipeline = std::make_unique<media::Pipeline>(
        std::string("audioconvert name=first ! audioresample ! audio/x-raw,format=") +
        GST_AUDIO_NE(S16) + ",layout=interleaved,channels=1,rate=" + std::to_string(kRate) +
        " ! appsink name=out sync=false");
    GstElement* in = pipeline->Element("first")
                         ? pipeline->AddDevice(media::AudioInput(), "first", false)
                         : nullptr;
    // The member is set only after all three checks pass, so a failed Start leaves mPipeline as it
    // was.
    if (!in || !pipeline->Play(kOpeningSeconds) || !media::ReachesDevice(in))
        return kNoSoundDevice;
    mPipeline = std::move(pipeline);
    return noErr;
}

SoundSamples SoundRecorder::Stop() {
    SoundSamples recorded;
    recorded.rate = kRate;
    recorded.channels = 1;
    if (!mPipeline)
        return recorded;
    // A live input has no end of its own, so the end is sent in before the samples are pulled.
    if (mPipeline->IsLive())
        gst_element_send_event(mPipeline->Get(), gst_event_new_eos());
    media::PullSamples(mPipeline->Element("out"), recorded.samples,
                       mMostBytes / sizeof(std::int16_t), kEndingSeconds);
    mPipeline.reset();
    return recorded;
}

} // namespace toolbox
