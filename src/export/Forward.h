#pragma once
// The export classes, declared.

class ExportFileManager;
class ExportFolder;
class Exporter;
class HTMLExporter;
class HTMLMarkup;
class TextExporter;
