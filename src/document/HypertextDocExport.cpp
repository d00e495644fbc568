// Exporting and printing a whole document: every window first writes what is being typed
// into its notes.

#include "document/HypertextDoc.h"

#include "document/StInscribeAllViews.h"
#include "export/Exporter.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "platform/Window.h"
#include "toolbox/framework/LPrintout.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"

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
    default:
        return message + "Export failed; you may have an illegal file name, be out of memory, "
                         "or out of disk space";
    }
}

void HypertextDoc::Export() {
    StInscribeAllViews inscribing(this);
    if (std::unique_ptr<Exporter> exporter = MakeTextExporter())
        exporter->Export(true);
}

void HypertextDoc::ExportHTML(bool ask) {
    UpdateAgents(true);
    DoExportHTML(ask);
}

void HypertextDoc::DoExportHTML(bool ask) {
    StInscribeAllViews inscribing(this);
    std::unique_ptr<Exporter> exporter = MakeHTMLExporter();
    if (!exporter)
        return;
    try {
        exporter->Export(ask);
    } catch (...) {
        // What was written before the failure stays in the export folder.
        warn(ExportFailureMessage(exporter->Exporting(), exporter->GetErrorCode()));
    }
}

std::unique_ptr<Exporter> HypertextDoc::MakeHTMLExporter() {
    // The HTML exporter is not part of the program yet.
    return nullptr;
}

std::unique_ptr<Exporter> HypertextDoc::MakeTextExporter() {
    // The text exporter is not part of the program yet.
    return nullptr;
}

void HypertextDoc::DoPrint() {
    HypertextView* front = FindView();
    Window* window = front ? front->GetWindow() : nullptr;
    std::unique_ptr<LPrintout> printout = LPrintout::CreatePrintout(kPrintout);
    printout->SetPrintedWindow(window ? window->AsLWindow() : nullptr);
    if (!printout->DoPrintJob(GetPrintSpec(), GetDocumentName()) &&
        printout->LastError() != userCanceledErr)
        warn("Unable to print: the file could not be written. (" +
             std::to_string(printout->LastError()) + ")");
}
