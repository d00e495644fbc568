#pragma once
// A sound as notes store it (a system sound resource), played asynchronously on the one
// shared sound channel; and the guard that keeps every sound quiet for a scope.

#include "toolbox/framework/MacTypes.h"

#include <memory>

namespace toolbox {
class SoundChannel;
}

class USoundChannel {
public:
    USoundChannel();
    virtual ~USoundChannel();

    virtual toolbox::SoundChannel* Get() const { return mChannel.get(); }
    // Disposes the system channel, which stops it at once, and makes a new one.
    void Reset();

private:
    std::unique_ptr<toolbox::SoundChannel> mChannel;
};

class USound {
public:
    // Keeps a copy of the sound, when one is given.
    explicit USound(Handle sound = nullptr);
    USound(const USound& other);
    USound& operator=(const USound& other);
    virtual ~USound();

    // The same bytes, in whatever handles.
    virtual bool operator==(const USound& other) const;
    virtual bool HasSound(Handle other) const;
    virtual void Play();
    virtual void Stop();
    virtual void Clear();
    virtual bool IsValid() const { return mSound != nullptr; }
    // The held handle, still owned by this sound.
    virtual Handle GetSound() const { return mSound; }
    virtual void SetSound(Handle sound);
    virtual void SetSound(const USound& other);
    virtual void Free();

    bool IsPlaying() const { return mPlaying; }

    // Tells the user, once in a run, that sounds cannot play when the error says that no
    // sound device opened.
    static void ReportPlayError(OSErr err);

    // While true, Play does nothing.
    static bool inhibitSound;
    // Made on first play and kept until the program ends.
    static USoundChannel* channel;

private:
    Handle mSound = nullptr;
    bool mPlaying = false;
};

// Silences all playing of sounds for its scope; guards nest.
class StBeQuiet {
public:
    StBeQuiet();
    StBeQuiet(const StBeQuiet&) = delete;
    StBeQuiet& operator=(const StBeQuiet&) = delete;
    virtual ~StBeQuiet();

private:
    bool mWasInhibited;
};
