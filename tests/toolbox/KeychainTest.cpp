/*
 * Checks the keychain both with a secret service and without one. With it, results are compared
 * with the service's own content, read and written through helpers that go round Keychain. Without
 * it, a child process checks that a secret can be found again during the run although storing it
 * reports NotSaved.
 */
#include "toolbox/sys/Keychain.h"
#include "support/SecretService.h"

#include <gtest/gtest.h>

using toolbox::Keychain;
using toolbox::KeychainEntry;

namespace {

// Reads the service directly, so a secret that Keychain merely remembers cannot pass for one that
// was stored.
std::optional<std::string> InService(const KeychainEntry& e) {
    return testsupport::InSecretService(e.key, e.server, e.user);
}

bool PutInService(const KeychainEntry& e, const std::string& secret) {
    return testsupport::PutInSecretService(e.key, e.server, e.user, secret);
}

class KeychainWithService : public ::testing::Test {
protected:
    void SetUp() override { QF_REQUIRE_SECRET_SERVICE(); }
};

} // namespace

TEST_F(KeychainWithService, StoresUpdatesAndRemovesSecretsInTheService) {
    const KeychainEntry mail{"MailPassword", "mail.example.org", "ann"};
    const KeychainEntry other{"MailPassword", "mail.example.org", "bob"};

    // The two escapes are one non-ASCII character in UTF-8, to show that the bytes come back
    // unchanged.
    EXPECT_EQ(Keychain::Store(mail, "s3cr\xC3\xA9t"), Keychain::Outcome::Saved);
    EXPECT_EQ(InService(mail), "s3cr\xC3\xA9t");
    EXPECT_EQ(InService(other), std::nullopt); // the user is part of the name
    EXPECT_EQ(Keychain::Store(mail, "s3cr\xC3\xA9t"), Keychain::Outcome::Unchanged);

    EXPECT_EQ(Keychain::Store(mail, "newer"), Keychain::Outcome::Saved);
    EXPECT_EQ(InService(mail), "newer");
    EXPECT_EQ(Keychain::Find(mail), "newer");

    EXPECT_EQ(Keychain::Store(mail, ""), Keychain::Outcome::Saved);
    EXPECT_EQ(InService(mail), std::nullopt);
}

TEST_F(KeychainWithService, FindsWhatAnotherRunStored) {
    const KeychainEntry weblog{"WeblogPassword", "blog.example.org/xmlrpc", "ann"};
    // Written behind Keychain's back, so Find has to ask the service and cannot answer from an
    // earlier Store.
    ASSERT_TRUE(PutInService(weblog, "from before"));
    EXPECT_EQ(Keychain::Find(weblog), "from before");
    EXPECT_EQ(Keychain::Find({"WeblogPassword", "blog.example.org/xmlrpc", "nobody"}),
              std::nullopt);
}

// What the child process checks, as its exit code: the number of failed expectations.
int KeptForThisRunOnly() {
    const KeychainEntry mail{"MailPassword", "mail.example.org", "ann"};
    int failures = 0;
    // The comparison binds tighter than +=, so each failed check adds 1. Their order matters: the
    // first needs a keychain that has seen nothing, and the later ones rely on the Store between
    // them.
    failures += Keychain::Find(mail) != std::nullopt;
    failures += Keychain::Store(mail, "s3cret") != Keychain::Outcome::NotSaved;
    failures += Keychain::Find(mail) != "s3cret";
    failures += Keychain::Store(mail, "s3cret") != Keychain::Outcome::Unchanged;
    failures += Keychain::Find({"MailPassword", "mail.example.org", "bob"}) != std::nullopt;
    return failures;
}

// Run in a child process of its own, which has never seen a session bus.
TEST(KeychainWithoutService, KeepsSecretsForThisRunOnly) {
    // In this style the child starts the test program afresh instead of continuing from a fork, so
    // it inherits no keychain state from tests that ran before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(KeptForThisRunOnly()), ::testing::ExitedWithCode(0), "");
}
