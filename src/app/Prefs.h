#pragma once
// The preferences object: one record of settings with their defaults, bound key by key to
// preference items. The global object holds the application's preferences ("for new
// documents"), kept in the preferences file; each document holds its own, cloned from the
// global object and stored in the document's file.
//
// Every setting is a public field named after its key ("Creator" in mCreator), the key being
// its element name in the stored forms. Flags are 0 or 1, numbers 16-bit (pop-up settings
// 1-based item numbers), texts UTF-8 but for the two template paths, which are Mac Roman.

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
    RGBColor mMapBackgroundColor;
    unsigned char mMapShowLinks = 0;
    unsigned char mMapCurvedLinks = 0;
    unsigned char mRememberWindowPositions = 0;
    unsigned char mKeepWindowsOpen = 0;
    std::string mMapFont;
    SInt16 mToolbarKind = 0;
    std::string mVersion; // of the application that last read or wrote these preferences
    unsigned char mTarvelDefaultBug = 0;
    SInt16 mLeftMargin = 0;
    SInt16 mRightMargin = 0;
    SInt16 mParagraphSpacing = 0;
    unsigned char mMapEnacted = 0;
    SInt16 mPreferencePane = 0;
    unsigned char mAllowViews = 0;
    unsigned char mReadingReminders = 0;
    SInt16 mExportImageFormat = 0;
    std::string mExportURL;
    unsigned char mShowTitle = 0;
    RGBColor mTitleBackgroundColor;
    RGBColor mTitleForegroundColor;
    std::string mTitleFont;
    SInt16 mTitleSize = 0;
    SInt16 mTitleJust = 0;
    std::string mTextFont;
    SInt16 mTextSize = 0;
    SInt16 mTextJust = 0;
    SInt16 mExportHTMLCreator = 0;
    std::string mExportHTMLHelper;
    SInt16 mExportTextCreator = 0;
    std::string mExportTextHelper;
    SInt16 mExportHTMLExtension = 0;
    std::string mCreator;
    unsigned char mAlwaysShowTextLinks = 0;
    RGBColor mTextLinkColor;
    RGBColor mTextColor;
    unsigned char mToolbarVisible = 0;
    SInt16 mToolbarX = 0;
    SInt16 mToolbarY = 0;
    unsigned char mReadOnly = 0;
    unsigned char mBecomeReadOnly = 0;
    RGBColor mVisitedLinkColor;
    RGBColor mActiveLinkColor;
    SInt16 mTextWindowWidth = 0;
    SInt16 mTextWindowHeight = 0;
    unsigned char mDailyTip = 0;
    SInt16 mTipWindowX = 0;
    SInt16 mTipWindowY = 0;
    unsigned char mSoundOn = 0;
    RGBColor mTextBackgroundColor;
    unsigned char mFindCaseSensitive = 0;
    SInt16 mAskToDelete = 0;
    unsigned char mOpenTextImmediately = 0;
    SInt16 mHTMLParagraphStyle = 0;
    unsigned char mMagnifyPictures = 0;
    unsigned char mTextLinkFrames = 0;
    unsigned char mAutomaticAgentUpdate = 0;
    SInt16 mMapLabelSize = 0;
    unsigned char mWarnEditingDefault = 0;
    unsigned char mWarnDuplicateName = 0;
    unsigned char mRunScriptsAutomatically = 0;
    SInt16 mInfoWindowHeight = 0;
    SInt16 mInfoWindowWidth = 0;
    unsigned char mDynamicSpelling = 0;
    std::string mRecentFiles;
    unsigned char mUseStartupWizard = 0;
    unsigned char mQuillfern5Wizard = 0;
    unsigned char mAutoOpen = 0;
    std::string mPingServer;
    std::string mPingMethod;
    std::string mPingTitle;
    std::string mPingURL;
    std::string mWeblogServer;
    std::string mWeblogUser;
    std::string mWeblogPassword; // a secret: kept in the credential store
    std::string mWeblogID;
    SInt16 mWeblogKind = 0;
    SInt16 mFindWindowX = 0;
    SInt16 mFindWindowY = 0;
    SInt16 mRenameWindowX = 0;
    SInt16 mRenameWindowY = 0;
    std::string mHTMLViewFont;
    SInt16 mHTMLViewFontSize = 0;
    std::string mTextExportViewFont;
    SInt16 mTextExportViewFontSize = 0;
    SInt16 mRoadmapWindowWidth = 0;
    SInt16 mRoadmapWindowHeight = 0;
    unsigned char mDarkenOutlineColors = 0;
    SInt16 mOutlineLeading = 0;
    unsigned char mPingTechnorati = 0;
    unsigned char mPingWeblogsCom = 0;
    unsigned char mPingFeedster = 0;
    RGBColor mMapPrototypeColor;
    unsigned char mShowSidebar = 0;
    SInt16 mExpandMode = 0;
    Version mLastVersionSeen;
    std::string mUpdateViewShown;
    std::string mPingFeedURL;
    unsigned char mPingGoogle = 0;
    SInt16 mInteriorScale = 0;
    unsigned char mCheckMail = 0;
    std::string mMailHost;
    std::string mMailUser;
    std::string mMailPassword; // a secret
    std::string mExportTemplatePath;
    std::string mExportTextTemplatePath;
    unsigned char mAutoIndentLists = 0;
    std::string mCurrentAttributeClass;
    std::string mCurrentAttribute;
    unsigned char mInPlaceEditing = 0;
    unsigned char mBlackOutlineText = 0;
    unsigned char mCheckSimplenote = 0;
    std::string mSimplenoteEmail;
    std::string mSimplenotePassword; // a secret
    SInt16 mMagnifyFonts = 0;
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
    // Takes the object over as the global one, deleting the one it replaces.
    static void SetGlobalPrefs(Prefs* prefs);
    // Whether there is a global object; asking Get makes one.
    static bool IsGlobalSet() { return sGlobalPrefs != nullptr; }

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
    virtual const Fontmap& GetFontmap() const { return mFontmap; }
    virtual Fontmap& GetFontmap() { return mFontmap; }
    virtual int TranslateFont(int font) const;
    virtual bool HasFontMap() const { return mFontmap.Count() > 0; }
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
    virtual std::string GetExportTemplateFilePath() const { return mExportTemplatePath; }
    virtual SFile GetExportTemplateFile() const;
    virtual bool HasExportTemplate() const;
    virtual SFile GetExportTextTemplateFile() const;
    virtual std::string GetExportTextTemplateFilePath() const { return mExportTextTemplatePath; }
    virtual void SetExportTemplate(const FSSpec& spec);
    virtual void SetExportTemplate(const SFile& file);
    virtual void SetExportTextTemplate(const FSSpec& spec);
    virtual void SetExportTextTemplate(const std::string& path);
    virtual void DontAskToDelete();
    virtual void SetExportFolder(const FSSpec& spec);
    virtual bool ChooseExportFolder(FSSpec& start);
    virtual bool IsReadOnly() const { return mReadOnly != 0; }
    virtual void ForHypertext(Hypertext* hypertext) { mHypertext = hypertext; }
    // The recent-files list in its text form, to and from "RecentFiles"; nothing for none.
    virtual void SaveRecentFiles(const FileList* list);
    virtual void LoadRecentFiles(FileList* list) const;
    virtual int GetHTMLViewFontSize() const;
    virtual int GetTextExportViewFontSize() const;
    virtual bool CanPing() const;
    // The password the credential store keeps for "WeblogServer" and "WeblogUser" (the entry
    // the "WeblogPassword" item keeps it under); empty when it holds none for that account.
    virtual std::string WeblogPassword() const;
    // "UpdateViewShown" becomes now, as text.
    virtual void UpdateViewHasBeenShown();
    virtual double GetInteriorScale() const;
    virtual std::string SensibleTextFont() const;

    // The theme font of that id (1 the small system font, 5 the application font), else the
    // application font's name.
    static std::string DefaultFontName(int themeFontID);
    // The font family number of an installed font; 1024 for a name no font has.
    static int GetFontNumber(const std::string& name);

    // Files, each always an object (the null file at least), owned.
    std::unique_ptr<SFile> mExportTemplate;
    std::unique_ptr<SFile> mExportTextTemplate;
    std::unique_ptr<SFile> mExportFolder;

protected:
    // Not copied with the other settings.
    Fontmap mFontmap;

    // Every setting but the font map from the other object, the files as copies of its own.
    void CopyFrom(const Prefs& other);
    // The runs of items that every key table has, in their order: the text window's pane
    // and the title pane.
    void AddTextWindowItems();
    void AddTitleItems();
    // The secret kept under a key, server and user field, for the key tables.
    void AddSecretItem(int controlID, std::string* field, int pane, const std::string& key,
                       const std::string* server, const std::string* user,
                       const std::string& serverName = {});

private:
    Hypertext* mHypertext = nullptr;

    static std::unique_ptr<Prefs> sGlobalPrefs;
};
