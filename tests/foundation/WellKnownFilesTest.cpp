/*
 * Checks where the program finds its own files: configuration, preferences, images, templates and
 * temporary items. Each test runs under a made-up home, machine folder and application bundle, so
 * nothing of the real user is read or changed. Where several places can hold a file, the tests
 * fill them from the weakest to the strongest and look it up again after each step. Lookups by
 * name may answer a file that does not exist, so finding one and its existence are checked apart.
 */
#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/sys/Locations.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WriteFile;
namespace fs = std::filesystem;

namespace {

// The application laid out as shipped, under a home and machine of the test's own.
class WellKnownFiles : public ::testing::Test {
protected:
    std::string UserEdition() const { return mHome.Home() + "/.local/share/Wisp"; }
    std::string MachineEdition() const { return mHome.Machine() + "/share/Wisp"; }

    // The two references below point into this object, so it has to be declared, and thus built,
    // before them.
    testsupport::StFakeApplication mApp;
    const testsupport::StFakeHome& mHome = mApp.Home();
    const std::string& mBundle = mApp.Bundle();
};

} // namespace

TEST_F(WellKnownFiles, ConfigurationComesFromTheUserThenTheMachineThenTheBundle) {
    // Nothing anywhere: the shipped file, though it does not exist; the user's edition
    // folder is made on the way.
    SFile config = SFile::ConfigFile("config.xml");
    EXPECT_EQ(config, SFile::BundleConfigFile("config.xml"));
    EXPECT_EQ(config.GetSpecifier().Path(), mBundle + "/MacOS/config/config.xml");
    EXPECT_TRUE(fs::is_directory(UserEdition()));

    WriteFile(mBundle + "/MacOS/config/config.xml", "shipped");
    EXPECT_EQ(SFile::ConfigFile("config.xml").Read(), "shipped");
    // The test must make the machine's folder itself; the user's was made by the first lookup.
    fs::create_directories(MachineEdition());
    WriteFile(MachineEdition() + "/config.xml", "machine");
    EXPECT_EQ(SFile::ConfigFile("config.xml").Read(), "machine");
    WriteFile(UserEdition() + "/config.xml", "user");
    EXPECT_EQ(SFile::ConfigFile("config.xml").Read(), "user");
}

TEST_F(WellKnownFiles, PreferencesAreFoundOrMadeInTheUsersFolder) {
    fs::create_directories(mHome.Machine() + "/xdg");
    WriteFile(mHome.Machine() + "/xdg/Quillfern Preferences", "machine");
    EXPECT_EQ(SFile::PreferenceFile("Quillfern Preferences").Read(), "machine");

    // With the machine's copy gone the lookup has nothing to find, so it answers a file in the
    // user's folder that already carries creator and type.
    fs::remove(mHome.Machine() + "/xdg/Quillfern Preferences");
    SFile made = SFile::PreferenceFile("Quillfern Preferences");
    EXPECT_EQ(made.UnixPath(), mHome.Home() + "/.config/Quillfern Preferences");
    EXPECT_EQ(made.GetCreator(), FourCC("Larc"));
    EXPECT_EQ(made.GetType(), FourCC("pref"));
    WriteFile(made.UnixPath(), "user");
    // The machine's copy comes back beside the user's, which must now win.
    fs::create_directories(mHome.Machine() + "/xdg");
    WriteFile(mHome.Machine() + "/xdg/Quillfern Preferences", "machine");
    EXPECT_EQ(SFile::PreferenceFile("Quillfern Preferences").Read(), "user");
}

TEST_F(WellKnownFiles, UserFoldersAndImagesPreferTheUsersCopy) {
    // Until the folder is made the answer is an invalid file, not a path to a missing folder.
    EXPECT_FALSE(SFile::UserBadgeFolder().IsValid());
    SFile badges = SFile::CreateUserFolder("badges");
    EXPECT_TRUE(badges.IsDirectory());
    EXPECT_EQ(badges.UnixPath(), UserEdition() + "/badges");
    EXPECT_EQ(SFile::UserBadgeFolder(), badges);

    // The shipped badge is answered whether it exists or not.
    EXPECT_EQ(SFile::Badge("flag").GetSpecifier().Path(), mBundle + "/Resources/badges/flag.icns");
    WriteFile(mBundle + "/Resources/badges/flag.icns", "shipped");
    EXPECT_EQ(SFile::Badge("flag").Read(), "shipped");
    WriteFile(UserEdition() + "/badges/flag.icns", "user");
    EXPECT_EQ(SFile::Badge("flag").Read(), "user");
    EXPECT_EQ(SFile::PNGBadge("flag").GetSpecifier().name, "flag.png");
    EXPECT_FALSE(SFile::Fill("paper").Exists());
}

