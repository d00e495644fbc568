#pragma once
// A note's sound: kept, played on request, and filed under a name made from the note's
// creation time and creator, which the note's entry script then plays.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class Node;
class USound;

class SoundPolicy {
public:
    explicit SoundPolicy(Node* note);
    SoundPolicy(const SoundPolicy&) = delete;
    SoundPolicy& operator=(const SoundPolicy&) = delete;
    virtual ~SoundPolicy();

    // The sound's data, owned by the policy.
    virtual Handle GetSound() const;
    virtual bool HasSound() const;
    virtual bool HasSound(Handle data) const;
    // Keeps a copy of the data (none clears the sound) and sets or removes the entry script.
    virtual void SetSound(Handle data);
    virtual void PlaySound();
    virtual void StopSound();
    // The creation time in lower-case hexadecimal, a blank and the creator, at most 18
    // characters.
    virtual std::string NameForResources() const;

    static constexpr std::size_t kMaximumNameLength = 18;

private:
    Node* mNote; // not owned
    std::unique_ptr<USound> mSound;
};
