#pragma once
// The foundation's classes, declared.

class ActionList;
class ActionListParser;
class ArgList;
class ArgListParser;
class BraceParser;
class DotParser;
class EntityParser;
class NotAFile;
class ParenParser;
class Parser;
class PString;
class QuoteParser;
class SetList;
class SFile;
class Transformer;
class TransformerCapitalize;
class TransformerFirstWord;
class TransformerLastWord;
class TransformerLowerCase;
class TransformerUpperCase;
class Unicoder;
class UnicodeString;
class Version;
class VersionResource;
