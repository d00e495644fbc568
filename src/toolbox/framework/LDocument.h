#pragma once
// A document: a commander that knows whether its contents changed since they were saved.

#include "toolbox/framework/LCommander.h"

class LDocument : public LCommander {
public:
    explicit LDocument(LCommander* superCommander) : LCommander(superCommander) {}

    virtual bool IsModified() const { return mModified; }
    virtual void SetModified(bool on) { mModified = on; }
    // Whether the document has a file of its own to save to.
    virtual bool IsSpecified() const { return mSpecified; }
    virtual void SetSpecified(bool on) { mSpecified = on; }

    // Documents are made with new and belong to the framework: closing destroys the document.
    virtual void Close() { delete this; }
    // The document closes; one that may ask to save first refuses by staying open.
    virtual void AttemptClose(bool /*recordIt*/) { Close(); }
    // The program is quitting: the document closes; false when it stays open, which stops
    // the quit.
    virtual bool AttemptQuitSelf(SInt32 /*saveOption*/) {
        AttemptClose(false);
        return true;
    }

private:
    bool mModified = false;
    bool mSpecified = false;
};
