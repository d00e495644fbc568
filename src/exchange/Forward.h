#pragma once
// The exchange services' classes, declared.

class AbstractFetchThread;
class AbstractFetcher;
class FetchThread;
class Fetcher;
class ImportManager;
class Mailer;
class NetNewsWireReader;
class Ping;
class RemoteWeblog;
class SimplenoteImporter;
class Spreadsheet;
class SpreadsheetLine;
class TabbedTextReader;
class TextImporter;
class VCard;
