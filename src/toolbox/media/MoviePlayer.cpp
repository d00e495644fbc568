/*
 * Plays a movie file through playbin, with its video diverted to an appsink and its sound to the
 * chosen output. Callbacks on the framework's threads put the newest sample into a shared slot
 * under a lock, and CurrentFrame takes it out and turns it into a cairo surface. Open fills the
 * members once all has succeeded; Close undoes them, and runs before each opening and on
 * destruction.
 */
#include "toolbox/media/MoviePlayer.h"

#include "toolbox/media/MediaFramework.h"

#include <cairo.h>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

#include <cstring>

namespace toolbox {

namespace {

constexpr double kOpeningSeconds = 10.0;

// The natural size and length of the file's first video stream; false when it has none.
bool Discover(const std::string& uri, int& width, int& height, double& duration) {
    GError* error = nullptr;
    GstDiscoverer* discoverer = gst_discoverer_new(GstClockTime(kOpeningSeconds * GST_SECOND),
                                                   &error);
    if (!discoverer) {
        if (error)
            g_error_free(error);
        return false;
    }
    GstDiscovererInfo* info = gst_discoverer_discover_uri(discoverer, uri.c_str(), &error);
    if (error)
        g_error_free(error);
    bool found = false;
    if (info && gst_discoverer_info_get_result(info) == GST_DISCOVERER_OK) {
        GList* streams = gst_discoverer_info_get_video_streams(info);
        if (streams) {
            // Further video streams are ignored; the list has at least this one.
            auto* video = GST_DISCOVERER_VIDEO_INFO(streams->data);
            width = int(gst_discoverer_video_info_get_width(video));
            height = int(gst_discoverer_video_info_get_height(video));
            duration = double(gst_discoverer_info_get_duration(info)) / GST_SECOND;
            // A stream without a usable size counts as no video.
            found = width > 0 && height > 0;
        }
        gst_discoverer_stream_info_list_free(streams);
    }
    if (info)
        gst_discoverer_info_unref(info);
    g_object_unref(discoverer);
    return found;
}

} // namespace

// Takes ownership of the sample and releases one that was not collected, so at most one waits
// however rarely frames are fetched.
void MoviePlayer::Keep(Latest& latest, GstSample* sample) {
    std::lock_guard<std::mutex> hold(latest.lock);
    if (latest.sample)
        gst_sample_unref(latest.sample);
    latest.sample = sample;
}

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() { Close(); }

bool MoviePlayer::HasQuickTime() { return media::Start() && media::HasElement("qtdemux"); }

bool MoviePlayer::Open(const std::string& path) {
    // Comes first, so a failed opening leaves the player empty and not on the previous movie.
    Close();
    if (!HasQuickTime() || path.empty())
        return false;
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    if (!uri)
        return false;
    const std::string location = uri;
    g_free(uri);
    int width = 0, height = 0;
    double duration = 0;
    if (!Discover(location, width, height, duration))
        return false;
    auto pipeline = std::make_unique<media::Pipeline>("playbin name=player");
    GstElement* player = pipeline->Element("player");
    // The description is a single element, which the parser returns as the pipeline itself; a
    // search among its children does not find it.
    if (!player)
        player = pipeline->Get();
    GError* error = nullptr;
    // Frames in the byte order of cairo's 24-bit pixels.
    const char* format = G_BYTE_ORDER == G_LITTLE_ENDIAN ? "BGRx" : "xRGB";
    // One buffer with dropping keeps a slow reader from stalling playback: older frames give way
    // to newer ones. TRUE gives the bin the outer pad it needs to serve as a video sink.
    GstElement* frames = gst_parse_bin_from_description(
        (std::string("videoconvert ! video/x-raw,format=") + format +
         " ! appsink name=frames max-buffers=1 drop=true")
            .c_str(),
        TRUE, &error);
    if (error) {
        g_error_free(error);
        if (frames)
            gst_object_unref(frames);
        return false;
    }
    // An output description that does not parse is replaced by a fake sink, so the movie still
    // plays, silently.
    GstElement* sound = gst_parse_bin_from_description(media::AudioOutput().c_str(), TRUE,
                                                       &error);
    if (error) {
        g_error_free(error);
        if (sound)
            gst_object_unref(sound);
        sound = gst_element_factory_make("fakesink", nullptr);
    }
    // This lookup returns a reference of its own, which mFrames holds until Close.
    GstElement* sink = gst_bin_get_by_name(GST_BIN(frames), "frames");
    // On the heap, because the callbacks keep its address and that must not change when ownership
    // moves to mLatest.
    auto latest = std::make_unique<Latest>();
    if (sink) {
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = [](GstAppSink* appsink, gpointer user) {
            Keep(*static_cast<Latest*>(user), gst_app_sink_pull_preroll(appsink));
            return GST_FLOW_OK;
        };
        callbacks.new_sample = [](GstAppSink* appsink, gpointer user) {
            Keep(*static_cast<Latest*>(user), gst_app_sink_pull_sample(appsink));
            return GST_FLOW_OK;
        };
        // Set before pausing, or the first frame would arrive with no one to store it.
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, latest.get(), nullptr);
    }
    g_object_set(player, "uri", location.c_str(), "video-sink", frames, "audio-sink", sound,
                 nullptr);
    // Pausing decodes up to the first frame, so a picture is there before playback starts, and a
    // file that cannot be decoded fails here.
    if (!sink || !pipeline->Pause(kOpeningSeconds)) {
        if (sink)
            gst_object_unref(sink);
        return false;
    }
    mFrames = sink;
    mLatest = std::move(latest);
    mPipeline = std::move(pipeline);
    mWidth = width;
    mHeight = height;
    mDuration = duration;
    return true;
}

