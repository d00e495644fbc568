#pragma once
// The application shell's classes, declared.

class Fontmap;
class Prefs;
