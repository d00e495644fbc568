#pragma once
// The classes of the secondary windows and palettes, declared.

class AttributeColumnView;
class AttributeDragTask;
class AttributeEditor;
class AttributeList;
class AttributeView;
class AttributeViewPanel;
class CAttributeList;
class CTextFind;
class HypertextViewPalette;
class InPlaceValueEditor;
class NetStatus;
class SystemAttributePane;
class TextFind;
class UpdateView;
class UserAttributePane;
class HistoryView;
class LocateView;
class PathView;
