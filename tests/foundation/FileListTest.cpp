/*
 * Exercises lists of files against real files in a temporary folder. Paths go in as full colon
 * paths and names come out in Mac Roman, while the disk and the XML use UTF-8, so many checks
 * cross from one form to the other. A plain list is filled by hand and then written as XML or
 * shown in a menu whose items keep step with its entries; a directory list fills itself by
 * scanning a folder and is then narrowed by filters. The last tests copy folders to a given depth,
 * keep links as links and follow a non-ASCII name into a menu.
 */
#include "foundation/FileList.h"
#include "foundation/XMLWriter.h"
#include "platform/SMenu.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LMenuController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class FileLists : public testing::Test {
protected:
    // A new file in the test's folder, by native name; answers its full colon path.
    std::string Make(const std::string& name, const std::string& bytes = "x") {
        // The file has to be on disk before its path is inserted, since a list takes in nothing
        // for a path that leads to no file.
        testsupport::WriteFile(mDir / name, bytes);
        return File(name).FullPath();
    }
    // Only names a file and creates nothing, so tests can also use it for files that are missing
    // or already deleted.
    SFile File(const std::string& name) const { return SFile(FSSpec{mDir.Path(), name}); }
    SFile Folder() const { return SFile(FSSpec::FromPath(mDir.Path())); }
    static std::vector<std::string> Names(const FileList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.GetCount(); ++i)
            names.push_back(list.ShortName(i));
        return names;
    }
    testsupport::TempFolder mDir;
};

} // namespace

TEST_F(FileLists, RecentFilesKeepOrderCapacityAndOneEntryEach) {
    FileList list;
    EXPECT_EQ(list.GetCapacity(), 12);
    // Each goes in at the front, so f12 ends up first and f1 last.
    for (int i = 1; i <= 12; ++i)
        list.Insert(Make("f" + std::to_string(i)));
    ASSERT_EQ(list.GetCount(), 12);
    EXPECT_EQ(list.FileName(0), "f12");

    list.Insert(Make("f13")); // at the front: the last falls off
    EXPECT_EQ(list.FileName(0), "f13");
    EXPECT_EQ(list.FileName(11), "f2");
    list.Add(Make("f0"), true); // at the end: the first falls off
    EXPECT_EQ(list.FileName(0), "f12");
    EXPECT_EQ(list.FileName(11), "f0");
    EXPECT_EQ(list.GetCount(), 12);

    list.Insert(File("f5").FullPath()); // opened again: moves to the front
    EXPECT_EQ(list.FileName(0), "f5");
    const std::vector<std::string> names = Names(list);
    EXPECT_EQ(std::count(names.begin(), names.end(), "f5"), 1);

    std::filesystem::remove(mDir / "f5");
    list.Insert(File("f5").FullPath()); // gone: the old entry goes and nothing comes
    EXPECT_FALSE(list.Has("f5"));
    EXPECT_EQ(list.GetCount(), 11);
    std::filesystem::create_directory(mDir / "folder");
    list.Insert(File("folder").FullPath());
    list.Insert(std::string());
    EXPECT_EQ(list.GetCount(), 11);

    FileList other;
    other.Insert(File("f13"));
    other.Insert(Make("g"));
    // The other list holds g, then f13. Taken in that order, each goes to the front, which leaves
    // f13 ahead of g. With the 11 files already here that makes 13, so the last one, f0, falls
    // off.
    list.Add(other);
    EXPECT_EQ(list.FileName(0), "f13"); // the other list's files, front first, each once
    EXPECT_EQ(list.FileName(1), "g");
    EXPECT_EQ(list.GetCount(), 12);
    list.Reverse();
    EXPECT_EQ(list.FileName(11), "f13");
    // An index past the end gives empty text.
    EXPECT_EQ(list.Get(12), "");
}

