#pragma once
// The drawing classes of the toolbox, declared.

class CGContext;
class CGImage;
class CGLayer;
class GrafPort;
class StColorState;
struct FontInfo;
struct PenState;

namespace toolbox {
class Canvas;
class FontCatalog;
class Region;
class TextLayout;
struct FontSpec;
struct RGBA8;
} // namespace toolbox
