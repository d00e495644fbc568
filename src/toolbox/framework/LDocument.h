#pragma once
// A document: a commander that knows whether its contents changed since they were saved.

#include "toolbox/framework/LCommander.h"

class LDocument : public LCommander {
public:
    explicit LDocument(LCommander* superCommander) : LCommander(superCommander) {}

    virtual bool IsModified() const { return mModified; }
    virtual void SetModified(bool on) { mModified = on; }

private:
    bool mModified = false;
};
