#pragma once
// Preference items: each binds one key of a preferences object to one of its fields and to
// one control of a preferences dialog pane. An item moves the value between field and
// control (Set, Get), writes it as an XML element and in the older key-value text form, and
// reads it back from both.
//
// Text fields hold UTF-8, but for the template paths, which hold Mac Roman as every path does;
// the older text form holds Mac Roman, controls and the XML form UTF-8.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Files.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

class Fontmap;
class Hypertext;
class LPane;
class LView;
class SFile;
class Version;
namespace toolbox {
struct KeychainEntry;
}

class PreferenceItem {
public:
    // A pane number of -1: stored, but shown in no pane.
    PreferenceItem(int controlID, int pane, const std::string& key);
    PreferenceItem(const PreferenceItem&) = delete;
    PreferenceItem& operator=(const PreferenceItem&) = delete;
    virtual ~PreferenceItem();

    // Control to field, and field to control; nothing without the control.
    virtual void Get(LView* view);
    virtual void Set(LView* view);
    virtual const std::string& Name() const { return mKey; }
    // The item's line of the text form; here the key alone.
    virtual void Put(std::ostream& out);
    // Reads the value of the text form.
    virtual void FromStream(std::istream& in);
    // The element: "<key >", a blank, the value text, "</key>" and a line feed.
    virtual std::string ToXML() const;
    virtual void PutValue(std::ostream& out) const;
    // Reads the element's text (UTF-8, entities resolved); an empty text changes nothing.
    virtual void FromXML(const std::string& text);
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    // "<", ">" and "&" as entities, and no control characters but tab and line ends.
    virtual std::string ToUnicode(const std::string& text) const;
    // A secret lives in the credential store and writes no element.
    virtual bool IsSecret() const { return false; }

    SInt16 GetControlID() const { return mControlID; }
    SInt32 GetPaneNumber() const { return mPane; }
    Hypertext* GetHypertext() const { return mHypertext; }

protected:
    // The pane with the item's control id inside the view.
    LPane* FindControl(LView* view) const;

    SInt16 mControlID;
    SInt32 mPane;
    std::string mKey;
    Hypertext* mHypertext = nullptr;
};

class PreferenceBooleanItem : public PreferenceItem {
public:
    PreferenceBooleanItem(int controlID, unsigned char* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;

private:
    unsigned char* mField;
};

// Binds no field: a dialog button that its pane acts on.
class PreferenceButtonItem : public PreferenceItem {
public:
    PreferenceButtonItem(int controlID, int pane, const std::string& key);

    void Put(std::ostream& out) override;
    std::string ToXML() const override { return {}; }
};

class PreferenceColorItem : public PreferenceItem {
public:
    PreferenceColorItem(int controlID, RGBColor* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;

private:
    RGBColor* mField;
};

// A text chosen from a pop-up menu by the item's text.
class PreferenceStringItem : public PreferenceItem {
public:
    PreferenceStringItem(int controlID, std::string* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;
    void FromXML(const std::string& text) override;

protected:
    // The longest line of the text form for the item, its leading blank included.
    virtual std::size_t LineLimit() const { return 1022; }
    virtual bool HoldsMacRoman() const { return false; }
    // The field as the XML form holds it (UTF-8), and as controls and the older form do.
    std::string Stored() const;
    void SetStored(const std::string& utf8);
    std::string Shown() const;
    void SetShown(const std::string& macRoman);

    std::string* mField;
};

// A font name, chosen like a text; it keeps the stored forms of a text.
class PreferenceFontItem : public PreferenceStringItem {
public:
    PreferenceFontItem(int controlID, std::string* field, int pane, const std::string& key);

protected:
    std::size_t LineLimit() const override { return 254; }
};

// A text typed into an edit field; it keeps the stored forms of a text, but for its line.
class PreferenceEditStringItem : public PreferenceStringItem {
public:
    PreferenceEditStringItem(int controlID, std::string* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    // The text up to its first line break.
    void FromXML(const std::string& text) override;

    static constexpr std::size_t kMaxLength = 1023;
};

// A password: kept in the credential store under the item's key and the account's server
// and user, never in the stored forms. Typed into a dialog it lives in the field alone until
// the dialog is confirmed, which keeps it. A value that a file still carries in the clear is
// read, and goes to the credential store.
class PreferenceSecretItem : public PreferenceEditStringItem {
public:
    // server: the field naming the account's server, or null for the fixed serverName.
    PreferenceSecretItem(int controlID, std::string* field, int pane, const std::string& key,
                         const std::string* server, const std::string* user,
                         std::string serverName = {});

    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void FromXML(const std::string& text) override;
    // Puts the secret into the credential store, and writes nothing.
    std::string ToXML() const override;
    bool IsSecret() const override { return true; }