TEST_F(FileLists, XMLFormRoundTripsPathsWithEntitiesAndNonASCII) {
    FileList empty;
    EXPECT_EQ(empty.ToXML(), "<files >\n</files>\n");

    FileList list;
    // The name holds the three characters that XML text must escape or may confuse with markup, so
    // it tests both writing and reading.
    const std::string ampersand = Make("R&D <notes>.qfn");
    const std::string accented = Make("Caf\xC3\xA9");
    list.Insert(ampersand);
    list.Insert(accented);
    EXPECT_EQ(list.FileName(0), "Caf\x8E"); // Mac Roman in the list
    const std::string xml = list.ToXML();
    EXPECT_NE(xml.find("<file >"), std::string::npos);
    EXPECT_NE(xml.find("R&amp;D &lt;notes&gt;.qfn</file>\n"), std::string::npos);
    EXPECT_NE(xml.find("Caf\xC3\xA9</file>"), std::string::npos);

    FileList read;
    read.FromXML(xml);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.Get(0), accented);
    EXPECT_EQ(read.Get(1), ampersand);

    // The first element is complete and is kept; the second breaks off, which ends the reading. So
    // two entries become three.
    read.FromXML("<files><file>" + XMLWriter::ToUnicode(Make("later")) + "</file><file>");
    EXPECT_EQ(read.GetCount(), 3); // appended, up to the error
    // Text with no element at all empties the list, although it held three entries.
    read.FromXML("not XML");
    EXPECT_TRUE(read.empty());
}

TEST_F(FileLists, MenusShowNamesWithoutExtensionsAndStayInStep) {
    FileList list;
    list.Insert(Make("Plan.qfn"));
    list.Insert(Make("a:b.wisp.qfn")); // ":" shows as "/"
    LMenu menu(30400, "Recent");
    list.BuildMenu(SMenu::Create(&menu).get(), "ignored");
    ASSERT_EQ(menu.CountItems(), 2);
    // The file inserted last comes first. Both endings are gone, and a blank stands where the name
    // had its separator.
    EXPECT_EQ(menu.GetItem(1)->text, "a b");
    EXPECT_EQ(menu.GetItem(2)->text, "Plan");

    LMenuBar bar;
    // AddToMenu and Update are given only the menu's number, so the menu must be in the current
    // bar to be found.
    LMenuBar::SetCurrentMenuBar(&bar);
    bar.InstallMenu(&menu);
    FileList favourites;
    favourites.Insert(Make("Fav.qfn"));
    // Two items become four, because one comes between the old names and "Fav". The list gets an
    // empty entry for it, so item n still belongs to entry n - 1.
    list.AddToMenu(30400, favourites);
    ASSERT_EQ(menu.CountItems(), 4);
    EXPECT_EQ(menu.GetItem(4)->text, "Fav");
    EXPECT_EQ(list.Get(2), "");
    EXPECT_EQ(list.FileName(3), "Fav.qfn"); // item 4 and entry 3
    FileList recent;
    recent.Insert(File("Plan.qfn"));
    recent.Update(30400); // rebuilt from the list alone
    ASSERT_EQ(menu.CountItems(), 1);
    EXPECT_EQ(menu.GetItem(1)->text, "Plan");
    // The bar is local to this test; left as the current one, it would be a dangling pointer for
    // whatever runs next.
    LMenuBar::SetCurrentMenuBar(nullptr);
}

TEST_F(FileLists, FolderListingWithFilters) {
    Make("Notes.qfn");
    Make("Other.txt");
    Make(".hidden");
    // The ending stands in the middle of this name, which shows below that OnlyWith looks for the
    // text anywhere in a name.
    std::filesystem::create_directory(mDir / "Sub.qfn folder");
    Make("Larc document");
    // ExcludeMyDocuments goes by the creator code, not by the name, so the file needs one.
    ASSERT_EQ(File("Larc document").SetCreator(FourCC("Larc")), noErr);

    DirectoryList list(File("Notes.qfn")); // a file lists its folder
    // Zero means no limit, where a plain list stops at 12.
    EXPECT_EQ(list.GetCapacity(), 0);
    std::vector<std::string> names = Names(list);
    // The system promises no order for a folder's entries, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Larc document", "Notes.qfn", "Other.txt",
                                               "Sub.qfn folder"}));
    list.SetSkipHiddenNames(false);
    // A new scan replaces the old entries: the count is 5 with the hidden file, not 4 and 5
    // together.
    list.Scan();
    EXPECT_EQ(list.GetCount(), 5);

    DirectoryList filtered(Folder());
    filtered.OnlyWith(".qfn"); // the folder's name counts too
    EXPECT_EQ(filtered.GetCount(), 2);
    // Filters add up: this one works on the two names the last one left.
    filtered.ExcludeFolders();
    EXPECT_EQ(Names(filtered), std::vector<std::string>{"Notes.qfn"});
    DirectoryList mine(Folder());
    mine.ExcludeMyDocuments();
    EXPECT_FALSE(mine.Has("Larc document"));
    EXPECT_EQ(mine.GetCount(), 3);

    FSSpec spec;
    EXPECT_TRUE(filtered.GetSpec(0, spec));
    EXPECT_EQ(spec.name, "Notes.qfn");
    EXPECT_FALSE(filtered.GetSpec(1, spec));
    EXPECT_TRUE(DirectoryList(File("missing")).empty());
}

