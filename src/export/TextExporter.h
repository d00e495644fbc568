#pragma once
// Writes chosen notes one after another into one text file, each rendered through its text
// template without entity encoding: the whole document, one note with everything inside it,
// the notes along a path, or the selection. The file is replaced only when the export has
// finished: until then, and after a failure, the chosen file keeps its old contents.

#include "export/Exporter.h"
#include "model/NodeVector.h"

#include <iosfwd>
#include <string>

class AbstractHTMLView;
class LTableView;

class TextExporter : public Exporter {
public:
    // The options dialog: the list of the document's paths and the three choices.
    static constexpr short kOptionsDialog = 1400;
    static constexpr long kPathList = 10;
    static constexpr long kWholeDocument = 11;
    static constexpr long kOneNote = 12;
    static constexpr long kAlongPath = 13;

    explicit TextExporter(Hypertext* document);
    ~TextExporter() override;

    bool Prepare(bool ask) override;
    Node* ExportTemplateInNote(const Node* note) const override;
    bool AskOptions() override;
    void DoExport(Node* note) override;
    void DoExport() override;
    void ExportToFile(const Node* note, StPlacard* placard) override;
    // Puts the finished text in the chosen file's place.
    void Cleanup() override;
    std::unique_ptr<ExportTemplate> LoadTemplateFromFile() override;

    // Mode 0 the whole document, 1 a note and what it holds, 2 along the named path, 3 the
    // selection; the path name is kept for mode 2 only.
    virtual void SetMode(int mode, const std::string& path);
    int GetMode() const { return mMode; }
    // Renders the chosen notes into the stream; no file is touched.
    virtual void DoExport(std::ostream& out, Node* note, AbstractHTMLView* view);
    virtual void ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view);
    virtual NodeVector ChooseNodes(Node* note);
    // The main template from text, for the rendered-note window.
    virtual void UseTemplate(const std::string& text);
    virtual void InitPathList(LTableView* list);
    virtual std::string SelectedPath(LTableView* list) const;
    virtual void AddDescendants(NodeVector& result, Node* note);
    virtual void AddPath(NodeVector& result, const std::string& name);
    // The save dialog; the native path of the chosen file, false when cancelled.
    virtual bool AskExportAs(std::string& path);
    virtual std::unique_ptr<ExportTemplate> ExportTemplateFor(const Node* note) const;

    // The text written so far, and the file it goes to.
    const std::string& Written() const { return mText; }
    const std::string& Destination() const { return mDestination; }

private:
    std::string mDestination;
    std::string mText;
    bool mFinished = false;
    int mMode = 0;
    std::string mPathName;
};
