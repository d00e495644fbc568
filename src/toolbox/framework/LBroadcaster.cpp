#include "toolbox/framework/LBroadcaster.h"

#include <algorithm>

namespace {
template <typename T> void Erase(std::vector<T*>& v, const T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
} // namespace

LBroadcaster::~LBroadcaster() {
    if (mDied)
        *mDied = true;
    auto listeners = mListeners;
    mListeners.clear();
    for (LListener* l : listeners) {
        Erase(l->mBroadcasters, static_cast<const LBroadcaster*>(this));
        l->ListenToMessage(msg_BroadcasterDied, this);
    }
}

void LBroadcaster::AddListener(LListener* listener) {
    if (listener == nullptr || HasListener(listener))
        return;
    mListeners.push_back(listener);
    listener->mBroadcasters.push_back(this);
}

void LBroadcaster::RemoveListener(LListener* listener) {
    if (listener == nullptr)
        return;
    Erase(mListeners, listener);
    Erase(listener->mBroadcasters, static_cast<const LBroadcaster*>(this));
}

bool LBroadcaster::HasListener(const LListener* listener) const {
    return std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end();
}

void LBroadcaster::BroadcastMessage(MessageT message, void* ioParam) {
    if (!mIsBroadcasting)
        return;
    // A listener may remove itself or others while hearing the message, or destroy the
    // broadcaster: then nothing of it is read again, and an enclosing broadcast stops too.
    auto listeners = mListeners;
    struct Watch {
        LBroadcaster* self;
        bool* outer;
        bool died = false;
        explicit Watch(LBroadcaster* b) : self(b), outer(b->mDied) { b->mDied = &died; }
        ~Watch() {
            if (!died)
                self->mDied = outer;
            else if (outer)
                *outer = true;
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
    } watch(this);
    for (LListener* l : listeners) {
        if (!HasListener(l) || !l->IsListening())
            continue;
        l->ListenToMessage(message, ioParam);
        if (watch.died)
            return;
    }
}

LListener::~LListener() {
    auto broadcasters = mBroadcasters;
    for (LBroadcaster* b : broadcasters)
        b->RemoveListener(this);
}

bool LListener::HasBroadcaster(const LBroadcaster* broadcaster) const {
    return std::find(mBroadcasters.begin(), mBroadcasters.end(), broadcaster) != mBroadcasters.end();
}
