#pragma once
// The application shell's classes, declared.

class Prefs;
