/*
 * Lets headers use pointers and references to these classes without including their definitions;
 * creating one, calling its members or deriving from it still needs the class's own header.
 */
#pragma once
// The classes of the secondary windows and palettes, declared.

class AttributeColumnView;
class AttributeDragTask;
class AttributeEditor;
class AttributeList;
class AttributeView;
class AttributeViewPanel;
class CAttributeList;
class CLinkList;
class CLinkView;
class CTextFind;
class HistoryView;
class HypertextViewPalette;
class InPlaceValueEditor;
class LinkDragTask;
class LinkList;
class LinkView;
class LocateView;
class NetStatus;
class PathView;
class SystemAttributePane;
class TextFind;
class UpdateView;
class UserAttributePane;
