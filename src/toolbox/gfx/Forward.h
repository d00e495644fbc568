/*
 * Names the drawing classes without defining them, which is enough for headers that only hold
 * pointers or references; using a member needs the class's own header.
 */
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
class StColorState;
class StPenState;
class StTextState;
class UTextDrawing;
struct OpaqueATSUStyle;
struct FontInfo;
struct PenState;

namespace toolbox {
class Canvas;
class PDFPage;
class FontCatalog;
class Region;
class TextBlock;
class TextLayout;
class IconFamily;
class IconSuite;
struct FontSpec;
struct RGBA8;
} // namespace toolbox
