/*
 * Carries out an assistant's tasks on the one document its runner holds. The open task hands a
 * document to the runner through SetDoc, the settings tasks change its preferences, attribute
 * defaults or notes, and the save task writes it out and lets it go. A settings or save task that
 * finds no document held, as before the first open or after a successful save, answers false.
 */
#include "app/Prefs.h"
#include "app/assistant/Wizard.h"
#include "app/assistant/WizardTaskArgs.h"
#include "app/assistant/WizardTasks.h"
#include "document/LarchDoc.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/Props.h"
#include "toolbox/framework/LException.h"

namespace {

// The preferences of the assistant's document, or none without one.
Prefs* DocumentPrefs(Wizard* wizard) {
    HypertextDoc* doc = wizard->GetDoc();
    return doc != nullptr ? doc->GetPreferences() : nullptr;
}

} // namespace

bool WizardOpenQuillfernTask::Do(Wizard* wizard, const XMLItem* task) {
    const WizardTaskArgs args(wizard, task);
    const std::string name = args.Text();
    if (name.empty())
        return false;
    SFile file = args.Beside(name);
    // From here on a failed open also drops the document held before, so later tasks cannot change
    // it by mistake; an empty name returns earlier and leaves it held.
    if (!file.Exists() || file.IsDirectory()) {
        wizard->SetDoc(nullptr);
        return false;
    }
    LarchDoc* doc = nullptr;
    try {
        doc = LarchDoc::Create(wizard, file, false);
    } catch (const LException&) {
        doc = nullptr; // the document object is gone with its failed reading
    }
    // Also reached with null after a failed reading, which closes the earlier document.
    wizard->SetDoc(doc);
    return doc != nullptr;
}

bool WizardSaveQuillfernTask::Do(Wizard* wizard, const XMLItem* task) {
    HypertextDoc* doc = wizard->GetDoc();
    if (doc == nullptr)
        return false;
    const std::string path = WizardTaskArgs(wizard, task).Text();
    SFile target = WizardTaskArgs::ByPath(path);
    if (!target.IsValid())
        return false;
    if (target.Exists()) {
        // The old file is replaced in one step once the new one is written whole, never
        // deleted first: a save that fails leaves it as it was.
        if (target.IsDirectory() || target.IsLocked())
            return false;
    } else {
        target.CreateFile(HypertextDoc::kCreator, HypertextDoc::kFileType);
    }
    try {
        doc->NewDoAESave(target);
    } catch (const LException&) {
        return false;
    }
    // A save can return without throwing and still leave the document modified; that counts as a
    // failure too.
    if (doc->IsModified())
        return false;
    const SFile saved = WizardTaskArgs::ByPath(path);
    saved.SetCreator(HypertextDoc::kCreator);
    saved.SetType(HypertextDoc::kFileType);
    // SetDoc closes without saving, so this comes last: after a failed save the document is still
    // held with its changes.
    wizard->SetDoc(nullptr);
    return true;
}

bool WizardSetDefaultTemplateTask::Do(Wizard* wizard, const XMLItem* task) {
    Prefs* prefs = DocumentPrefs(wizard);
    const SFile file = WizardTaskArgs::ByPath(WizardTaskArgs(wizard, task).Text());
    if (prefs == nullptr || !file.Exists())
        return false;
    prefs->SetExportTemplate(file.GetSpecifier());
    return true;
}

bool WizardSetExportFolderTask::Do(Wizard* wizard, const XMLItem* task) {
    Prefs* prefs = DocumentPrefs(wizard);
    const SFile folder = WizardTaskArgs::ByPath(WizardTaskArgs(wizard, task).Text());
    // Existing is not enough here, unlike for the template: the path must lead to a folder.
    if (prefs == nullptr || !folder.Exists() || !folder.IsDirectory())
        return false;
    prefs->SetExportFolder(folder.GetSpecifier());
    return true;
}

std::string WizardSetHomePageTask::HomePage(const std::string& address) {
    // Keeps everything up to and including the last slash: "site/pages/index.html" has it at index
    // 10, so 11 characters remain, "site/pages/". An address without a slash gives an empty text.
    const std::size_t slash = address.rfind('/');
    return slash == std::string::npos ? std::string() : address.substr(0, slash + 1);
}

bool WizardSetHomePageTask::Do(Wizard* wizard, const XMLItem* task) {
    Prefs* prefs = DocumentPrefs(wizard);
    if (prefs == nullptr)
        return false;
    prefs->mExportURL = HomePage(WizardTaskArgs(wizard, task).Text());
    return true;
}

bool WizardSetDefaultValueTask::Do(Wizard* wizard, const XMLItem* task) {
    Hypertext* hypertext = wizard->GetHypertext();
    if (hypertext == nullptr || hypertext->Attributes() == nullptr)
        return false;
    const WizardTaskArgs args(wizard, task);
    return hypertext->Attributes()->SetDefault(args.Attribute("attribute"), args.Text());
}

bool WizardSetForTask::Do(Wizard* wizard, const XMLItem* task) {
    Hypertext* hypertext = wizard->GetHypertext();
    if (hypertext == nullptr)
        return false;
    const WizardTaskArgs args(wizard, task);
    // The name is followed as a path from the hypertext's root; when no note is there, nothing is
    // set.
    Node* note = HTPath(args.Attribute("name"), false).Get(hypertext->Root());
    if (note == nullptr)
        return false;
    note->Set(args.Attribute("attribute"), args.Text());
    return true;
}
