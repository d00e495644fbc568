// The shared main of the test executables.

#include "support/TempFolder.h"
#include "toolbox/media/MediaFramework.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test may reach the desktop's own session bus, whose keyring holds the user's real
    // secrets: the session bus is a socket that is not there, until a test starts a private
    // one (support/SecretService.h).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillfern-tests-have-no-bus", 1);
    // Nor may the configuration files of the user running the tests reach a document: the
    // application's data folders are empty ones of the run's own, unless a test makes a home
    // of its own (support/TempFolder.h).
    const testsupport::TempFolder data;
    ::setenv("XDG_DATA_HOME", (data / "home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (data / "machine").c_str(), 1);
    // Nor any sound device: sound plays to a sink that takes it in time and drops it, and
    // recording hears a test signal, short and the same every time.
    toolbox::media::SetAudioOutput("fakesink sync=true");
    toolbox::media::SetAudioInput(
        "audiotestsrc num-buffers=4 samplesperbuffer=1024 wave=sine freq=440");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
