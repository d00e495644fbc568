/*
 * Passes playing and storing on to one sound object, and keeps the note's entry script in step
 * with the stored data: a new sound stops the old one, replaces it, rewrites or removes the
 * script, then reports the change to the note.
 */
#include "model/SoundPolicy.h"

#include "foundation/UTF8Text.h"
#include "model/Node.h"
#include "platform/USound.h"

#include <cstdio>

namespace {
constexpr unsigned long kChangeSound = 128;
}

SoundPolicy::SoundPolicy(Node* note) : mNote(note), mSound(std::make_unique<USound>()) {}

SoundPolicy::~SoundPolicy() = default;

Handle SoundPolicy::GetSound() const { return mSound->GetSound(); }

bool SoundPolicy::HasSound() const { return mSound->IsValid(); }

bool SoundPolicy::HasSound(Handle data) const { return mSound->HasSound(data); }

void SoundPolicy::PlaySound() { mSound->Play(); }

void SoundPolicy::StopSound() { mSound->Stop(); }

void SoundPolicy::SetSound(Handle data) {
    mSound->Stop();
    mSound->SetSound(data);
    if (data != nullptr)
        mNote->Set(Node::kEntryScript, "PL " + NameForResources());
    else
        mNote->Remove(Node::kEntryScript);
    mNote->Changed(kChangeSound);
}

std::string SoundPolicy::NameForResources() const {
    // Sixteen digits and the terminator are the most a 64-bit number needs.
    char hex[24];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(mNote->Created()));
    // A creation time of 255 and the creator "Ann" give "ff Ann".
    return UTF8Text::Prefix(std::string(hex) + " " + mNote->Creator(), kMaximumNameLength);
}
