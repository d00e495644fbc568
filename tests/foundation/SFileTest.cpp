/*
 * Drives SFile against files in a temporary folder and checks result codes, contents, type and
 * creator codes, and names. At names an item without creating it; Made creates it with codes and
 * then fills it. A specifier holds a native parent path and name, while Name, FullPath and Set use
 * the colon form, so many tests look at both sides of that conversion. Open must come before
 * Write, ReadBuffer and Truncate, whereas Read and GetLength also work on a closed file.
 */
#include "foundation/SFile.h"
#include "support/FakeOpener.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/sys/Aliases.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Volumes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// The test framework builds a new fixture for each test, so files made in one test are not seen by
// the next.
class SFileTest : public ::testing::Test {
protected:
    SFile At(const std::string& name) const { return SFile(FSSpec{mDir.Path(), name}); }
    SFile Made(const std::string& name, const std::string& bytes = "",
               OSType type = FourCC("TEXT")) const {
        // An ASSERT cannot be used in a function that returns a value, so a failed creation is
        // reported and the test goes on.
        SFile file = At(name);
        EXPECT_EQ(file.CreateFile(FourCC("ttxt"), type), noErr);
        // The bytes go in after creation, because CreateFile answers dupFNErr for a file that is
        // already there.
        WriteFile(mDir / name, bytes);
        return file;
    }

    // Colon paths that fall back to the home folder are looked up here, not in the home folder of
    // whoever runs the tests.
    testsupport::StFakeHome mHome;
    testsupport::TempFolder mDir;
};

} // namespace

TEST_F(SFileTest, NamesAFileBeforeItExistsThenCreatesIt) {
    SFile file = At("new.qfn");
    EXPECT_TRUE(file.IsValid());
    EXPECT_FALSE(file.Exists());
    // A missing file in an existing folder gives fnfErr but leaves the object valid, which is what
    // lets CreateFile work on it below.
    EXPECT_EQ(file.Error(), fnfErr);
    EXPECT_EQ(file.GetType(), kUnknownType);
    EXPECT_EQ(file.CreateFile(FourCC("Wisp"), FourCC("Larc")), noErr);
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.GetType(), FourCC("Larc"));
    EXPECT_EQ(file.GetCreator(), FourCC("Wisp"));
    // The codes live beside the file, in a header file named "._" plus the file's name.
    EXPECT_TRUE(Exists(mDir / "._new.qfn"));
    EXPECT_EQ(file.CreateFile(FourCC("Wisp"), FourCC("Larc")), dupFNErr);

    // A file made by another program has no header file and records no codes.
    WriteFile(mDir / "plain", "x");
    EXPECT_EQ(At("plain").GetType(), kUnknownType);
    EXPECT_EQ(At("plain").GetCreator(), kUnknownType);
}

TEST_F(SFileTest, WritesReadsAndTruncatesItsOpenFork) {
    SFile file = Made("notes.txt");
    EXPECT_EQ(file.Write("early"), notOpenErr);
    ASSERT_EQ(file.Open(fsRdWrPerm), noErr);
    // The explicit length is needed because the text holds a zero byte, where a plain literal
    // would end. All 7 bytes must be written and read back.
    EXPECT_EQ(file.Write(std::string("one\0two", 7)), noErr);
    EXPECT_EQ(file.Close(), noErr);
    EXPECT_EQ(file.Read(), std::string("one\0two", 7));
    EXPECT_EQ(file.GetLength(), 7);

    ASSERT_EQ(file.Open(fsRdWrPerm), noErr);
    char buffer[16];
    long count = 3;
    EXPECT_EQ(file.ReadBuffer(count, buffer), noErr);
    EXPECT_EQ(std::string(buffer, 3), "one");
    count = 10;
    EXPECT_EQ(file.ReadBuffer(count, buffer), eofErr);
    // Three of the 7 bytes were read before, so a request for 10 ends in eofErr and count comes
    // back as the 4 that were left.
    EXPECT_EQ(count, 4);
    // The mark stands at 7 here. Truncate must both empty the file and move the mark back, or
    // "new" would land after seven zero bytes.
    EXPECT_EQ(file.Truncate(), noErr);
    EXPECT_EQ(file.Write("new"), noErr);
    EXPECT_EQ(file.Close(), noErr);
    EXPECT_EQ(ReadFile(mDir / "notes.txt"), "new");
    EXPECT_EQ(file.Close(), notOpenErr);
    EXPECT_EQ(file.Truncate(), notOpenErr);
}

