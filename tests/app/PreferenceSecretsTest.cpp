#include "app/PreferenceItem.h"
#include "app/WispPrefs.h"
#include "support/Resources.h"
#include "support/SecretService.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LView.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string XMLOf(const Prefs& prefs) {
    std::ostringstream out;
    prefs.ToXML(out);
    return out.str();
}

// The mail pane's password field, typed into.
void TypePassword(Prefs& prefs, const std::string& password) {
    LView pane(510);
    auto* field = static_cast<LEditText*>(
        pane.AddSubPane(std::make_unique<LEditText>(9133, Rect{}, nullptr, "", 0, 9133)));
    field->SetText(password);
    prefs.FindItemNamed("MailPassword")->Get(&pane);
}

// The private service lasts as long as the test program: each test has accounts of its own.
class PreferenceSecrets : public ::testing::Test {
protected:
    void SetUp() override {
        QF_REQUIRE_SECRET_SERVICE();
        WispPrefs::Initialize();
        mPrefs = Prefs::Get();
    }
    void TearDown() override { Prefs::SetGlobalPrefs(nullptr); }

    testsupport::StFakeHome mHome;
    Prefs* mPrefs = nullptr;
};

} // namespace

TEST_F(PreferenceSecrets, ATypedPasswordGoesToTheSecretServiceAndNowhereElse) {
    mPrefs->mMailHost = "mail.example.org";
    mPrefs->mMailUser = "ann";
    TypePassword(*mPrefs, "pa55 w\x8Ard"); // Mac Roman, as the plain form of the field takes it
    EXPECT_EQ(mPrefs->mMailPassword, "pa55 w\xC3\xA4rd");
    // Typing alone keeps nothing: a dialog may yet be cancelled.
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "mail.example.org", "ann"),
              std::nullopt);

    ASSERT_TRUE(mPrefs->ToPreferencesFile());
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "mail.example.org", "ann"),
              "pa55 w\xC3\xA4rd");
    const std::string file =
        testsupport::ReadFile(mHome.Home() + "/.config/Wisp\xE2\x84\xA2 Preferences");
    EXPECT_NE(file.find("<MailUser > ann</MailUser>"), std::string::npos);
    EXPECT_EQ(file.find("pa55"), std::string::npos);
    EXPECT_EQ(file.find("Password"), std::string::npos);

    const std::unique_ptr<Prefs> document = mPrefs->Clone();
    EXPECT_EQ(document->mMailPassword, "pa55 w\xC3\xA4rd");
    EXPECT_EQ(XMLOf(*document).find("pa55"), std::string::npos);
}

TEST_F(PreferenceSecrets, ReadingTakesEachAccountsPasswordFromTheService) {
    ASSERT_TRUE(testsupport::PutInSecretService("WeblogPassword", "blog.example.org", "ann",
                                                "from the keyring"));
    ASSERT_TRUE(testsupport::PutInSecretService("SimplenotePassword", "Simplenote",
                                                "ann@example.org", "notes"));
    mPrefs->mWeblogServer = "blog.example.org";
    mPrefs->mWeblogUser = "ann";
    mPrefs->mSimplenoteEmail = "ann@example.org";
    mPrefs->mMailHost = "mail.example.org";
    mPrefs->mMailUser = "carol";
    mPrefs->mMailPassword = "someone else's";
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->mWeblogPassword, "from the keyring");
    EXPECT_EQ(mPrefs->mSimplenotePassword, "notes");
    EXPECT_EQ(mPrefs->mMailPassword, ""); // none is kept for this account

    // A document for another account copies the global settings, and then reads its own.
    const std::unique_ptr<Prefs> document = mPrefs->Clone();
    document->mWeblogUser = "bob";
    document->Finish();
    EXPECT_EQ(document->mWeblogPassword, "");
}

TEST_F(PreferenceSecrets, APasswordAnOlderFileCarriedInTheClearMovesToTheService) {
    mPrefs->mMailHost = "pop.example.org";
    mPrefs->mMailUser = "dave";
    std::istringstream old("MailPassword old-secret\nToolbarX 5\n");
    mPrefs->FromStream(old);
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->mMailPassword, "old-secret");
    EXPECT_EQ(mPrefs->mToolbarX, 5);
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "pop.example.org", "dave"),
              "old-secret");
    EXPECT_EQ(XMLOf(*mPrefs).find("old-secret"), std::string::npos);

    // An empty password in the clear, as older files wrote for accounts without one, leaves
    // the kept one.
    mPrefs->FindItemNamed("MailPassword")->FromXML(" ");
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->mMailPassword, "old-secret");
}

namespace {

// What the child process checks, as its exit code: the number of failed expectations.
int KeptForThisRunOnly() {
    LoadApplicationResourcesForTests();
    testsupport::StFakeHome home;
    auto& display = toolbox::HeadlessDisplay::Get();
    display.Reset();
    WispPrefs::Initialize();
    Prefs* prefs = Prefs::Get();
    prefs->mMailHost = "mail.example.org";
    prefs->mMailUser = "ann";
    int failures = 0;

    TypePassword(*prefs, "s3cret");
    failures += !display.Shown().empty(); // typing keeps nothing yet
    failures += prefs->mMailPassword != "s3cret";

    failures += !prefs->ToPreferencesFile();
    failures += display.Shown().size() != 1;
    failures += display.Shown().empty() || display.Shown()[0].id != 1001 ||
                display.Shown()[0].texts.empty() ||
                display.Shown()[0].texts[0] != "The password for \"ann\" could not be saved in "
                                               "the keyring; it is kept only until you quit.";
    const std::string file =
        testsupport::ReadFile(home.Home() + "/.config/Wisp\xE2\x84\xA2 Preferences");
    failures += file.empty() || file.find("s3cret") != std::string::npos;
    prefs->mMailPassword.clear();
    prefs->Finish(); // as after reading the file again in this run
    failures += prefs->mMailPassword != "s3cret";
    failures += display.Shown().size() != 1; // told once
    Prefs::SetGlobalPrefs(nullptr);
    return failures;
}

} // namespace

// Run in a child process of its own, which has never seen a session bus.
TEST(PreferenceSecretsWithoutService, AreKeptForThisRunAndTheUserIsTold) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(KeptForThisRunOnly()), ::testing::ExitedWithCode(0), "");
}