TEST_F(FileLists, FolderMenuDisablesNamesItAlreadyShows) {
    Make("Blank");
    Make("Letter");
    DirectoryList list(Folder());
    LMenu menu(30401, "Templates");
    auto templates = SMenu::Create(&menu);
    templates->Add("Letter", -1);
    list.BuildMenu(templates.get(), "Blank");
    ASSERT_EQ(menu.CountItems(), 3);
    // Item 1 is the "Letter" added by hand. Of the two from the folder, the second "Letter" must
    // be disabled and "Blank" enabled, in whichever order they came.
    for (SInt16 i = 2; i <= 3; ++i)
        EXPECT_EQ(menu.GetItem(i)->enabled, menu.GetItem(i)->text != "Letter") << i;

    LMenuController popup;
    auto choices = SMenu::Create(&popup);
    choices->Add("Letter", -1);
    // In a pop-up, the name passed along also becomes the current choice.
    list.BuildMenu(choices.get(), "Blank");
    EXPECT_EQ(choices->GetString(choices->GetCurrentItem()), "Blank");
}

TEST_F(FileLists, CopiesFoldersToTheGivenDepth) {
    testsupport::TempFolder into;
    Make("top.txt", "top");
    std::filesystem::create_directories(mDir / "a/b");
    testsupport::WriteFile(mDir / "a/inner.txt", "inner");
    testsupport::WriteFile(mDir / "a/b/deep.txt", "deep");
    const SFile destination(FSSpec::FromPath(into.Path()));

    // Depth 0 copies the files at the top and creates the folders there, but leaves them empty.
    EXPECT_EQ(Folder().CopyFiles(destination, 0), noErr);
    EXPECT_EQ(testsupport::ReadFile(into / "top.txt"), "top");
    EXPECT_TRUE(std::filesystem::is_directory(into / "a"));
    EXPECT_FALSE(testsupport::Exists(into / "a/inner.txt"));

    // The destination already holds top.txt and a, so copying again must accept what is there. One
    // level more fills a and creates b without its contents.
    EXPECT_EQ(DirectoryList(Folder()).CopyFiles(destination, 1), noErr); // again, deeper
    EXPECT_EQ(testsupport::ReadFile(into / "a/inner.txt"), "inner");
    EXPECT_TRUE(std::filesystem::is_directory(into / "a/b"));
    EXPECT_FALSE(testsupport::Exists(into / "a/b/deep.txt"));

    EXPECT_EQ(File("top.txt").CopyFiles(destination, 5), noErr); // a file copies itself
    const SFile nowhere(FSSpec{into.Path() + "/missing", "x"});
    EXPECT_NE(Folder().CopyFiles(nowhere, 1), noErr);
}

TEST_F(FileLists, CopiesSymbolicLinksAsLinks) {
    testsupport::TempFolder into;
    Make("target.txt", "target");
    std::filesystem::create_directories(mDir / "a");
    std::filesystem::create_symlink("../target.txt", mDir / "a/file-link");
    std::filesystem::create_symlink("..", mDir / "a/loop"); // followed, it never ends
    const SFile destination(FSSpec::FromPath(into.Path()));

    // With this depth, a copy that followed "loop" would nest the folder again and again.
    EXPECT_EQ(Folder().CopyFiles(destination, 1000), noErr);
    // The link keeps its relative target, so in the copy it leads to the copied target.txt, not to
    // the original.
    EXPECT_EQ(testsupport::ReadFile(into / "a/file-link"), "target");
    EXPECT_TRUE(std::filesystem::is_symlink(into / "a/file-link"));
    EXPECT_EQ(std::filesystem::read_symlink(into / "a/loop"), "..");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(into / "a"),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(FileLists, TheRecentFilesMenuHoldsTheFilesNameAsUTF8) {
    FileList list;
    list.Insert(Make("Caf\xC3\xA9 \xC2\xB1.qfn"));
    LMenu menu(30402, "Recent");
    auto recent = SMenu::Create(&menu);
    list.BuildMenu(recent.get(), "");
    ASSERT_EQ(menu.CountItems(), 1);
    EXPECT_EQ(recent->GetUTF8String(1), "Caf\xC3\xA9 \xC2\xB1");
    // The same title in the other encoding: each of the two special characters takes two bytes in
    // UTF-8 and one in Mac Roman.
    EXPECT_EQ(recent->GetString(1), "Caf\x8E \xB1");
}
