#pragma once
// The menu object through which the program builds and edits every menu it owns. Items are
// addressed by 1-based index or by command number. A missing menu is an SNoMenu, on which
// everything does nothing and every question answers 0 or the empty string.

#include <memory>
#include <string>

class CGImage;
class LMenu;
class LMenuController;
class SIcon;

class SMenu {
public:
    SMenu() = default;
    SMenu(const SMenu&) = delete;
    SMenu& operator=(const SMenu&) = delete;
    virtual ~SMenu() = default;

    // A new framework menu from the menu resource, owned by the answer.
    static std::unique_ptr<SMenu> Create(short menuID);
    // Not owned; an SNoMenu for null.
    static std::unique_ptr<SMenu> Create(LMenu* menu);
    static std::unique_ptr<SMenu> Create(LMenuController* controller);
    // The menu bar's menu of that id; null when there is no bar or no such menu.
    static std::unique_ptr<SMenu> FromMenuBar(short menuID);
    // The menu a shared slot holds, made from its resource on first use; 'nilP' when the
    // resource cannot be read.
    static SMenu* MadeOnce(std::unique_ptr<SMenu>& slot, short menuID);

    virtual int GetCount() const = 0;
    virtual std::string GetString(int index) const = 0;
    // The item's whole text as UTF-8, where GetString gives Mac Roman.
    virtual std::string GetUTF8String(int index) const;
    // The first item of exactly that text; 0 when none.
    virtual int IndexOf(const std::string& text) const;
    virtual bool Has(const std::string& text) const;
    virtual void Clear() {}
    virtual void Remove(int) {}
    virtual void AddFonts() {}
    virtual int FindCommand(long) const { return 0; }
    virtual void EnableCommand(long, bool) {}
    virtual void SetCommandKey(int, unsigned short) {}
    virtual void SetCommandGlyph(int, short) {}
    virtual unsigned short GetCommandKey(int) const { return 0; }
    virtual void SetStyle(int, int) {}
    virtual void SetModifiers(int, unsigned char) {}
    virtual void SetMark(int, unsigned short) {}
    virtual unsigned short GetMark(int) const { return 0; }
    virtual void SetText(int, const std::string&) {}
    virtual void Enable(int) {}
    virtual void Disable(int) {}
    virtual bool IsEnabled(int) const { return false; }
    virtual long GetCommand(int) const { return 0; }
    virtual void Italic(int) {}
    virtual void Bold(int) {}
    virtual void Plain(int) {}
    // The item shows the icon (its 16-pixel image, or the nearest) before its text; neither
    // is owned, and each must outlive the menu. Null takes the icon away.
    virtual void SetIcon(int, const SIcon*) {}
    virtual void SetIcon(int, CGImage*) {}
    virtual void SetCommandText(long command, const std::string& text);
    // Literal text bound to a command.
    virtual void Add(const std::string&, long) {}
    virtual void AddUTF(const std::string&, long) {}
    virtual void Insert(const std::string&, long, int) {}
    // Inserts UTF-8 text, kept whole.
    virtual void InsertUTF(const std::string&, long, int) {}
    virtual void Install(int) {}
    // Takes the menu out of the menu bar.
    virtual void Remove() {}
    virtual void RemoveCommand(long) {}
    // Text in the menu item syntax ("-" is a separator line).
    virtual void Add(const std::string&) {}
    virtual void AddUTF(const std::string&) {}
    virtual void AddSeparator() {}
    virtual void SetCurrentItem(int) {}
    virtual void SetCurrentItem(const std::string& text);
    virtual int GetCurrentItem() const { return 0; }
    virtual void Enable(int index, bool on);
    virtual LMenu* GetMac() const { return nullptr; }
};

// A menu that is not there.
class SNoMenu : public SMenu {
public:
    int GetCount() const override { return 0; }
    std::string GetString(int) const override { return {}; }
};
