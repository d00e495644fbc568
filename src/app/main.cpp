// The program's entry point. Until the application shell exists it only tells its version.

#include "BuildVersion.h"

#include <cstdio>

int main(int, char**) {
    std::printf("Quillfern %s\n", QF_VERSION_STRING);
    return 0;
}
