/*
 * Keeps the table that leads from a task's name to the object that performs it. Constructors enter
 * tasks and destructors remove them, and the first lookup through For creates the built-in ones.
 */
#include "app/assistant/WizardTask.h"

#include "app/assistant/WizardTasks.h"

std::map<std::string, WizardTask*> WizardTask::tasks;
bool WizardTask::initialized = false;

WizardTask::WizardTask(std::string name) : mName(std::move(name)) {
    if (IsValid())
        tasks[mName] = this;
}

WizardTask::~WizardTask() {
    auto entry = tasks.find(mName);
    // A later task of the same name takes over the entry, so the earlier one must not remove it
    // when it goes.
    if (entry != tasks.end() && entry->second == this)
        tasks.erase(entry);
}

bool WizardTask::Do(Wizard*, const XMLItem*) { return true; }

void WizardTask::Initialize() {
    if (initialized)
        return;
    // The tasks below are made on the first call, after the table, so at exit they are destroyed
    // before it and their destructors can still search it.
    initialized = true;
    // One instance of each task, entered in the table by its constructor, for the whole run.
    static WizardSayTask say;
    static WizardSetVariableTask set;
    static WizardCreateFolderTask createFolder;
    static WizardCopyFolderTask copyFolder;
    static WizardOpenQuillfernTask open;
    static WizardSaveQuillfernTask save;
    static WizardSetDefaultTemplateTask setDefaultTemplate;
    static WizardSetExportFolderTask setExportFolder;
    static WizardSetHomePageTask setHomePage;
    static WizardSetDefaultValueTask setDefault;
    static WizardSetForTask setFor;
    static WizardFolderMustExistTask folderMustExist;
    static WizardFileMustExistTask fileMustExist;
    static WizardSplashTask splash;
    static WizardExportHTMLTask exportHTML;
}

WizardTask* WizardTask::For(const std::string& name) {
    Initialize();
    auto entry = tasks.find(name);
    return entry == tasks.end() ? nullptr : entry->second;
}
