#pragma once
// The factories of the platform implementations: each makes one new implementation object,
// which lives until the process ends.

class MapCursorImpl;
class PColorImpl;
class SFontImpl;
class SLineImpl;
class SPointImpl;
class SPolygonImpl;
class SRectImpl;
class STimeImpl;

namespace Platform {
PColorImpl* PColorHelper();
SRectImpl* SRectHelper();
SPointImpl* SPointHelper();
SLineImpl* SLineHelper();
SPolygonImpl* SPolygonHelper();
SFontImpl* SFontHelper();
STimeImpl* STimeHelper();
// Each map cursor has one of its own; the caller owns it.
MapCursorImpl* MapCursorHelper();
} // namespace Platform
