/*
 * Holds a list of preference items, finds them by name, and moves their values to and from files.
 * Saving builds the XML in memory and replaces the user's file with it. Loading tries the XML
 * first, then plain text in the resource fork, and at last the settings that can be saved from a
 * damaged file. The XML and text readers both match names through FindItemNamed, so an item must
 * be added before loading for its value to be taken.
 */
#include "app/AbstractPrefs.h"

#include "app/PreferenceItem.h"
#include "app/PreferencePane.h"
#include "app/PreferencesRepair.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/ResourceFork.h"
#include "toolbox/sys/SafeSave.h"

#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

const std::string AbstractPrefs::kFileName = "Wisp\xAA Preferences";

namespace {

// The whole text replaces the user's file in one step, so that a write that fails, or
// another save at the same moment, leaves a whole file behind. A new file gets the
// preferences' type and creator with it.
bool WriteSafely(SFile& target, const std::string& bytes) {
    if (!target.IsValid())
        return false;
    std::string path;
    // The path given back here, not the one asked for, is used for both the header check and the
    // save.
    if (toolbox::SafeSave::Target(target.GetSpecifier().Path(), path) != noErr)
        return false;
    std::optional<toolbox::AppleDouble> header;
    // Only a file without an AppleDouble header gets a new one; otherwise a null header is passed
    // and the type and creator are not set anew.
    if (!toolbox::AppleDouble::ReadFor(path)) {
        header.emplace();
        header->SetFInfo(FInfo{FourCC("pref"), FourCC("Larc"), 0, {}, 0});
    }
    return toolbox::SafeSave::Save(path, bytes, header ? &*header : nullptr) == noErr;
}

} // namespace

AbstractPrefs::AbstractPrefs() = default;

AbstractPrefs::~AbstractPrefs() { DeleteItems(); }

bool AbstractPrefs::ToFile(SFile& file) const {
    LFile framework(file.GetSpecifier());
    return ToFile(framework);
}

// Nothing more to write here, so this counts as success and ToPreferencesFile depends on the XML
// alone.
bool AbstractPrefs::ToFile(LFile&) const { return true; }

bool AbstractPrefs::FromFile(SFile& file) {
    // A failed parse has set no item, so the text in the resource fork is tried with the fields
    // untouched.
    if (FromXMLFile(file)) {
        DoFileLoaded(file);
        return true;
    }
    const std::string text = GetResourceAsString(file);
    if (text.empty())
        return false;
    std::istringstream in(text);
    FromStream(in);
    DoFileLoaded(file);
    return true;
}

bool AbstractPrefs::ToPreferencesFile() {
    // Comes before ToXML, so that values brought up to date here are the ones written.
    PrepareToSave();
    std::ostringstream xml;
    ToXML(xml);
    // Read from the machine's file too, but always written to the user's own.
    SFile file = SFile::UserPreferenceFile(kFileName);
    const bool written = WriteSafely(file, xml.str());
    // ToFile stands first so that it runs even when the XML could not be written; both must
    // succeed for true.
    return ToFile(file) && written;
}

bool AbstractPrefs::FromPreferencesFile() {
    SFile file = SFile::PreferenceFile(kFileName);
    // The repair is tried only when neither form could be read, since it may move the file and
    // warn the user.
    return FromFile(file) || FromDamagedFile(file);
}

bool AbstractPrefs::FromDamagedFile(SFile& file) {
    std::string text;
    try {
        text = file.Read();
    } catch (...) {
        // A file that can't be read at all has nothing to repair, so no warning is shown.
        return false;
    }
    const std::optional<std::string> whole = PreferencesRepair::WholeSettings(text);
    if (!whole || !FromXML(*whole))
        return false;
    DoFileLoaded(file);
    // The user's own file is moved aside before the repaired one takes its name; the
    // machine's stays where it is, and the repaired file becomes the user's.
    const SFile own = SFile::UserPreferenceFile(kFileName);
    // The file read may be the machine's, so its path is compared with the user's before anything
    // is moved.
    const bool ownFile = own.IsValid() && file.UnixPath() == own.UnixPath();
    // An empty name has two meanings, told apart below by ownFile: the machine's file was not to
    // be moved, and a repaired copy is saved for the user; or the user's file could not be moved,
    // and nothing is saved.
    const std::string aside = ownFile ? PreferencesRepair::MoveAside(file) : std::string();
    std::string message = "The preferences file was damaged. The settings it held before the "
                          "damage were kept";
    if (!aside.empty())
        message += ", and the damaged file was moved aside as \u201C" + aside + "\u201D";
    warn(message + ".");
    // A damaged file that could not be moved is not written over.
    if (!ownFile || !aside.empty())
        ToPreferencesFile();
    // The settings are already loaded, so the result does not depend on saving the repaired file.
    return true;
}

