#pragma once
// The text engine's classes, declared.

struct ScrpSTElement;
struct WESoup;
struct OpaqueWEReference;

namespace toolbox::text {
struct CharStyle;
struct ParagraphFormat;
struct EmbeddedObject;
struct TextFragment;
class Engine;
class RTFReader;
class RTFWriter;
class ScrapCodec;
class TextModel;
class TextUnits;
class UndoStack;
template <class T> class RunList;
} // namespace toolbox::text
