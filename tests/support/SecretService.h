#pragma once
// A private Secret Service for the tests: a D-Bus session bus of its own with gnome-keyring
// on it, started once per test program by tests/support/secret-service-session and stopped
// by that script when the program ends (its standard input, a pipe held here, then closes).
//
// Every test program starts with a session bus address that leads nowhere (TestMain), so no
// test ever reaches the desktop's own keyring; the keychain there has no service, which is
// what the tests of that path need. A program that has once talked to the private bus keeps
// it, so tests of the path without a service run in a child process of their own.

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <unistd.h>

extern char** environ;

namespace testsupport {

// The address of the private bus, started on first use and made the session bus of this
// program; empty when it could not be started.
inline const std::string& PrivateSecretService() {
    static const std::string address = [] {
        const std::string script = QF_FIXTURES "/../support/secret-service-session";
        int toScript[2], fromScript[2];
        if (::pipe2(toScript, O_CLOEXEC) != 0 || ::pipe2(fromScript, O_CLOEXEC) != 0)
            return std::string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toScript[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromScript[1], 1);
        char* argv[] = {const_cast<char*>(script.c_str()), nullptr};
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, script.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toScript[0]);
        ::close(fromScript[1]);
        std::string line;
        char c;
        while (spawned == 0 && ::read(fromScript[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(fromScript[0]);
        // The write end stays open, and the services running, until this program ends.
        if (line.empty())
            ::close(toScript[1]);
        else
            ::setenv("DBUS_SESSION_BUS_ADDRESS", line.c_str(), 1);
        return line;
    }();
    return address;
}

// For a fixture's SetUp: the test fails when the private service cannot be had.
#define QF_REQUIRE_SECRET_SERVICE()                                                                \
    ASSERT_FALSE(::testsupport::PrivateSecretService().empty())                                    \
        << "could not start the private Secret Service (dbus-daemon, gnome-keyring)"

// The Secret Service as another program sees it: the entries the program stores, by key,
// server and user.
inline const SecretSchema* ProgramsSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.quillfern.Password";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

inline std::optional<std::string> InSecretService(const std::string& key, const std::string& server,
                                                  const std::string& user) {
    gchar* secret =
        secret_password_lookup_sync(ProgramsSchema(), nullptr, nullptr, "key", key.c_str(),
                                    "server", server.c_str(), "user", user.c_str(), nullptr);
    if (!secret)
        return std::nullopt;
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

inline bool PutInSecretService(const std::string& key, const std::string& server,
                               const std::string& user, const std::string& secret) {
    return secret_password_store_sync(ProgramsSchema(), SECRET_COLLECTION_DEFAULT, "test",
                                      secret.c_str(), nullptr, nullptr, "key", key.c_str(),
                                      "server", server.c_str(), "user", user.c_str(), nullptr);
}

} // namespace testsupport
