/*
 * Saves the broadcaster's state before stopping it, so that the destructor restarts only one that
 * was running; null is accepted.
 */
#include "views/StDontBroadcast.h"

#include "toolbox/framework/LBroadcaster.h"

StDontBroadcast::StDontBroadcast(LBroadcaster* broadcaster)
    : mBroadcaster(broadcaster), mWasBroadcasting(broadcaster && broadcaster->IsBroadcasting()) {
    if (mBroadcaster)
        mBroadcaster->StopBroadcasting();
}

StDontBroadcast::~StDontBroadcast() {
    if (mBroadcaster && mWasBroadcasting)
        mBroadcaster->StartBroadcasting();
}
