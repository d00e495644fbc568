// Export file names: unique names in each folder, length limits, extensions, the folders of
// children's pages, relative URLs between pages and the auxiliary pages beside them.

#include "export/ExportFileManager.h"
#include "foundation/UTF8Text.h"
#include "support/ConcreteFixture.h"

#include <string>
#include <vector>

namespace {

// Sets the lower-case default that the expected names rely on: "A" becomes "a.html". A document
// made separately from the fixture's needs the same setting of its own.
struct FileNames : ConcreteTest {
    FileNames() { larch.Attributes()->SetDefault("HTMLFileNameLowerCase", "true"); }
    // Asks one new manager for the paths, in the order of the notes given, so nothing an earlier
    // manager handed out plays a part. The cast is needed because larch is const inside this const
    // method, while the manager takes a pointer to a non-const document.
    std::vector<std::string> Paths(const std::vector<Node*>& notes) const {
        ExportFileManager manager(const_cast<Larch*>(&larch));
        std::vector<std::string> paths;
        for (const Node* n : notes)
            paths.push_back(manager.LocalFileName(n));
        return paths;
    }
};

} // namespace

TEST_F(FileNames, NamesAreUniqueCutAndCleanedAsTheNotesSay) {
    struct Case {
        const char* what;
        // All the names of a case become children of one root, so equal names compete for the same
        // folder.
        std::vector<std::string> names;
        // The limit covers the name without its extension but with any number added. At 10,
        // "averylongnotename" gives "averylongn", and its twin gives "averylon_1": eight letters
        // and two for the number.
        long maxLength;        // 0: the default
        const char* extension; // nullptr: the document's
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"alike siblings",
         {"Notes", "Notes", "Notes"},
         0,
         nullptr,
         {":notes.html", ":notes_1.html", ":notes_2.html"}},
        {"longest 10",
         {"averylongnotename", "averylongnotename"},
         10,
         nullptr,
         {":averylongn.html", ":averylon_1.html"}},
        {"longest 3 counts as 8",
         {"averylongnotename", "averylongnotename"},
         3,
         nullptr,
         {":averylon.html", ":averyl_1.html"}},
        {"an extension of its own keeps the name", {"a", "a"}, 0, ".htm", {":a.htm", ":a.htm"}},
        // A name that leaves nothing is named by the note's number (N here).
        {"removed characters", {"a/b?c", "?!*"}, 0, nullptr, {":abc.html", ":note-N.html"}},
        {"other scripts spelled in Latin",
         {"Ümlaut Straße", "Κήπος", "日本語", "שלום", "(?)"},
         0,
         nullptr,
         {":umlautstrasse.html", ":kepos.html", ":ribenyu.html", ":slwm.html", ":note-N.html"}},
        {"an extension that makes a path",
         {"x", "y", "z"},
         0,
         ".html::..:x",
         {":x.html", ":y.html", ":z.html"}},
        {"an extension with a slash or a control", {"p", "q"}, 0, "/x\n", {":p.html", ":q.html"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A document for each case keeps the names of one case from clashing with those of
        // another.
        Larch doc(nullptr);
        doc.Attributes()->SetDefault("HTMLFileNameLowerCase", "true");
        std::vector<const Node*> notes;
        for (const std::string& name : c.names) {
            CNode* n =
                CNode::Create(name.c_str(), doc.Root(), doc.Root()->YoungestSon(), 0, 0, true);
            if (c.maxLength)
                n->SetLong("HTMLFileNameMaxLength", c.maxLength);
            // Tests for the pointer, not for an empty string, since an empty extension is a
            // setting in its own right and gives a file name without any.
            if (c.extension)
                n->Set("HTMLExportExtension", c.extension);
            notes.push_back(n);
        }
        ExportFileManager manager(&doc);
        std::vector<std::string> paths;
        for (const Node* n : notes) {
            std::string path = manager.LocalFileName(n);
            // The document hands out the note's number, so the table can't spell it. The real one
            // is replaced by N before comparing.
            const std::string number = "note-" + std::to_string(n->GetID().GetID());
            if (path.find(number) != std::string::npos)
                path.replace(path.find(number), number.size(), "note-N");
            paths.push_back(path);
        }
        EXPECT_EQ(paths, c.paths);
    }
}

// The folder is the parent's page path without its extension: ":a.html" holds its children in
// ":a:". A note kept out of the export still has a path and a folder, so the pages below it keep
// their place.
TEST_F(FileNames, ChildrenGoIntoTheFolderOfTheirParentsPage) {
    CNode* a = Make("A");
    CNode* a1 = Make("A1", a);
    CNode* bare = Make("Bare");
    bare->Set("HTMLExportExtension", "");
    CNode* b1 = Make("B1", bare);
    CNode* hidden = Make("Hidden");
    hidden->SetBoolean("HTMLDontExport", true);
    CNode* h1 = Make("H1", hidden);
    EXPECT_EQ(Paths({a, a1, bare, b1, hidden, h1}),
              (std::vector<std::string>{":a.html", ":a:a1.html", ":bare", ":bare:b1.html",
                                        ":hidden.html", ":hidden:h1.html"}));

    ExportFileManager manager(&larch);
    EXPECT_EQ(manager.LocalFolderName(a), ":a:");
    EXPECT_EQ(manager.LocalFolderName(bare), ":bare:");
    EXPECT_EQ(manager.StripExtension(""), ":");
    // Just the last part of a folder path loses its extension. In ":A.html:B:" that part is "B",
    // so the "A.html" before it stays. An empty path comes back as the root, ":".
    EXPECT_EQ(manager.StripExtension(":A.html:"), ":A:");
    EXPECT_EQ(manager.StripExtension(":A:"), ":A:");
    EXPECT_EQ(manager.StripExtension(":A.html:B:"), ":A.html:B:");
    // Local paths are parted by colons and begin with one, whereas this name is parted by slashes
    // and begins at the export's root.
    EXPECT_EQ(manager.FileNameFor(a1), "a/a1.html");
    EXPECT_EQ(manager.ShortNameFor(a1), "a1");
}

TEST_F(FileNames, RelativeURLsLeadFromPageToPage) {
    CNode* a = Make("A");
    CNode* a1 = Make("A1", a);
    CNode* a2 = Make("A2", a);
    CNode* b = Make("B");
    CNode* dotted = Make("Dotted", a);
    // The ".2" is not mistaken for an extension: ".html" is still added after it.
    dotted->Set("HTMLExportFileName", "v1.2");
    ExportFileManager manager(&larch);
    // The page of A lies beside the folder "a", not in it, so going down from A to A1 gives
    // "a/a1.html" and coming back gives "../a.html". A page's link to itself is "#", and without
    // an origin the bare file name is given, with no folder.
    const struct {
        Node* target;
        Node* origin;
        const char* url;
    } cases[] = {
        {a2, a1, "a2.html"},        {b, a1, "../b.html"}, {a1, a, "a/a1.html"},
        {a, a1, "../a.html"},       {a1, a1, "#"},        {a1, nullptr, "a1.html"},
        {dotted, b, "a/v1.2.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.RelativeURL(c.target, c.origin, ".html"), c.url)
            << c.target->Name() << " from " << (c.origin ? c.origin->Name() : "none");
    // The origin may be null, but the target may not.
    EXPECT_ANY_THROW(manager.RelativeURL(nullptr, a, ".html"));
}

TEST_F(FileNames, URLsArePercentEncodedAndPathsStayUTF8) {
    CNode* cafe = Make("Cafe");
    // A file name set on the note keeps its spaces and punctuation, unlike one made from the
    // note's name, where "a/b?c" becomes "abc". The "%" must itself be encoded, as %25, or
    // decoding the URL wouldn't give the name back.
    cafe->Set("HTMLExportFileName", "café \"menu\" #1?<b>%");
    ExportFileManager manager(&larch);
    EXPECT_EQ(manager.LocalFileName(cafe), ":café \"menu\" #1?<b>%.html");
    EXPECT_EQ(manager.FileNameFor(cafe), "caf%C3%A9%20%22menu%22%20%231%3F%3Cb%3E%25.html");
    // Other is made after the manager, which must cope with notes it didn't see when it was built.
    EXPECT_EQ(manager.RelativeURL(cafe, Make("Other"), ".html"),
              "caf%C3%A9%20%22menu%22%20%231%3F%3Cb%3E%25.html");
}

TEST_F(FileNames, AuxiliaryPagesLieBesideThePageUnderNamesOfTheirOwn) {
    CNode* n = Make("n");
    CNode* a = Make("A");
    CNode* x = Make("x", a);
    ExportFileManager manager(&larch);
    // Each call hands out a further name, so a caller has to keep the one it got: asking again
    // gives the next number. The count is kept for each page, so x starts at 1 again.
    EXPECT_EQ(manager.AuxFileName(n), ":n_1.html");
    EXPECT_EQ(manager.AuxFileName(n), ":n_2.html");
    EXPECT_EQ(manager.AuxFileName(x), ":a:x_1.html");
    // Image 0 has no number, and later ones have theirs added without the underscore that
    // auxiliary pages use.
    EXPECT_EQ(manager.ImageLocalFileName(x, 0), ":a:x.jpg");
    EXPECT_EQ(manager.ImageLocalFileName(x, 2), ":a:x2.jpg");
}

TEST_F(FileNames, LongNamesAreCutAtACharacterAndManyAlikeStayDistinct) {
    std::string accents;
    // Each "é" takes two bytes, so the name has 300, more than the 255 allowed. A cut at an odd
    // byte would leave half a character, which the validity check below would catch.
    for (int i = 0; i < 150; ++i)
        accents += "é";
    CNode* first = Make("First");
    first->Set("HTMLExportFileName", accents);
    CNode* second = Make("Second");
    second->Set("HTMLExportFileName", accents);
    std::vector<Node*> alike;
    for (int i = 0; i < 3000; ++i)
        alike.push_back(Make("Same"));
    ExportFileManager manager(&larch);
    // The casts give both entries one type, without which the list's element type couldn't be
    // deduced.
    for (const Node* n : {static_cast<const Node*>(first), static_cast<const Node*>(second)}) {
        const std::string name = manager.NameOfFile(n);
        EXPECT_LE(name.size(), 255u);
        EXPECT_TRUE(UTF8Text::IsValid(name)) << name;
        EXPECT_EQ(name.substr(name.size() - 5), ".html");
    }
    // The two names are alike well past the cut, so the part that tells them apart has to fit
    // within the limit as well.
    EXPECT_NE(manager.NameOfFile(first), manager.NameOfFile(second));
    EXPECT_EQ(manager.NameOfFile(alike[0]), "same.html");
    EXPECT_EQ(manager.NameOfFile(alike[1]), "same_1.html");
    // Only three of the 3000 are asked for, yet this one gets 2999: the number comes from its
    // place among its siblings, not from the order of the calls.
    EXPECT_EQ(manager.NameOfFile(alike[2999]), "same_2999.html");
}
