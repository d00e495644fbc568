#pragma once
// The persistent side of a preferences object: the ordered list of its preference items,
// and everything derived from it: the XML form of the preferences file and of every
// document's preferences, the older key-value text form (still read, never written), and
// the preferences file itself.

#include "toolbox/framework/MacTypes.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Fontmap;
class LFile;
class PreferenceItem;
class PreferencePane;
class SFile;
class Version;
class XMLItem;

class AbstractPrefs {
public:
    // "Wisp™ Preferences", in Mac Roman.
    static const std::string kFileName;

    AbstractPrefs();
    AbstractPrefs(const AbstractPrefs&) = delete;
    AbstractPrefs& operator=(const AbstractPrefs&) = delete;
    virtual ~AbstractPrefs();

    // Writes nothing: the older form is never written.
    virtual bool ToFile(SFile& file) const;
    // The XML form, else the older text form of the file's resource 'pref' 0.
    virtual bool FromFile(SFile& file);
    // Writes the XML form into the user's preferences file (never the machine's) by the safe
    // save, so that a failed write leaves the file as it was; false when the write failed.
    virtual bool ToPreferencesFile();
    // The preferences file; one damaged past some point gives the settings before the damage,
    // is moved aside under a name of its own, said so once, and written again whole.
    virtual bool FromPreferencesFile();
    // Hands the pane every item of that pane number, in list order.
    virtual void ForPane(PreferencePane* pane, int number);
    // One "preferences" element with one child element per item, in list order.
    virtual void ToXML(std::ostream& out) const;
    // Text whose root element is "preferences"; false for any other, or text that does not
    // parse even with its invalid sequences replaced.
    virtual bool FromXML(const std::string& text);
    // The children of the element, each applied to the first item of its name, then Finish.
    virtual void FromXML(const XMLItem* element);
    virtual bool IsGlobalPreferences() const { return false; }
    virtual bool ToFile(LFile& file) const;

    virtual void DeleteItems();
    // Hooks for the preferences object: after a file was read, after values were applied
    // from XML, and before the preferences file is written.
    virtual void DoFileLoaded(SFile& file);
    virtual void Finish();
    virtual void PrepareToSave();
    // A file of 99 bytes or fewer is no preferences file; false for one that does not read.
    virtual bool FromXMLFile(SFile& file);
    // The first item of that key, case counting; null when none has it.
    virtual PreferenceItem* FindItemNamed(const std::string& key) const;

    // Each appends an item bound to a field of the owner; the file and template kinds add
    // nothing for a null field.
    virtual void AddItem(int controlID, unsigned char* field, int pane, const std::string& key);
    virtual void AddItem(int controlID, RGBColor* field, int pane, const std::string& key);
    virtual void AddFontItem(int controlID, std::string* field, int pane, const std::string& key);
    virtual void AddStringItem(int controlID, std::string* field, int pane, const std::string& key);
    virtual void AddEditStringItem(int controlID, std::string* field, int pane,
                                   const std::string& key);
    virtual void AddTemplateItem(int controlID, std::string* field, int pane,
                                 const std::string& key);
    virtual void AddTextTemplateItem(int controlID, std::string* field, int pane,
                                     const std::string& key);
    virtual void AddButtonItem(int controlID, int pane, const std::string& key);
    virtual void AddFontmapItem(int controlID, Fontmap* field, int pane, const std::string& key);
    virtual void AddSliderItem(int controlID, SInt16* field, int pane, const std::string& key);
    virtual void AddPopupItem(int controlID, SInt16* field, int pane, const std::string& key);
    virtual void AddFolderItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                               const std::string& key);
    virtual void AddAliasItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                              const std::string& key);
    virtual void AddVersionItem(int controlID, Version* field, int pane, const std::string& key);
    // Takes ownership; a null item is a broken expectation ('asrt').
    virtual void AddItem(PreferenceItem* item);

    // The bytes of resource 'pref' 0 of the file's resource fork; empty when it has none.
    virtual std::string GetResourceAsString(const SFile& file) const;
    virtual void FromStream(std::istream& in);
    virtual void ToStream(std::ostream& out) const;

    const std::vector<std::unique_ptr<PreferenceItem>>& Items() const { return mItems; }

private:
    bool FromDamagedFile(SFile& file);

    std::vector<std::unique_ptr<PreferenceItem>> mItems;
};
