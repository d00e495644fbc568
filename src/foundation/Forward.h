/*
 * Lets a header name these classes in pointers, references and function signatures without
 * including their definitions. Code that creates an object, calls its methods or derives from its
 * class still has to include the header that defines it.
 */
#pragma once
// The foundation's classes, declared.

class ActionList;
class ActionListParser;
class ArgList;
class ArgListParser;
class BraceParser;
class Change;
class ChangeHolder;
class DateTranslator;
class DateTranslatorCache;
class DotParser;
class EntityParser;
class NotAFile;
class ParenParser;
class Parser;
class PString;
class QuoteParser;
class SetList;
<<<<<<< HEAD
class SFile;
=======
class StChanges;
class StHoldChanges;
class StIgnoreChanges;
class STime;
class STimeImpl;
>>>>>>> issue-4
class Transformer;
class TransformerCapitalize;
class TransformerFirstWord;
class TransformerLastWord;
class TransformerLowerCase;
class TransformerUpperCase;
class Tree;
class TreeComparator;
class TreeComparison;
template <typename T> class TTree;
class Unicoder;
class UnicodeString;
class Version;
class VersionResource;
