/*
 * Starts GStreamer once for the process, holds the launch descriptions of the sound devices, and
 * wraps a parsed pipeline with its state changes and its end. A Pipeline owns one reference to its
 * top element; the pointers its lookups hand out are borrowed and rely on the pipeline keeping
 * those elements. Errors from parsing and linking are recorded at once, while errors during
 * playback are noticed when Finished reads the bus.
 */
#include "toolbox/media/MediaFramework.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <algorithm>

#include <cstring>

namespace toolbox::media {

namespace {

std::string& Output() {
    static std::string output = "autoaudiosink";
    return output;
}

std::string& Input() {
    static std::string input = "autoaudiosrc";
    return input;
}

// The factory is borrowed from the element, so it is not released.
bool FactoryIs(GstElement* element, const char* name) {
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && std::strcmp(GST_OBJECT_NAME(factory), name) == 0;
}

// Half a second becomes 500,000,000. The seconds must not be negative, since the result is
// unsigned.
GstClockTime Nanoseconds(double seconds) { return GstClockTime(seconds * GST_SECOND); }

} // namespace

bool Start() {
    // Initialised once, even with several threads calling; a failed start is remembered and not
    // tried again.
    static const bool started = gst_init_check(nullptr, nullptr, nullptr);
    return started;
}

bool HasElement(const char* factory) {
    if (!Start())
        return false;
    GstElementFactory* found = gst_element_factory_find(factory);
    if (!found)
        return false;
    // The lookup returned a reference, and its existence was all that mattered.
    gst_object_unref(found);
    return true;
}

const std::string& AudioOutput() { return Output(); }
void SetAudioOutput(const std::string& description) { Output() = description; }
const std::string& AudioInput() { return Input(); }
void SetAudioInput(const std::string& description) { Input() = description; }

bool ReachesDevice(GstElement* element) {
    if (!element)
        return false;
    if (!GST_IS_BIN(element))
        return true;
    // The choosers put a fake sink or a test source in place of a device they cannot open.
    bool reaches = true;
    // Searches nested bins too, since a parsed description wraps the chooser in a bin of its own.
    // A fake sink counts as a placeholder only directly under a chooser; one that the program
    // named itself still passes.
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(element));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto* child = GST_ELEMENT(g_value_get_object(&item));
        GstObject* parent = gst_object_get_parent(GST_OBJECT(child));
        const bool underChooser = parent && GST_IS_ELEMENT(parent) &&
                                  (FactoryIs(GST_ELEMENT(parent), "autoaudiosink") ||
                                   FactoryIs(GST_ELEMENT(parent), "autoaudiosrc"));
        if (parent)
            gst_object_unref(parent);
        if (underChooser && (FactoryIs(child, "fakesink") || FactoryIs(child, "audiotestsrc")))
            reaches = false;
        // Drops the child's reference before the iterator stores the next one.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return reaches;
}

void PullSamples(GstElement* appsink, std::vector<std::int16_t>& out, std::size_t most,
                 double seconds) {
    while (appsink && out.size() < most) {
        // The time limit applies to each wait, not to the whole loop. Null means the end of the
        // stream or a timeout, which the caller must tell apart.
        GstSample* sample =
            gst_app_sink_try_pull_sample(GST_APP_SINK(appsink), Nanoseconds(seconds));
        if (!sample)
            break;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            // A buffer of 4096 bytes holds 2048 samples; with `most` at 3000 and 2000 already in
            // `out`, 1000 are taken and the rest of the buffer is dropped.
            const std::size_t n = std::min(map.size / sizeof(std::int16_t), most - out.size());
            const std::size_t at = out.size();
            out.resize(at + n);
            std::memcpy(out.data() + at, map.data, n * sizeof(std::int16_t));
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
    }
}

Pipeline::Pipeline(const std::string& description) {
    if (!Start()) {
        mError = "the media framework cannot start";
        return;
    }
    GError* error = nullptr;
    GstElement* made = gst_parse_launch(description.c_str(), &error);
    // The parser can return an element together with an error; such a partial pipeline is released
    // and mPipeline stays null.
    if (error) {
        mError = error->message;
        g_error_free(error);
        if (made)
            gst_object_unref(made);
        return;
    }
    mPipeline = made;
}

