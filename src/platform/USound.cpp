/*
 * Keeps a private copy of a sound's bytes and plays it on a channel shared by all USound objects.
 * Play makes that channel on first need, and Stop replaces the system channel inside it, so it
 * cuts off whatever the channel is playing.
 */
#include "platform/USound.h"

#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/SoundChannel.h"

#include <cstring>
#include <new>

bool USound::inhibitSound = false;
USoundChannel* USound::channel = nullptr;

namespace {

Handle CopyOf(Handle sound) {
    if (sound == nullptr)
        return nullptr;
    try {
        Handle copy = NewHandle(GetHandleSize(sound));
        // An emptied handle is copied as an emptied handle, not as null: Play passes over null
        // quietly but throws for an emptied one.
        if (*sound == nullptr)
            EmptyHandle(copy);
        else
            std::memcpy(*copy, *sound, GetHandleSize(sound));
        return copy;
    } catch (const std::bad_alloc&) {
        Throw_(memFullErr);
    }
}

} // namespace

USoundChannel::USoundChannel() : mChannel(std::make_unique<toolbox::SoundChannel>()) {}

USoundChannel::~USoundChannel() = default;

void USoundChannel::Reset() {
    // Dropped first, so that the old channel is gone before the new one opens; assignment alone
    // would build the new one first.
    mChannel.reset();
    mChannel = std::make_unique<toolbox::SoundChannel>();
}

USound::USound(Handle sound) : mSound(CopyOf(sound)) {}

USound::USound(const USound& other) : mSound(CopyOf(other.mSound)) {}

USound& USound::operator=(const USound& other) {
    if (this != &other)
        SetSound(other);
    return *this;
}

USound::~USound() { Free(); }

bool USound::operator==(const USound& other) const { return HasSound(other.mSound); }

bool USound::HasSound(Handle other) const {
    // Without a sound nothing matches, so two objects that are both without one compare unequal.
    if (mSound == nullptr || other == nullptr)
        return false;
    if (mSound == other)
        return true;
    const std::size_t size = GetHandleSize(mSound);
    if (size != GetHandleSize(other))
        return false;
    return size == 0 ||
           (*mSound != nullptr && *other != nullptr && std::memcmp(*mSound, *other, size) == 0);
}

void USound::Play() {
    if (mSound == nullptr)
        return;
    if (*mSound == nullptr)
        Throw_(err_AssertFailed);
    // Tested after the handle check, so an emptied handle throws even while sounds are inhibited.
    if (inhibitSound)
        return;
    mPlaying = true;
    if (channel == nullptr)
        channel = new USoundChannel;
    ReportPlayError(channel->Get()->Play(HandleToString(mSound)));
}

void USound::ReportPlayError(OSErr err) {
    static bool told = false;
    if (err != toolbox::kNoSoundDevice || told)
        return;
    told = true;
    warn("No sound device could be opened, so sounds do not play.");
}

void USound::Stop() {
    if (mSound != nullptr && mPlaying && channel != nullptr)
        channel->Reset();
}

void USound::Clear() { SetSound(nullptr); }

void USound::SetSound(Handle sound) {
    // Passing back the handle from GetSound must not free it before the copy.
    if (sound == mSound)
        return;
    Free();
    mSound = CopyOf(sound);
}

void USound::SetSound(const USound& other) { SetSound(other.mSound); }

void USound::Free() {
    DisposeHandle(mSound);
    mSound = nullptr;
    mPlaying = false;
}

// Saving the earlier value lets an inner guard leave sounds off for the outer one.
StBeQuiet::StBeQuiet() : mWasInhibited(USound::inhibitSound) { USound::inhibitSound = true; }

StBeQuiet::~StBeQuiet() { USound::inhibitSound = mWasInhibited; }
