#include "toolbox/sys/SpeechChannel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SpeechChannel, SynthesizesWordsIntoMemory) {
    std::vector<SInt16> samples;
    int rate = 0;
    ASSERT_EQ(toolbox::SpeechChannel::Synthesize("Welcome to your new document.", samples, rate),
              noErr);
    EXPECT_GT(rate, 8000);
    // Half a second at the least, and sound rather than silence.
    EXPECT_GT(samples.size(), std::size_t(rate / 2));
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](SInt16 s) { return s > 1000; }));

    // Longer words take longer to say.
    std::vector<SInt16> longer;
    ASSERT_EQ(
        toolbox::SpeechChannel::Synthesize(
            "Welcome to your new document. It keeps your notes and their links.", longer, rate),
        noErr);
    EXPECT_GT(longer.size(), samples.size());
}

} // namespace
