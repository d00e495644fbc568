/*
 * Pushes a whole block of compressed bytes through a pipeline built for that one call and collects
 * the 16-bit samples at its far end. The MACE entry point builds the caps and picks the decoder
 * for it.
 */
#include "toolbox/media/FrameworkDecoder.h"

#include "toolbox/media/MediaFramework.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>

#include <cstdint>

namespace toolbox {

namespace {

constexpr double kDecodingSeconds = 10.0;

} // namespace

bool DecodeWithFramework(const std::string& bytes, const std::string& caps, const char* decoder,
                         std::vector<std::int16_t>& out) {
    out.clear();
    // Nothing to decode is a success, even without the framework.
    if (bytes.empty())
        return true;
    if (!media::HasElement(decoder))
        return false;
    media::Pipeline pipeline("appsrc name=in format=time caps=\"" + caps + "\" ! " + decoder +
                             " ! audioconvert ! audio/x-raw,format=" + GST_AUDIO_NE(S16) +
                             ",layout=interleaved ! appsink name=out sync=false");
    GstElement* in = pipeline.Element("in");
    GstElement* sink = pipeline.Element("out");
    // Does not wait for the playing state, which the pipeline cannot reach before it is fed.
    if (!in || !sink || !pipeline.StartPlaying())
        return false;
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, bytes.size(), nullptr);
    gst_buffer_fill(buffer, 0, bytes.data(), bytes.size());
    // The push takes over the buffer, so it is not released here.
    gst_app_src_push_buffer(GST_APP_SRC(in), buffer);
    gst_app_src_end_of_stream(GST_APP_SRC(in));
    media::PullSamples(sink, out, SIZE_MAX, kDecodingSeconds);
    // Reads an error already posted on the bus; Failed() would not know of it otherwise.
    pipeline.Finished(0);
    // Pulling stops at a timeout as well as at the end, and this tells them apart.
    return gst_app_sink_is_eos(GST_APP_SINK(sink)) && !pipeline.Failed();
}

bool DecodeMACE(const std::string& packets, int version, int channels, int rate,
                std::vector<std::int16_t>& out) {
    const std::string caps = "audio/x-mace,maceversion=(int)" + std::to_string(version) +
                             ",rate=(int)" + std::to_string(rate) +
                             ",channels=(int)" + std::to_string(channels);
    return DecodeWithFramework(packets, caps, version == 3 ? "avdec_mace3" : "avdec_mace6", out);
}

} // namespace toolbox
