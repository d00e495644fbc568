#pragma once
// The document subsystem's classes, declared.

class HypertextDoc;
class ViewManager;
