#pragma once
// The preferences object: one record of settings with their defaults, bound key by key to
// preference items. The global object holds the application's preferences ("for new
// documents"), kept in the preferences file; each document holds its own, cloned from the
// global object and stored in the document's file.
//
// Every setting is a public field that bears the name of its key, which is also its element
// name in the stored forms; the rest of the program reads and writes them by those names.
// Flags are 0 or 1, numbers 16-bit (pop-up settings 1-based item numbers), texts 8-bit Mac
// Roman.

#include "app/AbstractPrefs.h"
#include "app/Fontmap.h"
#include "foundation/Version.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Files.h"

#include <memory>
#include <string>

class FileList;
class Hypertext;
class PreferenceSecretItem;
class SFile;

// The settings a preferences object copies as they stand.
struct PrefsValues {
    RGBColor MapBackgroundColor;
    unsigned char MapShowLinks = 0;
    unsigned char MapCurvedLinks = 0;
    unsigned char RememberWindowPositions = 0;
    unsigned char KeepWindowsOpen = 0;
    std::string MapFont;
    SInt16 ToolbarKind = 0;
    std::string Version; // of the application that last read or wrote these preferences
    unsigned char TarvelDefaultBug = 0;
    SInt16 LeftMargin = 0;
    SInt16 RightMargin = 0;
    SInt16 ParagraphSpacing = 0;
    unsigned char MapEnacted = 0;
    SInt16 PreferencePane = 0;
    unsigned char AllowViews = 0;
    unsigned char ReadingReminders = 0;
    SInt16 ExportImageFormat = 0;
    std::string ExportURL;
    unsigned char ShowTitle = 0;
    RGBColor TitleBackgroundColor;
    RGBColor TitleForegroundColor;
    std::string TitleFont;
    SInt16 TitleSize = 0;
    SInt16 TitleJust = 0;
    std::string TextFont;
    SInt16 TextSize = 0;
    SInt16 TextJust = 0;
    SInt16 ExportHTMLCreator = 0;
    std::string ExportHTMLHelper;
    SInt16 ExportTextCreator = 0;
    std::string ExportTextHelper;
    SInt16 ExportHTMLExtension = 0;
    std::string Creator;
    unsigned char AlwaysShowTextLinks = 0;
    RGBColor TextLinkColor;
    RGBColor TextColor;
    unsigned char ToolbarVisible = 0;
    SInt16 ToolbarX = 0;
    SInt16 ToolbarY = 0;
    unsigned char ReadOnly = 0;
    unsigned char BecomeReadOnly = 0;
    RGBColor VisitedLinkColor;
    RGBColor ActiveLinkColor;
    SInt16 TextWindowWidth = 0;
    SInt16 TextWindowHeight = 0;
    unsigned char DailyTip = 0;
    SInt16 TipWindowX = 0;
    SInt16 TipWindowY = 0;
    unsigned char SoundOn = 0;
    RGBColor TextBackgroundColor;
    unsigned char FindCaseSensitive = 0;
    SInt16 AskToDelete = 0;
    unsigned char OpenTextImmediately = 0;
    SInt16 HTMLParagraphStyle = 0;
    unsigned char MagnifyPictures = 0;
    unsigned char TextLinkFrames = 0;
    unsigned char AutomaticAgentUpdate = 0;
    SInt16 MapLabelSize = 0;
    unsigned char WarnEditingDefault = 0;
    unsigned char WarnDuplicateName = 0;
    unsigned char RunScriptsAutomatically = 0;
    SInt16 InfoWindowHeight = 0;
    SInt16 InfoWindowWidth = 0;
    unsigned char DynamicSpelling = 0;
    std::string RecentFiles;
    unsigned char UseStartupWizard = 0;
    unsigned char Quillfern5Wizard = 0;
    unsigned char AutoOpen = 0;
    std::string PingServer;
    std::string PingMethod;
    std::string PingTitle;
    std::string PingURL;
    std::string WeblogServer;
    std::string WeblogUser;
    std::string WeblogPassword; // a secret: kept in the credential store
    std::string WeblogID;
    SInt16 WeblogKind = 0;
    SInt16 FindWindowX = 0;
    SInt16 FindWindowY = 0;
    SInt16 RenameWindowX = 0;
    SInt16 RenameWindowY = 0;
    std::string HTMLViewFont;
    SInt16 HTMLViewFontSize = 0;
    std::string TextExportViewFont;
    SInt16 TextExportViewFontSize = 0;
    SInt16 RoadmapWindowWidth = 0;
    SInt16 RoadmapWindowHeight = 0;
    unsigned char DarkenOutlineColors = 0;
    SInt16 OutlineLeading = 0;
    unsigned char PingTechnorati = 0;
    unsigned char PingWeblogsCom = 0;
    unsigned char PingFeedster = 0;
    RGBColor MapPrototypeColor;
    unsigned char ShowSidebar = 0;
    SInt16 ExpandMode = 0;
    ::Version LastVersionSeen;
    std::string UpdateViewShown;
    std::string PingFeedURL;
    unsigned char PingGoogle = 0;
    SInt16 InteriorScale = 0;
    unsigned char CheckMail = 0;
    std::string MailHost;
    std::string MailUser;
    std::string MailPassword; // a secret
    std::string ExportTemplatePath;
    std::string ExportTextTemplatePath;
    unsigned char AutoIndentLists = 0;
    std::string CurrentAttributeClass;
    std::string CurrentAttribute;
    unsigned char InPlaceEditing = 0;
    unsigned char BlackOutlineText = 0;
    unsigned char CheckSimplenote = 0;
    std::string SimplenoteEmail;
    std::string SimplenotePassword; // a secret
    SInt16 MagnifyFonts = 0;
};

