/*
 * Lets headers that hold only pointers or references to these classes compile without their full
 * definitions, which keeps include chains short and breaks include cycles.
 */
#pragma once
// The document model's classes, declared.

class AttributeBundle;
class FablegroveColorAttribute;
class FablegroveColorAttributes;
class FablegroveSelectionPolicy;
class History;
class HistoryItem;
class Hypertext;
class LarchSelectionPolicy;
class Macro;
class MacroList;
class NodeIndex;
class SelectionPolicy;
class WindowData;
struct FablegroveWinStruct;
class Larch;
class LarchAttributeTable;
class BuiltInPrototypes;
class FablegroveViews;
class ViewFactory;
class Views;
class WindowMakers;
class WispViews;