void MoviePlayer::Play() {
    if (!mPipeline)
        return;
    // Play at the end starts over from the beginning.
    if (AtEnd())
        Seek(0);
    // Records that the request was accepted; the playing state itself may come later.
    mPlaying = mPipeline->StartPlaying();
}

void MoviePlayer::Pause() {
    if (!mPipeline)
        return;
    mPipeline->Pause(kOpeningSeconds);
    mPlaying = false;
}

double MoviePlayer::Position() const {
    gint64 at = 0;
    // Position is 0 when closed, and also while the pipeline cannot answer.
    if (!mPipeline || !gst_element_query_position(mPipeline->Get(), GST_FORMAT_TIME, &at))
        return 0;
    return double(at) / GST_SECOND;
}

void MoviePlayer::Seek(double seconds) {
    if (!mPipeline)
        return;
    // Flushing discards what is queued so the jump takes effect at once; accurate seeking aims at
    // the exact time and not at a nearby key frame.
    gst_element_seek_simple(mPipeline->Get(), GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                            gint64(seconds * GST_SECOND));
    // The seek finishes in the background. Waiting, for at most ten seconds, lets a following
    // Position or CurrentFrame see the new place.
    gst_element_get_state(mPipeline->Get(), nullptr, nullptr,
                          GstClockTime(kOpeningSeconds * GST_SECOND));
    // Without this AtEnd would go on reporting the end seen before the seek.
    mPipeline->ForgetEnd();
}

bool MoviePlayer::AtEnd() {
    // Also true after a playback error, since Finished counts that as an end.
    if (!mPipeline || !mPipeline->Finished(0))
        return false;
    mPlaying = false;
    return true;
}

void MoviePlayer::Close() {
    // The pipeline goes first: stopping it ends the callbacks that write to mLatest, so the slot
    // can then be freed without its lock.
    mPipeline.reset();
    if (mFrames)
        gst_object_unref(mFrames);
    mFrames = nullptr;
    if (mLatest && mLatest->sample)
        gst_sample_unref(mLatest->sample);
    mLatest.reset();
    mPlaying = false;
    if (mFrame)
        cairo_surface_destroy(mFrame);
    mFrame = nullptr;
}

cairo_surface_t* MoviePlayer::CurrentFrame() {
    if (!mPipeline || !mLatest)
        return mFrame;
    GstSample* sample = nullptr;
    {
        std::lock_guard<std::mutex> hold(mLatest->lock);
        // Taking the sample out leaves the slot empty, so each frame is converted once, and the
        // lock is not held during the copy.
        std::swap(sample, mLatest->sample);
    }
    // No new frame since the last call: the previous picture still stands.
    if (!sample)
        return mFrame;
    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoFrame frame;
    if (buffer && gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        const int w = GST_VIDEO_INFO_WIDTH(&info), h = GST_VIDEO_INFO_HEIGHT(&info);
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            unsigned char* to = cairo_image_surface_get_data(image);
            const int toStride = cairo_image_surface_get_stride(image);
            const auto* from = static_cast<const unsigned char*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
            const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
            // The two strides may differ, so rows are copied one by one: a frame 320 wide copies
            // 1280 bytes per row and skips any padding.
            for (int y = 0; y < h; ++y)
                std::memcpy(to + y * toStride, from + y * fromStride, std::size_t(w) * 4);
            // Cairo has to be told of pixels written behind its back.
            cairo_surface_mark_dirty(image);
            // The player owns the surface it returns. A caller keeping one past the next call
            // needs its own reference, as a new frame releases the old surface here.
            if (mFrame)
                cairo_surface_destroy(mFrame);
            mFrame = image;
        } else {
            cairo_surface_destroy(image);
        }
        gst_video_frame_unmap(&frame);
    }
    gst_sample_unref(sample);
    return mFrame;
}

} // namespace toolbox
