#pragma once
// Keeps a document that was unchanged unchanged across a change report that only asks its
// views to show again what it already holds (text written back as it was, a window's place).

#include "hypertext/Hypertext.h"

class StKeepModified {
public:
    explicit StKeepModified(Hypertext* hypertext)
        : mHypertext(hypertext), mWasModified(hypertext && hypertext->IsModified()) {}
    StKeepModified(const StKeepModified&) = delete;
    StKeepModified& operator=(const StKeepModified&) = delete;
    ~StKeepModified() {
        if (mHypertext && !mWasModified)
            mHypertext->SetModified(false);
    }

private:
    Hypertext* mHypertext;
    bool mWasModified;
};