class Prefs : public AbstractPrefs, public PrefsValues {
public:
    // The defaults, then the key table; of this class's own, whatever derives from it.
    explicit Prefs(Hypertext* hypertext = nullptr);
    // A copy of every setting but the font map, which stays empty.
    Prefs(const Prefs& other);
    // The defaults of the edited object's class, then the settings as the copy takes them,
    // then its key table again; the font map is not copied.
    Prefs& operator=(const Prefs& other);
    ~Prefs() override;

    // Made with the defaults and key table of the class.
    static std::unique_ptr<Prefs> Create(Hypertext* hypertext);
    // The global object, made when there is none.
    static Prefs* Get();
    // Replaces (and deletes) the global object.
    static void SetGlobalPrefs(std::unique_ptr<Prefs> prefs);

    bool IsGlobalPreferences() const override;
    void DoFileLoaded(SFile& file) override;
    // After every read: read-only from "BecomeReadOnly", template paths resolved, the
    // running version recorded, secrets from the credential store.
    void Finish() override;
    // The preferences file keeps no font map.
    void PrepareToSave() override;

    virtual std::unique_ptr<Prefs> Clone() const;
    virtual void CreateSelf();
    virtual void FinishCreateSelf();
    // Empties the item list and builds the key table.
    virtual void InitializePanes();
    virtual void UseDefaultValues();
    virtual void RestorePing();
    virtual Hypertext* GetHypertext() const { return mHypertext; }
    virtual const ::Fontmap& GetFontmap() const { return Fontmap; }
    virtual ::Fontmap& GetFontmap() { return Fontmap; }
    virtual int TranslateFont(int font) const;
    virtual bool HasFontMap() const { return Fontmap.Count() > 0; }
    virtual double ScaleFactor() const;
    virtual void SetScaleFactor(double factor);
    virtual int GetParagraphSpacing() const;
    virtual void SetParagraphSpacing(int points);
    virtual int GetTextJustification() const;
    virtual std::string GetHTMLExtension() const;
    virtual std::string GetImageExtension() const;
    virtual OSType GetImageFormat() const;
    // The creator code of the helper application named for exported pages or texts.
    virtual OSType GetHTMLCreator() const;
    virtual OSType GetExportTextCreator() const;
    virtual int GetTextSize() const;
    virtual void SetTextSize(int points);
    virtual int GetMapLabelSize() const;
    virtual void SetMapLabelSize(int points);
    virtual int GetToolbarKind(unsigned char wide) const;
    virtual void GetWindowRect(Rect& frame) const;
    virtual SFile GetExportFolder() const;
    virtual std::string GetExportTemplateFilePath() const { return ExportTemplatePath; }
    virtual SFile GetExportTemplateFile() const;
    virtual bool HasExportTemplate() const;
    virtual SFile GetExportTextTemplateFile() const;
    virtual std::string GetExportTextTemplateFilePath() const { return ExportTextTemplatePath; }
    virtual void SetExportTemplate(const FSSpec& spec);
    virtual void SetExportTemplate(const SFile& file);
    virtual void SetExportTextTemplate(const FSSpec& spec);
    virtual void SetExportTextTemplate(const std::string& path);
    virtual void DontAskToDelete();
    virtual void SetExportFolder(const FSSpec& spec);
    virtual bool ChooseExportFolder(FSSpec& start);
    virtual bool IsReadOnly() const { return ReadOnly != 0; }
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    // The recent-files list in its text form, to and from "RecentFiles"; nothing for none.
    virtual void SaveRecentFiles(const FileList* list);
    virtual void LoadRecentFiles(FileList* list) const;
    virtual int GetHTMLViewFontSize() const;
    virtual int GetTextExportViewFontSize() const;
    virtual bool CanPing() const;
    // "UpdateViewShown" becomes now, as text.
    virtual void UpdateViewHasBeenShown();
    virtual double GetInteriorScale() const;
    virtual std::string SensibleTextFont();

    // The theme font of that id (1 the small system font, 5 the application font), else the
    // application font's name.
    static std::string DefaultFontName(int themeFontID);
    // The font family number of an installed font; 1024 for a name no font has.
    static int GetFontNumber(const std::string& name);

    // Files, each always an object (the null file at least), owned.
    std::unique_ptr<SFile> ExportTemplate;
    std::unique_ptr<SFile> ExportTextTemplate;
    std::unique_ptr<SFile> ExportFolder;
    ::Fontmap Fontmap;

protected:
    static bool IsGlobalSet() { return sGlobalPrefs != nullptr; }
    // Every setting but the font map from the other object, the files as copies of its own.
    void CopyFrom(const Prefs& other);
    // The secret kept under a key, server and user field, for the key tables.
    void AddSecretItem(int controlID, std::string* field, int pane, const std::string& key,
                       const std::string* server, const std::string* user,
                       const std::string& serverName = {});

private:
    Hypertext* mHypertext = nullptr;

    static std::unique_ptr<Prefs> sGlobalPrefs;
};
