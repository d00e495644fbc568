#include "app/assistant/Wizard.h"

#include "foundation/SFile.h"
#include "foundation/XMLReader.h"

bool Wizard::IsWizardFile(SFile& file) {
    if (!file.Exists())
        return false;
    if (file.IsDirectory()) {
        SFile inside = file;
        if (inside.SetRelative(std::string(":") + kFolderItem) != noErr || !inside.Exists() ||
            inside.IsDirectory())
            return false;
        return XMLReader().ProbeXML(inside) == "wizard";
    }
    return XMLReader().ProbeXML(file) == "wizard";
}
