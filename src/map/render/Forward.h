/*
 * Names the rendering classes without defining them, enough for headers that hold only pointers or
 * references to them.
 */
#pragma once
// The classes of map rendering, declared.

class Arrow;
class BezierLinkPolicy;
class ColumnLayout;
class DrawingPolicy;
class LarchMapLayoutPolicy;
class LayoutInfo;
class LayoutMap;
class LayoutPolicy;
class LinkInfo;
class LinkPolicy;
class MapItem;
class MapLayout;
class MapLayoutInterface;
class MapLayoutPolicy;
class PlainLinkPolicy;
class Scalable;
