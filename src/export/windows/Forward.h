#pragma once
// The export windows' classes, declared.

class ExportPreview;
class HTMLPane;
class HTMLView;
class SmoothTextView;
class TemplateMenu;
