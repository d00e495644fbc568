/*
 * Fills a pop-up menu with template choices section by section and puts the chosen name on its
 * button. The constructor looks up the pop-up and calls Build, which adds the caller's entry and
 * the template notes; callers then append file sections, which appear in the order of the calls,
 * and end with Finish or FinishText. The note's attribute supplies the current choice throughout.
 * When the pop-up was not found the menu pointer stays null, and the methods that touch the menu
 * test it first.
 */
#include "export/windows/TemplateMenu.h"

#include "app/LarchPrefs.h"
#include "app/Prefs.h"
#include "export/ExportTemplate.h"
#include "export/STemplateFile.h"
#include "foundation/FileList.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/EPane.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LPopupButton.h"

namespace {

// NoteTemplateFile compares the attribute with this name to choose between the text template and
// the other export template.
constexpr const char* kTextAttribute = "TextExportTemplate";

bool IsStandardFolder(const SFile& folder) {
    return folder == SFile::StandardTextTemplateFolder() ||
           folder == SFile::StandardHTMLTemplateFolder();
}

} // namespace

TemplateMenu::TemplateMenu(Node* note, EPane* owner, long paneID, const std::string& attribute,
                           const std::string& firstEntry)
    : mFirstEntry(firstEntry), mAttribute(attribute), mNote(note), mPaneID(paneID), mOwner(owner) {
    LPopupButton* popup = owner != nullptr ? owner->GetPopupButton(paneID) : nullptr;
    if (popup == nullptr)
        return;
    mMenu = SMenu::Create(static_cast<LMenuController*>(popup));
    // Virtual calls made during construction stay in this class, so a subclass's own Build or
    // AddTemplateNotes does not run here.
    Build();
}

// Defined here because the header merely forward-declares SMenu, and unique_ptr needs the complete
// type to delete it.
TemplateMenu::~TemplateMenu() = default;

void TemplateMenu::Build() {
    if (!mMenu)
        return;
    mMenu->Clear();
    mMenu->AddUTF(mFirstEntry);
    mMenu->AddSeparator();
    AddTemplateNotes();
}

void TemplateMenu::AddTemplateNotes() {
    Hypertext* document = mNote != nullptr ? mNote->GetHypertext() : nullptr;
    if (!mMenu || document == nullptr)
        return;
    const std::string current = mNote->GetString(mAttribute);
    bool chosen = false;
    const NodeVector templates = document->GetTemplateNodes();
    for (const Node* note : templates) {
        std::string name = note->PathName();
        // The trailing slash goes so that the name can equal the attribute's value:
        // "/Templates/Page/" becomes "/Templates/Page". A lone "/" is kept.
        if (name.size() > 1 && name.back() == '/')
            name.pop_back();
        mMenu->AddUTF(name);
        if (!chosen && name == current) {
            // Menu items count from 1, so right after an append the count is the new item's own
            // index. The first match wins when two notes share a name.
            mMenu->SetCurrentItem(mMenu->GetCount());
            chosen = true;
        }
    }
    if (!templates.empty())
        mMenu->AddSeparator();
}

// Callers must have checked mMenu, which stays owned by this object while the list fills it.
void TemplateMenu::ListFolder(const SFile& item, const std::string& current) {
    DirectoryList files(item);
    files.ExcludeMyDocuments();
    files.ExcludeFolders();
    files.BuildMenu(mMenu.get(), current);
}

SFile TemplateMenu::NoteTemplateFile() const {
    if (mNote == nullptr)
        return SFile();
    return mAttribute == kTextAttribute ? ExportTemplate::TextExportTemplateFor(mNote)
                                        : ExportTemplate::ExportTemplateFor(mNote);
}

void TemplateMenu::AddTemplateFiles(const std::string& path) {
    if (!mMenu || path.empty())
        return;
    const SFile file(path);
    if (!file.Exists() || !file.Parent().Exists())
        return;
    ListFolder(file, file.Name());
    mMenu->AddSeparator();
}

