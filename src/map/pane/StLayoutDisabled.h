#pragma once
// Keeps a document's layout switched off for as long as it lives, and puts the switch back
// as it found it however the scope ends.

#include "hypertext/Hypertext.h"

class StLayoutDisabled {
public:
    explicit StLayoutDisabled(Hypertext* hypertext)
        : mHypertext(hypertext), mWas(hypertext && hypertext->GetLayoutIsEnabled()) {
        if (mHypertext)
            mHypertext->LayoutIsEnabled(false);
    }
    ~StLayoutDisabled() {
        if (mHypertext)
            mHypertext->LayoutIsEnabled(mWas);
    }
    StLayoutDisabled(const StLayoutDisabled&) = delete;
    StLayoutDisabled& operator=(const StLayoutDisabled&) = delete;

private:
    Hypertext* mHypertext; // not owned
    bool mWas;
};
