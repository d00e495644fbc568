#pragma once
// Assistants: files that guide the user through panels. Here, only how an assistant file is
// told from other files.

class SFile;

class Wizard {
public:
    // The item a folder holds its assistant in.
    static constexpr const char* kFolderItem = "Contents:MacOS:wizard.qwiz";

    // XML whose root element is "wizard"; for a folder, its assistant item is asked.
    static bool IsWizardFile(SFile& file);
};
