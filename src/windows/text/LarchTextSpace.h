#pragma once
// The application's window onto one note: the title band, a row of key attributes under it,
// the note's text, a 200-pixel sidebar on the left with the note's ancestors, dates, counts
// and an attribute browser, and the link, tool, key-attributes, web, info and script
// controls. Every visit runs the note's "Rule" and counts "ReadCount"; each note remembers
// whether its window shows the sidebar ("TextSidebar") and the title ("ShowTitle").

#include "foundation/ArgList.h"
#include "model/LinkBundle.h"
#include "platform/PColor.h"
#include "text/TextSpace.h"
#include "windows/text/SidebarHolder.h"

#include <memory>
#include <string>

class Attribute;
class AttributeListTable;
class AttributeTable;
class FileButton;
class KeyAttributesMenu;
class LBevelButton;
class SMenu;
class TextPrinting;
class TextSidebar;

class LarchTextSpace : public TextSpace, public SidebarHolder {
public:
    static constexpr ClassIDT class_ID = FourCC("LTxS");
    static constexpr ResIDT kWindowID = 2025;
    // Panes.
    static constexpr PaneIDT kKeyAttributesID = 60;
    static constexpr PaneIDT kSidebarID = 2700;
    static constexpr PaneIDT kAttributeTableID = 82;
    static constexpr PaneIDT kLinkMenuID = 3010;
    static constexpr PaneIDT kFileButtonID = 3011;
    static constexpr PaneIDT kScriptButtonID = TextSpace::kScriptButtonID;
    static constexpr PaneIDT kKeyAttributesMenuID = 3013;
    static constexpr PaneIDT kWebButtonID = 3014;
    static constexpr PaneIDT kToolMenuID = 3015;
    static constexpr PaneIDT kSidebarButtonID = 3016;
    static constexpr PaneIDT kMakeNoteID = 3017;
    // Messages, besides those the panes tell by their ids.
    static constexpr MessageT msg_AttributeDoubleClick = 3030;
    static constexpr MessageT msg_AttributeClick = 3031;
    static constexpr MessageT msg_LinkMenuDragged = 3032;
    static constexpr MessageT msg_MakeWebLink = 3034;
    // Commands.
    static constexpr CommandT cmd_ToggleSidebar = FourCC("TSbr");
    static constexpr CommandT cmd_AlwaysEnabled = FourCC("TxAE");
    // Geometry.
    static constexpr SInt16 kSidebarWidth = 200;
    static constexpr SInt16 kNarrowestForSidebar = 450;
    static constexpr SInt16 kTitledWebButtonWidth = 100;
    static constexpr UInt16 kBackgroundGrey = 0xE000;
    // The link menu's fixed items; link items follow.
    static constexpr int kMakeLinkItem = 1;
    static constexpr int kBrowseLinksItem = 2;
    static constexpr int kFirstLinkItem = 4;
    // The link menu button's icons, with links and without.
    static constexpr ResIDT kLinksIcon = 3010;
    static constexpr ResIDT kNoLinksIcon = 3011;
    static constexpr const char* kNoURL = "(no URL to view)";

    LarchTextSpace(ResIDT windowID = kWindowID, const std::string& title = {},
                   Rect globalBounds = Rect{}, LCommander* superCommander = nullptr);
    ~LarchTextSpace() override;

    // Registers the window and the panes of its resource (sidebar, title, tables, file button)
    // and makes it the application's maker of note windows (view kind 5).
    static void Register();
    static LarchTextSpace* Create(Hypertext* hypertext, Node* note, LCommander* super);

    // Where the panes go, in the window's frame.
    struct Layout {
        SInt16 title = 0;         // the title's height
        SInt16 sidebar = 0;       // the sidebar's width
        SInt16 keyAttributes = 0; // the key-attributes row's height
        Rect content{};           // the text's view
    };
    static Layout LayoutFor(SInt16 width, SInt16 height, bool showTitle, int titleSize,
                            bool sidebar, SInt16 keyAttributesHeight);
    // Words: runs of bytes other than blank, tab, line feed, vertical tab, form feed and CR.
    static long CountWords(const std::string& text);
    // Cut to at most that many bytes, never inside a UTF-8 character.
    static std::string CutUTF8(const std::string& text, std::size_t bytes);

    // SidebarHolder.
    void UpdateAttributeList() override;
    FgvWTextView* GetFgvWTextView() const override { return TextSpace::GetFgvWTextView(); }
    void SetBackground(const PColor& color) override { mBackground = color; }
    const PColor& Background() const { return mBackground; }

