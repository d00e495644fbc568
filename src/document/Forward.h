#pragma once
// The document subsystem's classes, declared.

class CMultipleUndoer;
class HypertextDoc;
class StInscribeAllViews;
class ViewManager;
