#pragma once
// The note model's classes, declared.

class AbstractTextStyle;
class Content;
class FgvPicDes;
class MacStyleHandle;
class PicDes;
class PicList;
class PicturePositionComparator;
class SpanBundle;
class StyleElement;
class TextPosition;
class TextSpan;
class TStyle;
