#pragma once
// Records a sound from the sound input (by default the desktop's) through the media
// framework, as 16-bit mono samples.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/media/SoundResource.h"

#include <cstddef>
#include <memory>

namespace toolbox {

namespace media {
class Pipeline;
}

class SoundRecorder {
public:
    static constexpr int kRate = 22050;

    // Records at most that many bytes of samples.
    explicit SoundRecorder(std::size_t mostBytes);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Starts recording; kNoSoundDevice (SoundChannel.h) when no input opens.
    OSErr Start();
    // Ends the recording and answers what was recorded: a live input stops now; any other
    // source (a file, a test signal) is taken to its end.
    SoundSamples Stop();

private:
    std::size_t mMostBytes;
    std::unique_ptr<media::Pipeline> mPipeline;
};

} // namespace toolbox
