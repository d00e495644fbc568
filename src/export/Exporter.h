#pragma once
// An export of a whole document into files: it remembers the note it was writing and the
// last file error, so that a failure can be told.

#include "toolbox/framework/MacTypes.h"

class Node;

class Exporter {
public:
    Exporter() = default;
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;
    virtual ~Exporter() = default;

    // Runs the export, asking for its options and folder first when `ask`; throws on a
    // file error.
    virtual void Export(bool ask) = 0;
    // The note being exported, or none.
    virtual Node* CurrentNote() const = 0;
    virtual SInt16 LastFileError() const = 0;
};
