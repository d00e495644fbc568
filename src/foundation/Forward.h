#pragma once
// The foundation's classes, declared.

class Change;
class ChangeHolder;
class DateTranslator;
class DateTranslatorCache;
class StChanges;
class StHoldChanges;
class StIgnoreChanges;
class STime;
class STimeImpl;
class Tree;
class TreeComparator;
class TreeComparison;
template <typename T> class TTree;