void AbstractPrefs::ForPane(PreferencePane* pane, int number) {
    if (pane == nullptr)
        return;
    // The pane gets plain pointers; the items still belong to this list.
    for (const auto& item : mItems)
        if (item->GetPaneNumber() == number)
            pane->AddPreference(item.get());
}

void AbstractPrefs::ToXML(std::ostream& out) const {
    out << "<preferences >\n";
    const bool global = IsGlobalPreferences();
    for (const auto& item : mItems) {
        if (!out)
            break;
        // This item describes the global preferences only, so other sets leave it out.
        if (!global && item->Name() == "LastVersionSeen")
            continue;
        // A secret's element puts it into the credential store and writes nothing.
        const std::string element = item->ToXML();
        // ToXML must stay outside this test: a secret is stored by that call, although its element
        // is not written.
        if (!item->IsSecret())
            out << "   " << element;
    }
    out << "</preferences>\n";
}

bool AbstractPrefs::FromXML(const std::string& text) {
    XMLReader reader;
    // The checks come before any item is set, so text that is not well formed or has another root
    // changes nothing.
    if (!reader.Parse(text) || !reader.GetRoot() || !reader.GetRoot()->Is("preferences"))
        return false;
    FromXML(reader.GetRoot());
    return true;
}

void AbstractPrefs::FromXML(const XMLItem* element) {
    // An element with no matching item is skipped, and an item with no element keeps its value.
    // Finish runs once, after all the children, so it sees the settings together.
    for (const auto& child : element->Children())
        if (PreferenceItem* item = FindItemNamed(child->Kind()))
            item->FromXML(child->UnicodeText());
    Finish();
}

bool AbstractPrefs::FromXMLFile(SFile& file) {
    try {
        // A file of 99 bytes is refused unread and one of 100 is tried. The false result lets
        // FromFile go on to the resource fork.
        if (file.GetLength() <= 99)
            return false;
        const std::string text = file.Read();
        return !text.empty() && FromXML(text);
    } catch (...) {
        // An error while reading or parsing counts as no XML, so that loading can go on to the
        // next form.
        return false;
    }
}

// Pointers got from FindItemNamed or given to a pane are no longer valid after this.
void AbstractPrefs::DeleteItems() { mItems.clear(); }

void AbstractPrefs::DoFileLoaded(SFile&) {}

void AbstractPrefs::Finish() {}

void AbstractPrefs::PrepareToSave() {}

// The first match wins, so a second item with the same name would be written but never loaded.
// Null means unknown, and both readers test for it.
PreferenceItem* AbstractPrefs::FindItemNamed(const std::string& key) const {
    for (const auto& item : mItems)
        if (item->Name() == key)
            return item.get();
    return nullptr;
}

void AbstractPrefs::AddItem(int controlID, unsigned char* field, int pane, const std::string& key) {
    AddItem(new PreferenceBooleanItem(controlID, field, pane, key));
}

void AbstractPrefs::AddItem(int controlID, RGBColor* field, int pane, const std::string& key) {
    AddItem(new PreferenceColorItem(controlID, field, pane, key));
}

// Font, string and template items all take a string field, so overloads of AddItem could not tell
// them apart; the method's name picks the item class.
void AbstractPrefs::AddFontItem(int controlID, std::string* field, int pane,
                                const std::string& key) {
    AddItem(new PreferenceFontItem(controlID, field, pane, key));
}

