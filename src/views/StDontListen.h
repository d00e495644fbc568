#pragma once
// Silences a listener for a scope, so that controls the program changes itself do not come
// back as the user's messages; a listener that was silent already stays silent.

class LListener;

class StDontListen {
public:
    explicit StDontListen(LListener* listener);
    StDontListen(const StDontListen&) = delete;
    StDontListen& operator=(const StDontListen&) = delete;
    virtual ~StDontListen();

private:
    LListener* mListener; // not owned
    bool mWasListening;
};
