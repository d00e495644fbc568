/*
 * Checks how settings and the list of helper applications are read from XML files, and what stands
 * in when a file is missing, malformed or unreadable. Constructing a Config reads the shipped file
 * and then the user's, each overriding what came before. The helper list is static and built once,
 * guarded by a flag, so the fixture resets both around each test. Problems in a file appear as
 * alerts recorded by the headless display.
 */
#include "app/Config.h"
#include "app/Helpers.h"
#include "app/WispPrefs.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Locations.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

// The application laid out as shipped, its configuration folder empty, under a home of its
// own; the helper list not built yet.
class Configuration : public ::testing::Test {
protected:
    void SetUp() override {
        LoadApplicationResourcesForTests();
        toolbox::HeadlessDisplay::Get().Reset();
        mShipped = mHome.Root() / "Quillfern.app/Contents/MacOS/config";
        fs::create_directories(mShipped);
        WriteFile(mHome.Root() / "Quillfern.app/Contents/MacOS/quillfern", "");
        // The shipped configuration folder is found from the application's path, so this must
        // point into the fake bundle before a Config is constructed.
        toolbox::Locations::SetApplicationPath(mHome.Root() /
                                               "Quillfern.app/Contents/MacOS/quillfern");
        mUser = mHome.Home() + "/.local/share/Wisp";
        fs::create_directories(mUser);
        // The list and its flag outlive a test. If the flag stayed set, ForHTML would answer with
        // the list of an earlier test.
        Helpers::html.Clear();
        Helpers::sInitialized = false;
    }
    void TearDown() override {
        toolbox::Locations::SetApplicationPath({});
        Helpers::html.Clear();
        Helpers::sInitialized = false;
        Prefs::SetGlobalPrefs(nullptr);
    }

    void UserFile(const std::string& name, const std::string& text) const {
        WriteFile(mUser + "/" + name, text);
    }

    testsupport::StFakeHome mHome;
    std::string mShipped;
    std::string mUser;
};

} // namespace

TEST_F(Configuration, DefaultsStandWhereTheFileSaysNothing) {
    const Config none;
    EXPECT_EQ(none.RecentPostLimit, 20);
    EXPECT_EQ(none.RecentFileLimit, 7);
    EXPECT_EQ(none.UniqueValueLimit, 20);
    EXPECT_EQ(none.TechnoratiMethod, "weblogUpdates.ping");
    EXPECT_TRUE(none.TechnoratiServer.ends_with("/rpc/ping"));
    EXPECT_TRUE(none.WeblogsComServer.ends_with("/RPC2"));
    EXPECT_TRUE(none.FeedsterServer.ends_with("/ping"));
    EXPECT_EQ(none.GoogleServer, "");
    EXPECT_EQ(none.GoogleMethod, "");
    EXPECT_EQ(none.SiteServer, "");
    EXPECT_EQ(none.WeblogAppKey, ""); // no key is built in

    // Unlike the case above, a file is found and read here, but it has no keys.
    UserFile("config.xml", "<config/>");
    const Config empty;
    EXPECT_EQ(empty.RecentFileLimit, 7);
    EXPECT_EQ(empty.WeblogsComServer, none.WeblogsComServer);
}

