// Writing a site: pages left alone when unchanged, shell commands behind the document's
// trust, names from notes that never reach outside the export folder, and failures reported.

#include "export/ExportFileManager.h"
#include "export/HTMLExporter.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <utime.h>

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;
namespace fs = std::filesystem;

struct TrustedLarch : Larch {
    using Larch::Larch;
    bool trusted = true;
    bool MayRunCommands() const override { return trusted; }
};

struct Site : ::testing::Test {
    TrustedLarch larch{nullptr};
    Node* root = larch.Root();
    TempFolder place;
    std::string site = place / "site";
    CNode* page = Make("Page Template");

    Site() {
        larch.Attributes()->CreateBasicAttribute("Body", "User", true, Attribute::kStringType);
        larch.Attributes()->SetDefault("HTMLFileNameLowerCase", "true");
        fs::create_directories(site);
        page->SetBoolean("IsTemplate", true);
        page->SetBoolean("HTMLDontExport", true);
        page->SetText("<p>^title^</p>^get(Body)^\n");
        root->Set("HTMLExportTemplate", "/Page Template");
    }
    CNode* Make(const char* name, Node* parent = nullptr) {
        parent = parent ? parent : root;
        return CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
    }
    // One export into the site, as the export command runs it once the folder is chosen.
    std::unique_ptr<HTMLExporter> Export() {
        auto exporter = std::make_unique<HTMLExporter>(&larch);
        exporter->SetExportFolder(SFile(FSSpec::FromPath(site)));
        exporter->LoadTemplate();
        exporter->DoExport();
        exporter->Cleanup();
        return exporter;
    }
    // Every file of the site, relative, with its bytes.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(site))
            if (!entry.is_directory())
                tree[fs::relative(entry.path(), site).string()] =
                    entry.is_symlink() ? "-> link" : ReadFile(entry.path().string());
        return tree;
    }
    // Sets every page's date far back, so that a rewrite shows.
    void Age() const {
        for (const auto& entry : fs::recursive_directory_iterator(site))
            if (entry.is_regular_file() && !entry.is_symlink()) {
                struct utimbuf old {
                    1000000, 1000000
                };
                ::utime(entry.path().c_str(), &old);
            }
    }
    std::vector<std::string> Rewritten() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(site)) {
            struct stat st;
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0 &&
                st.st_mtime != 1000000)
                names.push_back(fs::relative(entry.path(), site).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(Site, PagesGoIntoFoldersOfTheirParentsAndEmptyPagesMakeNoFile) {
    CNode* a = Make("A");
    Make("A1", a)->Set("Body", "one");
    CNode* archive = Make("Archive");
    archive->SetBoolean("HTMLDontExport", true);
    Make("Old", archive);
    CNode* silent = Make("Silent");
    silent->Set("HTMLExportTemplate", "/Empty");
    CNode* empty = Make("Empty");
    empty->SetBoolean("IsTemplate", true);
    empty->SetBoolean("HTMLDontExport", true);
    Export();
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{
                          {"a.html", "<p>A</p>\n"},
                          {"a/a1.html", "<p>A1</p>one\n"},
                          {"archive/old.html", "<p>Old</p>\n"},
                      }));
    EXPECT_TRUE(fs::is_directory(site + "/archive"));
}

