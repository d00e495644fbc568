/*
 * Checks how a whole set of preferences is written and read: as XML, as the older text form, from
 * a file's resource and through the preferences file in the home folder. XMLOf gives the XML of a
 * set in memory, and the file tests compare the bytes on disk with it. WispPrefs::Initialize has
 * to run before Prefs::Get is used, and calling it again stands for a new start of the program,
 * with a fresh global set that knows nothing until it reads the file. The later tests cover saving
 * under trouble: no room, several processes at once, odd permissions and links, and damaged files.
 */
#include "app/PreferenceItem.h"
#include "app/VersionInfo.h"
#include "app/WispPrefs.h"
#include "foundation/SFile.h"
#include "support/FileSizeLimit.h"
#include "support/Processes.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/ResourceForkWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <sys/stat.h>

using testsupport::ReadFile;

namespace {

// Renders the set in memory, without touching the disk, so the result can serve as the expected
// content of a file.
std::string XMLOf(const Prefs& prefs) {
    std::ostringstream out;
    prefs.ToXML(out);
    return out.str();
}

// Lists the child elements in the order written, repeats included. Closing tags do not match
// because of their slash. An element indented by more than three blanks still matches, since the
// search settles on the last three.
std::vector<std::string> ElementNames(const std::string& xml) {
    std::vector<std::string> names;
    // Static, because the iterator keeps a pointer to the expression and does not copy it.
    static const std::regex start("   <([A-Za-z0-9]+) >"); // the children, not the root
    for (std::sregex_iterator it(xml.begin(), xml.end(), start), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

// Gives each test a fake home of its own, as the framework builds a new fixture object for each
// test.
class PreferenceStore : public ::testing::Test {
protected:
    // The global set would otherwise carry over into the next test. This runs before the members
    // are destroyed, so the fake home is still there.
    void TearDown() override { Prefs::SetGlobalPrefs(nullptr); }

    std::string PreferencesPath() const {
        return mHome.Home() + "/.config/Wisp\xE2\x84\xA2 Preferences"; // UTF-8 on disk
    }

    // Lists each entry of the configuration folder, hidden ones too, so that a sidecar or a
    // leftover temporary file shows up in a comparison.
    std::vector<std::string> ConfigListing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mHome.Home() + "/.config"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::StFakeHome mHome;
};

} // namespace

TEST_F(PreferenceStore, ADocumentStoresTheEditionTableLessTheVersionSeenAndTheSecrets) {
    auto document = WispPrefs::Create(nullptr);
    const std::string xml = XMLOf(*document);
    // The order counts as well as the names. LeftMargin, RightMargin, ParagraphSpacing and
    // MagnifyFonts stand here twice because two items are bound to each of these keys.
    const std::vector<std::string> expected = {"Creator",
                                               "ToolbarVisible",
                                               "OpenTextImmediately",
                                               "RunScriptsAutomatically",
                                               "Quillfern5Wizard",
                                               "DynamicSpelling",
                                               "AutoOpen",
                                               "RememberWindowPositions",
                                               "KeepWindowsOpen",
                                               "LeftMargin",
                                               "RightMargin",
                                               "ParagraphSpacing",
                                               "MagnifyFonts",
                                               "TextFont",
                                               "TextSize",
                                               "TextJust",
                                               "AlwaysShowTextLinks",
                                               "TextLinkFrames",
                                               "TextLinkColor",
                                               "VisitedLinkColor",
                                               "ActiveLinkColor",
                                               "MagnifyPictures",
                                               "TextWindowWidth",
                                               "TextWindowHeight",
                                               "TextBackgroundColor",
                                               "TextColor",
                                               "ShowSidebar",
                                               "AutoIndentLists",
                                               "ShowTitle",
                                               "TitleBackgroundColor",
                                               "TitleForegroundColor",
                                               "TitleFont",
                                               "TitleSize",
                                               "TitleJust",
                                               "MapShowLinks",
                                               "MapEnacted",
                                               "InPlaceEditing",
                                               "MapLabelSize",
                                               "MapBackgroundColor",
                                               "MapPrototypeColor",
                                               "MapFont",
                                               "DarkenOutlineColors",
                                               "BlackOutlineText",
                                               "OutlineLeading",
                                               "InteriorScale",
                                               "ExpandMode",
                                               "ExportImageFormat",
                                               "ExportURL",
                                               "ExportHTMLCreator",
                                               "ExportHTMLHelper",
                                               "ExportHTMLExtension",
                                               "HTMLParagraphStyle",
                                               "HTMLViewFont",
                                               "HTMLViewFontSize",
                                               "ExportTemplatePath",
                                               "ExportTemplate",
                                               "ExportTextTemplate",
                                               "RoadmapWindowWidth",
                                               "RoadmapWindowHeight",
                                               "ExportTextCreator",
                                               "TextExportViewFont",
                                               "TextExportViewFontSize",
                                               "ExportTextTemplatePath",
                                               "ExportTextHelper",
                                               "AskToDelete",
                                               "DailyTip",
                                               "WarnEditingDefault",
                                               "WarnDuplicateName",
                                               "Version",
                                               "PreferencePane",
                                               "Fontmap",
                                               "TipWindowX",
                                               "TipWindowY",
                                               "CurrentAttributeClass",
                                               "CurrentAttribute",
                                               "FindCaseSensitive",
                                               "ExportFolder",
                                               "ReadOnly",
                                               "InfoWindowHeight",
                                               "InfoWindowWidth",
                                               "RecentFiles",
                                               "PingServer",
                                               "PingMethod",
                                               "PingTitle",
                                               "PingURL",
                                               "PingTechnorati",
                                               "PingWeblogsCom",
                                               "PingGoogle",
                                               "PingFeedURL",
                                               "WeblogServer",
                                               "WeblogUser",
                                               "WeblogID",
                                               "WeblogKind",
                                               "ToolbarKind",
                                               "ReadingReminders",
                                               "AllowViews",
                                               "AutomaticAgentUpdate",
                                               "ToolbarX",
                                               "ToolbarY",
                                               "FindWindowX",
                                               "FindWindowY",
                                               "RenameWindowX",
                                               "RenameWindowY",
                                               "UpdateViewShown",
                                               "LeftMargin",
                                               "RightMargin",
                                               "ParagraphSpacing",
                                               "MagnifyFonts",
                                               "SoundOn",
                                               "BecomeReadOnly",
                                               "CheckMail",
                                               "MailHost",
                                               "MailUser",
                                               "CheckSimplenote",
                                               "SimplenoteEmail"};
    EXPECT_EQ(ElementNames(xml), expected);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the prefix.
    EXPECT_EQ(xml.rfind("<preferences >\n   <Creator > system</Creator>\n", 0), 0u);
    EXPECT_TRUE(xml.ends_with("</SimplenoteEmail>\n</preferences>\n"));
    // The restore button writes its three blanks and no line of its own.
    EXPECT_NE(xml.find("</PingURL>\n      <PingTechnorati > 1</PingTechnorati>\n"),
              std::string::npos);
    // An empty font map is still written, as a count of 0 followed by a line break.
    EXPECT_NE(xml.find("   <Fontmap > 0\n</Fontmap>\n"), std::string::npos);
}

TEST_F(PreferenceStore, OnlyTheGlobalPreferencesStoreTheVersionSeen) {
    WispPrefs::Initialize();
    Prefs::Get()->mLastVersionSeen = Version(4, 6, 1);
    // The next element is part of the search text, so the place of LastVersionSeen in the order is
    // checked along with its value.
    EXPECT_NE(XMLOf(*Prefs::Get())
                  .find("   <LastVersionSeen > 4 6 1</LastVersionSeen>\n   "
                        "<UpdateViewShown > </UpdateViewShown>\n"),
              std::string::npos);
    EXPECT_EQ(XMLOf(*Prefs::Get()->Clone()).find("LastVersionSeen"), std::string::npos);
}

TEST_F(PreferenceStore, PreferencesReadBackAsWritten) {
    testsupport::TempFolder folder;
    auto written = WispPrefs::Create(nullptr);
    // Without the same version on both sides, the comparison of the two XML texts below would fail
    // on the Version element.
    written->mVersion = VersionInfo::VersionString(); // what reading records
    // The angle brackets and the ampersand have to be escaped on the way out and restored on the
    // way in.
    written->mCreator = "Ann <ann@example.org> & co";
    written->mTextFont = "Caf\xC3\xA9 Sans";
    written->mMapBackgroundColor = {1, 2, 65535};
    written->mToolbarX = -5;
    written->mMagnifyFonts = 3;
    written->mExportTemplatePath = "R\x8Esum\x8E";
    written->mExportFolder = std::make_unique<SFile>(FSSpec::FromPath(folder.Path()));
    written->GetFontmap().Add(3, "Geneva", 1025);
    written->GetFontmap().Add(21, "Caf\xC3\xA9", 1030);

    auto read = WispPrefs::Create(nullptr);
    ASSERT_TRUE(read->FromXML(XMLOf(*written)));
    // Covers each stored element at once. The single checks below look at the fields themselves,
    // where a value changed in the same way in both texts would go unnoticed here.
    EXPECT_EQ(XMLOf(*read), XMLOf(*written));
    EXPECT_EQ(read->mTextFont, "Caf\xC3\xA9 Sans");
    EXPECT_EQ(read->mExportTemplatePath, "R\x8Esum\x8E"); // paths are Mac Roman
    EXPECT_EQ(read->GetFontmap().Entries().at(21)->name, "Caf\xC3\xA9");
    EXPECT_EQ(read->mExportFolder->UnixPath(), folder.Path());
}

TEST_F(PreferenceStore, AKeyBoundTwiceTakesTheLaterElement) {
    auto prefs = WispPrefs::Create(nullptr);
    // The first LeftMargin sets 3 and the second replaces it with 7. The unknown element and the
    // attribute are passed over without making the read fail.
    ASSERT_TRUE(prefs->FromXML("<preferences><LeftMargin> 3</LeftMargin><Unknown> 1</Unknown>"
                               "<LeftMargin attr='x'> 7</LeftMargin></preferences>"));
    EXPECT_EQ(prefs->mLeftMargin, 7);
    // Both items show the one field, and both write it.
    const std::string xml = XMLOf(*prefs);
    // The first and last finds differ only if the element occurs at least twice. If it were
    // absent, both would be npos and the check would fail.
    EXPECT_NE(xml.find("<LeftMargin > 7</LeftMargin>"), xml.rfind("<LeftMargin > 7</LeftMargin>"));
}

TEST_F(PreferenceStore, OnlyPreferencesElementsAreRead) {
    auto prefs = WispPrefs::Create(nullptr);
    // Three refusals: a root of another name, a root that is never closed, and no text at all.
    EXPECT_FALSE(prefs->FromXML("<settings><ToolbarX> 9</ToolbarX></settings>"));
    EXPECT_FALSE(prefs->FromXML("<preferences><ToolbarX> 9</ToolbarX>"));
    EXPECT_FALSE(prefs->FromXML(""));
    // The unclosed text held a complete ToolbarX of 9, yet nothing of it was taken: FromXML
    // refuses broken text as a whole, while FromPreferencesFile keeps what came before the damage.
    EXPECT_EQ(prefs->mToolbarX, 0);
    // 8-bit text written by an earlier version reads, each byte that is no UTF-8 replaced,
    // every valid character kept.
    EXPECT_TRUE(prefs->FromXML("<preferences><Creator> Caf\x8E \xC3\xA9</Creator></preferences>"));
    // The lone byte 8E is not valid UTF-8 and becomes U+FFFD; the pair C3 A9 is valid and stays.
    EXPECT_EQ(prefs->mCreator, "Caf\xEF\xBF\xBD \xC3\xA9");
}

TEST_F(PreferenceStore, AFileOf99BytesIsNoPreferencesFile) {
    const std::string head = "<preferences><ToolbarX> 12</ToolbarX>";
    const std::string tail = "</preferences>";
    // The two sizes lie on either side of the limit: 99 bytes are refused, 100 are read.
    for (const auto& [size, read] : {std::pair{99u, false}, {100u, true}}) {
        const std::string path = mHome.Root() / ("prefs" + std::to_string(size));
        // Blanks before the closing tag fill the file up to its size. Head and tail take 37 and 14
        // bytes, so 48 blanks make 99 and 49 make 100. Both files hold well-formed XML with the
        // same setting, which leaves the size as the only difference.
        testsupport::WriteFile(path,
                               head + std::string(size - head.size() - tail.size(), ' ') + tail);
        auto prefs = WispPrefs::Create(nullptr);
        SFile file(FSSpec::FromPath(path));
        EXPECT_EQ(prefs->FromXMLFile(file), read) << size;
        EXPECT_EQ(prefs->mToolbarX, read ? 12 : 0) << size;
    }
    auto prefs = WispPrefs::Create(nullptr);
    SFile missing(FSSpec::FromPath(mHome.Root() / "missing"));
    EXPECT_FALSE(prefs->FromXMLFile(missing));
}

TEST_F(PreferenceStore, TheTextFormSkipsUnknownKeysAndStopsAtAValueItCannotRead) {
    auto prefs = WispPrefs::Create(nullptr);
    // One line for each case: an unknown key, a plain number, a value that begins with a blank,
    // three numbers, a word where a number belongs, and a good line after the bad one.
    std::istringstream in("NoSuchKey whatever is here\n"
                          "ToolbarX 12\n"
                          "Creator  Ann Other\n"
                          "TextLinkColor 1 2 3\n"
                          "MapShowLinks many\n"
                          "ToolbarY 34\n");
    prefs->FromStream(in);
    EXPECT_EQ(prefs->mToolbarX, 12);
    // The first blank after the key separates it from the value; the second belongs to the value.
    EXPECT_EQ(prefs->mCreator, " Ann Other");
    EXPECT_EQ(prefs->mTextLinkColor.blue, 3);
    EXPECT_EQ(prefs->mMapShowLinks, 1); // unchanged, and reading ended there
    // ToolbarY comes after the line that could not be read, so its 34 is never reached.
    EXPECT_EQ(prefs->mToolbarY, 0);

    std::ostringstream out;
    prefs->ToStream(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Creator  Ann Other\nToolbarVisible 1\n", 0), 0u);
    // The text form ends with a zero byte, which is part of the stream's content.
    EXPECT_EQ(text.back(), '\0');
    EXPECT_EQ(text.find("Password"), std::string::npos);
}

TEST_F(PreferenceStore, TheOlderFormIsReadFromTheFilesResource) {
    // Data that is no XML, so the resource is read.
    const std::string path = mHome.Root() / "Old Preferences";
    // 200 bytes are above the size limit for an XML file, so it is the content that is refused
    // here and not the length.
    testsupport::WriteFile(path, std::string(200, 'x'));
    toolbox::AppleDouble sidecar;
    // The resource of type pref and number 0 holds the text form as its data. It goes into an
    // AppleDouble file beside the data file, where the resource fork is looked for.
    sidecar.SetResourceFork(*toolbox::ResourceForkWriter::Replace(
        "", FourCC("pref"), 0, "ToolbarX 12\nBecomeReadOnly 1\n"));
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);

    auto prefs = WispPrefs::Create(nullptr);
    SFile file(FSSpec::FromPath(path));
    EXPECT_TRUE(prefs->FromFile(file));
    EXPECT_EQ(prefs->mToolbarX, 12);
    EXPECT_TRUE(prefs->IsReadOnly()); // the file was loaded as a whole

    SFile bare(FSSpec::FromPath(mHome.Root() / "missing"));
    // With neither data nor a resource to read, the answer is false.
    EXPECT_FALSE(prefs->FromFile(bare));
}

TEST_F(PreferenceStore, ThePreferencesFileIsWrittenWholeOrNotAtAll) {
    WispPrefs::Initialize();
    Prefs* prefs = Prefs::Get();
    // Gives the map an entry, so that the count of 0 in the written file must come from saving.
    prefs->GetFontmap().Add(3, "Geneva", 1025);
    ASSERT_TRUE(prefs->ToPreferencesFile());
    const std::string written = ReadFile(PreferencesPath());
    // Rendered after the save, so the set in memory has to match the file, the emptied font map
    // included.
    EXPECT_EQ(written, XMLOf(*prefs));
    EXPECT_NE(written.find("<Fontmap > 0\n</Fontmap>"), std::string::npos); // emptied
    SFile file = SFile::PreferenceFile(AbstractPrefs::kFileName);
    // Saving also marks the file with a creator and a type.
    EXPECT_EQ(file.GetCreator(), FourCC("Larc"));
    EXPECT_EQ(file.GetType(), FourCC("pref"));

    // A write that runs out of room leaves the old file as it was.
    prefs->mCreator = std::string(4000, 'x');
    // Starts as true, so that the false expected below can only come from the save.
    bool answer = true;
    {
        // The creator alone is 4000 bytes long and cannot fit into 3000. The limit is confined to
        // this block so that it does not outlast the one save it is meant for.
        testsupport::StFileSizeLimit limit(3000);
        ASSERT_TRUE(limit.IsSet());
        answer = prefs->ToPreferencesFile();
    }
    EXPECT_FALSE(answer);
    // Not a byte of the failed save may have reached the file.
    EXPECT_EQ(ReadFile(PreferencesPath()), written);
    // The file is written from the global set, so it carries the version seen, which a document's
    // set leaves out.
    EXPECT_NE(written.find("<LastVersionSeen >"), std::string::npos);

    // Read back at the next start.
    WispPrefs::Initialize();
    // From here on prefs refers to the former global set; it is compared as an address and not
    // used again.
    EXPECT_NE(Prefs::Get(), prefs);
    EXPECT_TRUE(Prefs::Get()->FromPreferencesFile());
    // The value of the first save, not the 4000 letters of the failed one.
    EXPECT_EQ(Prefs::Get()->mCreator, "system");
    EXPECT_FALSE(Prefs::Get()->HasFontMap());

    // Exactly the file and its sidecar: a temporary file left behind by the failed save would
    // appear as a third name.
    EXPECT_EQ(ConfigListing(), (std::vector<std::string>{"._Wisp\xE2\x84\xA2 Preferences",
                                                         "Wisp\xE2\x84\xA2 Preferences"}));
}

namespace {

// The preferences with a creator of their own, as they are written.
std::string SavedForm(const std::string& creator) {
    // Gives the exact bytes that a save of these preferences writes. PrepareToSave has to come
    // before the rendering, since saving changes the set first. The new global set stays in place
    // afterwards, and both callers go on to save it.
    WispPrefs::Initialize();
    Prefs::Get()->mCreator = creator;
    Prefs::Get()->PrepareToSave();
    return XMLOf(*Prefs::Get());
}

} // namespace

TEST_F(PreferenceStore, ConcurrentSavesLeaveOneWholeFile) {
    // Three contents of clearly different length and letter, so that a cut file or a mixture of
    // two saves equals none of the expected forms.
    const std::vector<std::string> creators = {std::string(3000, 'a'), std::string(9000, 'b'),
                                               std::string(20000, 'c')};
    std::vector<std::string> forms;
    std::vector<std::function<bool()>> jobs;
    for (const std::string& creator : creators) {
        forms.push_back(SavedForm(creator));
        // Each job builds its own global set and answers whether the save succeeded. The creator
        // is copied into the job, which runs long after this loop step.
        jobs.push_back([creator] {
            WispPrefs::Initialize();
            Prefs::Get()->mCreator = creator;
            return Prefs::Get()->ToPreferencesFile();
        });
    }
    // The last SavedForm call left the set with 20000 letters as the global one, so the first file
    // is itself one of the expected forms. A read that comes before any job has saved is then a
    // good read too.
    ASSERT_TRUE(Prefs::Get()->ToPreferencesFile()); // the file there is to begin with
    // Repeated because a clash depends on how the saves happen to overlap; one round could pass by
    // luck.
    for (int round = 0; round < 40; ++round) {
        int badReads = 0;
        const int failed = testsupport::InProcesses(jobs, [&] {
            const std::string seen = ReadFile(PreferencesPath());
            // Adds one for each read that matches none of the three forms, whether empty, cut
            // short or mixed.
            badReads += std::find(forms.begin(), forms.end(), seen) == forms.end();
        });
        ASSERT_EQ(failed, 0) << "round " << round;
        ASSERT_EQ(badReads, 0) << "round " << round;
    }
    // After 40 rounds of three saves, no temporary file may be left over.
    EXPECT_EQ(ConfigListing(), (std::vector<std::string>{"._Wisp\xE2\x84\xA2 Preferences",
                                                         "Wisp\xE2\x84\xA2 Preferences"}));
}

// Stands outside the fixture because each case needs a fake home of its own. The table prepares
// the files, states whether the save should succeed, and checks the outcome against the expected
// bytes.
TEST(PreferenceFileSaving, KeepsModeGroupAndLinksRefusesLockedFilesAndSparesTheMachinesFile) {
    namespace fs = std::filesystem;
    // The user's own file, the machine-wide one, and a place outside the configuration folder for
    // the link to point to.
    struct Paths {
        std::string user, machine, elsewhere;
    };
    // setUp runs before the save. check runs after it and gets the bytes that a successful save
    // writes.
    struct Case {
        const char* name;
        std::function<void(const Paths&)> setUp;
        bool written;
        std::function<void(const Paths&, const std::string& saved)> check;
    };
    // The mode is set after writing, for two reasons: the process's mask cannot alter it then, and
    // a read-only mode does not get in the way of the write.
    auto make = [](const std::string& path, const std::string& bytes, mode_t mode) {
        fs::create_directories(fs::path(path).parent_path());
        testsupport::WriteFile(path, bytes);
        ::chmod(path.c_str(), mode);
    };
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // Drops the file type bits and keeps the permission and special bits.
        return st.st_mode & 07777;
    };
    // Only a privileged process may give a file to any group it likes, so the group is tested
    // under root alone; the mode is tested either way.
    const bool root = ::geteuid() == 0;
    const std::vector<Case> cases = {
        {"a private file stays private", [&](const Paths& p) { make(p.user, "old", 0600); }, true,
         [&](const Paths& p, const std::string& saved) {
             EXPECT_EQ(ReadFile(p.user), saved);
             EXPECT_EQ(modeOf(p.user), 0600u);
         }},
        {"mode and group are kept",
         [&](const Paths& p) {
             make(p.user, "old", 0640);
             if (root) {
                 // A user number of -1 leaves the owner as it is, so only the group changes.
                 ASSERT_EQ(::chown(p.user.c_str(), uid_t(-1), 4242), 0);
             }
         },
         true,
         [&](const Paths& p, const std::string& saved) {
             EXPECT_EQ(ReadFile(p.user), saved);
             EXPECT_EQ(modeOf(p.user), 0640u);
             struct stat st {};
             ::stat(p.user.c_str(), &st);
             if (root) {
                 EXPECT_EQ(st.st_gid, 4242u);
             }
         }},
        {"a link is saved through and stays a link",
         [&](const Paths& p) {
             make(p.elsewhere, "old", 0644);
             fs::create_directories(fs::path(p.user).parent_path());
             // A relative target counts from the folder the link lies in, not from the working
             // directory: two levels up from .config is the folder that holds the home, and
             // elsewhere lies there.
             fs::create_symlink("../../elsewhere/prefs", p.user);
         },
         true,
         [&](const Paths& p, const std::string& saved) {
             // A save that put a new file in place of the link would fail here, even with the
             // right bytes in it.
             EXPECT_TRUE(fs::is_symlink(p.user));
             EXPECT_EQ(ReadFile(p.elsewhere), saved);
             EXPECT_EQ(modeOf(p.elsewhere), 0644u);
         }},
        {"a locked file is refused", [&](const Paths& p) { make(p.user, "old", 0444); }, false,
         [&](const Paths& p, const std::string&) {
             // Root could write this file in spite of its mode, and the case runs under root too,
             // so the refusal cannot rest on a failed open alone.
             EXPECT_EQ(ReadFile(p.user), "old");
             EXPECT_EQ(modeOf(p.user), 0444u);
             EXPECT_EQ(SFile(FSSpec::FromPath(p.user)).IsLocked(), true);
         }},
        {"the machine's file is read, the user's written",
         [&](const Paths& p) { make(p.machine, "machine", 0644); }, true,
         [&](const Paths& p, const std::string& saved) {
             // The save has to create the user's file and leave the machine's as it was. The new
             // file gets its creator and type although there was no earlier one to take them from.
             EXPECT_EQ(ReadFile(p.machine), "machine");
             EXPECT_EQ(ReadFile(p.user), saved);
             SFile file(FSSpec::FromPath(p.user));
             EXPECT_EQ(file.GetCreator(), FourCC("Larc"));
             EXPECT_EQ(file.GetType(), FourCC("pref"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, so that files and links of one case do not reach the next.
        testsupport::StFakeHome home;
        const std::string name = "Wisp\xE2\x84\xA2 Preferences";
        const Paths paths{home.Home() + "/.config/" + name, home.Machine() + "/xdg/" + name,
                          home.Root() / "elsewhere/prefs"};
        c.setUp(paths);
        // Also installs the global set that the next line saves, so the call is needed for more
        // than its result.
        const std::string saved = SavedForm("system");
        EXPECT_EQ(Prefs::Get()->ToPreferencesFile(), c.written);
        c.check(paths, saved);
    }
    // There is no fixture here to clear the global set.
    Prefs::SetGlobalPrefs(nullptr);
}

TEST_F(PreferenceStore, ADamagedFileKeepsTheSettingsBeforeTheDamageAndIsMovedAside) {
    LoadApplicationResourcesForTests(); // for the warning
    WispPrefs::Initialize();
    Prefs* prefs = Prefs::Get();
    prefs->mCreator = "Ann";
    prefs->mLeftMargin = 17;
    prefs->mTextFont = "Café Sans";
    ASSERT_TRUE(prefs->ToPreferencesFile());
    const std::string whole = ReadFile(PreferencesPath());
    // Cut inside the text font's setting: the two before it are whole, it is not.
    const std::size_t font = whole.find("<TextFont >");
    // Has to hold before the cut below: adding to npos would wrap round to a small number.
    ASSERT_NE(font, std::string::npos);
    ASSERT_LT(whole.find("<LeftMargin >"), font);
    // The tag takes 11 characters, so 14 keep a blank and the first two letters of the name as
    // well. The text breaks off inside the value, with neither this element nor the root closed.
    const std::string cut = whole.substr(0, font + 14);
    testsupport::WriteFile(PreferencesPath(), cut);

    auto& display = toolbox::HeadlessDisplay::Get();
    // Forgets earlier alerts, so that those found below belong to this start.
    display.Reset();
    WispPrefs::Initialize();
    // The answer is true in spite of the damage, because some settings could be read.
    EXPECT_TRUE(Prefs::Get()->FromPreferencesFile());
    EXPECT_EQ(Prefs::Get()->mCreator, "Ann");
    EXPECT_EQ(Prefs::Get()->mLeftMargin, 17);
    EXPECT_NE(Prefs::Get()->mTextFont, "Café Sans");
    std::vector<std::string> warnings;
    for (const auto& shown : display.Shown())
        if (shown.id == 1001 && !shown.texts.empty())
            warnings.push_back(shown.texts.front());
    // Comparing the whole list also checks that the warning was shown exactly once.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "The preferences file was damaged. The settings it held before the "
                            "damage were kept, and the damaged file was moved aside as "
                            "\u201CWisp\u2122 Preferences (damaged)\u201D."});
    // The damaged file lies beside the repaired one, as it was.
    EXPECT_EQ(ReadFile(PreferencesPath() + " (damaged)"), cut);
    // Nothing in this test saves after the cut, so reading the damaged file must itself have
    // written the repaired one.
    EXPECT_EQ(ReadFile(PreferencesPath()), XMLOf(*Prefs::Get()));

    // The repaired file reads at the next start without a word; a second damage keeps the
    // first damaged file too.
    display.Reset();
    WispPrefs::Initialize();
    EXPECT_TRUE(Prefs::Get()->FromPreferencesFile());
    EXPECT_EQ(Prefs::Get()->mCreator, "Ann");
    EXPECT_TRUE(display.Shown().empty());
    // The same damage again, while the name ending in (damaged) is already taken. The second file
    // gets a number, and the first is not overwritten.
    testsupport::WriteFile(PreferencesPath(), cut);
    WispPrefs::Initialize();
    EXPECT_TRUE(Prefs::Get()->FromPreferencesFile());
    EXPECT_EQ(ReadFile(PreferencesPath() + " (damaged 2)"), cut);
    EXPECT_EQ(ReadFile(PreferencesPath() + " (damaged)"), cut);

    // Text that is no preferences file at all is not taken for a damaged one.
    display.Reset();
    // Long enough to pass the size limit and broken as well, but its root is not preferences. It
    // stays where it is, with no warning and no repair.
    testsupport::WriteFile(PreferencesPath(), "<other>" + std::string(200, 'x'));
    WispPrefs::Initialize();
    EXPECT_FALSE(Prefs::Get()->FromPreferencesFile());
    EXPECT_TRUE(display.Shown().empty());
    EXPECT_EQ(ReadFile(PreferencesPath()), "<other>" + std::string(200, 'x'));
}
