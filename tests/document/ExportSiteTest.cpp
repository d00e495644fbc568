// The whole road of an HTML export: a document file opened by the document object, the
// export command with its folder chooser, and the site it writes, byte for byte as written
// down by hand beside the document.

#include "document/DocumentFixture.h"
#include "document/LarchDoc.h"
#include "model/Node.h"
#include "support/SiteFiles.h"

#include <filesystem>

namespace {

using testsupport::ReadFile;
namespace fs = std::filesystem;

// Ends in a slash because the tests append file names to it directly.
const std::string kFixture = QF_FIXTURES "/export/";

// Opens a copy of the fixture document and gives it an export folder. That folder sits inside
// "out", which holds nothing else, so anything written beside it can be noticed.
struct ExportSite : DocumentFixture {
    std::string out = folder + "/out";
    // Built from "out", so it must be declared after it; members are initialised in the order of
    // declaration.
    std::string site = out + "/site";
    LarchDoc* site_doc = nullptr;

    void SetUp() override {
        DocumentFixture::SetUp();
        fs::create_directories(site);
        // The tests work on a copy, so nothing they do to the document reaches the fixture.
        fs::copy_file(kFixture + "site.qfn", folder + "/site.qfn");
        SFile file(FSSpec::FromPath(folder + "/site.qfn"));
        site_doc = LarchDoc::Create(&app, file, false);
        // If this fails the test body is skipped but TearDown still runs, which is why TearDown
        // checks for null.
        ASSERT_NE(site_doc, nullptr);
    }
    void TearDown() override {
        if (site_doc)
            site_doc->Close();
        DocumentFixture::TearDown();
    }
    void ExportCommand() {
        // The folder choice must be queued first, as the command opens the chooser while it runs.
        display().QueueFileChoice(site);
        ASSERT_TRUE(site_doc->ObeyCommand(1021, nullptr));
    }
};

} // namespace

TEST_F(ExportSite, TheExportCommandWritesTheSiteWrittenDownByHand) {
    ExportCommand();
    EXPECT_TRUE(Warnings().empty());
    const toolbox::FileRequest& asked = display().FileRequests().back();
    EXPECT_EQ(asked.kind, toolbox::FileRequest::Kind::ChooseFolder);
    EXPECT_EQ(asked.message, "Choose export folder");
    EXPECT_EQ(asked.actionLabel, "Export");

    testsupport::ExpectSameSite(kFixture + "expected", site);
    // Nothing beside the export folder.
    std::vector<std::string> beside;
    // Looks at one level only: the export folder itself must be the sole entry.
    for (const auto& entry : fs::directory_iterator(out))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"site"});

    // Every page is HTML without errors.
    testsupport::ExpectTidyPages(site);

    // Exported again into the remembered folder, nothing is rewritten.
    for (const auto& entry : fs::recursive_directory_iterator(site))
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), fs::file_time_type{});
    // The loop above gave each file the clock's zero time. A file written again would carry a
    // current time, so an unchanged stamp proves it was left alone. The false means no folder is
    // asked for.
    site_doc->ExportHTML(false);
    for (const auto& entry : fs::recursive_directory_iterator(site))
        if (entry.is_regular_file()) {
            EXPECT_EQ(fs::last_write_time(entry.path()), fs::file_time_type{}) << entry.path();
        }
}

TEST_F(ExportSite, APageThatWouldLeaveTheFolderIsReportedOnceAndTheRestWritten) {
    testsupport::WriteFile(folder + "/outside.html", "untouched");
    // Two ways out of the folder: Home.html is a link to a file outside, and Guide is a link to
    // the documents folder, so that a page Guide/Start.html would land there as Start.html.
    fs::create_symlink(folder + "/outside.html", site + "/Home.html");
    fs::create_symlink(folder, site + "/Guide");
    ExportCommand();
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{
                  "Export failed. (Home):one of the exported files has an illegal name."});
    EXPECT_EQ(ReadFile(folder + "/outside.html"), "untouched");
    EXPECT_FALSE(fs::exists(folder + "/Start.html"));
    // These pages show that the export went on after the refused ones; Guide.html is an ordinary
    // file next to the linked folder Guide.
    EXPECT_TRUE(fs::is_regular_file(site + "/Walk.html"));
    EXPECT_TRUE(fs::is_regular_file(site + "/Guide.html"));
}

TEST_F(ExportSite, APageThatCannotBeMadeEndsTheExportNamingItsNoteAndWhy) {
    // A folder already has the name that a page needs. Unlike the links above, this ends the
    // export, and the folder must be left empty.
    fs::create_directories(site + "/Walk.html");
    ExportCommand();
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "Export failed. (Walk):a file or folder of that name is in the way."});
    EXPECT_TRUE(fs::is_empty(site + "/Walk.html"));

    // An export folder that is gone ends the export before its first page.
    display().Reset();
    // This folder was never created, and the export must not create it. The warning names no note
    // because no page had been started.
    display().QueueFileChoice(out + "/gone");
    ASSERT_TRUE(site_doc->ObeyCommand(1021, nullptr));
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "Export failed.:the export folder, or a folder in it, is gone."});
    EXPECT_FALSE(fs::exists(out + "/gone"));
}

TEST_F(ExportSite, ATemplateWithABadPatternEndsTheExportWithItsMessage) {
    Node* page = site_doc->GetHypertext()->FindNode(2);
    ASSERT_NE(page, nullptr);
    // The bracket in "colou[r" is never closed, so the pattern cannot be compiled.
    page->SetText("<p>^if(^contains(^text^,colou[r)^)^colourful^endif^</p>\n");
    ExportCommand();
    // The general text without a number, as ExportFailureMessage gives it for code 0, but with the
    // note's name.
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              "Export failed. (Home):Export failed; you may have an illegal file "
                              "name, be out of memory, or out of disk space"});
    EXPECT_FALSE(fs::exists(site + "/Home.html"));
}