void TemplateMenu::AddTemplateFiles(SFile& file) {
    // The application's own folders are left to AddBuiltInTemplates; listing them here as well
    // would repeat their entries.
    if (!mMenu || IsStandardFolder(file.Parent()))
        return;
    const std::string value = mNote != nullptr ? mNote->GetString(mAttribute) : std::string();
    std::string current = value;
    // The value is first taken as it stands. If it names an existing file once applied to the
    // note's template file, that file's name replaces it, because the menu lists file names and
    // not paths. The value is UTF-8 and is converted, since file names are in Mac Roman here.
    if (SFile named = NoteTemplateFile(); named.IsValid() && !value.empty()) {
        named.Set(UnicodeString::MacRomanFromUTF8(value));
        if (named.Exists())
            current = named.Name();
    }
    if (!file.Exists())
        return;
    ListFolder(file, current);
    mMenu->AddSeparator();
}

void TemplateMenu::AddBuiltInTemplates(SFile& folder) {
    if (!mMenu)
        return;
    std::string current = mNote != nullptr ? mNote->GetFile(mAttribute).Name() : "";
    if (current.empty() && mNote != nullptr) {
        // A template attribute that holds a path as text names its file by the last part.
        const std::string value = UnicodeString::MacRomanFromUTF8(mNote->GetString(mAttribute));
        // "Disk:Templates:page.html" gives "page.html". Without a colon rfind returns npos, and
        // adding 1 wraps to 0, so the whole value is kept.
        current = value.substr(value.rfind(':') + 1);
    }
    ListFolder(folder, current);
}

void TemplateMenu::Finish(const std::string& name) {
    if (!mMenu)
        return;
    // Template notes are tried before files, so a note wins over a file of the same name.
    if (TemplateNoteExists(name))
        return EnableButton(true, name);
    // Without a note there is no document to look in, so the name goes unused and the file set in
    // the preferences is shown.
    const SFile file = mNote != nullptr ? STemplateFile::HTMLTemplate(mNote->GetHypertext(), name)
                                        : LarchPrefs::Get()->GetExportTemplateFile();
    Finish(name, file);
}

void TemplateMenu::FinishText(const std::string& name) {
    if (!mMenu)
        return;
    if (TemplateNoteExists(name))
        return EnableButton(true, name);
    const SFile file = mNote != nullptr ? STemplateFile::TextTemplate(mNote->GetHypertext(), name)
                                        : LarchPrefs::Get()->GetExportTextTemplateFile();
    Finish(name, file);
}

void TemplateMenu::Finish(const std::string& name, const SFile& file) {
    if (!mMenu)
        return;
    if (TemplateNoteExists(name))
        EnableButton(true, name);
    else if (file.IsValid() && file.Exists())
        EnableButton(true, UnicodeString::UTF8FromMacRoman(file.Name()));
    else
        EnableButton(true, mFirstEntry);
}

void TemplateMenu::EnableButton(bool enabled, const std::string& text) {
    if (!mMenu || mOwner == nullptr)
        return;
    mOwner->SetUTF8PaneDescriptor(mPaneID, text);
    mOwner->EnablePane(mPaneID, enabled);
    // The first entry asks for a file: it is never the current choice, so that choosing it
    // is always heard.
    if (LPopupButton* popup = mOwner->GetPopupButton(mPaneID);
        popup != nullptr && popup->GetCurrentMenuItem() == 1)
        popup->ClearCurrentMenuItem();
}

// False without a note, without a document or for an empty name, which sends the Finish methods on
// to the file.
bool TemplateMenu::TemplateNoteExists(const std::string& name) const {
    Hypertext* document = mNote != nullptr ? mNote->GetHypertext() : nullptr;
    return document != nullptr && !name.empty() && document->TemplateNoteExists(name);
}

bool TemplateMenu::TemplateNoteExists() const {
    return mNote != nullptr && TemplateNoteExists(mNote->GetString(mAttribute));
}
