#pragma once
// The classes of the map pane, declared.

class AbstractView;
class EnactmentPane;
class MapPane;
class MapScale;
class SEvent;
class SEventImpl;
class SMacEvent;
