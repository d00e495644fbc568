/*
 * Decodes hand-built sound resources and compares rate, channels and samples with literal values
 * or with what the media framework's own decoders make of the same bytes. The IMA4 input comes
 * from a GStreamer encoder and the MACE input is repeatable noise, so both need the matching
 * GStreamer elements at run time. Damaged and unsupported resources are made by patching single
 * bytes of a good one. The last test goes the other way, from samples to a resource and back.
 */
#include "SoundBytes.h"
#include "toolbox/media/FrameworkDecoder.h"
#include "toolbox/media/MediaFramework.h"
#include "toolbox/media/SoundResource.h"

#include <gst/app/gstappsink.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace testsupport;
using toolbox::SoundSamples;

std::string S16BE(const std::vector<int>& v) {
    // Masking keeps the two's complement low half: -292 becomes FE DC.
    std::string out;
    for (int x : v)
        out += BE16(unsigned(x) & 0xFFFF);
    return out;
}

// A sine encoded by the framework's IMA4 (QuickTime) encoder, `frames` a multiple of 64.
std::string IMA4Sine(int channels, int frames) {
    // One buffer of the given length makes the stream finite, and sync=false lets the sink hand it
    // over without waiting for the clock.
    toolbox::media::Pipeline pipeline(
        "audiotestsrc num-buffers=1 samplesperbuffer=" + std::to_string(frames) +
        " wave=sine freq=500 ! audio/x-raw,format=S16LE,rate=22050,channels=" +
        std::to_string(channels) + " ! avenc_adpcm_ima_qt ! appsink name=out sync=false");
    std::string bytes;
    GstElement* sink = pipeline.Element("out");
    // A pipeline that does not start gives an empty string, which the size checks of the caller
    // then report.
    if (!sink || !pipeline.Play(10))
        return bytes;
    // The pull returns null at the end of the stream, or after ten seconds without a sample, so
    // the loop ends either way.
    while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND)) {
        GstMapInfo map;
        // The buffer belongs to the sample, so only the sample is released, and only after the
        // bytes have been copied and the buffer unmapped.
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            bytes.append(reinterpret_cast<const char*>(map.data), map.size);
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
    }
    return bytes;
}

// The framework's own decoder as the reference.
std::vector<std::int16_t> ByFramework(const std::string& bytes, const std::string& caps,
                                      const char* decoder) {
    // A failed decode is reported but does not stop the test; the reference may then be empty,
    // which the comparing loop catches.
    std::vector<std::int16_t> out;
    EXPECT_TRUE(toolbox::DecodeWithFramework(bytes, caps, decoder, out)) << decoder;
    return out;
}

