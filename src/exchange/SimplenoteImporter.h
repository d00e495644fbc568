#pragma once
// One session with a web note service: its index of notes, and each note brought in step in
// one direction or the other.

#include <string>

class Node;

class SimplenoteImporter {
public:
    // What an index entry needs.
    enum Disposition { kInStep = 0, kLeftOut = 1, kUpload = 2, kDownload = 3 };

    SimplenoteImporter() = default;
    SimplenoteImporter(const SimplenoteImporter&) = delete;
    SimplenoteImporter& operator=(const SimplenoteImporter&) = delete;
    virtual ~SimplenoteImporter() = default;

    // Each answers whether it succeeded.
    virtual bool Authorize() = 0;
    virtual bool GetIndex() = 0;
    virtual int GetCount() const = 0;
    virtual int Disposition(int i) const = 0;
    // Brings entry i in step; answers the name of the note concerned (UTF-8).
    virtual std::string Synchronize(int i) = 0;
    // The container of the notes kept in step, or none.
    virtual Node* Container() const = 0;
    virtual void Upload(Node* note) = 0;
    // Whether the service holds the note.
    virtual bool Imports(const Node* note) const = 0;
    virtual void Delete(Node* note) = 0;
};