void AbstractPrefs::AddStringItem(int controlID, std::string* field, int pane,
                                  const std::string& key) {
    AddItem(new PreferenceStringItem(controlID, field, pane, key));
}

void AbstractPrefs::AddEditStringItem(int controlID, std::string* field, int pane,
                                      const std::string& key) {
    AddItem(new PreferenceEditStringItem(controlID, field, pane, key));
}

void AbstractPrefs::AddTemplateItem(int controlID, std::string* field, int pane,
                                    const std::string& key) {
    // A null field adds no item, so its key is neither written nor recognised when loading.
    if (field)
        AddItem(new PreferenceTemplateItem(controlID, field, pane, key));
}

void AbstractPrefs::AddTextTemplateItem(int controlID, std::string* field, int pane,
                                        const std::string& key) {
    if (field)
        AddItem(new PreferenceTextTemplateItem(controlID, field, pane, key));
}

// A button has no value of its own, hence no field.
void AbstractPrefs::AddButtonItem(int controlID, int pane, const std::string& key) {
    AddItem(new PreferenceButtonItem(controlID, pane, key));
}

void AbstractPrefs::AddFontmapItem(int controlID, Fontmap* field, int pane,
                                   const std::string& key) {
    AddItem(new PreferenceFontmapItem(controlID, field, pane, key));
}

// Sliders and pop-ups share the field type SInt16, so they too need methods of their own.
void AbstractPrefs::AddSliderItem(int controlID, SInt16* field, int pane, const std::string& key) {
    AddItem(new PreferenceSliderItem(controlID, field, pane, key));
}

void AbstractPrefs::AddPopupItem(int controlID, SInt16* field, int pane, const std::string& key) {
    AddItem(new PreferencePopupItem(controlID, field, pane, key));
}

void AbstractPrefs::AddFolderItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                                  const std::string& key) {
    if (field)
        AddItem(new PreferenceFolderItem(controlID, field, pane, key));
}

void AbstractPrefs::AddAliasItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                                 const std::string& key) {
    if (field)
        AddItem(new PreferenceAliasItem(controlID, field, pane, key));
}

void AbstractPrefs::AddVersionItem(int controlID, Version* field, int pane,
                                   const std::string& key) {
    AddItem(new PreferenceVersionItem(controlID, field, pane, key));
}

void AbstractPrefs::AddItem(PreferenceItem* item) {
    // A null item would break the loops over the list, which use each entry unchecked.
    ThrowIf_(item == nullptr);
    // The list takes ownership. The order of adding is also the order in which items are written
    // and searched.
    mItems.emplace_back(item);
}

std::string AbstractPrefs::GetResourceAsString(const SFile& file) const {
    if (!file.IsValid())
        return {};
    // The resource fork is read from the AppleDouble data that goes with the file. An invalid
    // file, no such data, no fork or no 'pref' resource 0 gives the empty text, which FromFile
    // takes as nothing to load.
    const auto sidecar = toolbox::AppleDouble::ReadFor(file.UnixPath());
    if (!sidecar || !sidecar->HasResourceFork())
        return {};
    return toolbox::ResourceFork::Find(sidecar->ResourceFork(), FourCC("pref"), 0)
        .value_or(std::string());
}

void AbstractPrefs::FromStream(std::istream& in) {
    std::string word;
    // Names are read up to the next white space, so an item whose name holds a space can't be
    // found here.
    while (in >> word) {
        PreferenceItem* item = FindItemNamed(word);
        if (!item) {
            // The value of an unknown name is skipped with its line: for "Foo 12" the word Foo is
            // read and the rest dropped, so 12 is not taken for a name. The skip stops after 10000
            // characters even without a line end.
            in.ignore(10000, '\n');
            continue;
        }
        // The item reads its own value from the stream, leaving it at the next name.
        item->FromStream(in);
        if (!in)
            break;
    }
}

void AbstractPrefs::ToStream(std::ostream& out) const {
    for (const auto& item : mItems) {
        if (!out)
            break;
        item->Put(out);
        out << '\n';
    }
    // A zero byte closes the text. Read back by FromStream, it is one more unknown name and is
    // skipped.
    out << '\0';
    out.flush();
}
