/*
 * Each read of a task's text or attribute fills in the assistant's variables anew, so it gives
 * their values at that moment.
 */
#include "app/assistant/WizardTaskArgs.h"

#include "app/assistant/Wizard.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "toolbox/sys/Locations.h"

std::string WizardTaskArgs::Text() const {
    return mWizard->InterpolateVariables(mTask->UnicodeText());
}

std::string WizardTaskArgs::Attribute(const std::string& name) const {
    return mWizard->InterpolateVariables(mTask->Get(name));
}

SFile WizardTaskArgs::Beside(const std::string& path) const {
    // An assistant file without a parent folder has its names looked up from "/".
    const std::string folder = mWizard->GetFile().GetSpecifier().parent;
    return SFile::FromUnicodePath(folder.empty() ? "/" : folder, path);
}

SFile WizardTaskArgs::ByPath(const std::string& path) {
    return SFile::FromUnicodePath(toolbox::Locations::DocumentsFolder(), path);
}
