/*
 * Reads and stores the export folder through the document's preferences, or through Prefs::Get()
 * when there is no document or it has none; nothing is cached, so a changed setting shows at the
 * next call.
 */
#include "export/ExportFolder.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"

namespace {

Prefs* PreferencesOf(Hypertext* document) {
    Prefs* preferences = document ? document->GetPreferences() : nullptr;
    return preferences ? preferences : Prefs::Get();
}

} // namespace

SFile ExportFolder::Get() const { return PreferencesOf(mDocument)->GetExportFolder(); }

bool ExportFolder::IsValid() const {
    const SFile folder = Get();
    return folder.IsValid() && folder.Exists() && folder.IsDirectory();
}

std::string ExportFolder::Name() const { return Get().Name(); }

bool ExportFolder::Choose() {
    // A copy, so a cancelled dialog leaves the preferences as they were.
    SFile folder = Get();
    if (!folder.ChooseFolder("Choose export folder", "Export"))
        return false;
    PreferencesOf(mDocument)->SetExportFolder(folder.GetSpecifier());
    return true;
}
