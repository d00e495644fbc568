/*
 * Turns a sound resource into playback: the bytes are decoded whole to 16-bit PCM, pushed as one
 * buffer into a GStreamer pipeline, and that pipeline is then kept as the channel's state. A
 * channel without a pipeline is idle, which is what Busy tests and what Stop brings about. Play
 * stores the pipeline only after it has started, so a failed Play leaves the channel silent.
 * Requests go into one log shared by all channels.
 */
#include "toolbox/sys/SoundChannel.h"

#include "toolbox/media/MediaFramework.h"
#include "toolbox/media/SoundResource.h"

#include <gst/app/gstappsrc.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>

namespace toolbox {
namespace {

std::vector<SoundChannel::Event>& Log() {
    static std::vector<SoundChannel::Event> log;
    return log;
}

// How long the output may take to open.
constexpr double kOpeningSeconds = 5.0;

} // namespace

SoundChannel::SoundChannel() = default;

SoundChannel::~SoundChannel() {
    Stop();
    // The entry outlives the channel, so its pointer serves to tell channels apart and must not be
    // followed.
    Log().push_back({Event::Kind::Dispose, {}, this});
}

OSErr SoundChannel::Play(const std::string& sound) {
    // Logged before anything can fail, so a sound that does not decode still appears in the
    // history.
    Log().push_back({Event::Kind::Play, sound, this});
    Stop();
    SoundSamples samples;
    if (const OSErr err = DecodeSoundResource(sound, samples); err != noErr)
        return err;
    // An empty sound counts as played: the earlier one has stopped and no pipeline is made.
    if (samples.samples.empty())
        return noErr;
    const std::string caps = std::string("audio/x-raw,format=") + GST_AUDIO_NE(S16) +
                             ",layout=interleaved,rate=" + std::to_string(samples.rate) +
                             ",channels=" + std::to_string(samples.channels);
    auto pipeline = std::make_unique<media::Pipeline>(
        "appsrc name=in format=time caps=\"" + caps +
        "\" ! audioconvert ! audioresample name=last");
    GstElement* in = pipeline->Element("in");
    GstElement* out = in ? pipeline->AddDevice(media::AudioOutput(), "last", true) : nullptr;
    if (!out)
        return kNoSoundDevice;
    // appsrc refuses buffers until it is paused or playing, so this must come before the push.
    if (gst_element_set_state(pipeline->Get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
        return kNoSoundDevice;
    const std::size_t bytes = samples.samples.size() * sizeof(std::int16_t);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes, nullptr);
    gst_buffer_fill(buffer, 0, samples.samples.data(), bytes);
    // 11025 frames at 22050 per second give 0.5 s, stamped on the buffer as 500,000,000 ns.
    mSeconds = double(samples.Frames()) / samples.rate;
    GST_BUFFER_PTS(buffer) = 0;
    GST_BUFFER_DURATION(buffer) = GstClockTime(mSeconds * GST_SECOND);
    // The push takes over the buffer's reference, so it is not released here, even on the failure
    // path below.
    gst_app_src_push_buffer(GST_APP_SRC(in), buffer);
    gst_app_src_end_of_stream(GST_APP_SRC(in));
    if (!pipeline->Pause(kOpeningSeconds) || !media::ReachesDevice(out) ||
        !pipeline->Play(kOpeningSeconds))
        return kNoSoundDevice;
    mPipeline = std::move(pipeline);
    return noErr;
}

OSErr SoundChannel::PlayToEnd(const std::string& sound) {
    const OSErr err = Play(sound);
    if (err == noErr && mPipeline)
        mPipeline->Finished(mSeconds + kOpeningSeconds);
    Stop();
    return err;
}

bool SoundChannel::Busy() { return mPipeline && !mPipeline->Finished(0); }

void SoundChannel::Stop() { mPipeline.reset(); }

const std::vector<SoundChannel::Event>& SoundChannel::History() { return Log(); }

void SoundChannel::ClearHistory() { Log().clear(); }

} // namespace toolbox
