#pragma once
// Scope guards of drawing contexts: a saved drawing state, an owned context, and the port's
// text rendering flags.

#include "toolbox/framework/MacTypes.h"

class DC;

// Saves the context's state for the scope.
class StDrawingState {
public:
    explicit StDrawingState(DC* dc);
    virtual ~StDrawingState();
    StDrawingState(const StDrawingState&) = delete;
    StDrawingState& operator=(const StDrawingState&) = delete;

private:
    DC* mDC;
};

// Owns a context for the scope.
class StDC {
public:
    explicit StDC(DC* dc = nullptr);
    virtual ~StDC();
    StDC(const StDC&) = delete;
    StDC& operator=(const StDC&) = delete;

    virtual DC* Get() const { return mDC; }
    // Deletes the context held so far and holds this one instead.
    virtual StDC& operator=(DC* other);
    virtual DC* operator->() const { return mDC; }

private:
    DC* mDC;
    bool mOwns;
};

// Smooth text on the current port, or not, for the scope.
class StQDAntiAliasing {
public:
    explicit StQDAntiAliasing(bool on);
    virtual ~StQDAntiAliasing();
    StQDAntiAliasing(const StQDAntiAliasing&) = delete;
    StQDAntiAliasing& operator=(const StQDAntiAliasing&) = delete;

private:
    UInt32 mSavedFlags;
};
