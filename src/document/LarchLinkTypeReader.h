#pragma once
// Reads a link-type file ("linkTypes.xml") into a document's link types: every element of
// the root is a type, a later one replacing an earlier one of the same name.

#include "foundation/XMLReader.h"

class Larch;

class LarchLinkTypeReader : public XMLReader {
public:
    explicit LarchLinkTypeReader(Larch* larch) : mLarch(larch) {}

    // False when the parse left no root; 'asrt' for a document without link types.
    bool Finish() override;

private:
    Larch* mLarch;
};
