/*
 * Moves the port's pen and draws lines from it, with coordinates narrowed to 16 bits.
 */
#include "platform/mac/SLineMac.h"

#include "platform/Platform.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/QuickDraw.h"

SLineImpl* Platform::SLineHelper() { return new SLineMac; }

void SLineMac::MoveTo(const SPoint& p) { ::MoveTo(SInt16(p.x), SInt16(p.y)); }
void SLineMac::LineTo(const SPoint& p) { ::LineTo(SInt16(p.x), SInt16(p.y)); }
