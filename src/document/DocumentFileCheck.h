#pragma once
// Why a file that is opened cannot become a document: a folder, a file that cannot be read or
// is empty, and, of the files not routed by their kind, one that holds no text or is XML of
// another kind. Each answer is the reason as the user is told it; empty when the file may open.

#include <string>

class SFile;

class DocumentFileCheck {
public:
    // What keeps any file from opening, whatever its kind.
    static std::string Unopenable(const SFile& file);
    // What keeps a file that would be read as a document or imported as plain text from
    // either: bytes that are no text, or XML whose root element is not a document's.
    static std::string NeitherDocumentNorText(SFile& file);
    // The alert's text: the file's name, then the reason.
    static std::string Report(const SFile& file, const std::string& reason);
};
