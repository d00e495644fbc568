/*
 * Lets headers name the text engine's types through pointers and references without including
 * their definitions; code that needs a size or member includes the defining header.
 */
#pragma once
// The text engine's classes, declared.

struct ScrpSTElement;
struct WESoup;
struct OpaqueWEReference;
struct LongPt;
struct LongRect;

namespace toolbox::text {
struct CharStyle;
struct ParagraphFormat;
struct EmbeddedObject;
struct TextFragment;
struct PaintRequest;
class Engine;
class Layout;
class RTFReader;
class RTFWriter;
class ScrapCodec;
class TextModel;
class TextPainter;
class TextPrintSession;
class TextUnits;
class TextView;
class UndoStack;
template <class T> class RunList;
} // namespace toolbox::text
