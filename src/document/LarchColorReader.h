#pragma once
// Reads a colour file ("colors.xml", or a colour scheme dropped on a map) into a document:
// its named colours, and the text and map fonts and sizes of its preferences.

#include "foundation/XMLReader.h"

class Hypertext;

class LarchColorReader : public XMLReader {
public:
    explicit LarchColorReader(Hypertext* hypertext) : mHypertext(hypertext) {}

    // False when the parse left no root; the root's name is not checked.
    bool Finish() override;

private:
    Hypertext* mHypertext;
};
