// Finding template files: the document's own, one beside a moved document, the application's,
// and names from documents that never reach outside the template folders.

#include "TemplateFixture.h"
#include "app/Prefs.h"
#include "export/STemplateFile.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

using testsupport::StFakeApplication;
using testsupport::TempFolder;
using testsupport::WriteFile;

struct TemplateLookup : TemplateTest {
    StFakeApplication application;
    TempFolder documents;
    Prefs* preferences = Prefs::Get();
    std::string storedHTML = preferences->mExportTemplatePath;
    std::string storedText = preferences->mExportTextTemplatePath;

    TemplateLookup() {
        const std::string macos = application.Bundle() + "/MacOS";
        std::filesystem::create_directories(macos + "/templates/html");
        std::filesystem::create_directories(macos + "/templates/text");
        WriteFile(macos + "/templates/html/standard.html", "standard ^title^");
        WriteFile(macos + "/templates/html/other.html", "other");
        WriteFile(macos + "/templates/text/outline", "outline");
        WriteFile(macos + "/templates/text/plain", "plain");
        std::filesystem::create_directories(documents / "notes");
        WriteFile(documents / "notes/doc.wisp", "");
        larch.SetFile(new SFile(FSSpec::FromPath(documents / "notes/doc.wisp")));
    }
    ~TemplateLookup() override {
        preferences->mExportTemplatePath = storedHTML;
        preferences->mExportTextTemplatePath = storedText;
    }
    static std::string PathOf(const SFile& file) { return file.IsValid() ? file.UnixPath() : ""; }
    std::string MacOS(const std::string& rest) const {
        return application.Bundle() + "/MacOS/" + rest;
    }
};

} // namespace

TEST_F(TemplateLookup, TheDocumentsTemplateIsFoundWhereItWasMovedAndStored) {
    // The stored template is gone; a file of its name beside the document is found and kept.
    preferences->mExportTemplatePath = "Gone:folder:page.html";
    WriteFile(documents / "notes/page.html", "beside");
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch)), documents / "notes/page.html");
    EXPECT_EQ(PathOf(preferences->GetExportTemplateFile()), documents / "notes/page.html");

    // One folder down from the document, by the last two parts of the stored path.
    preferences->mExportTemplatePath = "Gone:site:page2.html";
    std::filesystem::create_directories(documents / "notes/site");
    WriteFile(documents / "notes/site/page2.html", "below");
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch)), documents / "notes/site/page2.html");

    // Nowhere: the application's template of that name, else its template folder.
    preferences->mExportTemplatePath = "Gone:standard.html";
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch)), MacOS("templates/html/standard.html"));
    preferences->mExportTemplatePath = "Gone:none.html";
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch)), MacOS("templates/html"));
}

TEST_F(TemplateLookup, NamedTemplatesComeFromTheTemplateFoldersOnly) {
    preferences->mExportTemplatePath = "Gone:standard.html";
    WriteFile(documents / "secret", "secret");
    WriteFile(application.Bundle() + "/MacOS/templates/b", "b beside");
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch, "other.html")),
              MacOS("templates/html/other.html"));
    // The last part of a path is looked for in the folder.
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch, "x:y:other.html")),
              MacOS("templates/html/other.html"));
    for (const std::string& name :
         {std::string("../secret"), std::string("/etc/passwd"), std::string("::::secret"),
          std::string("a:..:b"), documents / "secret", std::string("missing")})
        EXPECT_FALSE(STemplateFile::HTMLTemplate(&larch, name).Exists()) << name;
    // The text form does not try the last part of a path.
    preferences->mExportTextTemplatePath = "Gone:plain";
    EXPECT_EQ(PathOf(STemplateFile::TextTemplate(&larch, "plain")), MacOS("templates/text/plain"));
    EXPECT_FALSE(STemplateFile::TextTemplate(&larch, "x:plain").Exists());
    // A note has the document's text template unless it names its own; one that cannot be
    // found falls back to the outline.
    EXPECT_EQ(PathOf(ExportTemplate::TextExportTemplateFor(book)), MacOS("templates/text/plain"));
    book->Set("TextExportTemplate", "missing");
    EXPECT_EQ(PathOf(ExportTemplate::TextExportTemplateFor(book)), MacOS("templates/text/outline"));
    for (const char* name : {"../secret", "/etc/passwd", "a:..:b", "::b", ":.."})
        EXPECT_FALSE(STemplateFile::IsSafeName(name)) << name;
    for (const char* name : {"page.html", ":site:page.html", "a b.html"})
        EXPECT_TRUE(STemplateFile::IsSafeName(name)) << name;
}

TEST_F(TemplateLookup, AStoredPathToAnApplicationTemplateFindsItFromAnyTemplateFolder) {
    WriteFile(documents / "notes/mine.html", "mine");
    preferences->mExportTemplatePath =
        SFile(FSSpec::FromPath(documents / "notes/mine.html")).FullPath();
    const std::string stored =
        SFile(FSSpec::FromPath(MacOS("templates/html/other.html"))).FullPath();
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch, stored)),
              MacOS("templates/html/other.html"));
    EXPECT_FALSE(STemplateFile::HTMLTemplate(&larch, "x:..:secret").Exists());
}

TEST_F(TemplateLookup, TheDocumentsOwnTemplatePathNamesItsTemplate) {
    WriteFile(documents / "mine", "mine");
    preferences->mExportTextTemplatePath = SFile(FSSpec::FromPath(documents / "mine")).FullPath();
    preferences->mExportTemplatePath = preferences->mExportTextTemplatePath;
    EXPECT_EQ(PathOf(STemplateFile::TextTemplate(&larch, preferences->mExportTextTemplatePath)),
              documents / "mine");
    EXPECT_EQ(PathOf(STemplateFile::HTMLTemplate(&larch, preferences->mExportTemplatePath)),
              documents / "mine");
    EXPECT_EQ(PathOf(ExportTemplate::TextExportTemplateFor(book)), documents / "mine");
}

TEST_F(TemplateLookup, ANoteRendersThroughTheTemplateItNames) {
    preferences->mExportTemplatePath = "Gone:standard.html";
    body->Set("HTMLExportTemplate", "standard.html");
    EXPECT_EQ(Render("^include(Body)^"), "standard Body");
    body->Set("HTMLExportTemplate", "../secret");
    EXPECT_EQ(Render("^include(Body)^").find("secret"), std::string::npos);
}
