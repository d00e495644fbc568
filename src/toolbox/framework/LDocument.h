#pragma once
// A document: a commander that knows whether its contents changed since they were saved.

#include "toolbox/framework/LCommander.h"

class LDocument : public LCommander {
public:
    explicit LDocument(LCommander* superCommander) : LCommander(superCommander) {}

    virtual bool IsModified() const { return mModified; }
    virtual void SetModified(bool on) { mModified = on; }

    // Documents are made with new and belong to the framework: closing destroys the document.
    virtual void Close() { delete this; }
    // The document closes; one that may ask to save first refuses by staying open.
    virtual void AttemptClose(bool /*recordIt*/) { Close(); }

private:
    bool mModified = false;
};
