#pragma once
// The classes of the hierarchical views, declared.

class AbstractMapPane;
class BorderlessScrollerView;
class ChartKeyPolicy;
class ChartView;
class HMapView;
class HMapViewPolicy;
class KeyAttributeTable;
class KeyPolicy;
class KeyTable;
class LarchMapKeyPolicy;
class LarchMapView;
class MapHolder;
class MapKeyPolicy;
class MapView;
class MapViewPolicy;
class OutlineKeyPolicy;
class StatusText;
class TreemapKeyPolicy;
class TextViewPolicy;
class TreemapView;
class ViewPolicy;
class WispMapView;