Pipeline::~Pipeline() {
    if (!mPipeline)
        return;
    // An element has to be back in the null state before its last reference goes.
    Stop();
    gst_object_unref(mPipeline);
}

GstElement* Pipeline::Element(const char* name) const {
    // A description of a single element may yield something that is not a bin and has no children
    // to search.
    if (!mPipeline || !GST_IS_BIN(mPipeline))
        return nullptr;
    GstElement* element = gst_bin_get_by_name(GST_BIN(mPipeline), name);
    if (element)
        gst_object_unref(element); // the pipeline keeps it
    return element;
}

GstElement* Pipeline::AddDevice(const std::string& description, const char* neighbour,
                                bool sink) {
    GstElement* other = Element(neighbour);
    if (!other)
        return nullptr;
    GError* error = nullptr;
    // TRUE exposes the unlinked pads on the bin itself, which the linking below needs.
    GstElement* device = gst_parse_bin_from_description(description.c_str(), TRUE, &error);
    if (error) {
        mError = error->message;
        g_error_free(error);
        if (device)
            gst_object_unref(device);
        return nullptr;
    }
    if (!device)
        return nullptr;
    // Linking needs both elements under one parent, so the device is added first. The pipeline
    // owns it from here on.
    gst_bin_add(GST_BIN(mPipeline), device);
    if (!(sink ? gst_element_link(other, device) : gst_element_link(device, other))) {
        mError = "the device does not take the stream";
        return nullptr;
    }
    return device;
}

bool Pipeline::IsLive() const {
    if (!mPipeline)
        return false;
    GstQuery* query = gst_query_new_latency();
    gboolean live = FALSE;
    // An unanswered query leaves `live` false.
    if (gst_element_query(mPipeline, query))
        gst_query_parse_latency(query, &live, nullptr, nullptr);
    gst_query_unref(query);
    return live;
}

bool Pipeline::SetState(int state, double seconds) {
    if (!mPipeline)
        return false;
    if (gst_element_set_state(mPipeline, GstState(state)) == GST_STATE_CHANGE_FAILURE)
        return false;
    GstState now = GST_STATE_NULL;
    // A timeout is not reported as a failure, so the state actually reached is compared as well:
    // still paused when playing was asked for gives false.
    return gst_element_get_state(mPipeline, &now, nullptr, Nanoseconds(seconds)) !=
               GST_STATE_CHANGE_FAILURE &&
           now == GstState(state);
}

bool Pipeline::Pause(double seconds) { return SetState(GST_STATE_PAUSED, seconds); }
bool Pipeline::Play(double seconds) { return SetState(GST_STATE_PLAYING, seconds); }

bool Pipeline::StartPlaying() {
    return mPipeline &&
           gst_element_set_state(mPipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void Pipeline::Stop() {
    if (mPipeline)
        gst_element_set_state(mPipeline, GST_STATE_NULL);
}

bool Pipeline::Finished(double seconds) {
    // Without a pipeline nothing can still be running, so a caller waiting for the end is let go.
    if (!mPipeline)
        return true;
    // The message was taken off the bus when it was first seen, so the flag has to remember it.
    if (mFinished)
        return true;
    GstBus* bus = gst_element_get_bus(mPipeline);
    const GstClockTime deadline = gst_util_get_timestamp() + Nanoseconds(seconds);
    for (;;) {
        const GstClockTime now = gst_util_get_timestamp();
        // With 0 seconds this returns at once with what is already queued. Messages of other types
        // are discarded on the way.
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, now < deadline ? deadline - now : 0,
            GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        if (!message)
            break;
        // An error also counts as finished. ForgetEnd clears that but leaves mFailed set.
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            mFailed = true;
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            if (error) {
                mError = error->message;
                g_error_free(error);
            }
        }
        gst_message_unref(message);
        mFinished = true;
        break;
    }
    gst_object_unref(bus);
    return mFinished;
}

} // namespace toolbox::media