TEST_F(Configuration, TheFileOverridesKeyByKeyTheLaterElementWinning) {
    // Sets 5 in the shipped copy, so a result of 0 below shows that the user's unreadable number
    // replaces it and does not fall back to it.
    WriteFile(mShipped + "/config.xml", "<c><RecentPostLimit>5</RecentPostLimit></c>");
    UserFile("config.xml", "<anything>\n"
                           "  <RecentFileLimit>12</RecentFileLimit>\n"
                           "  <UniqueValueLimit>8</UniqueValueLimit>\n"
                           "  <UniqueValueLimit>30 values</UniqueValueLimit>\n"
                           "  <RecentPostLimit>many</RecentPostLimit>\n"
                           "  <GoogleServer>http://ping.example.org/?a=1&amp;b=2</GoogleServer>\n"
                           "  <Unknown>1</Unknown>\n"
                           "  <group><TechnoratiMethod>nested</TechnoratiMethod></group>\n"
                           "</anything>\n");
    const Config config;
    EXPECT_EQ(config.RecentFileLimit, 12);
    // The later of two equal keys wins over 8, and the number is taken from the leading digits of
    // "30 values".
    EXPECT_EQ(config.UniqueValueLimit, 30);
    EXPECT_EQ(config.RecentPostLimit, 0); // the user's copy wins, and "many" is no number
    EXPECT_EQ(config.GoogleServer, "http://ping.example.org/?a=1&b=2");
    // The key inside <group> is ignored: only direct children of the root count, while the root's
    // own name does not matter.
    EXPECT_EQ(config.TechnoratiMethod, "weblogUpdates.ping");
}

TEST_F(Configuration, AMalformedFileLeavesTheDefaultsAndIsReported) {
    UserFile("config.xml", "<config><RecentFileLimit>12</RecentFileLimit>\n<oops></config>");
    const Config config;
    // The 12 stands before the error and is well formed by itself, yet it is not applied: a file
    // that fails to parse changes nothing.
    EXPECT_EQ(config.RecentFileLimit, 7);
    const auto& shown = toolbox::HeadlessDisplay::Get().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, 1001);
    ASSERT_FALSE(shown[0].texts.empty());
    EXPECT_NE(shown[0].texts[0].find("(line 2)"), std::string::npos);
}

TEST_F(Configuration, HelpersComeFromTheirFileOnce) {
    UserFile("html_helpers.xml",
             "<helpers>\n"
             "  <helper name=\"Firefox\" signature=\"MOZB\"/>\n"
             "  <app name=\"Caf\xC3\xA9\" signature=\"\xC2\xA9rch\"/>\n" // "©rch" in UTF-8
             "  <helper name=\"Short\" signature=\"ab\"/>\n"
             "  <helper signature=\"none\"/>\n"
             "</helpers>\n");
    const Helpers helpers = Helpers::ForHTML();
    // The <app> element counts like <helper>, and an entry without a name is kept with an empty
    // one.
    ASSERT_EQ(helpers.GetCount(), 4);
    EXPECT_EQ(helpers.GetName(0), "Firefox");
    EXPECT_EQ(helpers.GetType(0), FourCC("MOZB"));
    EXPECT_EQ(helpers.GetName(1), "Caf\x8E");      // Mac Roman
    // "©" is the two bytes C2 A9 in UTF-8 but the single byte A9 in Mac Roman, so "©rch" fits four
    // bytes: A9 72 63 68.
    EXPECT_EQ(helpers.GetType(1), 0xA9726368ul);   // the byte of "©" in Mac Roman
    EXPECT_EQ(helpers.GetType(2), FourCC("ab  ")); // padded with blanks
    EXPECT_EQ(helpers.GetName(3), "");
    EXPECT_EQ(helpers.GetType("Firefox"), FourCC("MOZB"));
    EXPECT_EQ(helpers.GetType("firefox"), FourCC("????")); // case counts
    EXPECT_EQ(helpers.GetTypes().size(), 4u);

    UserFile("html_helpers.xml", "<helpers/>");
    EXPECT_EQ(Helpers::ForHTML().GetCount(), 4); // built once
}

