#pragma once
// The system layer's classes, declared.

struct DInfo;
struct FInfo;
struct FSRef;
struct FSSpec;

namespace toolbox {
class AppleDouble;
class Clock;
class FileManager;
class Locations;
class Process;
class RandomSource;
class ResourceFork;
class ResourceForkWriter;
class Volumes;
} // namespace toolbox
