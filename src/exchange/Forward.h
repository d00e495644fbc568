/*
 * Declares the exchange classes by name alone, which is enough for pointers and references to
 * them; using a member needs the class's own header.
 */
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
class MailText;
class MailThread;
class Mailer;
class NetNewsWireReader;
class OPMLReader;
class Ping;
class RFC2047;
class RemoteWeblog;
class SimplenoteImporter;
class Spreadsheet;
class SpreadsheetLine;
class TabbedTextReader;
class TextImporter;
class VCard;
