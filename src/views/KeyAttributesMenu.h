#pragma once
// The key-attribute button's menu: the document's attributes, with the names of a note's
// "KeyAttributes" ticked, and a short label of the choice as the button's title.

#include <memory>
#include <sstream>
#include <string>

class ArgList;
class Attribute;
class Hypertext;
class LBevelButton;
class Node;
class SMenu;

class KeyAttributesMenu {
public:
    // A ticked item's mark.
    static constexpr unsigned short kTick = 0x2022;
    // The value shown as "normal": the default key attributes.
    static constexpr const char* kDefault = "*default";
    // Labels longer than this many characters are cut and end in an ellipsis.
    static constexpr int kLabelLength = 40;
    // A narrower button keeps its own title.
    static constexpr int kLabelledWidth = 100;

    // The button need not be there; without it nothing is built and Get answers "".
    explicit KeyAttributesMenu(LBevelButton* button);
    KeyAttributesMenu(const KeyAttributesMenu&) = delete;
    KeyAttributesMenu& operator=(const KeyAttributesMenu&) = delete;
    virtual ~KeyAttributesMenu();

    virtual void Build(Hypertext* hypertext, const std::string& current);
    virtual void Build(Node* note);
    // The value after the user's ticks: ticked names join those of current.
    virtual std::string Get(const std::string& current) const;
    virtual bool IsChecked(int item) const;
    virtual int GetCurrentItem() const;
    virtual std::string GetString(int item) const;

protected:
    virtual void AddToMenu(Attribute* attribute, std::ostringstream& label, const ArgList& chosen);

private:
    void AddSeparator();

    std::unique_ptr<SMenu> mMenu;
    LBevelButton* mButton;
    bool mSeparator = false;
};
