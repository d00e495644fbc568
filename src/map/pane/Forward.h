/*
 * Declares the map pane's classes without defining them, so headers can hold pointers and
 * references to them without including their definitions.
 */
#pragma once
// The classes of the map pane, declared.

class AbstractView;
class EnactmentPane;
class CMapPane;
class DropTarget;
class MapCursor;
class MapCursorImpl;
class MapCursorMac;
class MapMenuUser;
class MapPane;
class Neighborhood;
class NodeDragTask;
class NodeList;
class NodeListDrawingPolicy;
class MapScale;
class Matcher;
class Roadmap;
class SEvent;
class SEventImpl;
class SMacEvent;
class SimpleLayoutPolicy;
