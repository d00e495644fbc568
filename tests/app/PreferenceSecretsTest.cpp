#include "app/PreferenceItem.h"
#include "app/WispPrefs.h"
#include "support/SecretService.h"
#include "support/TempFolder.h"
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
    mPrefs->MailHost = "mail.example.org";
    mPrefs->MailUser = "ann";
    TypePassword(*mPrefs, "pa55 w\x8Ard"); // Mac Roman, as the field holds it
    EXPECT_EQ(mPrefs->MailPassword, "pa55 w\x8Ard");
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "mail.example.org", "ann"),
              "pa55 w\xC3\xA4rd");

    ASSERT_TRUE(mPrefs->ToPreferencesFile());
    const std::string file =
        testsupport::ReadFile(mHome.Home() + "/.config/Wisp\xE2\x84\xA2 Preferences");
    EXPECT_NE(file.find("<MailUser > ann</MailUser>"), std::string::npos);
    EXPECT_EQ(file.find("pa55"), std::string::npos);
    EXPECT_EQ(file.find("Password"), std::string::npos);

    const std::unique_ptr<Prefs> document = mPrefs->Clone();
    EXPECT_EQ(document->MailPassword, "pa55 w\x8Ard");
    EXPECT_EQ(XMLOf(*document).find("pa55"), std::string::npos);
}

TEST_F(PreferenceSecrets, ReadingTakesEachAccountsPasswordFromTheService) {
    ASSERT_TRUE(testsupport::PutInSecretService("WeblogPassword", "blog.example.org", "ann",
                                                "from the keyring"));
    ASSERT_TRUE(testsupport::PutInSecretService("SimplenotePassword", "Simplenote",
                                                "ann@example.org", "notes"));
    mPrefs->WeblogServer = "blog.example.org";
    mPrefs->WeblogUser = "ann";
    mPrefs->SimplenoteEmail = "ann@example.org";
    mPrefs->MailHost = "mail.example.org";
    mPrefs->MailUser = "carol";
    mPrefs->MailPassword = "someone else's";
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->WeblogPassword, "from the keyring");
    EXPECT_EQ(mPrefs->SimplenotePassword, "notes");
    EXPECT_EQ(mPrefs->MailPassword, ""); // none is kept for this account

    // A document for another account copies the global settings, and then reads its own.
    const std::unique_ptr<Prefs> document = mPrefs->Clone();
    document->WeblogUser = "bob";
    document->Finish();
    EXPECT_EQ(document->WeblogPassword, "");
}

TEST_F(PreferenceSecrets, APasswordAnOlderFileCarriedInTheClearMovesToTheService) {
    mPrefs->MailHost = "pop.example.org";
    mPrefs->MailUser = "dave";
    std::istringstream old("MailPassword old-secret\nToolbarX 5\n");
    mPrefs->FromStream(old);
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->MailPassword, "old-secret");
    EXPECT_EQ(mPrefs->ToolbarX, 5);
    EXPECT_EQ(testsupport::InSecretService("MailPassword", "pop.example.org", "dave"),
              "old-secret");
    EXPECT_EQ(XMLOf(*mPrefs).find("old-secret"), std::string::npos);

    // An empty password in the clear, as older files wrote for accounts without one, leaves
    // the kept one.
    mPrefs->FindItemNamed("MailPassword")->FromXML(" ");
    mPrefs->Finish();
    EXPECT_EQ(mPrefs->MailPassword, "old-secret");
}
