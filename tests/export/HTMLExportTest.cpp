// Writing a site: pages left alone when unchanged, shell commands behind the document's
// trust, names from notes that never reach outside the export folder, and failures reported.

#include "export/ExportFileManager.h"
#include "export/HTMLExporter.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"
#include "support/FileSizeLimit.h"
#include "support/SiteFiles.h"
#include "support/TempFolder.h"
#include "support/TextLinks.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Exports small documents into a temporary folder and checks the files that appear, what the
// exporter reports, or both. The Site fixture makes a document whose root names a page template;
// tests add notes, export, and often change a note or put something in the way before exporting
// again into the same folder. Each pass uses a new exporter, so its reports concern that pass
// alone, while the files on disk carry over. Whether the document may run commands is a plain
// switch here, so one test can try both answers. Tests that parse the pages skip themselves where
// xmllint is not installed.
struct TrustedLarch : Larch {
    using Larch::Larch;
    bool trusted = true;
    bool MayRunCommands() const override { return trusted; }
};

// Members are built in the order declared, and later ones use earlier ones: Make needs root, root
// needs larch, and site needs place. Keep that order when adding members.
struct Site : ::testing::Test {
    TrustedLarch larch{nullptr};
    Node* root = larch.Root();
    TempFolder place;
    std::string site = place / "site";
    CNode* page = Make("Page Template");

    Site() {
        // The page template reads this attribute, so a test changes the bytes of a single page by
        // setting Body on its note.
        larch.Attributes()->CreateBasicAttribute("Body", "User", true, Attribute::kStringType);
        // Expected paths throughout are in lower case because of this: note "A" becomes a.html.
        larch.Attributes()->SetDefault("HTMLFileNameLowerCase", "true");
        fs::create_directories(site);
        page->SetBoolean("IsTemplate", true);
        // The template is a note of the same document and would otherwise be up for export as a
        // page itself.
        page->SetBoolean("HTMLDontExport", true);
        page->SetText("<p>^title^</p>^get(Body)^\n");
        // Set once on the root and used for the notes below it; a note can name another template
        // for itself.
        root->Set("HTMLExportTemplate", "/Page Template");
    }
    // Without a parent the note goes directly under the root, so its page lies at the top of the
    // site.
    CNode* Make(const char* name, Node* parent = nullptr) {
        parent = parent ? parent : root;
        return CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
    }
    // One export into the site, as the export command runs it once the folder is chosen.
    std::unique_ptr<HTMLExporter> Export() {
        // Handed back after the run so that tests can ask what was refused, skipped or cancelled.
        // If DoExport throws, the exporter is lost with it, so tests that need it then make their
        // own.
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
        // A link to a file is entered as "-> link" without reading its target. A link to a folder
        // is left out like a folder, since is_directory follows links, and the iterator does not
        // descend into it.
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
                // The same number is what Rewritten compares with, so the two must change
                // together. Links are passed over because utime would change the date of the file
                // they point to.
                struct utimbuf old {
                    1000000, 1000000
                };
                ::utime(entry.path().c_str(), &old);
            }
    }
    // Means something only after Age: a file is listed when its date is no longer the one Age gave
    // it, which includes files made since then.
    std::vector<std::string> Rewritten() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(site)) {
            struct stat st;
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0 &&
                st.st_mtime != 1000000)
                names.push_back(fs::relative(entry.path(), site).string());
        }
        // A folder is walked in no fixed order, so the names are sorted to compare with a written
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(Site, PagesGoIntoFoldersOfTheirParentsAndEmptyPagesMakeNoFile) {
    CNode* a = Make("A");
    Make("A1", a)->Set("Body", "one");
    CNode* archive = Make("Archive");
    // Archive gets no page, yet its child does, so its folder still has to be made.
    archive->SetBoolean("HTMLDontExport", true);
    Make("Old", archive);
    CNode* silent = Make("Silent");
    // The path names a note made only below. That template has no text, so the page comes out
    // empty and no silent.html may appear.
    silent->Set("HTMLExportTemplate", "/Empty");
    CNode* empty = Make("Empty");
    empty->SetBoolean("IsTemplate", true);
    empty->SetBoolean("HTMLDontExport", true);
    Export();
    // Compares the whole tree, so a page for Archive, Silent or either template would fail as
    // well.
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{
                          {"a.html", "<p>A</p>\n"},
                          {"a/a1.html", "<p>A1</p>one\n"},
                          {"archive/old.html", "<p>Old</p>\n"},
                      }));
    EXPECT_TRUE(fs::is_directory(site + "/archive"));
}

