#pragma once
// The classes of the map pane, declared.

class AbstractView;
class EnactmentPane;
class CMapPane;
class MapCursor;
class MapCursorImpl;
class MapCursorMac;
class MapMenuUser;
class MapPane;
class Neighborhood;
class MapScale;
class Matcher;
class SEvent;
class SEventImpl;
class SMacEvent;
