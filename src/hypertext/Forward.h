#pragma once
// The document model's classes, declared.

class Macro;
class MacroList;