TEST_F(SFileTest, ACopyOfAnOpenFileIsClosed) {
    SFile file = Made("open.txt", "abc");
    ASSERT_EQ(file.Open(fsRdPerm), noErr);
    // The copy names the same file but does not share the open fork: closing it fails, and the
    // original can still read afterwards.
    SFile copy(file);
    EXPECT_EQ(copy.Error(), noErr);
    EXPECT_EQ(copy.get_fref(), -1);
    EXPECT_EQ(copy.Close(), notOpenErr);
    char buffer[3];
    long count = 3;
    EXPECT_EQ(file.ReadBuffer(count, buffer), noErr);
    EXPECT_EQ(file.Close(), noErr);
}

TEST_F(SFileTest, FailuresAnswerTheirResultCodes) {
    std::filesystem::create_directory(mDir / "full");
    WriteFile(mDir / "full/item", "x");
    struct Case {
        const char* what;
        std::function<OSErr()> run;
        OSErr expected;
    };
    // The lambdas delay the work until the loop below, which runs the rows in order in one shared
    // folder. The rename row makes its own file first. Creating a folder that already exists
    // counts as success, unlike creating such a file.
    const Case cases[] = {
        {"open a missing file", [&] { return At("missing").Open(fsRdPerm); }, fnfErr},
        {"delete a missing file", [&] { return At("missing").Delete(); }, fnfErr},
        {"delete a folder that holds items", [&] { return At("full").Delete(); }, fBsyErr},
        {"open a folder", [&] { return At("full").Open(fsRdPerm); }, notAFileErr},
        {"name an item in a missing folder",
         [&] {
             return SFile(FSSpec{mDir / "no", "x"}).Error();
         },
         dirNFErr},
        {"colon path through a missing folder",
         [&] {
             SFile f = At("x");
             return f.Set(":no:such:x");
         },
         dirNFErr},
        {"unknown volume", [&] { return SFile("No Such Volume:x").Error(); }, nsvErr},
        {"create an existing folder again", [&] { return At("full").CreateDirectory(); }, noErr},
        {"rename to a name with a colon", [&] { return Made("c").Rename("a:b"); }, bdNamErr},
        {"a name longer than the volume allows",
         [&] {
             SFile f = At("x");
             return f.Set(std::string(300, 'n'));
         },
         bdNamErr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.what;
    // Without its parent folder the item cannot be named at all, so the object is invalid, not
    // merely missing.
    EXPECT_FALSE(SFile(FSSpec{mDir / "no", "x"}).IsValid());
    // Read and GetLength return data instead of a result code, so they report failure by throwing.
    EXPECT_THROW(At("missing").Read(), LException);
    EXPECT_THROW(At("missing").GetLength(), LException);
}

TEST_F(SFileTest, RenameNeverReplacesAndTakesTheCodesAlong) {
    SFile file = Made("draft.txt", "mine", FourCC("TEXT"));
    Made("taken.txt", "theirs", FourCC("Larc"));
    // The refusal must leave everything as it was: the object's own name, the other file's
    // contents and its type.
    EXPECT_EQ(file.Rename("taken.txt"), dupFNErr);
    EXPECT_EQ(file.Name(), "draft.txt");
    EXPECT_EQ(ReadFile(mDir / "taken.txt"), "theirs");
    EXPECT_EQ(At("taken.txt").GetType(), FourCC("Larc"));

    EXPECT_EQ(file.Rename("final.txt"), noErr);
    EXPECT_EQ(file.Name(), "final.txt");
    EXPECT_EQ(file.Read(), "mine");
    EXPECT_EQ(file.GetType(), FourCC("TEXT"));
    // The header file moves with the rename, so none stays under the old name.
    EXPECT_FALSE(Exists(mDir / "._draft.txt"));
}

TEST_F(SFileTest, CopyCarriesTheCodesAndReplacesAnEarlierCopy) {
    std::filesystem::create_directory(mDir / "backup");
    SFile folder = At("backup");
    SFile file = Made("doc.qfn", "v1", FourCC("Larc"));
    EXPECT_EQ(file.CopyTo(folder), noErr);
    // Changing the source between the two copies shows that the second one replaced the first: the
    // copy must read "v2".
    WriteFile(mDir / "doc.qfn", "v2");
    EXPECT_EQ(file.CopyTo(folder), noErr);
    SFile copy(FSSpec{mDir / "backup", "doc.qfn"});
    EXPECT_EQ(copy.Read(), "v2");
    EXPECT_EQ(copy.GetType(), FourCC("Larc"));
    EXPECT_EQ(copy.GetCreator(), FourCC("ttxt"));
}

TEST_F(SFileTest, CopyIntoItsOwnFolderKeepsTheFile) {
    SFile file = Made("only.txt", "precious");
    // The item found at the destination is the source itself. Deleting it as if it were an earlier
    // copy would lose the only contents.
    EXPECT_EQ(file.CopyTo(file.Parent()), dupFNErr);
    EXPECT_EQ(ReadFile(mDir / "only.txt"), "precious");
}

TEST_F(SFileTest, CopyOverAnEarlierCopyDeletesThatCopyOnly) {
    // The name Mac Roman cannot hold reads as something else in colon form; the item that
    // name stands for must not be the one deleted.
    std::filesystem::create_directory(mDir / "out");
    SFile file = Made("\xE6\x97\xA5.txt", "new");
    // Name gives the Mac Roman form, so this is a different name that another file may really
    // bear.
    const std::string lossy = file.Name();
    ASSERT_NE(lossy, "\xE6\x97\xA5.txt");
    WriteFile(mDir / "out/\xE6\x97\xA5.txt", "old");
    // The / operator binds tighter than +, so "/" and the name are appended to the path of the
    // folder "out".
    WriteFile(mDir / "out" + "/" + lossy, "bystander");
    EXPECT_EQ(file.CopyTo(At("out")), noErr);
    EXPECT_EQ(ReadFile(mDir / "out/\xE6\x97\xA5.txt"), "new");
    EXPECT_EQ(ReadFile(mDir / "out" + "/" + lossy), "bystander");
}

TEST_F(SFileTest, DeleteTakesTheHeaderFileAlong) {
    SFile file = Made("gone.txt");
    ASSERT_TRUE(Exists(mDir / "._gone.txt"));
    EXPECT_EQ(file.Delete(), noErr);
    EXPECT_FALSE(Exists(mDir / "gone.txt"));
    EXPECT_FALSE(Exists(mDir / "._gone.txt"));
    // A new file of the name does not inherit a header file left behind by another program.
    WriteFile(mDir / "._gone.txt", ReadFile(QF_FIXTURES "/appledouble-text-with-fork"));
    // The header file left there neither blocks the creation nor supplies the type; that comes
    // from this call.
    EXPECT_EQ(file.CreateFile(FourCC("Wisp"), FourCC("Larc")), noErr);
    EXPECT_EQ(file.GetType(), FourCC("Larc"));
}

TEST_F(SFileTest, TellsKindsByCodesAndNames) {
    std::filesystem::create_directory(mDir / "folder");
    struct Case {
        const char* name;
        OSType type; // 0: made by another program
        bool text;
    };
    // Either the name or the type can make a file text. "table.txt" and "README" count as text in
    // spite of their type XLS8, and "photo.jpg" does because of its type TEXT, while "table.tsv"
    // with XLS8 does not.
    const Case cases[] = {
        {"table.tsv", FourCC("XLS8"), false},
        {"table.txt", FourCC("XLS8"), true},
        {"README", FourCC("XLS8"), true},
        {"page.html", FourCC("XLS8"), true},
        {"photo.png", 0, false},
        {"photo.jpg", FourCC("TEXT"), true},
        {"any.bin", kUnknownType, true},
        {"clip.textClipping", FourCC("clpt"), true},
    };
    for (const Case& c : cases) {
        // A zero row is written directly and so has no header file, whereas Made would record a
        // type for it.
        if (c.type == 0)
            WriteFile(mDir / c.name, "");
        else
            Made(c.name, "", c.type);
        EXPECT_EQ(At(c.name).IsTextFile(), c.text) << c.name;
    }
    EXPECT_FALSE(At("folder").IsTextFile());
    EXPECT_TRUE(At("folder").IsDirectory());
    EXPECT_FALSE(At("table.txt").IsDirectory());

    // Only the part after the last dot counts, and a name without a dot has an empty extension.
    EXPECT_EQ(At("archive.tar.gz").Extension(), "gz");
    EXPECT_EQ(At("Makefile").Extension(), "");
    EXPECT_TRUE(At("plan.opml").IsOPMLFile());
    EXPECT_TRUE(At("PLAN.OPML").IsOPMLFile());
    // The extension matches in all lower or all upper case, but not in a mixture.
    EXPECT_FALSE(At("plan.Opml").IsOPMLFile());
    EXPECT_TRUE(At("mind.mm").IsFreemindFile());
    EXPECT_TRUE(At("scheme.qfc").IsColorsFile());
}

TEST_F(SFileTest, KnowsItsOwnDocumentsStationeryAndLocks) {
    // Here Larc is the type, while "old.qfn" below has it as its creator; "other.txt" has it in
    // neither place.
    EXPECT_TRUE(Made("new.qfn", "", FourCC("Larc")).IsMyDocument());
    SFile old = At("old.qfn");
    old.CreateFile(FourCC("Larc"), FourCC("TEXT"));
    EXPECT_TRUE(old.IsMyDocument());
    EXPECT_FALSE(Made("other.txt").IsMyDocument());

    SFile pad = Made("pad.qfn");
    FInfo info;
    ASSERT_EQ(pad.GetFInfo(info), noErr);
    EXPECT_FALSE(pad.IsStationeryFile());
    // The flags just read are kept and one bit is added, so writing the record back changes
    // nothing else.
    info.fdFlags |= kIsStationery;
    ASSERT_EQ(toolbox::FileManager::SetFInfo(mDir / "pad.qfn", info), noErr);
    // The flag was set by path, without the object's knowledge, so the answer cannot come from
    // what the object found before.
    EXPECT_TRUE(pad.IsStationeryFile());

    SFile locked = Made("locked.txt");
    EXPECT_FALSE(locked.IsLocked());
    ::chmod((mDir / "locked.txt").c_str(), 0444);
    // Mode 0444 has no write permission for anyone, and that counts as locked.
    EXPECT_TRUE(locked.IsLocked());
    EXPECT_TRUE(locked.IsReadOnly());
    EXPECT_FALSE(SFile().IsLocked());
}

TEST_F(SFileTest, ColonAndPosixPathsRoundTrip) {
    struct Case {
        const char* native;
        const char* colonName; // nullptr: Mac Roman cannot hold the name
    };
    // The colon separates folders in a colon path, so a native ":" shows as "/". The accented
    // letter is two bytes in UTF-8 and the single byte 8E in Mac Roman.
    const Case cases[] = {
        {"plain.txt", "plain.txt"},
        {"a:b", "a/b"},
        {"caf\xC3\xA9 notes", "caf\x8E notes"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", nullptr},
    };
    for (const Case& c : cases) {
        const std::string native = mDir / c.native;
        WriteFile(native, c.native);
        SFile file(FSSpec::FromPath(native));
        EXPECT_EQ(file.UnixPath(), native);
        // UnicodeName loses no characters but still shows a native ":" as "/", so only that row
        // differs from its native name.
        EXPECT_EQ(file.UnicodeName(), std::string(c.native) == "a:b" ? "a/b" : c.native);
        EXPECT_EQ(file.Read(), c.native) << "opens as itself";
        // A name that Mac Roman cannot hold does not survive the colon form, so the way back is
        // checked for the other rows only.
        if (c.colonName == nullptr)
            continue;
        EXPECT_EQ(file.Name(), c.colonName);
        const std::string full = file.FullPath();
        EXPECT_TRUE(full.ends_with(":" + std::string(c.colonName))) << full;
        // Nothing but the colon path is passed on here, and it must lead to the same native file.
        SFile back(full);
        EXPECT_EQ(back.UnixPath(), native) << full;
        EXPECT_EQ(back, file);
    }
    // A colon path naming a "/" makes a native ":".
    SFile slash = At("x");
    // Nothing has that name yet, hence fnfErr, but the specifier is set all the same.
    EXPECT_EQ(slash.Set("1/2"), fnfErr);
    EXPECT_EQ(slash.GetSpecifier().name, "1:2");

    // Folders end with ":", the root volume's name stands for "/".
    std::filesystem::create_directory(mDir / "sub");
    EXPECT_TRUE(At("sub").FullPath().ends_with(":sub:"));
    SFile root(toolbox::Volumes::RootName() + ":");
    EXPECT_EQ(root.UnixPath(), "/");
}

TEST_F(SFileTest, ItemsWhoseNamesMacRomanLacksStayApart) {
    WriteFile(mDir / "\xE6\x97\xA5", "sun");
    WriteFile(mDir / "\xE6\x9C\x88", "moon");
    const SFile sun = At("\xE6\x97\xA5");
    const SFile moon = At("\xE6\x9C\x88");
    EXPECT_EQ(sun.FullPath(), moon.FullPath()); // what the colon form loses
    // Equality cannot rest on colon paths, or two different files would pass for one.
    EXPECT_NE(sun, moon);
    EXPECT_EQ(sun, At("\xE6\x97\xA5"));
}

TEST_F(SFileTest, ResolvesRelativeColonPaths) {
    std::filesystem::create_directories(mDir / "a/b");
    WriteFile(mDir / "a/b/c.txt", "c");
    WriteFile(mDir / "top.txt", "top");
    SFile file = At("a");
    // SetRelative starts inside the folder that the object names, here "a", while Set below starts
    // in the folder that holds the current file.
    EXPECT_EQ(file.SetRelative("b:c.txt"), noErr);
    EXPECT_EQ(file.UnixPath(), mDir / "a/b/c.txt");
    // The first colon stands for the starting folder and each further one climbs a level: a/b,
    // then a, then the temporary folder.
    EXPECT_EQ(file.Set(":::top.txt"), noErr); // from a:b, up twice
    EXPECT_EQ(file.UnixPath(), mDir / "top.txt");
    file = At("a");
    // A ".." part climbs as well, so this goes into b, back to a, and into b again.
    EXPECT_EQ(file.SetRelative(":b:..:b:c.txt"), noErr);
    EXPECT_EQ(file.Read(), "c");
    EXPECT_EQ(file.Parent().UnixPath(), mDir / "a/b");
    EXPECT_EQ(file.Parent().Parent().Name(), "a");
    // An empty relative path leaves the object on the same file.
    EXPECT_EQ(file.SetRelative(""), noErr);
    EXPECT_EQ(file.UnixPath(), mDir / "a/b/c.txt");
}

TEST_F(SFileTest, ResolvesColonPathsOfUTF8Names) {
    const std::string project = "\xE5\x8C\x97\xE4\xBA\xAC"; // Mac Roman holds none of it
    const std::string cafe = "Caf\xC3\xA9";
    std::filesystem::create_directories(mDir / project);
    WriteFile(mDir / (project + "/" + cafe), "x");
    WriteFile(mDir / "a:b", "slash"); // shown as "a/b" in colon form
    // The first argument is the native folder that the colon path starts from, and the parts are
    // UTF-8, so names beyond Mac Roman can be reached.
    const SFile file = SFile::FromUnicodePath(mDir.Path(), ":" + project + ":" + cafe);
    EXPECT_EQ(file.Error(), noErr);
    EXPECT_EQ(file.UnixPath(), mDir / (project + "/" + cafe));
    // A trailing colon adds no further part; the path names the folder itself.
    EXPECT_EQ(SFile::FromUnicodePath(mDir.Path(), ":" + project + ":").UnixPath(), mDir / project);
    EXPECT_EQ(SFile::FromUnicodePath(mDir.Path(), "a/b").Read(), "slash");

    const SFile missing = SFile::FromUnicodePath(mDir.Path(), cafe);
    EXPECT_EQ(missing.Error(), fnfErr);
    EXPECT_TRUE(missing.IsValid()); // named before it exists
    // Only the last part may be missing. A missing folder on the way makes the object invalid.
    EXPECT_FALSE(SFile::FromUnicodePath(mDir.Path(), "none:" + cafe).IsValid());
}

TEST_F(SFileTest, FindsPathsOfAnotherAccountInTheHomeFolder) {
    std::filesystem::create_directories(mHome.Home() + "/Documents");
    WriteFile(mHome.Home() + "/Documents/Notes.qfn", "mine");
    // The path leads through another account's folder; what follows the account name,
    // Documents:Notes.qfn, is then looked up in the home folder.
    const std::string stored = toolbox::Volumes::RootName() + ":Users:jane:Documents:Notes.qfn";
    SFile moved(stored);
    EXPECT_TRUE(moved.Exists());
    EXPECT_EQ(moved.Read(), "mine");
    // On a new object, a path that begins with a colon starts from the home folder.
    EXPECT_EQ(SFile(":Documents:Notes.qfn").UnixPath(), mHome.Home() + "/Documents/Notes.qfn");
    // The home folder has no file of this name either, so the object stays invalid.
    SFile lost(toolbox::Volumes::RootName() + ":Users:jane:Documents:Other.qfn");
    EXPECT_FALSE(lost.IsValid());
}

TEST_F(SFileTest, TheNullFileDoesNothing) {
    WriteFile(mDir / "keep", "x");
    NotAFile none;
    EXPECT_EQ(none.Delete(), notOpenErr);
    EXPECT_EQ(none.Name(), "not a file");
    EXPECT_EQ(none.FullPath(), "not a file");
    EXPECT_FALSE(none.Exists());
    EXPECT_EQ(none.GetLength(), 0);
    // Assigning a real file must not turn the null file into one; otherwise a later Delete through
    // it would remove "keep".
    none = At("keep");
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(Exists(mDir / "keep"));
    // The copy is an ordinary SFile, still invalid, but its name is empty instead of "not a file".
    const SFile plain = none;
    EXPECT_FALSE(plain.IsValid());
    EXPECT_EQ(plain.Name(), "");
}

TEST_F(SFileTest, ChoosingSetsTheFileAndCancellingLeavesIt) {
    // The display is a shared object, so queued answers and logged requests are cleared at the
    // start and again at the end.
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    WriteFile(mDir / "chosen.txt", "x");
    SFile file = At("before.txt");
    // An answer must be queued before the call that asks for it; each choice below takes one.
    display.QueueFileCancel();
    EXPECT_FALSE(file.Choose());
    EXPECT_EQ(file.GetSpecifier().name, "before.txt");
    display.QueueFileChoice(mDir / "chosen.txt");
    EXPECT_TRUE(file.ChooseTextFile("Import which file?"));
    EXPECT_EQ(file.Name(), "chosen.txt");
    // The cancelled request is logged too, so the text file request has index 1. The size is
    // asserted first because that index is read next.
    ASSERT_EQ(display.FileRequests().size(), 2u);
    EXPECT_EQ(display.FileRequests()[1].message, "Import which file?");
    display.Reset();
}

TEST_F(SFileTest, LaunchesWithTheDesktopOpenerAndNoShell) {
    testsupport::StFakeOpener opener(mDir);
    // A shell would take the quotes, the $( ) and the semicolon as syntax. The opener must receive
    // the path unchanged, as its log shows.
    const std::string name = "it's $(touch pwned); a \"doc\".txt";
    WriteFile(mDir / name, "x");
    EXPECT_FALSE(At("missing").Launch());
    ASSERT_TRUE(At(name).Launch());
    EXPECT_EQ(opener.Log(), mDir / name + "\n");
    EXPECT_FALSE(Exists(mDir / "pwned"));
}

TEST_F(SFileTest, ResolvesAliasRecordsAndAliasFiles) {
    WriteFile(mDir / "target.txt", "t");
    const FSSpec target{mDir.Path(), "target.txt"};
    const FSSpec holder{mDir.Path(), "doc.qfn"};
    // The record is made from the holding document and resolved against the same one below. That
    // document need not exist: "doc.qfn" is never created here.
    AliasHandle alias = toolbox::Aliases::New(&holder, target);
    SFile file;
    EXPECT_EQ(file.Set(alias, holder), noErr);
    EXPECT_EQ(file.Read(), "t");
    // A null handle also clears the object, which named the target until now.
    EXPECT_EQ(file.Set(nullptr), fnfErr);
    EXPECT_FALSE(file.IsValid());
    // Set does not take the record over, so the caller disposes of it.
    toolbox::Aliases::Dispose(alias);

    ::symlink((mDir / "target.txt").c_str(), (mDir / "link").c_str());
    // A symbolic link serves as an alias file, and resolving an ordinary file gives that file
    // back.
    EXPECT_EQ(At("link").ResolveAliasFile().UnixPath(), mDir / "target.txt");
    EXPECT_EQ(At("target.txt").ResolveAliasFile(), At("target.txt"));
}

TEST_F(SFileTest, CreatesFilesWithUnicodeNames) {
    EXPECT_EQ(At("").Name(), FSSpec::FromPath(mDir.Path()).name); // the folder itself
    const FSRef folder = At("").GetFSRef();
    auto make = [&](const std::string& utf8) {
        CFStringRef name = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(utf8.data()),
                                                   CFIndex(utf8.size()), kCFStringEncodingUTF8);
        SFile file = SFile::CreateFile(folder, name);
        // The string came from a Create function, so it belongs to the caller and is released once
        // CreateFile has used it.
        CFRelease(name);
        return file;
    };
    WriteFile(mDir / "\xE6\x97\xA5\xE8\xAE\xB0.html", "an older export");
    // This form of CreateFile replaces an existing file, where the member that takes codes answers
    // dupFNErr.
    SFile page = make("\xE6\x97\xA5\xE8\xAE\xB0.html");
    ASSERT_TRUE(page.Exists());
    EXPECT_EQ(page.UnicodeName(), "\xE6\x97\xA5\xE8\xAE\xB0.html");
    EXPECT_EQ(page.GetLength(), 0); // replaced by a new empty file

    // The "/" would separate folders in a native path, so it becomes ":" in the name.
    EXPECT_EQ(make("in/out").UnixPath(), mDir / "in:out");
    // 300 characters of three bytes each: cut to what a native name holds, between characters.
    std::string longName;
    for (int i = 0; i < 300; ++i)
        longName += "\xE6\x97\xA5";
    const SFile cut = make(longName);
    ASSERT_TRUE(cut.Exists());
    // The 900 bytes are cut to 255, which is exactly 85 characters of three bytes.
    EXPECT_EQ(cut.GetSpecifier().name, longName.substr(0, 255));
}

TEST_F(SFileTest, IsMadeFromTheFrameworksFileObject) {
    Made("doc.qfn", "text");
    LFile framework(FSSpec{mDir.Path(), "doc.qfn"});
    EXPECT_EQ(SFile(framework), At("doc.qfn"));
    // Success returns a reference number from 0 up. Opening again before CloseDataFork throws.
    EXPECT_GE(framework.OpenDataFork(fsRdPerm), 0);
    EXPECT_THROW(framework.OpenDataFork(fsRdPerm), LException);
    framework.CloseDataFork();
    LFile missing(FSSpec{mDir.Path(), "missing"});
    try {
        missing.OpenDataFork(fsRdPerm);
        // This is reached only if opening the missing file did not throw.
        ADD_FAILURE();
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), fnfErr);
    }
}
