// Exporting and printing a whole document, and the messages of a failed export.

#include "document/DocumentFixture.h"
#include "export/Exporter.h"
#include "hypertext/AgentManager.h"
#include "toolbox/framework/LException.h"

namespace {

using testsupport::ReadFile;

// An exporter that writes no files. It logs that it was asked to export, then throws the error it
// was given, if any, and reports a preset note and code, so a test can stage a failure at any
// note.
struct ScriptedExporter : Exporter {
    std::vector<std::string>* log;
    Node* current = nullptr;
    SInt16 error = 0;
    explicit ScriptedExporter(std::vector<std::string>* l) : Exporter(nullptr), log(l) {}
    void Export(bool ask) override {
        // Logged before the throw, so a failed attempt still leaves its entry.
        log->push_back(ask ? "export, asking" : "export");
        if (error != 0)
            Throw_(error);
    }
    const Node* Exporting() const override { return current; }
    SInt16 GetErrorCode() const override { return error; }
};

// Writes into the same log as the exporter, which makes the order of agent updates and exports
// visible.
struct CountingAgents : AgentManager {
    std::vector<std::string>* log;
    explicit CountingAgents(std::vector<std::string>* l) : log(l) {}
    void Update(HypertextDoc*, bool all) override {
        log->push_back(all ? "agents, all" : "agents");
    }
};

// Hands out a ScriptedExporter in place of a real one, with everything else as in the
// application's document.
struct ExportingDoc : TrackedDoc {
    using TrackedDoc::TrackedDoc;
    std::vector<std::string> log;
    Node* failingAt = nullptr;
    SInt16 failure = 0;
    std::unique_ptr<Exporter> MakeHTMLExporter() override {
        auto exporter = std::make_unique<ScriptedExporter>(&log);
        // The note and the error are copied when the exporter is made, so a test must set
        // failingAt and failure before it starts the export.
        exporter->current = failingAt;
        exporter->error = failure;
        return exporter;
    }
};

// Two documents live side by side: doc from the base fixture and "exporting", with a flag of its
// own for its end.
struct ExportPrint : DocumentFixture {
    bool exporterGone = false;
    ExportingDoc* exporting = nullptr;
    void SetUp() override {
        DocumentFixture::SetUp();
        exporting = new ExportingDoc(&app, &exporterGone);
        exporting->SetAgentManager(new CountingAgents(&exporting->log));
    }
    void TearDown() override {
        // Closed before the base takes away the menu bar and window makers, and only while it
        // still exists.
        if (!exporterGone)
            exporting->Close();
        DocumentFixture::TearDown();
    }
};

TEST_F(ExportPrint, AnHTMLExportBringsTheAgentsUpToDateFirst) {
    exporting->ExportHTML(true);
    // One log holds both entries, so their order is checked as well as their number; "asking"
    // shows that the true passed in reaches the exporter.
    EXPECT_EQ(exporting->log, (std::vector<std::string>{"agents, all", "export, asking"}));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(ExportPrint, AFailedExportSaysWhereAndWhy) {
    // Created directly because NewNote would put the note into doc, not into the exporting
    // document.
    Node* alpha = CNode::Create("Alpha", exporting->GetHypertext()->Root(), nullptr, 0, 0, true);
    exporting->failingAt = alpha;
    exporting->failure = dskFulErr;
    // The error thrown by the exporter must end here as a warning and not escape into the test.
    exporting->DoExportHTML(false);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Export failed. (Alpha): that disk is full"});

    // Codes share messages: -34 and -33 both report a full disk, -45 and -61 a folder that cannot
    // be written. A code without a text of its own, such as -47, gets the general message with the
    // number added, and 0 gets it without a number. Without a note the part in brackets is left
    // out.
    const struct {
        bool withNote;
        SInt16 code;
        std::string message;
    } cases[] = {
        {false, -34, "Export failed.: that disk is full"},
        {false, -33, "Export failed.: that disk is full"},
        {true, -45, "Export failed. (Alpha):unable to write to the directory you selected."},
        {false, -61, "Export failed.:unable to write to the directory you selected."},
        {false, -37, "Export failed.:one of the exported files has an illegal name."},
        {false, -120, "Export failed.:the export folder, or a folder in it, is gone."},
        {true, -48, "Export failed. (Alpha):a file or folder of that name is in the way."},
        {false, -47,
         "Export failed.:Export failed; you may have an illegal file name, be out "
         "of memory, or out of disk space (-47)"},
        {false, 0,
         "Export failed.:Export failed; you may have an illegal file name, be out "
         "of memory, or out of disk space"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HypertextDoc::ExportFailureMessage(c.withNote ? alpha : nullptr, c.code),
                  c.message)
            << c.code;
}

TEST_F(ExportPrint, UpdateAndExportBringsTheAgentsUpToDateBeforeTheExport) {
    // The agents of doc write into the other document's log. No "export" entry can appear, since
    // doc is a plain TrackedDoc that makes no ScriptedExporter; the two updates are one more than
    // a plain ExportHTML logs above.
    doc->SetAgentManager(new CountingAgents(&exporting->log));
    // Cleared first, so that the last check shows the command leaves the document unmodified.
    doc->SetModified(false);
    doc->ObeyCommand(1082, nullptr);
    EXPECT_EQ(exporting->log, (std::vector<std::string>{"agents, all", "agents, all"}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ExportPrint, PrintingSendsTheFrontWindowToThePrinterOrIntoAChosenPDF) {
    // Printing takes the front window, so one has to be open.
    Open(Views::kWispNote, Model()->Root());
    const std::string pdf = folder + "/printed.pdf";
    // A cancelled print dialog asks for no file and prints nothing.
    doc->DoPrint();
    EXPECT_TRUE(display().FileRequests().empty());
    EXPECT_TRUE(display().Printed().empty());

    // The pages go where the print dialog chose.
    display().QueuePrintAnswer(true);
    doc->DoPrint();
    // Two, because the cancelled dialog counts as shown as well.
    ASSERT_EQ(display().ShownPrintDialogs().size(), 2u);
    EXPECT_EQ(display().ShownPrintDialogs().back().document, doc->GetDocumentName());
    ASSERT_EQ(display().Printed().size(), 1u);
    EXPECT_EQ(display().Printed().front().title, doc->GetDocumentName());
    // A PDF file begins with these five characters.
    EXPECT_EQ(display().Printed().front().pdf.substr(0, 5), "%PDF-");
    EXPECT_TRUE(display().FileRequests().empty());
    // The document keeps the print settings after the job is done.
    EXPECT_EQ(doc->GetPrintSpec().resolution, toolbox::PrintSession::kHighestResolution);

    // With no printer the pages become a PDF file the user names.
    display().SetPrinterAvailable(false);
    display().QueuePrintAnswer(true);
    display().QueueFileChoice(pdf);
    doc->DoPrint();
    ASSERT_EQ(display().FileRequests().size(), 1u);
    EXPECT_EQ(display().FileRequests().front().proposedName, doc->GetDocumentName() + ".pdf");
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
    // Still the one job from before: the PDF went to the file and not to the printer.
    EXPECT_EQ(display().Printed().size(), 1u);
    EXPECT_TRUE(Warnings().empty());
}

} // namespace
