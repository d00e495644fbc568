#pragma once
// The quick stamp palette: one attribute of a document's selected notes, chosen by category
// and name from two pop-ups, shown with the value the notes share and the one they fall back
// to, and stamped with a typed value or reset to its default. Every palette remembers the
// same last choice; each document stores its own.

#include "windows/secondary/HypertextViewPalette.h"
#include "windows/secondary/QuickStamper.h"

class LMenuController;
class NodeVector;
class SMenu;
namespace toolbox {
struct WindowResource;
}

class QuickStamp : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("QStp");
    static constexpr ResIDT kWindowID = 2080;
    static constexpr int kViewKind = 201;
    // What is selected: nothing, a name, or a count.
    static constexpr PaneIDT kSelectionText = 100;

    // The category and attribute last chosen in any quick stamp palette.
    static QuickStamper::Choice sChoice;

    QuickStamp(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~QuickStamp() override;

    // The window class and the maker of view kind 201.
    static void Register();
    // Made from its layout under the commander, bound to the document, filled and shown;
    // 'nilP' when the window cannot be made.
    static QuickStamp* Create(Hypertext* hypertext, LCommander* commander);

    virtual void Set();
    virtual void SetInfoPane();
    virtual void SetValuePane();
    virtual void EnablePanes();
    virtual std::string GetCommonValue(const NodeVector& notes, const std::string& attribute);
    virtual std::string ChosenAttribute() const;
    virtual void Apply(const std::string& attribute, const std::string& value);
    virtual void UseDefault(const std::string& attribute);
    virtual void DoAttributeMenu();
    virtual void DoAttributeClassMenu();
    virtual int DefaultAttributeChoice(SMenu* menu) const;
    virtual std::string EscapeQuotes(const std::string& text) const;

    LMenuController* GetAttributeMenu() const { return mStamper.GetAttributeMenu(); }
    LMenuController* GetCategoryMenu() const { return mStamper.GetCategoryMenu(); }

    void FinishCreateSelf() override;
    void Update(const Node* note) override;
    // Shown again, it fills the panes that the changes while it was hidden left as they were.
    void Show() override;
    void ListenToMessage(MessageT message, void* param) override;
    // Return applies; other keys go where a palette sends them.
    bool HandleKeyPress(const EventRecord& event) override;
    std::string WindowTitle() const override;
    // A close asked for while a stamp runs waits for the stamp to end.
    void DoClose() override;
    void AttemptClose() override;

private:
    QuickStamper mStamper;
    bool mStamping = false;
    bool mPanesStale = false;
    enum class Closing { kNone, kDo, kAttempt } mCloseAsked = Closing::kNone;
};
