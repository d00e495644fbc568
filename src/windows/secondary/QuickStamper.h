#pragma once
// What the quick stamp palette and the inspector's quick-stamp panel share: their two
// pop-ups choosing a category and one of its attributes, the panes that show the value the
// selected notes share and the one they fall back to, and the stamp of one statement that
// gives the selected notes the typed value. Its owner supplies the panes, keeps the choice
// (one for all palettes, one a panel) and names the document at each call.

#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class EPane;
class HypertextView;
class Hypertext;
class LCommander;
class LListener;
class LMenuController;
class NodeVector;
class SMenu;
class Stamp;

class QuickStamper {
public:
    // The controls both owners lay out.
    static constexpr PaneIDT kAttributePopup = 30;
    static constexpr PaneIDT kCategoryPopup = 31;
    static constexpr PaneIDT kValueField = 12;
    static constexpr PaneIDT kExpressionBox = 40;
    static constexpr PaneIDT kApplyButton = 1;
    static constexpr PaneIDT kDefaultButton = 2;
    static constexpr PaneIDT kCommonValue = 101;
    static constexpr PaneIDT kBusy = 50;
    // What the two buttons send.
    static constexpr MessageT msg_Apply = 900;
    static constexpr MessageT msg_UseDefault = 4007;
    // The name of every quick stamp.
    static constexpr const char* kStampName = "**";

    // The category and attribute last chosen.
    struct Choice {
        std::string category;
        std::string attribute;
    };

    QuickStamper(EPane& panes, Choice& choice) : mPanes(panes), mChoice(choice) {}

    // Finds the two pop-ups; until then they are none.
    void Bind();
    LMenuController* GetAttributeMenu() const { return mAttributeMenu; }
    LMenuController* GetCategoryMenu() const { return mCategoryMenu; }
    const Choice& GetChoice() const { return mChoice; }

    // Fills both pop-ups and chooses their items: the document's stored category, else the
    // pop-up's own valid item, else the remembered category, else the default one; then
    // the remembered attribute, else the first. The owner hears nothing meanwhile.
    void FillMenus(Hypertext* hypertext, LListener& quiet);
    // The document's default category (`AttributeCategory::DefaultChoice`).
    int DefaultAttributeChoice(Hypertext* hypertext, SMenu* menu) const;
    // The pop-ups' texts become the choice; the attribute is stored in the document.
    void DoAttributeMenu(Hypertext* hypertext);
    // The category becomes the choice and is stored; its first attribute is chosen, which
    // the owner does not hear.
    void DoAttributeClassMenu(Hypertext* hypertext, LListener& quiet);
    // The default button's title, the common value, then the enabling.
    void SetValuePane(Hypertext* hypertext);
    // Apply, the default button and the value field work only on an editable attribute of a
    // selection.
    void EnablePanes(Hypertext* hypertext);

    // The attribute pop-up's current text; the value field's text.
    std::string ChosenAttribute() const;
    std::string TypedValue() const;

    // Whether the value is left for the action language to evaluate: when the expression
    // box is on, never for a set.
    bool Evaluates(Hypertext* hypertext, const std::string& attribute) const;
    // The stamp of one statement giving the attribute the value: evaluated, or quoted and
    // then arriving exactly as typed.
    std::unique_ptr<Stamp> MakeStamp(Hypertext* hypertext, const std::string& attribute,
                                     const std::string& value) const;
    // That stamp's action text.
    std::string StampText(Hypertext* hypertext, const std::string& attribute,
                          const std::string& value) const;
    // Stamps the selected notes with the value, the busy indicator shown meanwhile; with a
    // view, its pending events are handled before and between notes. A failure stops the
    // stamp silently, keeping what is done.
    void Apply(Hypertext* hypertext, const std::string& attribute, const std::string& value,
               HypertextView* view);
    // One undoable removal of the notes' own values through the commander; nothing for no
    // selection.
    void UseDefault(Hypertext* hypertext, const std::string& attribute, LCommander& poster);

    // The short text every note has; empty when two differ or for none.
    static std::string GetCommonValue(const NodeVector& notes, const std::string& attribute);
    // A backslash before every apostrophe and every backslash, so that the text reads back
    // whole between apostrophes.
    static std::string EscapeQuotes(const std::string& text);

private:
    static NodeVector Selected(Hypertext* hypertext);
    static int SelectionCount(Hypertext* hypertext);

    EPane& mPanes;
    Choice& mChoice;
    LMenuController* mAttributeMenu = nullptr; // not owned
    LMenuController* mCategoryMenu = nullptr;  // not owned
};
