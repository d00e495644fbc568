/*
 * Creates, copies and checks folders and files for an assistant. The tasks report failure as
 * false, except that a copy whose source is missing throws. What is copied or checked is looked up
 * beside the assistant, while folders to be made are taken by path.
 */
#include "app/assistant/Wizard.h"
#include "app/assistant/WizardTaskArgs.h"
#include "app/assistant/WizardTasks.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

bool WizardCreateFolderTask::Do(Wizard* wizard, const XMLItem* task) {
    const std::string path = WizardTaskArgs(wizard, task).Text();
    long folderID = 0;
    OSErr err = WizardTaskArgs::ByPath(path).CreateDirectory(folderID);
    // Only a bad name error gets a second attempt, on a file object built afresh from the path.
    if (err == bdNamErr)
        err = WizardTaskArgs::ByPath(path).CreateDirectory(folderID);
    return err == noErr;
}

bool WizardCopyFolderTask::Do(Wizard* wizard, const XMLItem* task) {
    const WizardTaskArgs args(wizard, task);
    SFile from = args.Beside(args.Attribute("from"));
    // An assistant that lacks what it ships is damaged, not merely unlucky.
    if (!from.Exists())
        Throw_(err_AssertFailed);
    // Source and target name are both tested before the folder is made, so neither failure leaves
    // one behind.
    const std::string to = args.Attribute("to");
    if (to.empty())
        return false;
    const SFile destination = WizardTaskArgs::ByPath(to);
    if (destination.CreateDirectory() != noErr)
        return false;
    return from.CopyFiles(destination, int(task->GetLong("depth"))) == noErr;
}

bool WizardFolderMustExistTask::Do(Wizard* wizard, const XMLItem* task) {
    const WizardTaskArgs args(wizard, task);
    const SFile folder = args.Beside(args.Text());
    return folder.Exists() && folder.IsDirectory();
}

bool WizardFileMustExistTask::Do(Wizard* wizard, const XMLItem* task) {
    const WizardTaskArgs args(wizard, task);
    const SFile file = args.Beside(args.Text());
    return file.Exists() && !file.IsDirectory();
}
