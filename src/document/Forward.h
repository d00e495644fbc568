/*
 * Lets headers name these classes in pointers and references without including their definitions;
 * code that uses their members still needs the full headers.
 */
#pragma once
// The document subsystem's classes, declared.

class Base64;
class Base64Decoder;
class BorderMenu;
class CLink;
class CMultipleUndoer;
class Colors;
class DocumentTrust;
class HypertextDoc;
class LarchColorReader;
class LarchReader;
class LarchWriter;
class LarchLinkTypeReader;
class LarchMenuReader;
class LinkType;
class LinkTypes;
class RuleManager;
class StInscribeAllViews;
class Stamp;
class StampMenu;
class StyleMenu;
class TrustRecord;
class ViewManager;
class Warnings;
