// The program's entry point: it chooses the display to run on and, until the application
// shell exists, only tells its version.

#include "BuildVersion.h"
#include "toolbox/display/gtk/DisplaySelection.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (!toolbox::InstallDisplayFromEnvironment(argc, argv))
        return 1;
    std::printf("Quillfern %s\n", QF_VERSION_STRING);
    return 0;
}
