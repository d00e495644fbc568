#pragma once
// The tutorial: scenes that lead the user through the program. Here, only how a tutorial
// file is told from other files.

class SFile;

class Tutorial {
public:
    // XML whose root element is "tutorial".
    static bool IsTutorialFile(SFile& file);
};