TEST_F(WellKnownFiles, NamedImagesStayInsideTheirFolders) {
    // Names come from documents: none may reach an item outside its folder, or inside one of
    // its sub-folders, whatever lies there.
    WriteFile(mBundle + "/Resources/secret.jpg", "secret");
    // One bait for each ending, because the three lookups each add their own: a missing .png would
    // pass without proving that the name was refused.
    WriteFile(mBundle + "/Resources/secret.png", "secret");
    WriteFile(mBundle + "/Resources/secret.icns", "secret");
    fs::create_directories(mBundle + "/Resources/fill/a");
    fs::create_directories(UserEdition() + "/fill");
    for (const char* ext : {".jpg", ".png", ".icns"}) {
        WriteFile(mBundle + "/Resources/fill/a/b" + std::string(ext), "nested");
        // In classic Mac paths a colon separates folders. Read that way, "a:b" would reach the
        // nested file in fill/a and ":a" this one.
        WriteFile(mBundle + "/Resources/badges/a" + std::string(ext), "nested");
        // Here the name is plain and the link lies in the right folder; only its target is
        // outside. So checking the name is not enough, and the place it leads to counts too.
        fs::create_symlink(mBundle + "/Resources/secret" + std::string(ext),
                           mBundle + "/Resources/badges/link" + std::string(ext));
    }
    fs::create_symlink(mBundle + "/Resources/secret.jpg", UserEdition() + "/fill/link.jpg");
    const std::vector<std::pair<const char*, SFile (*)(const std::string&)>> kinds = {
        {"fill", &SFile::Fill}, {"PNG badge", &SFile::PNGBadge}, {"badge", &SFile::Badge}};
    for (const auto& [kind, find] : kinds) {
        // The explicit length of 3 keeps the NUL and the "b" after it in the name.
        for (const std::string& name :
             {std::string("../secret"), std::string("../../Resources/secret"), std::string("a/b"),
              std::string(".."), std::string("."), std::string("a:b"), std::string(":a"),
              std::string("a\0b", 3), std::string("link")}) {
            EXPECT_FALSE(find(name).Exists()) << kind << " \"" << name << '"';
        }
    }
    // A plain name, non-ASCII ones too, is still found.
    WriteFile(mBundle + "/Resources/fill/papier mâché.jpg", "shipped");
    EXPECT_EQ(SFile::Fill("papier mâché").Read(), "shipped");
    WriteFile(UserEdition() + "/fill/papier mâché.jpg", "user");
    EXPECT_EQ(SFile::Fill("papier mâché").Read(), "user");
}

TEST_F(WellKnownFiles, ShippedFoldersLieBesideTheApplication) {
    EXPECT_EQ(SFile::ApplicationFile().UnixPath(), mBundle + "/MacOS/quillfern");
    EXPECT_FALSE(SFile::StandardHTMLTemplateFile("page.html").IsValid()); // no such folder
    fs::create_directories(mBundle + "/MacOS/templates/html");
    // Only the folder has been made, not the page: the file is valid as soon as its folder exists.
    EXPECT_EQ(SFile::StandardHTMLTemplateFile("page.html").GetSpecifier().Path(),
              mBundle + "/MacOS/templates/html/page.html");
    // This one is valid as an object but stands for nothing on disk.
    EXPECT_TRUE(SFile::NoFile().IsValid());
    EXPECT_FALSE(SFile::NoFile().Exists());
    EXPECT_TRUE(SFile::IsAppplicationPath(SFile::ApplicationFile().FullPath()));
    EXPECT_FALSE(SFile::IsAppplicationPath("Macintosh HD:Users:me:notes.qfn"));
}

TEST_F(WellKnownFiles, TemporaryFilesLiveInAPrivateFolderGoneAtExit) {
    // The folder goes away when a process ends, so a child makes it and the parent looks
    // afterwards. The child reports through the pipe in three lines: the folder, the fate of the
    // first file, and the folder's mode.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // A program of its own: its temporary items, then its end.
        SFile first = SFile::TempFile("scratch");
        first.CreateFile(FourCC("????"), FourCC("????"));
        // Asking again for the same name must delete the file just created, so the first has to
        // exist before this call.
        SFile again = SFile::TempFile("scratch");
        const std::string line =
            first.Parent().UnixPath() + "\n" + (again.Exists() ? "kept" : "deleted") + "\n";
        struct stat st;
        // Mode 0700 gives access to the owner alone.
        const bool privateFolder =
            ::stat(first.Parent().UnixPath().c_str(), &st) == 0 && (st.st_mode & 0777) == 0700;
        const std::string text = line + (privateFolder ? "0700" : "open");
        (void)!::write(report[1], text.data(), text.size());
        // std::exit runs the handlers registered for the end of the program, which _exit would
        // skip. It does not destroy local objects or the fixture, so the parent's made-up home
        // stays in place.
        std::exit(0);
    }
    ::close(report[1]);
    std::string text;
    char buffer[512];
    // read returns 0 only when no write end is open any more, which is why the parent closes its
    // own first; otherwise the loop would wait forever.
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    ::close(report[0]);
    // The pipe can close before the child has fully ended, so the parent waits for it before
    // checking that the folder is gone.
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string folder = text.substr(0, text.find('\n'));
    EXPECT_TRUE(folder.starts_with(mHome.Run() + "/")) << folder;
    EXPECT_NE(text.find("\ndeleted\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("0700")) << text;
    EXPECT_FALSE(Exists(folder));
}
