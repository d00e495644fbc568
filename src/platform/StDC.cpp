#include "platform/StDC.h"

#include "platform/DC.h"
#include "toolbox/gfx/QuickDraw.h"

StDrawingState::StDrawingState(DC* dc) : mDC(dc) {
    if (mDC)
        mDC->Save();
}

StDrawingState::~StDrawingState() {
    if (mDC)
        mDC->Restore();
    mDC = nullptr;
}

StDC::StDC(DC* dc) : mDC(dc), mOwns(dc != nullptr) {}

StDC::~StDC() {
    if (mOwns)
        delete mDC;
}

StDC& StDC::operator=(DC* other) {
    if (other != mDC)
        delete mDC;
    mDC = other;
    mOwns = other != nullptr;
    return *this;
}

StQDAntiAliasing::StQDAntiAliasing(bool on)
    : mSavedFlags(QDSwapTextFlags(
          on ? kQDUseTrueTypeScalerGlyphs | kQDUseCGTextRendering | kQDUseCGTextMetrics : 0)) {}

StQDAntiAliasing::~StQDAntiAliasing() { QDSwapTextFlags(mSavedFlags); }