TEST(SoundResource, EachHeaderKindAndEncodingDecodesToThePCMOfAReference) {
    // An IMA4 packet is 34 bytes for 64 samples of one channel: 640 frames give 10 packets in mono
    // and 20 in stereo.
    const std::string ima1 = IMA4Sine(1, 640), ima2 = IMA4Sine(2, 640);
    ASSERT_EQ(ima1.size(), 10u * 34u);
    ASSERT_EQ(ima2.size(), 20u * 34u);
    // Six samples of one channel take two bytes at 3:1 and one byte at 6:1, so these are 30
    // packets for each of two channels, and 30 for one.
    const std::string mace3 = Noise(2 * 2 * 30, 3), mace6 = Noise(1 * 30, 6);
    // A block holds one packet for each channel, so block_align is 34 in mono and 68 in stereo.
    const auto imaCaps = [](int channels) {
        return "audio/x-adpcm,layout=quicktime,block_align=" + std::to_string(34 * channels) +
               ",rate=22050,channels=" + std::to_string(channels);
    };
    const auto maceCaps = [](int version, int channels) {
        return "audio/x-mace,maceversion=" + std::to_string(version) +
               ",rate=22050,channels=" + std::to_string(channels);
    };
    // Eight-bit offset samples are centred on 0x80 and scaled by 256: 0xFF gives 127 * 256 =
    // 32512, and 0x00 gives -32768. The first rate, 0x56EE8BA3, is 22254 and a fraction of about
    // 0.55, expected rounded to 22255. For IMA4 and MACE the frame count in the header counts
    // packets of one channel, 10 or 30, not samples.
    const struct Case {
        const char* name;
        std::string resource;
        int rate, channels;
        std::vector<std::int16_t> samples;
    } cases[] = {
        {"format 1, standard, 8-bit offset",
         Format1(StandardHeader(0x56EE8BA3, std::string("\x80\xFF\x00\xC0", 4))), 22255, 1,
         {0, 32512, -32768, 16384}},
        {"format 2, standard", Format2(StandardHeader(11025u << 16, std::string("\x7F\x81", 2))),
         11025, 1, {-256, 256}},
        {"extended, 16-bit stereo",
         Format1(ExtendedHeader(2, 44100, 2, 16, S16BE({0x1234, -292, 32767, -32768}))), 44100,
         2, {0x1234, -292, 32767, -32768}},
        {"extended, 8-bit offset stereo",
         Format1(ExtendedHeader(2, 8000, 1, 8, std::string("\x00\xFF", 2))), 8000, 2,
         {-32768, 32512}},
        {"compressed, not compressed 16-bit",
         Format1(CompressedHeader(1, 22050, 2, "NONE", 0, 16, S16BE({-1, 7}))), 22050, 1, {-1, 7}},
        {"compressed, twos 8-bit",
         Format1(CompressedHeader(1, 22050, 2, "twos", -1, 8, std::string("\x80\x7F", 2))), 22050,
         1, {-32768, 32512}},
        {"compressed, sowt",
         Format1(CompressedHeader(1, 22050, 1, "sowt", -1, 16, std::string("\x34\x12", 2))),
         22050, 1, {0x1234}},
        {"compressed, raw", Format2(CompressedHeader(1, 22050, 1, "raw ", -1, 8, "\x90")), 22050,
         1, {0x1000}},
        {"compressed, IMA4 mono", Format1(CompressedHeader(1, 22050, 10, "ima4", -1, 16, ima1)),
         22050, 1, ByFramework(ima1, imaCaps(1), "avdec_adpcm_ima_qt")},
        {"compressed, IMA4 stereo", Format1(CompressedHeader(2, 22050, 10, "ima4", -1, 16, ima2)),
         22050, 2, ByFramework(ima2, imaCaps(2), "avdec_adpcm_ima_qt")},
        {"compressed, MACE 3:1 by id",
         Format1(CompressedHeader(2, 22050, 30, "\0\0\0\0", 3, 8, mace3)), 22050, 2,
         ByFramework(mace3, maceCaps(3, 2), "avdec_mace3")},
        {"compressed, MACE 6:1 by format",
         Format2(CompressedHeader(1, 22050, 30, "MAC6", -1, 8, mace6)), 22050, 1,
         ByFramework(mace6, maceCaps(6, 1), "avdec_mace6")},
    };
    for (const Case& c : cases) {
        SoundSamples out;
        ASSERT_EQ(toolbox::DecodeSoundResource(c.resource, out), noErr) << c.name;
        EXPECT_EQ(out.rate, c.rate) << c.name;
        EXPECT_EQ(out.channels, c.channels) << c.name;
        // An empty reference would match an empty result, so it is ruled out before the samples
        // are compared.
        ASSERT_FALSE(c.samples.empty()) << c.name;
        EXPECT_EQ(out.samples, c.samples) << c.name;
    }
    // The decoders give six samples for every packet of MACE, 64 for IMA4.
    EXPECT_EQ(ByFramework(mace3, maceCaps(3, 2), "avdec_mace3").size(), 30u * 6u * 2u);
    // Both channels count: 640 frames of stereo are 1,280 samples.
    EXPECT_EQ(ByFramework(ima2, imaCaps(2), "avdec_adpcm_ima_qt").size(), 640u * 2u);
}

