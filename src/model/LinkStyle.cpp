/*
 * Turns codes 1 to 4 into flags, so 3 becomes 64 | 128 = 192; others pass unchanged.
 */
#include "model/LinkStyle.h"

unsigned long LinkStyle::Translate(unsigned long code) {
    switch (code) {
    case 1:
        return kLinear;
    case 2:
        return kCurved;
    case 3:
        return kLinear | kBold;
    case 4:
        return kCurved | kBold;
    default:
        return code;
    }
}
