#pragma once
// The classes of the secondary windows and palettes, declared.

class AttributeDragTask;
class CTextFind;
class HypertextViewPalette;
class InPlaceValueEditor;
class NetStatus;
class TextFind;
class UpdateView;
class HistoryView;
class LocateView;
class PathView;
