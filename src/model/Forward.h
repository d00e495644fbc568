/*
 * Lets a header that only points or refers to these classes name them without including their
 * definitions.
 */
#pragma once
// The note model's classes, declared.

class AbstractTextStyle;
class Attribute;
class ConstNodeVector;
class Content;
class FgvPicDes;
class Linked;
class MacStyleHandle;
class Node;
class NodeID;
class NodeVector;
class NullAttribute;
class PicDes;
class PicList;
class PicturePositionComparator;
class Props;
class SpanBundle;
class StValue;
class StyleElement;
class TextPosition;
class TextSpan;
class TStyle;
class Value;
