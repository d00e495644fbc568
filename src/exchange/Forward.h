#pragma once
// The exchange services' classes, declared.

class AbstractFetchThread;
class AbstractFetcher;
class BrindlewImporter;
class FetchThread;
class Fetcher;
class FileImport;
class FreemindReader;
class ImportManager;
class ImportWalk;
class Mailer;
class NetNewsWireReader;
class OPMLReader;
class Ping;
class RemoteWeblog;
class SimplenoteImporter;
class Spreadsheet;
class SpreadsheetLine;
class TabbedTextReader;
class TextImporter;
class VCard;
class XmlRpc;
class XmlRpcStruct;
class XmlRpcThread;
