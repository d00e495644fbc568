#pragma once
// The drawing classes of the toolbox, declared.

class CGContext;
class CGDataProvider;
class CGFunction;
class CGImage;
class CGLayer;
class CGShading;
class GrafPort;
class StClipRgnState;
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
