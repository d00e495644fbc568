#pragma once
// The classes of the hierarchical views, declared.

class ChartKeyPolicy;
class ChartView;
class HMapView;
class KeyPolicy;
class KeyTable;
class LarchMapKeyPolicy;
class LarchMapView;
class MapKeyPolicy;
class MapView;
class OutlineKeyPolicy;
class StatusText;
class TreemapKeyPolicy;
class TreemapView;
