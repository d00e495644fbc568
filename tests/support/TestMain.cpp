// The shared main of the test executables.

#include <gtest/gtest.h>

// The font libraries keep caches for the life of the process on purpose; the leak checker
// is told so here, so that the tests run clean however they are started.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
