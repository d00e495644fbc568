/*
 * Saves the listening state before stopping it, so nested scopes keep the listener silent until
 * the outermost ends.
 */
#include "views/StDontListen.h"

#include "toolbox/framework/LBroadcaster.h"

StDontListen::StDontListen(LListener* listener)
    : mListener(listener), mWasListening(listener && listener->IsListening()) {
    if (mListener)
        mListener->StopListening();
}

StDontListen::~StDontListen() {
    if (mListener && mWasListening)
        mListener->StartListening();
}
