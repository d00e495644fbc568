#pragma once
// A movie file played through the media framework: its natural size, its frames as images
// the program draws, its sound to the sound output, and play, pause and seeking.

#include <memory>
#include <mutex>
#include <string>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _GstElement GstElement;
typedef struct _GstSample GstSample;

namespace toolbox {

namespace media {
class Pipeline;
}

class MoviePlayer {
public:
    MoviePlayer();
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // Whether the framework can open QuickTime movies at all.
    static bool HasQuickTime();

    // Opens the file, paused on its first frame; false, with nothing open, when it is no
    // movie the framework can show (missing, unreadable, or without a video stream it
    // decodes).
    bool Open(const std::string& path);
    bool IsOpen() const { return mPipeline != nullptr; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    void Play();
    void Pause();
    bool IsPlaying() const { return mPlaying; }
    // Seconds from the start, and the whole length (0 when unknown).
    double Position() const;
    double Duration() const { return mDuration; }
    void Seek(double seconds);
    // Whether the movie has played to its end; it then rests paused on its last frame.
    bool AtEnd();
    void Close();

    // The frame showing now, the player's own (null before any); a 24-bit image surface of
    // the natural size.
    cairo_surface_t* CurrentFrame();

private:
    std::unique_ptr<media::Pipeline> mPipeline;
    int mWidth = 0;
    int mHeight = 0;
    double mDuration = 0;
    bool mPlaying = false;
    cairo_surface_t* mFrame = nullptr;
    GstElement* mFrames = nullptr; // the sink the frames come to, a reference held
    // The newest frame the sink was given, from the framework's streaming thread.
    struct Latest {
        std::mutex lock;
        GstSample* sample = nullptr;
    };
    std::unique_ptr<Latest> mLatest;
    static void Keep(Latest& latest, GstSample* sample);
};

} // namespace toolbox
