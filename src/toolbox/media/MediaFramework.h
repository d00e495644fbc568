#pragma once
// The media framework that sounds and movies play through, started once for the program,
// and the elements that stand for the sound devices: the default output and input unless
// the program (or a test) names others.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

typedef struct _GstElement GstElement;

namespace toolbox::media {

// Starts the framework on first use; false when it cannot start.
bool Start();
// Whether the framework has an element of that factory name.
bool HasElement(const char* factory);

// Descriptions of the elements (in the framework's launch syntax) that sound plays to and
// is recorded from.
const std::string& AudioOutput();
void SetAudioOutput(const std::string& description);
const std::string& AudioInput();
void SetAudioInput(const std::string& description);

// Whether the element is, or (for the automatic device choosers) stands in, a device: false
// when the chooser found none and put a placeholder in its place.
bool ReachesDevice(GstElement* element);

// Appends the 16-bit samples an appsink gives to `out`, up to `most` samples in all, until
// its stream ends or no sample comes for `seconds`.
void PullSamples(GstElement* appsink, std::vector<std::int16_t>& out, std::size_t most,
                 double seconds);

// A pipeline of elements, owned: stopped and released with the object.
class Pipeline {
public:
    // The pipeline of the description; none, with the framework's message, when it does not
    // parse or the framework cannot start.
    explicit Pipeline(const std::string& description);
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    explicit operator bool() const { return mPipeline != nullptr; }
    GstElement* Get() const { return mPipeline; }
    const std::string& Error() const { return mError; }
    // The element of that name, not owned; null when there is none.
    GstElement* Element(const char* name) const;
    // Adds the elements of the description as one device, linked after (a sink) or before
    // (a source) the named element; the device's bin, not owned, or null when it does not
    // parse or link.
    GstElement* AddDevice(const std::string& description, const char* neighbour, bool sink);

    // Sets the state and waits up to `seconds` for it; false when it fails or does not
    // come in time.
    bool Pause(double seconds);
    bool Play(double seconds);
    // Asks for the playing state without waiting for it (a pipeline fed by the program gets
    // there once it is fed); false when the change fails at once.
    bool StartPlaying();
    void Stop();
    // Whether the stream ended or failed, from the messages posted so far, waiting up to
    // `seconds` for one.
    bool Finished(double seconds);
    bool Failed() const { return mFailed; }
    // Forgets an end seen, for a stream sought back into.
    void ForgetEnd() { mFinished = false; }
    // Whether a source of the playing pipeline is live (a device that records as time goes).
    bool IsLive() const;

private:
    bool SetState(int state, double seconds);

    GstElement* mPipeline = nullptr;
    std::string mError;
    bool mFinished = false;
    bool mFailed = false;
};

} // namespace toolbox::media