TEST_F(Site, ASecondExportRewritesOnlyWhatChanged) {
    CNode* a = Make("A");
    a->Set("Body", "Price: 10 ");
    CNode* b = Make("B");
    b->Set("Body", "b");
    CNode* piped = Make("Piped");
    piped->Set("HTMLExportCommand", "tr a-z A-Z");
    Export();
    EXPECT_EQ(ReadFile(site + "/piped.html"), "<P>PIPED</P>\n");

    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> rewritten;
    } cases[] = {
        {"nothing", [] {}, {"piped.html"}},
        {"a blank become a line end", [&] { a->Set("Body", "Price: 10\n"); }, {"piped.html"}},
        {"a blank become a letter, same length",
         [&] { a->Set("Body", "Price: 100"); },
         {"a.html", "piped.html"}},
        {"one note", [&] { b->Set("Body", "bee"); }, {"b.html", "piped.html"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Age();
        c.change();
        Export();
        EXPECT_EQ(Rewritten(), c.rewritten);
    }
    EXPECT_EQ(ReadFile(site + "/a.html"), "<p>A</p>Price: 100\n");

    // A document that may not run commands writes the page as the template made it, and
    // says so.
    larch.trusted = false;
    const auto exporter = Export();
    EXPECT_EQ(ReadFile(site + "/piped.html"), "<p>Piped</p>\n");
    EXPECT_TRUE(exporter->CommandsRefused());
}

TEST_F(Site, NamesFromNotesNeverLeaveTheExportFolder) {
    TempFolder outside;
    WriteFile(outside / "secret", "untouched");
    fs::create_directories(outside / "elsewhere");
    std::string accents;
    for (int i = 0; i < 150; ++i)
        accents += "é";
    const struct {
        const char* name;
        const char* attribute; // set to value, when not null
        std::string value;
        std::string file; // made, relative; empty when refused
    } cases[] = {
        {"..", nullptr, "", ".html"},
        {"Colons", "HTMLExportFileName", "::x", "colons.html"},
        {"a:b", nullptr, "", "ab.html"},
        {"Passwd", "HTMLExportFileName", "/etc/passwd", "passwd.html"},
        {"Nul", "HTMLExportFileName", std::string("x\0y", 3), "nul.html"},
        {"Accents", "HTMLExportFileName", accents, "accents"},
        {"Walk", "HTMLExportExtension", ".html::..:x", "walk.html"},
        {"Linked", nullptr, "", ""},
        {"Folder", nullptr, "", "folder.html"},
    };
    std::map<std::string, CNode*> notes;
    for (const auto& c : cases) {
        CNode* n = Make(c.name);
        if (c.attribute)
            n->Set(c.attribute, c.value);
        notes[c.name] = n;
    }
    CNode* inside = Make("Inside", notes["Folder"]);
    // A page and a children's folder that are links out of the site.
    fs::create_symlink(outside / "secret", site + "/linked.html");
    fs::create_symlink(outside / "elsewhere", site + "/folder");

    const auto exporter = Export();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string made = exporter->GetFileManager()->LocalFileName(notes[c.name]);
        if (c.file.empty()) {
            EXPECT_EQ(ReadFile(site + "/linked.html"), "untouched");
        } else if (c.file == "accents") {
            EXPECT_LE(made.size(), 256u);
            EXPECT_TRUE(fs::is_regular_file(site + "/" + made.substr(1))) << made;
        } else {
            EXPECT_EQ(made, ":" + c.file);
            EXPECT_TRUE(fs::is_regular_file(site + "/" + c.file));
        }
    }
    EXPECT_EQ(ReadFile(outside / "secret"), "untouched");
    EXPECT_TRUE(fs::is_empty(outside / "elsewhere"));
    EXPECT_FALSE(fs::exists(outside / "elsewhere/inside.html"));
    // The first page left out is reported; the rest of the site is written.
    EXPECT_EQ(exporter->FirstSkipped(), notes["Linked"]);
    EXPECT_EQ(exporter->SkippedCode(), bdNamErr);
    (void)inside;
}

TEST_F(Site, AFullDiskEndsTheExportAndKeepsEveryOldPage) {
    CNode* a = Make("A");
    a->Set("Body", "old");
    Export();
    a->Set("Body", std::string(20000, 'n'));
    {
        testsupport::StFileSizeLimit limit(8192);
        ASSERT_TRUE(limit.IsSet());
        try {
            Export();
            ADD_FAILURE() << "the export went on";
        } catch (const LException&) {
        }
    }
    EXPECT_EQ(ReadFile(site + "/a.html"), "<p>A</p>old\n");
    EXPECT_EQ(Tree().size(), 1u);
}

TEST_F(Site, APageOfLinkDestinationsLiesBesideThePageAndIsLinkedByItsName) {
    CNode* a = Make("A");
    CNode* from = Make("From", a);
    from->SetText("both here");
    for (CNode* to : {Make("X"), Make("Y")}) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mSourceStart = 0;
        r.mSourceLength = 4;
        larch.CreateLink(r);
    }
    page->SetText("^text^");
    Export();
    const std::string written = ReadFile(site + "/a/from.html");
    EXPECT_NE(written.find("<a href=\"from_1.html\">both</a>"), std::string::npos) << written;
    const std::string list = ReadFile(site + "/a/from_1.html");
    EXPECT_NE(list.find("../x.html"), std::string::npos) << list;
    EXPECT_NE(list.find("../y.html"), std::string::npos) << list;
    // Unchanged, it is left alone like the pages.
    Age();
    Export();
    EXPECT_EQ(Rewritten(), std::vector<std::string>{});
}

TEST_F(Site, CommandPeriodStopsTheExportAndKeepsWhatWasWritten) {
    Make("A");
    Make("B");
    Export();
    fs::remove(site + "/b.html");
    toolbox::Display& display = toolbox::Display::Get();
    display.SetKeyDown(toolbox::Display::kCommandKey, true);
    display.SetKeyDown(toolbox::Display::kPeriodKey, true);
    const auto exporter = Export();
    display.SetKeyDown(toolbox::Display::kCommandKey, false);
    display.SetKeyDown(toolbox::Display::kPeriodKey, false);
    EXPECT_TRUE(exporter->Cancelled());
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{{"a.html", "<p>A</p>\n"}}));
}