    // After reading: a value read in the clear goes to the credential store; otherwise the
    // field takes what the store holds for the account, or nothing.
    void Restore();
    // Puts the field's value into the credential store; the user is told when the store
    // could only keep it for this run.
    void Keep() const;

private:
    toolbox::KeychainEntry Entry() const;

    const std::string* mServer;
    const std::string* mUser;
    std::string mServerName;
    bool mReadInClear = false;
};

// A template: the name of a template note or of a shipped template, or a file's path.
class PreferenceTemplateItem : public PreferenceStringItem {
public:
    PreferenceTemplateItem(int controlID, std::string* field, int pane, const std::string& key);

    virtual SFile BuiltInTemplates() const;
    virtual std::string GetAttribute() const { return "HTMLExportTemplate"; }

protected:
    bool HoldsMacRoman() const override { return true; }
};

class PreferenceTextTemplateItem : public PreferenceTemplateItem {
public:
    PreferenceTextTemplateItem(int controlID, std::string* field, int pane, const std::string& key);

    SFile BuiltInTemplates() const override;
    std::string GetAttribute() const override { return "TextExportTemplate"; }
};

class PreferenceFontmapItem : public PreferenceItem {
public:
    PreferenceFontmapItem(int controlID, Fontmap* field, int pane, const std::string& key);

    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;

private:
    Fontmap* mField;
};

// A number shown by a slider's value.
class PreferenceSliderItem : public PreferenceItem {
public:
    PreferenceSliderItem(int controlID, SInt16* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;

protected:
    SInt16* mField;
};

// A number shown as the current item of a pop-up menu; stored as a slider's.
class PreferencePopupItem : public PreferenceSliderItem {
public:
    PreferencePopupItem(int controlID, SInt16* field, int pane, const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
};

// A file chosen in the open dialog; its button shows the file's name.
class PreferenceAliasItem : public PreferenceItem {
public:
    PreferenceAliasItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                        const std::string& key);

    void Get(LView* view) override;
    void Set(LView* view) override;
    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;
    // An empty element gives the file of an empty path.
    void FromXML(const std::string& text) override;

    // Lets the user choose; true, with the choice in the field, when one was made.
    virtual bool Ask();
    virtual void SetDescriptor(LView* view, const std::string& name);

    // What a field that names no file is stored as.
    static constexpr const char* kNoFile = "~/Desktop";

protected:
    std::unique_ptr<SFile>* mField;
    std::optional<FSSpec> mLocation; // the location last chosen in the dialog
};

class PreferenceFolderItem : public PreferenceAliasItem {
public:
    PreferenceFolderItem(int controlID, std::unique_ptr<SFile>* field, int pane,
                         const std::string& key);

    bool Ask() override;
};

class PreferenceVersionItem : public PreferenceItem {
public:
    PreferenceVersionItem(int controlID, Version* field, int pane, const std::string& key);

    void Put(std::ostream& out) override;
    void FromStream(std::istream& in) override;
    void PutValue(std::ostream& out) const override;

private:
    Version* mField;
};
