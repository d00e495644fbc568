#pragma once
// An HTML exporter for tests that names each note's page, image and auxiliary page after the
// note, and remembers what it was asked.

#include "export/ExportTemplate.h"
#include "export/Exporter.h"
#include "model/Node.h"

#include <string>
#include <vector>

struct RecordingExporter : Exporter {
    using Exporter::Exporter;
    mutable std::vector<std::string> asked;
    void Export(bool) override {}
    bool UseHTML() const override { return true; }
    std::string FileNameFor(const Node* note) const override {
        asked.push_back("file " + note->Name());
        return note->Name() + ".html";
    }
    std::string RelativeURL(const Node* from, const Node* to) const override {
        return "../" + from->Name() + (to ? "?" + to->Name() : "");
    }
    std::string AuxFileName(const Node* note) const override {
        return "pages/" + note->Name() + "_links.html";
    }
    std::string ImageFileName(const Node* note, int index) const override {
        return note->Name() + "_" + std::to_string(index) + ".jpg";
    }
};

// A template that keeps the auxiliary pages it is asked to write.
struct RecordingTemplate : ExportTemplate {
    using ExportTemplate::ExportTemplate;
    std::vector<std::string> auxiliary;
    std::string ExportAuxFile(const Node* note, const std::string& content) override {
        auxiliary.push_back(content);
        return AuxFileName(note);
    }
};