TEST_F(Configuration, HelpersFallBackToTheBuiltInListOnlyWhenTheFileCannotBeRead) {
    const Helpers missing = Helpers::ForHTML();
    // A missing file gives an empty list, not the built-in one, and still marks the list as built.
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_TRUE(Helpers::sInitialized);

    // Without this the list would count as built and the unreadable file would never be tried.
    Helpers::sInitialized = false;
    fs::create_directory(mUser + "/html_helpers.xml"); // there, but no file to read
    WispPrefs::Initialize(); // builds the list with the global preferences
    EXPECT_TRUE(Helpers::sInitialized);
    const Helpers builtIn = Helpers::html;
    ASSERT_EQ(builtIn.GetCount(), 8);
    EXPECT_EQ(builtIn.GetName(0), "Netscape");
    EXPECT_EQ(builtIn.GetType("BBEdit"), FourCC("R*ch"));
    EXPECT_EQ(builtIn.GetName(7), "Simple Text");

    // The preferences name helpers; "TextEdit", their text default, is not in the list.
    EXPECT_EQ(Prefs::Get()->GetHTMLCreator(), FourCC("Sfri"));
    EXPECT_EQ(Prefs::Get()->GetExportTextCreator(), FourCC("????"));
}

TEST_F(Configuration, TheShippedFilesHoldTheBuiltInSettings) {
    // Constructed before the shipped files are copied in, so it holds the built-in values alone.
    const Config builtIn;
    fs::copy(QF_RESOURCES "/config", mShipped,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Every field is set by the shipped file, to the built-in value.
    Config shipped;
    // Overwrites what the constructor has read with values no setting has by default. Initialize
    // then reads the files again, so a key absent from the shipped file keeps its marker and fails
    // the comparison below.
    shipped.RecentPostLimit = shipped.RecentFileLimit = shipped.UniqueValueLimit = -1;
    shipped.TechnoratiServer = shipped.TechnoratiMethod = shipped.WeblogsComServer =
        shipped.WeblogsComMethod = shipped.FeedsterServer = shipped.FeedsterMethod =
            shipped.GoogleServer = shipped.GoogleMethod = shipped.SiteServer =
                shipped.DownloadPage = "unset";
    shipped.WeblogAppKey = "unset";
    shipped.Initialize();
    EXPECT_EQ(shipped.RecentPostLimit, builtIn.RecentPostLimit);
    EXPECT_EQ(shipped.RecentFileLimit, builtIn.RecentFileLimit);
    EXPECT_EQ(shipped.UniqueValueLimit, builtIn.UniqueValueLimit);
    EXPECT_EQ(shipped.TechnoratiServer, builtIn.TechnoratiServer);
    EXPECT_EQ(shipped.TechnoratiMethod, builtIn.TechnoratiMethod);
    EXPECT_EQ(shipped.WeblogsComServer, builtIn.WeblogsComServer);
    EXPECT_EQ(shipped.WeblogsComMethod, builtIn.WeblogsComMethod);
    EXPECT_EQ(shipped.FeedsterServer, builtIn.FeedsterServer);
    EXPECT_EQ(shipped.FeedsterMethod, builtIn.FeedsterMethod);
    EXPECT_EQ(shipped.GoogleServer, builtIn.GoogleServer);
    EXPECT_EQ(shipped.GoogleMethod, builtIn.GoogleMethod);
    EXPECT_EQ(shipped.SiteServer, builtIn.SiteServer);
    EXPECT_EQ(shipped.DownloadPage, builtIn.DownloadPage);
    EXPECT_EQ(shipped.WeblogAppKey, builtIn.WeblogAppKey);

    // Taken before Default(), which refills the shared Helpers::html with the built-in list to
    // compare against.
    const Helpers fromFile = Helpers::ForHTML();
    Helpers::Default();
    ASSERT_EQ(fromFile.GetCount(), Helpers::html.GetCount());
    for (int i = 0; i < fromFile.GetCount(); ++i) {
        EXPECT_EQ(fromFile.GetName(i), Helpers::html.GetName(i));
        EXPECT_EQ(fromFile.GetType(i), Helpers::html.GetType(i));
    }
    // An alert here would mean that one of the shipped files could not be read.
    EXPECT_TRUE(toolbox::HeadlessDisplay::Get().Shown().empty());
}
