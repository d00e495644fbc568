/*
 * Lets a header name these types by pointer or reference without including the headers that define
 * them.
 */
#pragma once
// The system layer's classes, declared.

struct AEDesc;
struct DInfo;
struct FInfo;
struct FSRef;
struct FSSpec;

namespace toolbox {
class AppleDouble;
class Clock;
class FileManager;
class Keychain;
class Locations;
class Process;
class RandomSource;
class SafeSave;
class ResourceFork;
class ResourceForkWriter;
class ResourceMap;
class SoundChannel;
class Volumes;
struct KeychainEntry;
} // namespace toolbox
