#pragma once
// The tasks an assistant's panels carry out, each known by its element's name: speaking and
// showing words, variables, folders and files, and opening, filling in, saving and exporting
// the document the assistant works on.

#include "app/assistant/WizardTask.h"

// Speaks the text.
class WizardSayTask : public WizardTask {
public:
    WizardSayTask() : WizardTask("Say") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The text into the variable "name"; with "type" "file", made a file name first.
class WizardSetVariableTask : public WizardTask {
public:
    WizardSetVariableTask() : WizardTask("Set") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The folder the text names by path; one that is there already counts as made.
class WizardCreateFolderTask : public WizardTask {
public:
    WizardCreateFolderTask() : WizardTask("CreateFolder") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The items of "from", beside the assistant, into the folder "to", by path, sub-folders
// "depth" levels deep.
class WizardCopyFolderTask : public WizardTask {
public:
    WizardCopyFolderTask() : WizardTask("CopyFolder") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The document beside the assistant becomes the assistant's, without its stored windows.
class WizardOpenQuillfernTask : public WizardTask {
public:
    WizardOpenQuillfernTask() : WizardTask("Open") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The assistant's document saved into the file the text names by path, then closed.
class WizardSaveQuillfernTask : public WizardTask {
public:
    WizardSaveQuillfernTask() : WizardTask("Save") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The document's HTML export template.
class WizardSetDefaultTemplateTask : public WizardTask {
public:
    WizardSetDefaultTemplateTask() : WizardTask("SetDefaultTemplate") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The document's export folder.
class WizardSetExportFolderTask : public WizardTask {
public:
    WizardSetExportFolderTask() : WizardTask("SetExportFolder") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The document's site address: the text up to and including its last "/".
class WizardSetHomePageTask : public WizardTask {
public:
    WizardSetHomePageTask() : WizardTask("SetHomePage") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
    static std::string HomePage(const std::string& address);
};

// The text as the default value of the document's attribute "attribute".
class WizardSetDefaultValueTask : public WizardTask {
public:
    WizardSetDefaultValueTask() : WizardTask("SetDefault") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The text as the value of "attribute" in the note that the designator "name" finds from
// the document's root.
class WizardSetForTask : public WizardTask {
public:
    WizardSetForTask() : WizardTask("SetFor") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// A test: the folder beside the assistant is there.
class WizardFolderMustExistTask : public WizardTask {
public:
    WizardFolderMustExistTask() : WizardTask("FolderMustExist") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// A test: the file beside the assistant is there, and is no folder.
class WizardFileMustExistTask : public WizardTask {
public:
    WizardFileMustExistTask() : WizardTask("FileMustExist") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The text in the window in place of the panel.
class WizardSplashTask : public WizardTask {
public:
    WizardSplashTask() : WizardTask("Splash") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};

// The assistant's document exported as HTML with its own settings.
class WizardExportHTMLTask : public WizardTask {
public:
    WizardExportHTMLTask() : WizardTask("ExportHTML") {}
    bool Do(Wizard* wizard, const XMLItem* task) override;
};