TEST_F(Site, ASecondExportRewritesOnlyWhatChanged) {
    CNode* a = Make("A");
    // The blank at the end matters: the cases below swap just this character.
    a->Set("Body", "Price: 10 ");
    CNode* b = Make("B");
    b->Set("Body", "b");
    CNode* piped = Make("Piped");
    // The whole page goes through the command, so its tags turn to capitals too.
    piped->Set("HTMLExportCommand", "tr a-z A-Z");
    Export();
    EXPECT_EQ(ReadFile(site + "/piped.html"), "<P>PIPED</P>\n");

    // The cases build on each other. The first export wrote "Price: 10 " and a line end; turning
    // the blank into a line end keeps the length and counts as no change, so the file keeps its
    // blank. "Price: 100" has that length too but differs in a letter, and is written. The piped
    // page is rewritten in every pass, even when nothing changed.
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
        // Dates must be set back before the export, or the files of the previous pass would count
        // as rewritten.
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
    // The file held capitals until now, so the small letters show that this pass wrote it.
    EXPECT_EQ(ReadFile(site + "/piped.html"), "<p>Piped</p>\n");
    EXPECT_TRUE(exporter->CommandsRefused());
}

TEST_F(Site, NamesFromNotesNeverLeaveTheExportFolder) {
    TempFolder outside;
    WriteFile(outside / "secret", "untouched");
    fs::create_directories(outside / "elsewhere");
    std::string accents;
    // Each é takes two bytes in UTF-8, so the name asked for is 300 bytes long, more than common
    // file systems accept.
    for (int i = 0; i < 150; ++i)
        accents += "é";
    const struct {
        const char* name;
        const char* attribute; // set to value, when not null
        // A std::string instead of a character pointer, so that a value can hold a null byte in
        // the middle.
        std::string value;
        // "number" and "accents" are not file names but pick a branch of the check below. Where
        // the wanted name is "::x" or contains a null byte, the file is named after the note
        // instead.
        std::string file; // made, relative; empty when refused
    } cases[] = {
        // A name of no letters at all is named by the note's number.
        {"..", nullptr, "", "number"},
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
    // Inside's page belongs in this folder, which leads to elsewhere, so that one has to stay
    // empty. The page of Folder itself lies beside the link and is still written.
    fs::create_symlink(outside / "elsewhere", site + "/folder");

    const auto exporter = Export();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Local names start with a colon, as in ":colons.html"; the checks below add or cut off
        // that character.
        const std::string made = exporter->GetFileManager()->LocalFileName(notes[c.name]);
        if (c.file.empty()) {
            // Reads through the link, so a page written over it would show up here as a changed
            // secret.
            EXPECT_EQ(ReadFile(site + "/linked.html"), "untouched");
        } else if (c.file == "number") {
            const std::string number = "note-" + std::to_string(notes[c.name]->GetID().GetID());
            EXPECT_EQ(made, ":" + number + ".html");
            EXPECT_TRUE(fs::is_regular_file(site + "/" + number + ".html"));
        } else if (c.file == "accents") {
            // The colon counts as one, which leaves at most 255 bytes for the file name.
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
        // The new page needs over 20000 bytes and cannot fit in 8192. The limit lives only in this
        // block, so the checks run after it is gone.
        testsupport::StFileSizeLimit limit(8192);
        // Without the limit the export would simply succeed, and the test would prove nothing.
        ASSERT_TRUE(limit.IsSet());
        try {
            Export();
            ADD_FAILURE() << "the export went on";
        } catch (const LException&) {
        }
    }
    // The old page must survive whole, so it may not be emptied before the new bytes are known to
    // fit.
    EXPECT_EQ(ReadFile(site + "/a.html"), "<p>A</p>old\n");
    // A half-written or temporary file left behind would make this more than one.
    EXPECT_EQ(Tree().size(), 1u);
}

TEST_F(Site, APageOfLinkDestinationsLiesBesideThePageAndIsLinkedByItsName) {
    CNode* a = Make("A");
    CNode* from = Make("From", a);
    from->SetText("both here");
    // Two destinations share the word "both", so it needs a page listing them. X and Y lie at the
    // top of the site and From in a/, hence the "../" in that list.
    testsupport::LinkTextTo(larch, from, {Make("X"), Make("Y")}, 0, 4);
    // The fixture's template does not write the note's text, and without the text there would be
    // no link.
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
    // With b.html gone, its return would show that the stopped export had gone on; a.html is left
    // from the first pass.
    fs::remove(site + "/b.html");
    toolbox::Display& display = toolbox::Display::Get();
    display.SetKeyDown(toolbox::Display::kCommandKey, true);
    display.SetKeyDown(toolbox::Display::kPeriodKey, true);
    const auto exporter = Export();
    // The display is shared beyond this test, so the keys are released before anything is checked.
    display.SetKeyDown(toolbox::Display::kCommandKey, false);
    display.SetKeyDown(toolbox::Display::kPeriodKey, false);
    EXPECT_TRUE(exporter->Cancelled());
    EXPECT_EQ(Tree(), (std::map<std::string, std::string>{{"a.html", "<p>A</p>\n"}}));
}

namespace {

// What a command prints on its standard output and its standard error.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    // Drops a single line end, so that a one-line answer can be compared as it is.
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

bool HaveHTMLParser() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// The links of a page, as an HTML parser reads them.
std::vector<std::string> Links(const std::string& page) {
    std::vector<std::string> links;
    const std::string listed =
        Output("xmllint --html --xpath '//a/@href' '" + page + "' 2>/dev/null");
    for (std::size_t at = listed.find("href=\""); at != std::string::npos;
         at = listed.find("href=\"", at + 1)) {
        // Skips the six characters of href=" and takes everything up to the next quote:
        // href="a/b.html" gives a/b.html.
        const std::size_t from = at + 6;
        links.push_back(listed.substr(from, listed.find('"', from) - from));
    }
    return links;
}

// A page's link resolved against its folder; "%XX" decoded.
std::string Resolved(const std::string& page, const std::string& link) {
    std::string decoded;
    for (std::size_t i = 0; i < link.size(); ++i) {
        // Decodes only if two characters follow the percent sign. In "a%20b" the digits 20 give
        // character 32, a blank; the step of 2 and the loop's own then land on "b".
        if (link[i] == '%' && i + 2 < link.size()) {
            decoded += char(std::stoi(link.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += link[i];
        }
    }
    // Works on the text of the path alone: "../kepos.html" in a page of s/kepos/ becomes
    // s/kepos.html, whether or not it exists.
    return (fs::path(page).parent_path() / decoded).lexically_normal().string();
}

// The link up is left out for notes directly under the root, as the root has no page to lead to.
const char kPageTemplate[] = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>^title^"
                             "</title></head><body><h1>^title^</h1>^childLinks^"
                             "^if($OutlineDepth>1)^<a href=\"^parentURL^\">up</a>^endif^"
                             "</body></html>\n";

} // namespace

TEST_F(Site, NamesInAnyScriptGivePagesAndFoldersThatLinkToEachOther) {
    if (!HaveHTMLParser())
        GTEST_SKIP() << "xmllint is not installed: the pages cannot be parsed";
    page->SetText(kPageTemplate);
    CNode* garden = Make("Κήπος");
    CNode* japanese = Make("日本語", garden);
    // No letter or digit is left to make a name from, so the page is called by the note's number.
    // The second "(?)" below has a number of its own.
    CNode* question = Make("(?)", japanese);
    Make("שלום", garden);
    Make("Ümlaut Straße", garden);
    CNode* top = Make("(?)");
    Make("Встреча", top);
    // Has the same name as a child of the garden; the folders keep the two pages apart.
    Make("Ümlaut Straße");
    const auto exporter = Export();
    const std::string q = "note-" + std::to_string(question->GetID().GetID());
    const std::string t = "note-" + std::to_string(top->GetID().GetID());
    std::vector<std::string> expected = {
        "kepos.html",        "kepos/ribenyu.html",       "kepos/ribenyu/" + q + ".html",
        "kepos/slwm.html",   "kepos/umlautstrasse.html", t + ".html",
        t + "/vstreca.html", "umlautstrasse.html"};
    // The numbers are not known beforehand, so the list is sorted into the order in which Tree's
    // map gives its names.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> written;
    for (const auto& [name, bytes] : Tree())
        written.push_back(name);
    EXPECT_EQ(written, expected);
    // Every link leads to a page that was written, and back up to the parent's.
    int links = 0;
    for (const std::string& name : written) {
        const std::string path = site + "/" + name;
        for (const std::string& link : Links(path)) {
            ++links;
            EXPECT_TRUE(fs::is_regular_file(Resolved(path, link))) << name << " -> " << link;
        }
    }
    EXPECT_EQ(links, 2 * 5); // each of the five children is linked down to and up from
    // Only the file name is put into Latin letters; the heading keeps the note's own script.
    EXPECT_EQ(Output("xmllint --html --xpath 'string(//h1)' '" + site + "/kepos/ribenyu.html'"),
              "日本語");
}

TEST_F(Site, APageOrFolderThatCannotBeMadeStopsTheExportWithItsCodeAndNote) {
    CNode* a = Make("A");
    Make("A1", a);
    CNode* b = Make("B");
    CNode* c = Make("C");
    c->SetText("both here");
    testsupport::LinkTextTo(larch, c, {Make("X"), Make("Y")}, 0, 4);
    page->SetText("<p>^title^</p>^text^\n");
    // A file where A's children's folder must be, and folders where B's page and C's page of
    // link destinations must be.
    WriteFile(site + "/a", "in the way");
    fs::create_directories(site + "/b.html");
    fs::create_directories(site + "/c_1.html");
    // The cases run in order on one site. Each removes the obstacle the one before ran into, so
    // the export gets as far as the next: first A's folder, then B's page, then C's list.
    const struct {
        const char* what;
        std::function<void()> arrange;
        const Node* failing;
    } cases[] = {
        {"folder", [] {}, a},
        {"page", [&] { fs::remove(site + "/a"); }, b},
        {"page of link destinations", [&] { fs::remove(site + "/b.html"); }, c},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Spelled out rather than calling Export, because the exporter is still needed after it
        // has thrown.
        auto exporter = std::make_unique<HTMLExporter>(&larch);
        exporter->SetExportFolder(SFile(FSSpec::FromPath(site)));
        exporter->LoadTemplate();
        try {
            exporter->DoExport();
            ADD_FAILURE() << "the export went on";
        } catch (const LException& e) {
            // The code has to name the real cause; that of a failed assertion would tell the user
            // nothing.
            EXPECT_NE(e.GetErrorCode(), err_AssertFailed);
            EXPECT_EQ(e.GetErrorCode(), exporter->GetErrorCode());
        }
        EXPECT_EQ(exporter->FailedAt(), c.failing);
    }
    // Pages written before a failure stay in place: a1.html could be made once the file in the way
    // of its folder was gone.
    EXPECT_EQ(ReadFile(site + "/a/a1.html"), "<p>A1</p>\n");
    EXPECT_EQ(ReadFile(site + "/b.html"), "<p>B</p>\n");
    // The folder in the way of C's list is neither replaced nor filled.
    EXPECT_TRUE(fs::is_empty(site + "/c_1.html"));
}

TEST_F(Site, MarkupInANameIsTextOfThePage) {
    if (!HaveHTMLParser())
        GTEST_SKIP() << "xmllint is not installed: the pages cannot be parsed";
    page->SetText(kPageTemplate);
    CNode* parent = Make("Über <Kaffee> & \"Tee\"");
    // A working tag if it were written unescaped, which the element count below would notice.
    Make("<b>bold</b>", parent);
    Export();
    // The markup characters drop out of the file names and their letters stay, so "<b>bold</b>"
    // becomes bboldb.html.
    for (const auto& [name, text] :
         std::map<std::string, std::string>{{"uberkaffeetee.html", "Über <Kaffee> & \"Tee\""},
                                            {"uberkaffeetee/bboldb.html", "<b>bold</b>"}}) {
        SCOPED_TRACE(name);
        const std::string path = site + "/" + name;
        // The parser finds no fault, and the names are text, not elements.
        EXPECT_EQ(Output("xmllint --html --noout '" + path + "'"), "");
        // The parser turns references back into characters, so the result must equal the note's
        // name exactly.
        EXPECT_EQ(Output("xmllint --html --xpath 'string(//title)' '" + path + "'"), text);
        EXPECT_EQ(Output("xmllint --html --xpath 'string(//h1)' '" + path + "'"), text);
        // HTML parsers write element names in small letters, so "<Kaffee>" taken as an element
        // would be counted as kaffee.
        EXPECT_EQ(Output("xmllint --html --xpath 'count(//b|//kaffee)' '" + path + "'"), "0");
    }
    // The link down to the child is the only one on this page, so its text is the child's name.
    EXPECT_EQ(Output("xmllint --html --xpath 'string(//a)' '" + site + "/uberkaffeetee.html'"),
              "<b>bold</b>");
    testsupport::ExpectTidyPages(site);
}
