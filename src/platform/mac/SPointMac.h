#pragma once
// Points on the drawing port.

#include "platform/SPoint.h"

class SPointMac : public SPointImpl {
public:
    SPoint GetMouse() override;
    SPoint LocalToGlobal(const SPoint* p) override;
};
