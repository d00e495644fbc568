#pragma once
// Silences a broadcaster for a scope, so that controls the program changes itself send no
// messages; a broadcaster that was silent already stays silent.

class LBroadcaster;

class StDontBroadcast {
public:
    explicit StDontBroadcast(LBroadcaster* broadcaster);
    StDontBroadcast(const StDontBroadcast&) = delete;
    StDontBroadcast& operator=(const StDontBroadcast&) = delete;
    virtual ~StDontBroadcast();

private:
    LBroadcaster* mBroadcaster; // not owned
    bool mWasBroadcasting;
};
