#pragma once
// The classes of the secondary windows and palettes, declared.

class AttributeDragTask;
class CLinkList;
class CLinkView;
class CTextFind;
class HypertextViewPalette;
class InPlaceValueEditor;
class LinkDragTask;
class LinkList;
class LinkView;
class NetStatus;
class TextFind;
class UpdateView;
