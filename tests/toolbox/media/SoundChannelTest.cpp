#include "toolbox/media/MediaFramework.h"
#include "toolbox/media/SoundRecorder.h"
#include "toolbox/media/SoundResource.h"
#include "toolbox/sys/SoundChannel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <string>
#include <thread>

namespace {

using toolbox::SoundChannel;
using toolbox::SoundSamples;

// A sound of that many seconds of a quiet ramp.
std::string Sound(double seconds, int channels = 1) {
    SoundSamples s{11025, channels, {}};
    for (int i = 0; i < int(seconds * s.rate) * channels; ++i)
        s.samples.push_back(std::int16_t(i % 200));
    return toolbox::MakeSoundResource(s);
}

// Waits, a few seconds at most, for the channel to fall quiet.
bool FallsQuiet(SoundChannel& channel) {
    for (int i = 0; i < 500 && channel.Busy(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !channel.Busy();
}

// The device descriptions for a scope.
struct StDevices {
    std::string output = toolbox::media::AudioOutput(), input = toolbox::media::AudioInput();
    StDevices(const std::string& out, const std::string& in) {
        toolbox::media::SetAudioOutput(out);
        toolbox::media::SetAudioInput(in);
    }
    ~StDevices() {
        toolbox::media::SetAudioOutput(output);
        toolbox::media::SetAudioInput(input);
    }
};

// A device that cannot be opened.
constexpr const char* kNoOutput = "filesink location=/nonexistent-folder/sound";
constexpr const char* kNoInput = "filesrc location=/nonexistent-folder/sound ! wavparse";
// The desktop's device choosers, told to take no device there is: they put a placeholder in
// its place, as they do on a machine without sound.
constexpr const char* kNoDeviceChosen = "autoaudiosink filter-caps=audio/x-none";
constexpr const char* kNoInputChosen = "autoaudiosrc filter-caps=audio/x-none";

} // namespace

TEST(SoundChannel, PlaysASoundToItsEndInTimeAndStopsAtOnce) {
    SoundChannel channel;
    for (int channels : {1, 2}) {
        ASSERT_EQ(channel.Play(Sound(0.1, channels)), noErr);
        EXPECT_TRUE(channel.Busy());
        EXPECT_TRUE(FallsQuiet(channel));
    }
    // A long sound stops when told, and when the channel goes.
    ASSERT_EQ(channel.Play(Sound(30)), noErr);
    EXPECT_TRUE(channel.Busy());
    channel.Stop();
    EXPECT_FALSE(channel.Busy());
    {
        SoundChannel other;
        ASSERT_EQ(other.Play(Sound(30)), noErr);
    }
    // Played to the end, the sound has gone by the time the call returns.
    ASSERT_EQ(channel.PlayToEnd(Sound(0.05)), noErr);
    EXPECT_FALSE(channel.Busy());
}

TEST(SoundChannel, ASoundThatDoesNotDecodeOrADeviceThatDoesNotOpenPlaysNothing) {
    SoundChannel channel;
    EXPECT_EQ(channel.Play("sound bytes"), toolbox::kSoundMalformed);
    EXPECT_FALSE(channel.Busy());
    for (const char* output : {kNoOutput, kNoDeviceChosen}) {
        StDevices none(output, kNoInput);
        EXPECT_EQ(channel.Play(Sound(0.1)), toolbox::kNoSoundDevice) << output;
        EXPECT_FALSE(channel.Busy());
        EXPECT_EQ(channel.PlayToEnd(Sound(0.1)), toolbox::kNoSoundDevice) << output;
    }
}

TEST(SoundRecorder, RecordsTheInputAs16BitMonoThatASoundResourceKeeps) {
    // The tests' input: four buffers of 1,024 samples of a 440 Hz sine at 0.8 of full scale.
    toolbox::SoundRecorder recorder(1 << 20);
    ASSERT_EQ(recorder.Start(), noErr);
    const SoundSamples recorded = recorder.Stop();
    EXPECT_EQ(recorded.rate, toolbox::SoundRecorder::kRate);
    EXPECT_EQ(recorded.channels, 1);
    ASSERT_EQ(recorded.Frames(), 4096u);
    // The sine as the input gives it, converted to the recorder's rate: its loudness, and
    // its pitch by the times it crosses zero.
    int loudest = 0, crossings = 0;
    for (std::size_t i = 1; i < recorded.Frames(); ++i) {
        loudest = std::max(loudest, std::abs(int(recorded.samples[i])));
        crossings += (recorded.samples[i - 1] < 0) != (recorded.samples[i] < 0);
    }
    EXPECT_NEAR(loudest, 0.8 * 32767, 0.03 * 32767);
    EXPECT_NEAR(crossings, 2.0 * 440 * 4096 / 22050, 3);
    SoundSamples back;
    ASSERT_EQ(toolbox::DecodeSoundResource(toolbox::MakeSoundResource(recorded), back), noErr);
    EXPECT_EQ(back, recorded);

    // Never more than it may hold.
    toolbox::SoundRecorder small(1000);
    ASSERT_EQ(small.Start(), noErr);
    EXPECT_EQ(small.Stop().samples.size(), 500u);
}

TEST(SoundRecorder, AnInputThatDoesNotOpenRecordsNothing) {
    for (const char* input : {kNoInput, kNoInputChosen}) {
        StDevices none(kNoOutput, input);
        toolbox::SoundRecorder recorder(1 << 20);
        EXPECT_EQ(recorder.Start(), toolbox::kNoSoundDevice) << input;
        EXPECT_TRUE(recorder.Stop().samples.empty());
    }
}
