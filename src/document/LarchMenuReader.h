#pragma once
// Reads a menu file ("menus.xml"): its colour menu fills the Color, style and border menus,
// its stamps become the document's stamps.

#include "foundation/XMLReader.h"

class Larch;
class XMLItem;

class LarchMenuReader : public XMLReader {
public:
    explicit LarchMenuReader(Larch* larch) : mLarch(larch) {}

    // False when the parse left no root; children of an unknown "kind" are skipped.
    bool Finish() override;
    // 'asrt' without a document or an element.
    virtual void BuildColorMenu(const XMLItem* item);
    virtual void ReadStamps(const XMLItem* item);

private:
    Larch* mLarch;
};
