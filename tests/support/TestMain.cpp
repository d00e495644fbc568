// The shared main of the test executables.

#include <gtest/gtest.h>

#include <cstdlib>

// The font libraries keep caches for the life of the process on purpose; the leak checker
// is told so here, so that the tests run clean however they are started.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n";
}

int main(int argc, char** argv) {
    // No test may reach the desktop's own session bus, whose keyring holds the user's real
    // secrets: the session bus is a socket that is not there, until a test starts a private
    // one (support/SecretService.h).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillfern-tests-have-no-bus", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
