/*
 * Drives Speech against a recording channel that notes each utterance with its tick. Speech keeps
 * its channel, error and init flag in statics, which the tests read directly. Where timing matters
 * the clock is frozen, so ticks pass only through the waiting that Speech does itself.
 */
#include "app/assistant/Speech.h"
#include "support/RecordingSpeechChannel.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

using testsupport::StRecordingSpeech;

struct StFrozenClock {
    StFrozenClock() { toolbox::Clock::Freeze(1000, 0); }
    ~StFrozenClock() { toolbox::Clock::Thaw(); }
};

TEST(Speech, OpensOneChannelAndSpeaksTheWordsAsTyped) {
    StFrozenClock clock;
    StRecordingSpeech speech;
    Speech::Say("Caf\xc3\xa9 <b>bold</b>");
    Speech::Say("again");
    ASSERT_EQ(speech.shared.said.size(), 2u);
    EXPECT_EQ(speech.shared.said[0].words, "Caf\xc3\xa9 <b>bold</b>");
    EXPECT_EQ(speech.shared.opened, 1);
    EXPECT_TRUE(Speech::init);
    EXPECT_EQ(Speech::err, noErr);
}

// The second utterance waits for the first, checking once a second, but never beyond five.
TEST(Speech, WaitsForEarlierSpeechAtMostFiveSeconds) {
    struct Case {
        UInt32 speaking;
        UInt32 waited;
    };
    // A second is 60 ticks. Speech lasting 130 ticks is still going at the checks after 60 and
    // 120, so the wait ends at 180; anything longer than 300 is cut off there.
    for (const Case& c : {Case{0, 0}, Case{130, 180}, Case{300, 300}, Case{100000, 300}}) {
        StFrozenClock clock;
        StRecordingSpeech speech;
        speech.shared.speakingTicks = c.speaking;
        Speech::Say("first");
        Speech::Say("second");
        ASSERT_EQ(speech.shared.said.size(), 2u);
        EXPECT_EQ(speech.shared.said[1].tick - speech.shared.said[0].tick, c.waited)
            << "speaking for " << c.speaking << " ticks";
    }
}

TEST(Speech, WithoutADeviceSaysNothingAndNeverTriesAgain) {
    StRecordingSpeech speech;
    speech.shared.openError = notEnoughHardwareErr;
    Speech::Say("one");
    Speech::Say("two");
    EXPECT_TRUE(speech.shared.said.empty());
    // The failed attempt counts as the one opening, and the second Say adds none.
    EXPECT_EQ(speech.shared.opened, 1);
    EXPECT_EQ(Speech::err, notEnoughHardwareErr);
    EXPECT_EQ(Speech::channel, nullptr);
}

} // namespace
