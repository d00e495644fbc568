#pragma once
// The platform layer's classes, declared.

class Browser;
class CAGrowZone;
class CAppleScript;
class Shell;
class StBeQuiet;
class USound;
class USoundChannel;
