#pragma once
// Message passing between objects: a broadcaster sends numbered messages to its listeners.
// Either side may be destroyed first; the other forgets it.

#include "toolbox/framework/MacTypes.h"

#include <vector>

class LListener;

class LBroadcaster {
public:
    LBroadcaster() = default;
    LBroadcaster(const LBroadcaster&) = delete;
    LBroadcaster& operator=(const LBroadcaster&) = delete;
    virtual ~LBroadcaster();

    void AddListener(LListener* listener);
    void RemoveListener(LListener* listener);
    bool HasListener(const LListener* listener) const;
    void StartBroadcasting() { mIsBroadcasting = true; }
    void StopBroadcasting() { mIsBroadcasting = false; }
    bool IsBroadcasting() const { return mIsBroadcasting; }

    virtual void BroadcastMessage(MessageT message, void* ioParam = nullptr);

private:
    friend class LListener;
    std::vector<LListener*> mListeners;
    bool mIsBroadcasting = true;
    // While a message goes out: the flag a listener's destroying the broadcaster raises, so
    // that the broadcast stops without reaching the broadcaster again.
    bool* mDied = nullptr;
};

class LListener {
public:
    LListener() = default;
    LListener(const LListener&) = delete;
    LListener& operator=(const LListener&) = delete;
    virtual ~LListener();

    virtual void ListenToMessage(MessageT message, void* ioParam) = 0;

    void StartListening() { mIsListening = true; }
    void StopListening() { mIsListening = false; }
    bool IsListening() const { return mIsListening; }
    bool HasBroadcaster(const LBroadcaster* broadcaster) const;

private:
    friend class LBroadcaster;
    std::vector<LBroadcaster*> mBroadcasters;
    bool mIsListening = true;
};

// Framework messages.
constexpr MessageT msg_Nothing = 0;
constexpr MessageT msg_BroadcasterDied = -1;
constexpr MessageT msg_OK = 900;
constexpr MessageT msg_Cancel = 901;
