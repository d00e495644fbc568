/*
 * Lets headers name these classes in pointers and references; code that calls their members or
 * derives from them needs the full definitions.
 */
#pragma once
// The view framework's classes, declared.

class Changeable;
class ColorMenu;
class ColorMenus;
class CommandPolicy;
class FablegroveTextPolicy;
class FontMenu;
class HMapPolicy;
class HypertextView;
class KeyAttributesMenu;
class Linkable;
class MapMapPolicy;
class MapPolicy;
class NoTextPolicy;
class PaneSizer;
class QueryPane;
class StDontBroadcast;
class StDontListen;
class TextPolicy;
class Toolbar;
class ViewMenu;
