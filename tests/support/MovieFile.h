#pragma once
// QuickTime movies the media framework makes for the tests: a second of 64 by 48 pixels, red
// above and blue below, with a tone.

#include "toolbox/media/MediaFramework.h"

#include <string>

namespace testsupport {

constexpr int kMovieWidth = 64;
constexpr int kMovieHeight = 48;

// Writes the movie at the path; the framework's message when it could not.
inline std::string MakeMovie(const std::string& path) {
    toolbox::media::Pipeline maker(
        "videotestsrc num-buffers=10 pattern=solid-color foreground-color=0xffff0000 ! "
        "video/x-raw,format=RGB,width=64,height=24,framerate=10/1 ! videobox bottom=-24 "
        "fill=blue ! video/x-raw,width=64,height=48 ! qtmux name=mux ! filesink location=\"" +
        path + "\" audiotestsrc num-buffers=10 samplesperbuffer=4410 ! "
        "audio/x-raw,format=S16BE,rate=44100,channels=1 ! mux.");
    if (!maker.Play(10) || !maker.Finished(10) || maker.Failed())
        return maker.Error().empty() ? "the movie was not made" : maker.Error();
    return {};
}

} // namespace testsupport
