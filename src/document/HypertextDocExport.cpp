// Exporting and printing a whole document: every window first writes what is being typed
// into its notes.

#include "document/HypertextDoc.h"

#include "document/StInscribeAllViews.h"
#include "export/HTMLExporter.h"
#include "export/TextExporter.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "platform/Window.h"
#include "toolbox/framework/LPrintout.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"

// current is the note the export had reached and may be null, which leaves out the name in
// brackets. Codes that mean the same to the user share one sentence; a code not listed gets the
// general one.
std::string HypertextDoc::ExportFailureMessage(const Node* current, SInt16 code) {
    std::string message = "Export failed.";
    message += current ? " (" + current->Name() + "):" : std::string(":");
    switch (code) {
    case wrPermErr:
    case permErr:
    case vLckdErr:
    case fLckdErr:
    case wPrErr:
        return message + "unable to write to the directory you selected.";
    case bdNamErr:
        return message + "one of the exported files has an illegal name.";
    case dskFulErr:
    case dirFulErr:
        return message + " that disk is full";
    case fnfErr:
    case dirNFErr:
        return message + "the export folder, or a folder in it, is gone.";
    case dupFNErr:
    case notAFileErr:
        return message + "a file or folder of that name is in the way.";
    default: {
        std::string text = message + "Export failed; you may have an illegal file name, be out "
                                     "of memory, or out of disk space";
        // Code 0 adds no number, while -108 would end the text with “ (-108)”.
        if (code != 0)
            text += " (" + std::to_string(code) + ")";
        return text;
    }
    }
}

namespace {

// What the export had to leave out, said once after it.
void ReportProblems(const Exporter& exporter) {
    // Either sign is enough: a code without a skipped note gives the message without a name.
    // Refused commands are tested apart from this, so one export can bring both warnings.
    if (exporter.FirstSkipped() != nullptr || exporter.SkippedCode() != 0)
        warn(HypertextDoc::ExportFailureMessage(exporter.FirstSkipped(), exporter.SkippedCode()));
    if (exporter.CommandsRefused())
        warn("The shell commands of this document's notes did not run: their pages were written "
             "as their templates made them.");
}

void Run(Exporter& exporter, bool ask) {
    try {
        // What the exporter throws ends here, so Export and DoExportHTML return normally. The
        // return after the warning keeps ReportProblems from adding another for a run that broke
        // off.
        exporter.Export(ask);
    } catch (...) {
        // What was written before the failure stays.
        warn(HypertextDoc::ExportFailureMessage(exporter.FailedAt(), exporter.GetErrorCode()));
        return;
    }
    ReportProblems(exporter);
}

} // namespace

void HypertextDoc::Export() {
    // Has to be a named local: it then lives until the exporter has finished, while an unnamed
    // temporary would be gone before the notes are read.
    StInscribeAllViews inscribing(this);
    if (std::unique_ptr<Exporter> exporter = MakeTextExporter())
        Run(*exporter, true);
}

void HypertextDoc::ExportHTML(bool ask) {
    // Comes before the export so that the pages follow the update; calling DoExportHTML directly
    // skips this step.
    UpdateAgents(true);
    DoExportHTML(ask);
}

void HypertextDoc::DoExportHTML(bool ask) {
    StInscribeAllViews inscribing(this);
    if (std::unique_ptr<Exporter> exporter = MakeHTMLExporter())
        Run(*exporter, ask);
}

std::unique_ptr<Exporter> HypertextDoc::MakeHTMLExporter() {
    return std::make_unique<HTMLExporter>(GetHypertext());
}

std::unique_ptr<Exporter> HypertextDoc::MakeTextExporter() {
    return std::make_unique<TextExporter>(GetHypertext());
}

void HypertextDoc::DoPrint() {
    HypertextView* front = FindView();
    Window* window = front ? front->GetWindow() : nullptr;
    std::unique_ptr<LPrintout> printout = LPrintout::CreatePrintout(kPrintout);
    printout->SetPrintedWindow(window ? window->AsLWindow() : nullptr);
    // A print job the user cancels also returns false, but needs no warning, so userCanceledErr is
    // passed over in silence.
    if (!printout->DoPrintJob(GetPrintSpec(), GetDocumentName()) &&
        printout->LastError() != userCanceledErr)
        warn("Unable to print: the file could not be written. (" +
             std::to_string(printout->LastError()) + ")");
}
