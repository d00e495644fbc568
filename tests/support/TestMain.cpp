// The shared main of the test executables.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test may reach the desktop's own session bus, whose keyring holds the user's real
    // secrets: the session bus is a socket that is not there, until a test starts a private
    // one (support/SecretService.h).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillfern-tests-have-no-bus", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
