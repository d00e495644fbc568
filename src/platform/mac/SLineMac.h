#pragma once
// Lines on the drawing port.

#include "platform/SLine.h"

class SLineMac : public SLineImpl {
public:
    void MoveTo(const SPoint& p) override;
    void LineTo(const SPoint& p) override;
};
