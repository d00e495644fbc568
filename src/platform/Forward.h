#pragma once
// The platform layer's classes, declared.

class DC;
class FPoint;
class PColor;
class PColorImpl;
class QuartzDC;
class QuickdrawDC;
class SFont;
class SFontImpl;
class SLine;
class SLineImpl;
class SLocalPoint;
class SPoint;
class SPointImpl;
class SPolygon;
class SPolygonImpl;
class SPortPoint;
class SRect;
class SRectImpl;
class Shell;
class StDC;
class StDrawingState;
class StQDAntiAliasing;
