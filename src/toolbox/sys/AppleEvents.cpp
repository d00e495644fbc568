#include "toolbox/sys/AppleEvents.h"

#include "toolbox/sys/Memory.h"

void AEDisposeDesc(AEDesc* desc) {
    if (desc == nullptr)
        return;
    DisposeHandle(desc->dataHandle);
    *desc = AEDesc{};
}
