#pragma once
// Menus over the framework: SMacMenu works on a framework menu, SMacMenuController on the
// menu of a pop-up control. Texts handed to a menu are cut at 255 characters.

#include "platform/SMenu.h"
#include "toolbox/framework/LMenu.h"

class SMacMenu : public SMenu {
public:
    SMacMenu(LMenu* menu, bool ownsMenu);
    ~SMacMenu() override;

    using SMenu::Enable;
    using SMenu::SetCurrentItem;

    int GetCount() const override;
    std::string GetString(int index) const override;
    std::string GetUTF8String(int index) const override;
    void Clear() override;
    void Remove(int index) override;
    // The names of the installed font families.
    void AddFonts() override;
    int FindCommand(long command) const override;
    void EnableCommand(long command, bool on) override;
    void SetCommandKey(int index, unsigned short key) override;
    void SetCommandGlyph(int index, short glyph) override;
    unsigned short GetCommandKey(int index) const override;
    void SetStyle(int index, int style) override;
    void SetModifiers(int index, unsigned char modifiers) override;
    void SetMark(int index, unsigned short mark) override;
    unsigned short GetMark(int index) const override;
    // Past the end, the last item's.
    void SetText(int index, const std::string& text) override;
    void Enable(int index) override;
    void Disable(int index) override;
    bool IsEnabled(int index) const override;
    long GetCommand(int index) const override;
    void Italic(int index) override;
    void Bold(int index) override;
    void Plain(int index) override;
    void SetIcon(int index, const SIcon* icon) override;
    void SetIcon(int index, CGImage* image) override;
    // A first "-" becomes an en dash, so that the item is not a separator.
    void Add(const std::string& text, long command) override;
    void AddUTF(const std::string& text, long command) override;
    void Insert(const std::string& text, long command, int afterIndex) override;
    void InsertUTF(const std::string& text, long command, int afterIndex) override;
    void Install(int beforeID) override;
    void Remove() override;
    void RemoveCommand(long command) override;
    void Add(const std::string& text) override;
    void AddUTF(const std::string& text) override;
    void AddSeparator() override;
    LMenu* GetMac() const override { return mMenu; }

    // The menu whose items these are; throws 'nilP' when there is none.
    virtual LMenu* GetHandle() const;

protected:
    // The item, or null for an index outside the menu.
    LMenu::Item* ItemAt(int index) const;

private:
    LMenu* mMenu;
    bool mOwnsMenu;
};

class SMacMenuController : public SMacMenu {
public:
    explicit SMacMenuController(LMenuController* controller);

    using SMacMenu::Remove;

    void Clear() override;
    void Remove(int index) override;
    // Literal text; the command is not used.
    void Add(const std::string& text, long command) override;
    void Add(const std::string& text) override;
    void AddUTF(const std::string& text, long command) override;
    void AddUTF(const std::string& text) override;
    void SetCurrentItem(int index) override;
    void SetCurrentItem(const std::string& text) override;
    int GetCurrentItem() const override;
    LMenu* GetHandle() const override;

private:
    LMenuController* mController;
};
