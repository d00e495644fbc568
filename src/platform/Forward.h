#pragma once
// The platform layer's classes, declared.

class Shell;