    virtual void InClick(bool) {}
    virtual SInt16 SidebarWidth() const;
    virtual bool TooNarrowForSidebar() const;
    virtual bool SidebarVisible() const { return mSidebar && mSidebarVisible; }
    virtual void SidebarVisible(bool on) { mSidebarVisible = on; }
    virtual bool SidebarFor(const Node* note) const;
    virtual bool ReadOnly(const Node* note) const;
    virtual int KeyAttributeCount() const { return mKeyAttributeNames.size(); }
    virtual bool HasKeyAttributesMenu() const;
    virtual void UpdateKeyAttributesMenu();
    virtual void ToggleKeyAttributes();
    virtual void ToggleTitle();
    virtual void ToggleSidebar();
    virtual const Attribute* SelectedAttribute() const;
    virtual void EditTable();
    virtual void UpdateLinkMenu(Node* note);
    virtual void DoLinkMenu(long item);
    virtual void MakeWebLink(LinkRecord* record);
    virtual void ViewInBrowser();
    virtual void EnableWebButton();
    virtual void EnableFileButton();
    virtual void CloseExplorerViews();
    virtual void MakeNote();
    virtual void EvaluateSelectedText();
    virtual void Google();
    virtual void Dictionary();
    virtual void InsertShortDate();
    virtual void InsertTime();
    virtual void InsertShortDateTime();
    virtual void ChoosePrototype();
    virtual void ShowAttributesFor(const std::string& category);
    virtual int DefaultAttributeChoice(SMenu* menu) const;
    virtual void SetInitialFocus();
    virtual void ToolButton(long item);
    virtual void BuildAttributeMenu(SMenu* menu);
    // The row after which the next attribute's row goes.
    virtual unsigned long AddAttribute(const Attribute* attribute, unsigned long row);
    virtual void BuildToolMenu();
    virtual void LayoutTable(Node* note);
    using TextSpace::LayoutTable;

    // What the window overrides.
    void FinishCreateSelf() override;
    void DrawSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void DoSetBounds(const Rect& bounds) override;
    void ListenToMessage(MessageT message, void* param) override;
    void Print() override;
    void DoGoTo(Node* note, long where) override;
    void DoClearFile() override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    bool TrackingLink(Point where, const LinkRecord& record) override;
    void TrackLinkTool() override;
    bool SupportsQuickTime() const override { return false; }
    void DoSwitchPanes() override;
    void KeyAttributesChanged() override;
    Recipient* GetAttributeListTable() const override;
    AttributeListTable* GetKeyAttributesTable() const { return mKeyAttributes; }
    void AdjustPanePositions() override;
    void AboutToEdit() override;
    void Renamed(Node* note) override;
    void UpdateWordCount() override;
    long WordCount() const override;
    void BrowseFile() override;
    void AddMenus() override;
    void RemoveMenus() override;
    void DoRedraw(const Node* note) override;
    bool ShowTitle() const override;
    void SetPlainStyle() override;
    PColor TitleForegroundColor() const override;
    PColor TitleBackgroundColor() const override;

    TextSidebar* GetSidebar() const { return mSidebar; }
    FileButton* GetFileButton() const { return mFileButton; }
    AttributeTable* GetAttributeTable() const { return mAttributeTable; }
    const LinkBundle& MenuLinks() const { return mMenuLinks; }
    const ArgList& KeyAttributeNames() const { return mKeyAttributeNames; }
    bool KeyAttributesVisible() const { return mKeyAttributesVisible; }
    // The width a zoom keeps: zooming changes the height only.
    SInt16 ZoomWidth() const { return mZoomWidth; }
    const TextSpan& ActiveSelection() const { return mActiveSelection; }
    // The printer of the note's text; tests give one of their own.
    void SetPrinting(std::unique_ptr<TextPrinting> printing);
    TextPrinting& Printing();

protected:
    void ActivateSelf() override;
    void DeactivateSelf() override;

private:
    LBevelButton* KeyAttributesButton() const;
    const Prefs* Preferences() const { return GetPreferences(); }
    // The viewed note's pending text goes into it unless it was written back since it loaded.
    void InscribeUnlessWritten();
    void RunVisit(Node* note);
    // Shows or hides the sidebar and records the choice in that note, if any.
    void ToggleSidebarFor(Node* owner);

    AttributeListTable* mKeyAttributes = nullptr; // not owned
    AttributeTable* mAttributeTable = nullptr;    // not owned
    ArgList mKeyAttributeNames;
    LBevelButton* mLinkMenu = nullptr; // not owned
    FileButton* mFileButton = nullptr; // not owned
    LinkBundle mMenuLinks;
    TextSidebar* mSidebar = nullptr; // not owned
    bool mSidebarVisible = true;
    bool mKeyAttributesVisible = true;
    PColor mBackground;
    SInt16 mZoomWidth = 0;
    SInt16 mBottomMargin = 0; // the buttons' row under the text
    TextSpan mActiveSelection;
    std::unique_ptr<KeyAttributesMenu> mKeyAttributesMenu;
    std::unique_ptr<TextPrinting> mPrinting;
};
