/*
 * Checks that sounds own copies of their data, and how they play, stop and keep silent on the one
 * channel they share. Most tests read the channel's recorded history rather than listen to
 * anything, so arbitrary bytes can serve as a sound. The history is static and is cleared before
 * each test, which lets the tests count events from zero.
 */
#include "platform/USound.h"
#include "support/Resources.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/media/MediaFramework.h"
#include "toolbox/media/SoundResource.h"
#include "toolbox/sys/SoundChannel.h"

#include <gtest/gtest.h>

using toolbox::SoundChannel;

namespace {

class USoundTest : public ::testing::Test {
protected:
    void SetUp() override { SoundChannel::ClearHistory(); }
    void TearDown() override { DisposeHandle(mData); }

    // Disposes of the handle from the previous call, so a sound built from that one stays usable
    // only because it holds its own copy.
    Handle Data(const std::string& bytes) {
        DisposeHandle(mData);
        mData = NewHandleFrom(bytes);
        return mData;
    }

    Handle mData = nullptr;
};

} // namespace

TEST_F(USoundTest, EqualSoundsHoldTheSameBytesInTheirOwnHandles) {
    USound a(Data("snd data"));
    USound b(Data("snd data"));
    EXPECT_NE(a.GetSound(), b.GetSound());
    EXPECT_NE(a.GetSound(), mData); // a copy, not the caller's handle
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.HasSound(a.GetSound()));
    // One differing byte of the same length, then a shorter prefix: both must compare unequal.
    EXPECT_FALSE(a == USound(Data("snd datA")));
    EXPECT_FALSE(a == USound(Data("snd")));
    USound empty;
    EXPECT_FALSE(empty.IsValid());
    // Sounds without data equal nothing, not even themselves.
    EXPECT_FALSE(empty == empty);
    EXPECT_FALSE(a.HasSound(nullptr));

    b.Clear();
    EXPECT_FALSE(b.IsValid());
    b.SetSound(a);
    EXPECT_TRUE(b == a);
}

TEST_F(USoundTest, PlaysOnTheSharedChannelAndStopsByResettingIt) {
    USound sound(Data("beep"));
    sound.Stop(); // never played: the channel is not touched
    EXPECT_TRUE(SoundChannel::History().empty());

    sound.Play();
    EXPECT_TRUE(sound.IsPlaying());
    // Stops here on null, as the next line dereferences it.
    ASSERT_NE(USound::channel, nullptr);
    const SoundChannel* first = USound::channel->Get();
    ASSERT_EQ(SoundChannel::History().size(), 1u);
    EXPECT_EQ(SoundChannel::History()[0].kind, SoundChannel::Event::Kind::Play);
    EXPECT_EQ(SoundChannel::History()[0].sound, "beep");
    EXPECT_EQ(SoundChannel::History()[0].channel, first);

    sound.Stop();
    ASSERT_EQ(SoundChannel::History().size(), 2u);
    // Stopping shows up in the history as the disposal of the channel that played.
    EXPECT_EQ(SoundChannel::History()[1].kind, SoundChannel::Event::Kind::Dispose);
    EXPECT_EQ(SoundChannel::History()[1].channel, first);
    EXPECT_TRUE(sound.IsPlaying()); // stays set

    USound().Play(); // no sound: nothing
    EXPECT_EQ(SoundChannel::History().size(), 2u);
}

TEST_F(USoundTest, WithoutASoundDeviceOneAlertSaysSoOnce) {
    LoadApplicationResourcesForTests(); // the alert's
    toolbox::HeadlessDisplay& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    const std::string output = toolbox::media::AudioOutput();
    // The folder does not exist, so the output cannot be opened and playing fails.
    toolbox::media::SetAudioOutput("filesink location=/nonexistent-folder/sound");
    USound sound(Data(toolbox::MakeSoundResource(toolbox::SoundSamples{11025, 1, {1, 2, 3}})));
    sound.Play();
    sound.Play();
    // Restored before the first ASSERT, which would leave the test early and let the broken output
    // reach later tests.
    toolbox::media::SetAudioOutput(output);
    ASSERT_EQ(display.Shown().size(), 1u);
    ASSERT_FALSE(display.Shown()[0].texts.empty());
    EXPECT_NE(display.Shown()[0].texts[0].find("No sound device"), std::string::npos);
    // A sound that plays tells nothing.
    sound.Play();
    EXPECT_EQ(display.Shown().size(), 1u);
}

TEST_F(USoundTest, StaysQuietWhileAGuardLives) {
    USound sound(Data("beep"));
    {
        StBeQuiet outer;
        {
            StBeQuiet inner;
            sound.Play();
        }
        // The end of the inner guard must not lift the silence that the outer one still holds.
        EXPECT_TRUE(USound::inhibitSound);
        sound.Play();
    }
    EXPECT_FALSE(USound::inhibitSound);
    // A suppressed Play does not mark the sound as playing either.
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(SoundChannel::History().empty());
}

TEST_F(USoundTest, PlayingAPurgedSoundIsABrokenExpectation) {
    USound sound(Data("beep"));
    // Purges the data but leaves the handle itself in place, so the sound has a handle with
    // nothing in it.
    EmptyHandle(sound.GetSound());
    try {
        sound.Play();
        FAIL();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}
