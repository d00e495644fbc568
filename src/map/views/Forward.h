/*
 * Lets headers name these classes by pointer or reference without including their definitions,
 * which keeps include dependencies down.
 */
#pragma once
// The classes of the hierarchical views, declared.

class AppearanceCommands;
class ChartKeyPolicy;
class ChartView;
class ColumnDragTask;
class ColumnHeader;
class HMapView;
class KeyPolicy;
class KeyTable;
class LarchMapKeyPolicy;
class LarchMapView;
class MapKeyPolicy;
class MapView;
class OutlineKeyPolicy;
class OutlView;
class StatusText;
class TreemapKeyPolicy;
class TreemapView;