TEST(SoundResource, HeadersThatPromiseMoreThanTheyHoldGiveWhatIsThere) {
    SoundSamples out;
    // The header promises 1,000 frames and three samples follow; the call still succeeds.
    ASSERT_EQ(toolbox::DecodeSoundResource(
                  Format1(ExtendedHeader(1, 22050, 1000, 16, S16BE({5, 6, 7}))), out),
              noErr);
    EXPECT_EQ(out.samples, (std::vector<std::int16_t>{5, 6, 7}));
    // Half a frame is left out.
    ASSERT_EQ(toolbox::DecodeSoundResource(
                  Format1(ExtendedHeader(2, 22050, 9, 16, S16BE({1, 2, 3}))), out),
              noErr);
    // Three samples in stereo are one frame and a half.
    EXPECT_EQ(out.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(SoundResource, MalformedAndUnsupportedResourcesAreRefused) {
    // A standard header of 22 bytes and two samples, so the whole format 1 resource is 44 bytes
    // long.
    const std::string standard = StandardHeader(22050u << 16, "\x80\x80");
    std::string farHeader = Format1(standard);
    // This is the low byte of the offset at 16 to 19, which goes from 20 to 240.
    farHeader[19] = char(0xF0); // the header's offset beyond the resource
    std::string noOffset = Format1(standard);
    // The command's high byte: 0x8051 becomes 0x0051.
    noOffset[12] = 0x00; // a buffer command without its offset flag
    std::string elsewhere = Format1(standard);
    // The header starts at 20 with a four-byte field that is zero when the samples follow it; this
    // sets its last byte.
    elsewhere[23] = 1; // samples held elsewhere
    // Malformed is for resources that contradict themselves or end too early, such as 40 modifiers
    // announced with no bytes behind them, or no channels at all. Unsupported is for readable ones
    // outside what is decoded: nine channels, 12-bit samples, a rate of zero, an unknown format or
    // compression ID.
    const struct {
        std::string bytes;
        OSErr err;
    } cases[] = {
        {"", toolbox::kSoundMalformed},
        {BE16(3) + BE16(0) + BE16(0), toolbox::kSoundMalformed},
        {BE16(1) + BE16(40) + BE16(0), toolbox::kSoundMalformed},
        {BE16(2) + BE16(0) + BE16(9), toolbox::kSoundMalformed},
        {farHeader, toolbox::kSoundMalformed},
        {Format1(standard.substr(0, 10)), toolbox::kSoundMalformed},
        {Format1(ExtendedHeader(0, 22050, 1, 16, "ab")), toolbox::kSoundMalformed},
        {noOffset, toolbox::kSoundUnsupported},
        {elsewhere, toolbox::kSoundUnsupported},
        {Format1(ExtendedHeader(9, 22050, 1, 16, "ab")), toolbox::kSoundUnsupported},
        {Format1(ExtendedHeader(1, 22050, 1, 12, "ab")), toolbox::kSoundUnsupported},
        {Format1(ExtendedHeader(1, 0, 1, 16, "ab")), toolbox::kSoundUnsupported},
        {Format1(CompressedHeader(1, 22050, 1, "ulaw", -1, 8, "a")), toolbox::kSoundUnsupported},
        {Format1(CompressedHeader(1, 22050, 1, "\0\0\0\0", 2, 8, "a")),
         toolbox::kSoundUnsupported},
    };
    for (const auto& c : cases) {
        SoundSamples out;
        EXPECT_EQ(toolbox::DecodeSoundResource(c.bytes, out), c.err) << c.bytes.size();
        // A refused resource leaves no samples behind in the output.
        EXPECT_TRUE(out.samples.empty());
    }
}

TEST(SoundResource, AMadeResourceIsFormatOneOf16BitSamplesAndReadsBackTheSame) {
    for (int channels : {1, 2}) {
        SoundSamples sound;
        sound.rate = 22050;
        sound.channels = channels;
        // The sine stays within 30,000, so the two extremes of 16 bits are added after it.
        for (int i = 0; i < 200 * channels; ++i)
            sound.samples.push_back(std::int16_t(std::lround(30000 * std::sin(i * 0.1))));
        sound.samples.push_back(-32768);
        sound.samples.push_back(32767);
        // The extremes fill one stereo frame. In mono one more sample makes the count odd, 203.
        if (channels == 1)
            sound.samples.push_back(0);
        const std::string resource = toolbox::MakeSoundResource(sound);
        // The offsets read below need a resource that long, since substr throws when it starts
        // past the end.
        ASSERT_FALSE(resource.empty());
        EXPECT_EQ(resource.substr(0, 2), BE16(1));
        // An extended header, 16-bit samples, its rate also as an 80-bit number.
        EXPECT_EQ(resource[20 + 20], char(0xFF));
        EXPECT_EQ(resource.substr(20 + 48, 2), BE16(16));
        // The exponent 0x400D less the bias 16383 is 14, and the mantissa starts with 0xAC44,
        // 44100; 44100 / 32768 * 2^14 = 22050.
        EXPECT_EQ(resource.substr(20 + 26, 10),
                  std::string("\x40\x0D\xAC\x44\x00\x00\x00\x00\x00\x00", 10));
        SoundSamples back;
        ASSERT_EQ(toolbox::DecodeSoundResource(resource, back), noErr);
        EXPECT_EQ(back, sound);
    }
    EXPECT_EQ(toolbox::MakeSoundResource(SoundSamples{}), "");
    // A rate of 70000 does not fit the 16 integer bits of a 16.16 number, whose most is 65535.
    EXPECT_EQ(toolbox::MakeSoundResource(SoundSamples{70000, 1, {0}}), "");
}

} // namespace
