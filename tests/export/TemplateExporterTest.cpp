// What a template asks of its exporter, what it answers without one, and the files an
// exporter makes in its folder.

#include "RecordingExporter.h"
#include "TemplateFixture.h"
#include "app/Prefs.h"
#include "export/Exporter.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

} // namespace

// Puts the same questions to ExportTemplate without an exporter and then with a RecordingExporter,
// whose file names and URLs are built from note names so that the expected strings can be read
// off. Without one, file requests fail with paramErr and the link queries answer yes. The last
// test leaves templates aside and has the exporter make real files in a temporary folder. The site
// address is a preference, so the URL test stores it and puts it back.
TEST_F(TemplateTest, WithoutAnExporterATemplateAnswersForItself) {
    ExportTemplate tmpl("x", nullptr, nullptr);
    SFile file;
    EXPECT_EQ(tmpl.OpenFileFor("page.html", file), paramErr);
    EXPECT_EQ(tmpl.MakeFile("page.html", 0, 0, file), paramErr);
    EXPECT_TRUE(tmpl.HasChildLinks() && tmpl.HasTextLinks() && tmpl.HasLinkNames() &&
                tmpl.HasBasicLinks());
    EXPECT_EQ(tmpl.FileNameFor(book), "");
    EXPECT_FALSE(tmpl.GetExportFolder().IsValid());
    EXPECT_TRUE(tmpl.CanExport(book));
    EXPECT_FALSE(tmpl.CanExport(root));
    tmpl.RootPath("/site/");
    EXPECT_EQ(tmpl.RootPath(), "/site/");
    EXPECT_TRUE(tmpl.UseHTML());
    EXPECT_EQ(Render("^getfor(current,Name)^", intro), "Intro");
}

TEST_F(TemplateTest, URLsFollowTheRootPathElseTheHostElseRelativePaths) {
    RecordingExporter exporter(&larch);
    ExportTemplate tmpl("x", &exporter, nullptr);
    Prefs* preferences = larch.GetPreferences();
    const std::string stored = preferences->mExportURL;
    for (const char* host : {"", "http://"}) {
        preferences->mExportURL = host;
        EXPECT_EQ(tmpl.URLFor(intro, body), "../Intro?Body") << host;
    }
    preferences->mExportURL = "http://example.org";
    // A slash is put between host and file name. Only the first note shapes a full address, so
    // Body plays no part, and without a first note the host alone remains.
    EXPECT_EQ(tmpl.URLFor(intro, body), "http://example.org/Intro.html");
    EXPECT_EQ(tmpl.URLFor(nullptr, body), "http://example.org/");
    // The root path wins although the host is still set.
    exporter.RootPath("/root/");
    EXPECT_EQ(tmpl.URLFor(intro, body), "/root/Intro.html");
    // A new note clears the root path of the page before.
    exporter.IsExporting(body);
    EXPECT_FALSE(exporter.HasRootPath());
    EXPECT_EQ(tmpl.Exporting(), body);
    preferences->mExportURL = stored;
}

TEST_F(TemplateTest, PagesAreMadeInsideTheExportFolderOnly) {
    TempFolder folder;
    RecordingExporter exporter(&larch);
    exporter.SetExportFolder(SFile(FSSpec::FromPath(folder.Path())));
    SFile file;
    // In this form colons part the folders and the leading one means "from here". The folders
    // outer and inner do not exist yet and are made on the way.
    EXPECT_EQ(exporter.MakeFile(":outer:inner:page.html", 0, FourCC("TEXT"), file), noErr);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "outer/inner/page.html"));
    WriteFile(folder / "old.html", "old text");
    // Opening must empty an existing file: writing "new" over "old text" without that would leave
    // "new text".
    EXPECT_EQ(exporter.OpenFileFor("old.html", file), noErr);
    file.Write(std::string("new"));
    // Closed before reading, so that what was written has reached the file.
    file.Close();
    EXPECT_EQ(ReadFile(folder / "old.html"), "new");
    // Names that climb with ".." or a doubled colon, or start at the root, are refused; so is
    // ":a::b", although it would end inside the folder.
    for (const char* name : {"../escaped.html", "::escaped.html", "/tmp/escaped.html", ":a::b"}) {
        EXPECT_EQ(exporter.MakeFile(name, 0, 0, file), bdNamErr) << name;
        EXPECT_EQ(exporter.GetErrorCode(), bdNamErr);
    }
    // The parent folder is where the first two names would have landed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path() /
                                         "escaped.html"));
}
