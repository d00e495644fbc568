#pragma once
// The folder a document's HTML export goes into, as its preferences remember it.

#include "foundation/SFile.h"

#include <string>

class Hypertext;

class ExportFolder {
public:
    explicit ExportFolder(Hypertext* document) : mDocument(document) {}
    virtual ~ExportFolder() = default;

    virtual SFile Get() const;
    // Asks for the folder, starting at the current one; the chosen folder is remembered.
    // False when the user cancels.
    virtual bool Choose();
    // The folder exists.
    virtual bool IsValid() const;
    virtual std::string Name() const;

private:
    Hypertext* mDocument;
};
