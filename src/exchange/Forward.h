#pragma once
// The exchange services' classes, declared.

class Fetcher;
class ImportManager;
class Spreadsheet;
class SpreadsheetLine;
class TabbedTextReader;
class TextImporter;
class VCard;
